// Makes the shipped data file from the schema, or re-keys a data file.
//
//   saldiro-datafile create FILE    a new data file with the reserved rows
//   saldiro-datafile rekey FILE     re-encrypt FILE with a new password
//
// The current password is the DatabasePassword setting (SALDIRO_DATABASE_PASSWORD or the
// default). The new password of "rekey" is read from SALDIRO_NEW_DATABASE_PASSWORD or, when
// that is not set, from the first line of standard input; never from the command line.

#include "data/DataFile.h"
#include "data/Sqlite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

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
        std::getline(std::cin, line);
        newPassword = QByteArray::fromStdString(line);
    }
    if (newPassword.isEmpty())
        return fail(QStringLiteral("the new password is empty"));
    Connection db(path);
    db.setKey(saldiro::data::databasePasswordSetting());
    db.executeOrThrow("SELECT count(*) FROM sqlite_master");
    db.rekey(newPassword);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: saldiro-datafile create|rekey FILE"));
    try {
        if (args[1] == u"create")
            return create(args[2]);
        if (args[1] == u"rekey")
            return rekey(args[2]);
    } catch (const FatalError& e) {
        return fail(QStringLiteral("error number %1: %2").arg(e.code).arg(e.description));
    }
    return fail(QStringLiteral("unknown command %1").arg(args[1]));
}
