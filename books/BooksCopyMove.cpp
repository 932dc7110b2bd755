#include "BooksCopyMove.h"

#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/ServerEngine.h"
#include "data/ServerSchema.h"
#include "data/Sqlite.h"

#include <QCoreApplication>

#include <memory>

namespace saldiro::books {

BooksMoved moveBooksToServer(const QString& conninfo, const QByteArray& password, bool* needsPassword)
{
    if (data::booksOnServer())
        return data::refused(MoveRefusal::OnServer, QCoreApplication::translate("BooksCopyMove", "книги уже на сервере"));
    std::unique_ptr<data::Connection> server;
    try {
        server = std::make_unique<data::Connection>(data::connectToServer(conninfo, password, needsPassword));
    } catch (const data::FatalError& e) {
        return data::refused(MoveRefusal::NoLink, e.description);
    }
    const QString database = data::serverLinkName(conninfo);
    // Checked and made in the one transaction that stores the books: a second program moving its
    // books into the same database at once fails here, and leaves it as it was.
    server->executeOrThrow("BEGIN ISOLATION LEVEL SERIALIZABLE");
    if (!data::isEmptyServerDatabase(*server))
        return data::refused(MoveRefusal::NotEmpty,
                             QCoreApplication::translate("BooksCopyMove", "база %1 не пуста: книги переносятся только в пустую базу")
                                 .arg(database));
    data::makeServerSchema(*server);
    if (const QString difference = data::serverSchemaDifference(*server); !difference.isEmpty())
        return data::refused(MoveRefusal::NotEmpty, QStringLiteral("%1: %2").arg(database, difference));
    emptyBooks(*server);
    // The action holds the data file: nothing changes it while it is read.
    data::Opening db;
    const BooksCopied copied = copyBooks(db.connection(), *server);
    if (!copied)
        return data::refused(copied.kind() == CopyRefusal::Differs ? MoveRefusal::Differs : MoveRefusal::NotEmpty, copied.text());
    server->executeOrThrow("COMMIT");
    return *copied;
}

}  // namespace saldiro::books
