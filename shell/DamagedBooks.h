#pragma once

#include <QString>

class QWidget;

namespace saldiro::shell {

// The books failed the whole-file check of today's copy: they are not worked with. Says so,
// writes nothing to them, and offers the newest dated copy that passes the check; a restore
// first keeps the damaged books beside the copies (backups/sr-damaged-YYYY-MM-DD.mdb). Then the
// program ends (exit code 2). `problem` is what the check found.
void refuseDamagedBooks(QWidget* caller, const QString& problem);

// The newest dated copy that passes the whole-file check with the books' key or the database
// password's; empty when there is none.
QString newestSoundDatedCopy();

// Where the damaged books are kept when a copy replaces them.
QString damagedBooksPath();

}  // namespace saldiro::shell
