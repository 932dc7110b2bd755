#pragma once
// The check of the data file at start-up, before anything is read or written: the file is
// whole (every page readable and the engine's structure check passes), it has the eight
// tables with their columns, and the reserved rows are in place. A file that fails is not
// worked with: an update of a missing reserved row would change nothing and say nothing.

namespace saldiro::data {

// Throws FatalError (number and description) for the first fault found. Opens its own
// (nested) opening. Writes nothing.
void VerifyDataFile();

}  // namespace saldiro::data
