// Makes the shipped data file from the schema, or re-keys a data file.
//
//   saldiro-datafile create FILE    a new data file with the reserved rows
//   saldiro-datafile rekey FILE     re-encrypt FILE, and the backup copies beside it, with a
//                                   new password
//   saldiro-datafile import DATAFILE STATEMENT [--preset NAME] [--purse CODE] [--account CODE]
//                                   [--dry-run] [--keep-probable]
//                                                  a bank statement into the books (docs/import.md)
//
// The current password is the DatabasePassword setting (SALDIRO_DATABASE_PASSWORD or the
// default). The new password of "rekey" is read from SALDIRO_NEW_DATABASE_PASSWORD or, when
// that is not set, from the first line of standard input (not echoed on a terminal); never
// from the command line.

#include "ImportCommand.h"

#include "data/DataFile.h"
#include "data/FileCopy.h"
#include "data/KeyDerivation.h"
#include "data/Sqlite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

#include <termios.h>
#include <unistd.h>

using saldiro::data::Connection;
using saldiro::data::FatalError;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "saldiro-datafile: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// Turns the terminal's echo off while it lives, when standard input is a terminal.
class HiddenTyping {
public:
    HiddenTyping()
    {
        if (!::isatty(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &saved_) != 0)
            return;
        termios hidden = saved_;
        hidden.c_lflag &= ~tcflag_t(ECHO);
        hidden.c_lflag |= ECHONL;
        active_ = ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden) == 0;
        if (active_)
            std::fputs("New password: ", stderr);
    }
    ~HiddenTyping()
    {
        if (active_)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved_);
    }
    HiddenTyping(const HiddenTyping&) = delete;
    HiddenTyping& operator=(const HiddenTyping&) = delete;

private:
    termios saved_{};
    bool active_ = false;
};

QByteArray readSchema()
{
    QFile schema(QStringLiteral(":/schema.sql"));
    if (!schema.open(QIODevice::ReadOnly))
        return {};
    return schema.readAll();
}

int create(const QString& path)
{
    if (QFileInfo::exists(path))
        return fail(QStringLiteral("%1 exists; it is never overwritten").arg(path));
    const QString temporary = path + QStringLiteral(".new");
    QFile::remove(temporary);
    {
        Connection db(temporary, true);
        db.setKey(saldiro::data::databasePasswordSetting());
        db.executeOrThrow("BEGIN");
        db.executeOrThrow(readSchema().toStdString());
        db.executeOrThrow("COMMIT");
    }
    // The books are their owner's only, whatever the umask.
    QFile::setPermissions(temporary, QFile::ReadOwner | QFile::WriteOwner);
    if (!QFile::rename(temporary, path))
        return fail(QStringLiteral("cannot move %1 to %2").arg(temporary, path));
    return 0;
}

int rekey(const QString& path)
{
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("%1 does not exist").arg(path));
    QByteArray newPassword = qgetenv("SALDIRO_NEW_DATABASE_PASSWORD");
    if (newPassword.isEmpty()) {
        std::string line;
        const HiddenTyping hidden;
        std::getline(std::cin, line);
        newPassword = QByteArray::fromStdString(line);
    }
    if (newPassword.isEmpty())
        return fail(QStringLiteral("the new password is empty"));
    const QByteArray oldPassword = saldiro::data::databasePasswordSetting();
    // Each file in one step a crash cannot cut; the copies too, so that they can still be
    // restored with the new password.
    const QString problem = saldiro::data::rekeyFileSafely(path, oldPassword, newPassword);
    if (!problem.isEmpty()) {
        saldiro::data::wipeSecret(newPassword);
        return fail(problem);
    }
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList copies;
    if (QFileInfo(folder.filePath(QStringLiteral("sr_backup.mdb"))).isFile())
        copies << folder.filePath(QStringLiteral("sr_backup.mdb"));
    const QDir dated(folder.filePath(QStringLiteral("backups")));
    for (const QString& name : dated.entryList({QStringLiteral("sr-*.mdb")}, QDir::Files, QDir::Name))
        copies << dated.filePath(name);
    int failed = 0;
    for (const QString& copy : copies) {
        const QString copyProblem = saldiro::data::rekeyFileSafely(copy, oldPassword, newPassword);
        if (!copyProblem.isEmpty()) {
            fail(QStringLiteral("%1 keeps its old password: %2").arg(copy, copyProblem));
            ++failed;
        }
    }
    saldiro::data::wipeSecret(newPassword);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("saldiro-datafile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SALDIRO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Makes a new data file of Сальдиро, or gives a data file a new password.\n"
        "The current password is SALDIRO_DATABASE_PASSWORD (or the default); the new one of rekey is\n"
        "SALDIRO_NEW_DATABASE_PASSWORD or, when that is not set, the first line of standard input."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("create: a new data file; rekey: a new password"),
                                 QStringLiteral("create|rekey"));
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The data file."), QStringLiteral("FILE"));
    const saldiro::tools::ImportCommandLine importLine(parser);
    if (!parser.parse(app.arguments())) {
        fail(parser.errorText());
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        const qsizetype lineEnd = text.indexOf(u'\n');
        text = QStringLiteral("Usage: saldiro-datafile [options] create|rekey FILE\n"
                              "       saldiro-datafile [options] import DATAFILE STATEMENT") + text.mid(lineEnd);
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("saldiro-datafile %s\n", SALDIRO_VERSION);
        return 0;
    }
    const QStringList args = parser.positionalArguments();
    if (!args.isEmpty() && args[0] == u"import")
        return importLine.run(parser, args);
    if (args.size() != 2) {
        fail(QStringLiteral("usage: saldiro-datafile create|rekey FILE"));
        return 2;
    }
    try {
        if (args[0] == u"create")
            return create(args[1]);
        if (args[0] == u"rekey")
            return rekey(args[1]);
    } catch (const FatalError& e) {
        return fail(QStringLiteral("error number %1: %2").arg(e.code).arg(e.description));
    }
    fail(QStringLiteral("unknown command %1").arg(args[0]));
    return 2;
}
