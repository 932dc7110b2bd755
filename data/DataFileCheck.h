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

}  // namespace saldiro::data
