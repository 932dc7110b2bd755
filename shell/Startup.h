#pragma once

#include "data/FileRefusal.h"

#include <QString>
#include <QStringList>

class QObject;
class QWidget;

namespace saldiro::shell {

class MainFrame;

// The frame's load: reads the login password row and shows the password window or the
// operations window, then the splash on top. Books that the database password's key does not
// open (locked by a login password) show the password window without reading anything.
// Returns false when the data file could not be read: the failure has been shown and no child
// window exists.
bool startUp(MainFrame& frame);

// Today's dated copy of the books (backups::makeDailyCopy), before the first write; a copy that
// cannot be made is reported on standard error and the books open all the same. Books that fail
// the copy's whole-file check are damaged: refuseDamagedBooks (shell/DamagedBooks.h) and false,
// the program ends.
bool makeTodaysCopy(QWidget* caller);

// Today's dated copy of the server's books (backups::ServerDailyCopy, owned by `owner`): its
// snapshot is taken now, the file written on a thread of its own; a copy that cannot be made is
// reported on standard error once it is known, and the books stay open.
void startTodaysServerCopy(QObject* owner);

// Books locked by the login password `typed`: copies that a re-key cut off by a crash left under
// the database password's key, or under `typed` with a salt of their own, get the books' salt and
// key (data::lockCopiesLeftOpen), before the first window; a copy that cannot be is reported on
// standard error.
void lockCopiesLeftOpen(const QString& typed);

// Release builds: no core dump, which would hold the books' key and typed passwords.
void keepSecretsOutOfCoreDumps();

// The names the system knows the program by: the application name "saldiro" (so the user's
// data location is ~/.local/share/saldiro), its version and the desktop file's id. No display
// name: the window system would add it to every window's caption.
void nameTheProgram();

// What the command line asks for. Qt's own options (-platform, -style, ...) are left to Qt.
struct CommandLine {
    enum class Ask { Run, Help, Version, Refuse };
    Ask ask = Ask::Run;
    QString dataDirectory;  // --data-dir DIR; empty when not given
    QString server;         // --server CONNINFO; empty when not given
    QString text;           // the help, the version, or why the command line is refused
};
CommandLine readCommandLine(const QStringList& arguments);
// The line under a refusal that points at the options.
QString helpHint();

// Where the program's files lie, decided once at start.
struct ProgramFolders {
    QString data;    // sr.mdb and sr_backup.mdb
    QString shared;  // the help file and the shipped empty data file
    bool userDataLocation = false;  // data is the user's data location
};
// The data folder is --data-dir, else SALDIRO_DATA_DIR (`environment`), else the executable's
// folder, except when the executable runs installed (no sr.mdb beside it): then the user's
// data location.
ProgramFolders programFoldersFor(const QString& dataDirectoryOption, const QString& environment,
                                 const QString& executableDirectory, const QString& userDataLocation);

// The first start in the user's data location copies the shipped empty data file there,
// readable and writable by its owner only, with a salt of its own (the shipped file's salt is
// every installation's); an existing file is never touched. Done when the data file lies there
// or was never to be made; refused with the reason otherwise.
[[nodiscard]] data::FileResult makeDataFileOnFirstStart(const ProgramFolders& folders);

// The whole program: the locks of the data folder and of the books (data/DataFileLock.h), the
// removal of parts that crashed copies left, the frame, its start-up and the event loop.
// Returns the exit code: 1 when another copy runs on the data folder or on the same books
// ("Программа уже запущена") or the login ended on a wrong password, 2 after a fatal error
// or damaged books.
// `serverOption` (--server), else SALDIRO_SERVER, names a PostgreSQL server that keeps the books
// instead of the data file.
int runProgram(const QString& dataDirectoryOption, const QString& serverOption = {});

// Connects to the books' server of this run (data/ServerBooks.h), asking for the server user's
// password in a password window when libpq needs one and has none (never stored). Returns the
// link's description for the frame's title; empty when the books could not be opened (shown).
QString openServerBooks(QWidget* caller);
// The same for the server `conninfo` before the run moves there: the run's setting is left
// alone; the password typed (empty when none was asked) is handed back in `password`.
QString openServerBooks(QWidget* caller, const QString& conninfo, QByteArray* password);

}  // namespace saldiro::shell
