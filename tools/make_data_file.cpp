// Makes the shipped data file from the schema, or re-keys a data file.
//
//   saldiro-datafile create FILE    a new data file with the reserved rows
//   saldiro-datafile rekey FILE     re-encrypt FILE, and the backup copies beside it, with a
//                                   new password
//   saldiro-datafile import DATAFILE STATEMENT [--preset NAME] [--purse CODE] [--account CODE]
//                                   [--dry-run] [--keep-probable]
//                                                  a bank statement into the books (docs/import.md)
//   saldiro-datafile due DATAFILE [--post]          what the regular operations have due today;
//                                                  --post posts it (docs/schedule.md)
//
// The current password is the DatabasePassword setting (SALDIRO_DATABASE_PASSWORD or the
// default). The new password of "rekey" is read from SALDIRO_NEW_DATABASE_PASSWORD or, when
// that is not set, from the next line of standard input (not echoed on a terminal); never
// from the command line. Books locked by a login password ask for it first, the same way.

#include "DueCommand.h"
#include "ImportCommand.h"
#include "PasswordInput.h"

#include "data/DataFile.h"
#include "data/FileCopy.h"
#include "data/KeyDerivation.h"
#include "data/Opening.h"
#include "data/ProgramLanguage.h"
#include "data/Sqlite.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <utility>

using saldiro::data::Connection;
using saldiro::data::FatalError;

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "saldiro-datafile: %s\n", message.toLocal8Bit().constData());
    return 1;
}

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
        return fail(QCoreApplication::translate("make_data_file", "%1 уже есть; он никогда не перезаписывается").arg(path));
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
        return fail(QCoreApplication::translate("make_data_file", "не удалось переименовать %1 в %2").arg(temporary, path));
    return 0;
}

// The old and the new key of each file: the database passwords themselves, or for books locked
// by a login password the keys derived from it with the old and with the new database password.
class RekeyKeys {
public:
    RekeyKeys(const QByteArray& oldPassword, const QByteArray& newPassword, const QString& loginPassword)
        : oldPassword_(oldPassword), newPassword_(newPassword), loginPassword_(loginPassword)
    {
    }
    ~RekeyKeys()
    {
        for (auto& keys : loginKeys_) {
            saldiro::data::wipeSecret(keys.first);
            saldiro::data::wipeSecret(keys.second);
        }
    }
    RekeyKeys(const RekeyKeys&) = delete;
    RekeyKeys& operator=(const RekeyKeys&) = delete;

    // A copy made before the login password was set keeps the database password alone.
    std::pair<QByteArray, QByteArray> forFile(const QString& path)
    {
        if (loginPassword_.isEmpty())
            return {oldPassword_, newPassword_};
        QFile file(path);
        const QByteArray salt = file.open(QIODevice::ReadOnly) ? file.read(saldiro::data::kFileSaltBytes) : QByteArray();
        auto known = loginKeys_.find(salt);
        if (known == loginKeys_.end()) {
            std::pair<QByteArray, QByteArray> keys;
            keys.first = saldiro::data::loginPasswordKeyOf(path, loginPassword_);
            if (!keys.first.isEmpty()) {
                QByteArray bytes = saldiro::data::deriveLoginFileKey(newPassword_, loginPassword_, salt);
                keys.second = saldiro::data::rawKeyText(bytes);
                saldiro::data::wipeSecret(bytes);
            }
            known = loginKeys_.insert(salt, keys);
        }
        if (known->first.isEmpty() || saldiro::data::keyFits(path, known->first) != saldiro::data::KeyFit::Opens)
            return {oldPassword_, newPassword_};
        return *known;
    }

private:
    const QByteArray& oldPassword_;
    const QByteArray& newPassword_;
    const QString& loginPassword_;
    QHash<QByteArray, std::pair<QByteArray, QByteArray>> loginKeys_;
};

int rekey(const QString& path)
{
    if (!QFileInfo::exists(path))
        return fail(QCoreApplication::translate("make_data_file", "файла %1 нет").arg(path));
    // Books locked by a login password: the file opens only with the key derived from it.
    QString loginPassword;
    if (saldiro::tools::lockedByLoginPassword(path)) {
        auto login = saldiro::tools::loginKeyOf(path, saldiro::tools::readLoginPassword);
        if (!login)
            return fail(login.text());
        saldiro::data::wipeSecret(login->key);
        loginPassword = std::move(login->password);
    }
    QByteArray newPassword = qgetenv("SALDIRO_NEW_DATABASE_PASSWORD");
    if (newPassword.isEmpty())
        newPassword = saldiro::tools::readSecretLine(QCoreApplication::translate("make_data_file", "Новый пароль: ").toLocal8Bit().constData()).value_or(QByteArray());
    if (newPassword.isEmpty()) {
        saldiro::data::wipeSecret(loginPassword);
        return fail(QCoreApplication::translate("make_data_file", "новый пароль пуст"));
    }
    const QByteArray oldPassword = saldiro::data::databasePasswordSetting();
    int failed = 0;
    {
        RekeyKeys keys(oldPassword, newPassword, loginPassword);
        // Each file in one step a crash cannot cut; the copies too, so that they can still be
        // restored with the new password.
        const auto [oldKey, newKey] = keys.forFile(path);
        if (const auto rekeyed = saldiro::data::rekeyFileSafely(path, oldKey, newKey); !rekeyed) {
            saldiro::data::wipeSecret(newPassword);
            saldiro::data::wipeSecret(loginPassword);
            return fail(rekeyed.text());
        }
        const QDir folder = QFileInfo(path).absoluteDir();
        QStringList copies;
        if (QFileInfo(folder.filePath(QStringLiteral("sr_backup.mdb"))).isFile())
            copies << folder.filePath(QStringLiteral("sr_backup.mdb"));
        const QDir dated(folder.filePath(QStringLiteral("backups")));
        for (const QString& name : dated.entryList({QStringLiteral("sr-*.mdb")}, QDir::Files, QDir::Name))
            copies << dated.filePath(name);
        for (const QString& copy : copies) {
            const auto [copyOldKey, copyNewKey] = keys.forFile(copy);
            if (const auto rekeyed = saldiro::data::rekeyFileSafely(copy, copyOldKey, copyNewKey); !rekeyed) {
                fail(QCoreApplication::translate("make_data_file", "у %1 остался прежний пароль: %2").arg(copy, rekeyed.text()));
                ++failed;
            }
        }
    }
    saldiro::data::wipeSecret(newPassword);
    saldiro::data::wipeSecret(loginPassword);
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    saldiro::data::installProgramTexts();
    QCoreApplication::setApplicationName(QStringLiteral("saldiro-datafile"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SALDIRO_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("make_data_file", "Создаёт новый файл данных Сальдиро или задаёт файлу данных новый пароль.\n"
        "Текущий пароль — SALDIRO_DATABASE_PASSWORD (или пароль по умолчанию); новый пароль rekey —\n"
        "SALDIRO_NEW_DATABASE_PASSWORD, а если она не задана, следующая строка стандартного ввода.\n"
        "Книги, закрытые паролем входа, сначала спрашивают его: на терминале он вводится невидимо,\n"
        "иначе это первая строка стандартного ввода."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), QCoreApplication::translate("make_data_file", "create: новый файл данных; rekey: новый пароль"),
                                 QStringLiteral("create|rekey"));
    parser.addPositionalArgument(QStringLiteral("file"), QCoreApplication::translate("make_data_file", "Файл данных."), QStringLiteral("FILE"));
    const saldiro::tools::ImportCommandLine importLine(parser);
    const QCommandLineOption post(QStringLiteral("post"), QCoreApplication::translate("make_data_file", "due: провести то, что к проведению (с постоянной суммой)."));
    parser.addOption(post);
    if (!parser.parse(app.arguments())) {
        fail(parser.errorText());
        return 2;
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        QString text = parser.helpText();
        const qsizetype lineEnd = text.indexOf(u'\n');
        text = QCoreApplication::translate("make_data_file", "Использование: saldiro-datafile [параметры] create|rekey FILE\n"
                              "               saldiro-datafile [параметры] import DATAFILE STATEMENT\n"
                              "               saldiro-datafile [параметры] due DATAFILE [--post]") + text.mid(lineEnd);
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
    if (!args.isEmpty() && args[0] == u"due") {
        if (args.size() != 2) {
            fail(QCoreApplication::translate("make_data_file", "использование: saldiro-datafile due DATAFILE [--post]"));
            return 2;
        }
        QTextStream out(stdout);
        QTextStream err(stderr);
        return saldiro::tools::dueCommand(args[1], {parser.isSet(post), saldiro::tools::readLoginPassword}, out, err);
    }
    if (args.size() != 2) {
        fail(QCoreApplication::translate("make_data_file", "использование: saldiro-datafile create|rekey FILE"));
        return 2;
    }
    try {
        if (args[0] == u"create")
            return create(args[1]);
        if (args[0] == u"rekey")
            return rekey(args[1]);
    } catch (const FatalError& e) {
        return fail(QCoreApplication::translate("make_data_file", "ошибка номер %1: %2").arg(e.code).arg(e.description));
    }
    fail(QCoreApplication::translate("make_data_file", "неизвестная команда %1").arg(args[0]));
    return 2;
}
