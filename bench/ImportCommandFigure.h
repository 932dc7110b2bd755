#pragma once

#include <QString>

namespace saldiro::bench {

class Table;

// `saldiro-datafile import --dry-run` of a 500,000-row CSV statement (as a process, its output
// thrown away) against the import window's reading of the same file (read and planned, as
// ImportWindow does it, in this process); and the command's peak resident memory against the
// limit of twice the statement's size plus 50 MB. On a fresh copy of the pristine file in `work`.
void importCommandFigure(Table& table, const QString& tool, const QString& pristine, const QString& work, int runs);

// `saldiro_bench --peak-of FILE COMMAND ARGS...`: runs the command and writes its peak resident
// memory (kB) to FILE; the command's exit code.
int peakOf(int argc, char** argv);

}  // namespace saldiro::bench
