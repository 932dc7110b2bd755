#pragma once

#include <QStringList>

namespace saldiro::shell {

class MainFrame;

// The frame's load: reads the login password row and shows the password window or the
// operations window, then the splash on top. Returns false when the data file could not be
// read: the failure has been shown and no child window exists.
bool startUp(MainFrame& frame);

// The program's directory from the command line (--data-dir DIR), SALDIRO_DATA_DIR, or the
// executable's folder.
QString programDirectoryFrom(const QStringList& arguments, const QString& executableDirectory);

// The whole program: the frame, its start-up and the event loop. Returns the exit code.
int runProgram();

}  // namespace saldiro::shell
