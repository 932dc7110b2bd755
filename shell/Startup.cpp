#include "Startup.h"

#include "DamagedBooks.h"
#include "DataFolderLocks.h"
#include "ui/DialogService.h"
#include "MainFrame.h"
#include "ui/QtDialogService.h"

#include "backups/DailyCopies.h"
#include "data/Action.h"
#include "data/BooksKey.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/DataFileLock.h"
#include "data/FileCopy.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/SchemaCheck.h"
#include "data/ServerBooks.h"
#include "data/ServerListener.h"
#include "data/KeyDerivation.h"
#include "data/Sqlite.h"
#include "data/StaleParts.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLockFile>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>
#include <future>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace saldiro::shell {

bool makeTodaysCopy(QWidget* caller)
{
    const backups::DailyCopy copy = backups::makeDailyCopy();
    if (copy.refusedAs(backups::DailyCopyRefusal::BooksDamaged)) {
        refuseDamagedBooks(caller, copy.text());
        return false;
    }
    // The books are open all the same; the next start tries again.
    if (!copy)
        std::fprintf(stderr, "saldiro: today's copy of the books was not made: %s\n", copy.text().toLocal8Bit().constData());
    return true;
}

void startTodaysServerCopy(QObject* owner)
{
    auto* copy = new backups::ServerDailyCopy(owner);
    // Reported on this thread once it lands; the books are open all the same.
    const auto report = [copy] {
        if (const backups::DailyCopy made = copy->result(); !made)
            std::fprintf(stderr, "saldiro: today's copy of the books was not made: %s\n", made.text().toLocal8Bit().constData());
    };
    QObject::connect(copy, &backups::ServerDailyCopy::finished, copy, [copy, report] {
        report();
        copy->deleteLater();
    });
    if (!copy->start()) {
        report();
        delete copy;
    }
}

void lockCopiesLeftOpen(const QString& typed)
{
    // The books open all the same; the next start tries again.
    for (const QString& left : data::lockCopiesLeftOpen(typed))
        std::fprintf(stderr, "saldiro: a copy of the books keeps the key a cut re-key left it: %s\n",
                     left.toLocal8Bit().constData());
}

void keepSecretsOutOfCoreDumps()
{
#if defined(NDEBUG) || defined(SALDIRO_HARDEN)
    // A core dump would carry the books' key and what was typed into the password boxes.
    ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
    const rlimit none{0, 0};
    ::setrlimit(RLIMIT_CORE, &none);
#endif
}

QString openServerBooks(QWidget* caller)
{
    QByteArray password;
    const QString link = openServerBooks(caller, data::serverConnectionString(), &password);
    if (!password.isEmpty())
        data::useServerPassword(password);
    return link;
}

QString openServerBooks(QWidget* caller, const QString& conninfo, QByteArray* password)
{
    QByteArray typedPassword;
    // A wrong password is asked again, a few times.
    for (int attempt = 0; attempt < 4; ++attempt) {
        bool needsPassword = false;
        try {
            const std::unique_ptr<data::Connection> link = data::connectToBooksServer(conninfo, typedPassword, &needsPassword);
            *password = typedPassword;
            return data::serverLinkText(*link);
        } catch (const data::FatalError& e) {
            if (!needsPassword || attempt == 3) {
                data::wipeSecret(typedPassword);
                ui::dialogs().information(caller, QCoreApplication::translate("Startup", "Сальдиро"),
                                          QCoreApplication::translate("Startup", "Книги на сервере %1 не открыты: %2")
                                              .arg(data::serverLinkName(conninfo), e.description));
                return {};
            }
        }
        QString typed = ui::dialogs().prompt(caller, QCoreApplication::translate("Startup", "Сальдиро"),
                                             QCoreApplication::translate("Startup", "Пароль пользователя сервера книг %1:")
                                                 .arg(data::serverLinkName(conninfo)),
                                             ui::PromptEcho::Password);
        data::wipeSecret(typedPassword);
        if (typed.isEmpty())
            return {};
        typedPassword = typed.toUtf8();
        data::wipeSecret(typed);
    }
    return {};
}

bool startUp(MainFrame& frame)
{
    // On the server the server's user and password guard the books: no file key, no login
    // password of the file; the day's copy is one of the server's books.
    if (data::booksOnServer()) {
        const QString link = openServerBooks(&frame);
        if (link.isEmpty())
            return false;
        // The day's copy holds the books as they are before anything is written; it is written
        // while the windows are in use.
        startTodaysServerCopy(&frame);
        if (!frame.showOperationsWindow())
            return false;
        frame.showBooksPlace(link);
        frame.followServer();
        frame.showSplash();
        return true;
    }
    // Books locked by a login password do not open with the database password's key: the
    // password window asks for the password the key is derived from.
    const QString dataFile = data::dataFilePath();
    if (data::keyFits(dataFile, data::keyOfFile(dataFile)) == data::KeyFit::WrongKey) {
        frame.showPasswordWindow();
        frame.showSplash();
        return true;
    }
    QString stored;
    const bool read = data::runAction([&] {
        data::VerifyDataFileWritable();  // before the first opening holds the file
        data::VerifyDataFile();          // a damaged or foreign file is refused before anything reads it
        const auto value = data::LookupField("Tech", "F1", QStringLiteral("PW"));
        if (value && !value->isNull())
            stored = value->toString();
    });
    if (!read)
        return false;
    if (!stored.isEmpty()) {
        frame.showPasswordWindow();
    } else {
        if (!makeTodaysCopy(&frame) || !frame.showOperationsWindow())
            return false;
    }
    frame.showSplash();
    return true;
}

void nameTheProgram()
{
    QCoreApplication::setApplicationName(QStringLiteral("saldiro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SALDIRO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(SALDIRO_APPLICATION_ID));
}

QString helpHint()
{
    return QCoreApplication::translate("Startup", "Подробнее: saldiro --help");
}

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QCoreApplication::translate("Startup", "Сальдиро %1: домашняя бухгалтерия.").arg(QStringLiteral(SALDIRO_VERSION)));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QCoreApplication::translate("Startup", "Хранить книги (sr.mdb, sr_backup.mdb) в папке <DIR>."),
                                     QStringLiteral("DIR"));
    parser.addOption(dataDir);
    const QCommandLineOption server(QStringLiteral("server"),
                                    QStringLiteral("Keep the books on the PostgreSQL server <CONNINFO> (a libpq "
                                                   "connection string or URI) instead of the data file."),
                                    QStringLiteral("CONNINFO"));
    parser.addOption(server);
    // Qt's own options, which the application object takes from the command line later.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
                             "qwindowicon", "qwindowtitle", "session", "display", "geometry", "name", "title",
                             "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine result;
    if (!parser.parse(arguments)) {
        result.ask = CommandLine::Ask::Refuse;
        result.text = parser.errorText();
    } else if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        result.ask = CommandLine::Ask::Help;
        QString text = parser.helpText();
        // The usage line names the program, not the path it was started by.
        const qsizetype lineEnd = text.indexOf(u'\n');
        result.text = QCoreApplication::translate("Startup", "Использование: saldiro [параметры]") + (lineEnd < 0 ? QString() : text.mid(lineEnd));
    } else if (parser.isSet(version)) {
        result.ask = CommandLine::Ask::Version;
        result.text = QStringLiteral("saldiro %1\n").arg(QStringLiteral(SALDIRO_VERSION));
    } else if (!parser.positionalArguments().isEmpty()) {
        result.ask = CommandLine::Ask::Refuse;
        result.text = QCoreApplication::translate("Startup", "Лишний аргумент '%1'.").arg(parser.positionalArguments().constFirst());
    } else if (parser.isSet(dataDir) && parser.value(dataDir).isEmpty()) {
        result.ask = CommandLine::Ask::Refuse;
        result.text = QCoreApplication::translate("Startup", "Параметру --data-dir нужна папка.");
    } else if (parser.isSet(server) && parser.value(server).trimmed().isEmpty()) {
        result.ask = CommandLine::Ask::Refuse;
        result.text = QCoreApplication::translate("Startup", "Параметру --server нужна строка подключения.");
    } else {
        result.dataDirectory = parser.value(dataDir);
        result.server = parser.value(server);
    }
    return result;
}

ProgramFolders programFoldersFor(const QString& dataDirectoryOption, const QString& environment,
                                 const QString& executableDirectory, const QString& userDataLocation)
{
    ProgramFolders folders;
    folders.shared = data::sharedDirectoryOf(executableDirectory);
    if (!dataDirectoryOption.isEmpty()) {
        folders.data = dataDirectoryOption;
    } else if (!environment.isEmpty()) {
        folders.data = environment;
    } else if (data::runsInstalled(executableDirectory)) {
        folders.data = userDataLocation;
        folders.userDataLocation = true;
    } else {
        folders.data = executableDirectory;
    }
    folders.data = QDir(folders.data).absolutePath();
    return folders;
}

data::FileResult makeDataFileOnFirstStart(const ProgramFolders& folders)
{
    const QString target = QDir(folders.data).filePath(QStringLiteral("sr.mdb"));
    if (!folders.userDataLocation || QFileInfo::exists(target))
        return data::done;
    if (!QDir().mkpath(folders.data))
        return data::refused(data::FileRefusal::Unwritable, QStringLiteral("cannot make the folder %1").arg(folders.data));
    // Written anew under a fresh salt beside the target in a file only its owner may read, then
    // renamed into place.
    return data::copyBooksWithFreshSalt(QDir(folders.shared).filePath(QStringLiteral("sr.mdb")), target);
}

int runProgram(const QString& dataDirectoryOption, const QString& serverOption)
{
    data::useServer(serverOption.isEmpty() ? qEnvironmentVariable("SALDIRO_SERVER") : serverOption);
    const bool onServer = data::booksOnServer();
    const ProgramFolders folders =
        programFoldersFor(dataDirectoryOption, qEnvironmentVariable("SALDIRO_DATA_DIR"), QCoreApplication::applicationDirPath(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    // On the server no books are local: the shipped file is copied when the run first moves
    // to the data file ("Файл" → "Общие книги на сервере…").
    const auto makeDataFile = [folders] {
        const data::FileResult made = makeDataFileOnFirstStart(folders);
        if (!made)  // the start-up then shows that the data file cannot be read
            std::fprintf(stderr, "saldiro: %s\n", made.text().toLocal8Bit().constData());
    };
    if (!onServer)
        makeDataFile();
    data::setProgramDirectory(folders.data);
    // What takes long and needs no window runs on other threads while the lock is taken and the
    // frame is built: the data file's key and the schema the file must have (both only read the
    // file), the font database that every text of the windows needs, and (started by the frame)
    // the splash picture.
    if (!onServer) {
        data::deriveKeyAhead();
        data::prepareSchemaCheck();
    }
    const auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // One copy of the program at a time on one data folder: two would each write from what they
    // read before the other's change. Taking the lock syncs the lock file to the disk, which may
    // take long: that is done while the frame is built, which touches no file of the folder, and
    // the frame is shown only to the one copy. On the server the server keeps the copies apart:
    // no lock until the run moves to the data file.
    DataFolderLocks locks;
    auto onlyCopy = std::async(std::launch::async, [&locks, onServer] { return onServer || locks.takeFolder(); });
    ui::installDialogService(nullptr);
    MainFrame frame;
    frame.setDataFileGuard([&locks, makeDataFile] {
        if (locks.held())
            return true;
        makeDataFile();
        if (!locks.take())
            return false;
        data::removeStaleParts();
        return true;
    });
    const auto alreadyRunning = [] {
        ui::dialogs().information(nullptr, QCoreApplication::translate("Startup", "Сальдиро"), QCoreApplication::translate("Startup", "Программа уже запущена"));
        return 1;
    };
    if (!onlyCopy.get())
        return alreadyRunning();
    if (!onServer) {
        if (!locks.take())
            return alreadyRunning();
        // With both locks held no other copy is making a copy of the books now.
        data::removeStaleParts();
    }
    frame.show();
    if (!startUp(frame))
        return 2;
    bool loginRefused = false;
    if (PasswordWindow* password = frame.passwordWindow())
        QObject::connect(password, &PasswordWindow::rejected, &frame, [&loginRefused] { loginRefused = true; });
    const int code = QApplication::exec();
    if (ui::QtDialogService::fatalErrorShown() && code == 0)
        return 2;
    return loginRefused && code == 0 ? 1 : code;
}

}  // namespace saldiro::shell
