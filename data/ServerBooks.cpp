/*
 * Keeps one connection setting for the whole process and turns it into checked links to the books
 * database. The connection string and password are stored first, and connecting reads them. A link
 * is handed back only after its schema has been made or upgraded where needed, compared with the
 * program's and committed.
 */
#include "ServerBooks.h"

#include "KeyDerivation.h"
#include "Schema.h"
#include "ServerEngine.h"
#include "ServerSchema.h"
#include "Sqlite.h"
#include <QCoreApplication>

namespace saldiro::data {
namespace {

struct ServerSetting {
    QString conninfo;
    QByteArray password;
    int choice = 0;
    ServerSetting() = default;
    ServerSetting(const ServerSetting&) = delete;
    ServerSetting& operator=(const ServerSetting&) = delete;
    ~ServerSetting() { wipeSecret(password); }
};

ServerSetting& setting()
{
    // Built on first use and kept until the process exits, when its destructor wipes the password.
    static ServerSetting s;
    return s;
}

}  // namespace

void useServer(const QString& conninfo)
{
    setting().conninfo = conninfo;
    // Rises even when the same string is set again, so whoever kept an older count sees its link
    // as stale.
    ++setting().choice;
}

int serverChoice()
{
    return setting().choice;
}

bool booksOnServer()
{
    return !setting().conninfo.isEmpty();
}

QString serverConnectionString()
{
    return setting().conninfo;
}

void useServerPassword(const QByteArray& password)
{
    // Wiping comes before the assignment: afterwards the member refers to the new bytes and the
    // old ones are out of reach.
    wipeSecret(setting().password);
    setting().password = password;
}

std::unique_ptr<Connection> connectToBooksServer(bool* needsPassword)
{
    return connectToBooksServer(setting().conninfo, setting().password, needsPassword);
}

std::unique_ptr<Connection> connectToBooksServer(const QString& conninfo, const QByteArray& password, bool* needsPassword)
{
    auto connection = std::make_unique<Connection>(connectToServer(conninfo, password, needsPassword));
    // Made and checked in one transaction: two programs starting on an empty database at once
    // make one schema (the second one's transaction fails and it is refused, not doubled).
    connection->executeOrThrow("BEGIN ISOLATION LEVEL SERIALIZABLE");
    if (isEmptyServerDatabase(*connection))
        makeServerSchema(*connection);
    // An older version's books get what the later ones added, in this same transaction: the
    // check below then sees the whole result, and a refused one leaves nothing changed.
    const bool carriesVersion = serverCatalog(*connection).contains(QStringLiteral("relation public.saldiro r"));
    // The version is read only when the catalogue lists the saldiro relation, so a foreign
    // database is not asked for a table it lacks.
    const int found = carriesVersion ? serverSchemaVersion(*connection) : 0;
    if (found >= kOldestServerVersion && found < kSchemaVersion)
        upgradeServerSchema(*connection, found);
    const QString difference = serverSchemaDifference(*connection);
    if (!difference.isEmpty())
        throw FatalError{kLinkRefused, difference};
    // Read again because an upgrade may have changed it. With kSchemaVersion at 8, books of
    // version 9 skip the upgrade and, if their shape passes, are refused here.
    const int version = serverSchemaVersion(*connection);
    if (version != kSchemaVersion)
        throw FatalError{kLinkRefused, QCoreApplication::translate("ServerBooks", "База книг на сервере версии %1, программа знает версию %2")
                                           .arg(version)
                                           .arg(kSchemaVersion)};
    connection->executeOrThrow("COMMIT");
    return connection;
}

QString changeServerPassword(const QByteArray& password)
{
    const std::unique_ptr<ConnectionEngine> link = connectToServer(setting().conninfo, setting().password);
    const QString user = changeServerUserPassword(*link, password);
    // An exception above skips this line, so the old password stays stored for later connections.
    useServerPassword(password);
    return user;
}

QString serverLinkName()
{
    return serverLinkName(setting().conninfo);
}

QString serverLinkName(const QString& conninfo)
{
    const LinkSettings link = linkSettingsOf(conninfo);
    // An empty host reads as "this computer"; with no database name the host is returned alone.
    const QString host = link.host.isEmpty() ? QCoreApplication::translate("ServerBooks", "этом компьютере") : link.host;
    return link.database.isEmpty() ? host : QCoreApplication::translate("ServerBooks", "«%1» на %2").arg(link.database, host);
}

QString serverLinkText(const Connection& connection)
{
    return describeLink(connection.engine());
}

}  // namespace saldiro::data
