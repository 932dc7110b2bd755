#pragma once
// The check of the data file at start-up, before anything is read or written: the key opens
// it, it has the eight tables with their columns, and the reserved rows are in place. A file
// that fails is not worked with: an update of a missing reserved row would change nothing and
// say nothing. Its cost does not grow with the file: the engine checks every page it reads
// against the page's own code, so a damaged page elsewhere fails the action that reads it,
// and the whole file is checked before a backup copy replaces the old one or a backup is restored.

namespace saldiro::data {

// Throws FatalError (number and description) for the first fault found. Opens its own
// (nested) opening. Writes nothing.
void VerifyDataFile();

// Throws FatalError when the data file or its folder cannot be written (the engine keeps its
// journal beside the file): the start-up says so in Russian before any action fails on it.
// Must run while no opening holds the file.
void VerifyDataFileWritable();

}  // namespace saldiro::data
