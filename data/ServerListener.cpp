#include "ServerListener.h"

#include "Opening.h"
#include "ServerBooks.h"
#include "ServerEngine.h"
#include "Sqlite.h"

#include <libpq-fe.h>

#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QTimer>

#include <QStringList>

namespace saldiro::data {

QString changeSender()
{
    static const QString sender = QString::number(QRandomGenerator::system()->generate64(), 36);
    return sender;
}

EngineError notifyServerChange(const Connection& connection, const BooksChange& change)
{
    QStringList tables(change.tables.begin(), change.tables.end());
    tables.sort();
    Statement st = connection.prepare(std::string("SELECT pg_notify('") + kChangeChannel + "', ?)");
    st.bind(1, QVariant(changeSender() + QLatin1Char(' ') + tables.join(QLatin1Char(','))));
    return st.execute();
}

BooksChange changeOfPayload(const QString& payload, const QString& ownSender)
{
    const qsizetype space = payload.indexOf(QLatin1Char(' '));
    if (space <= 0 || payload.left(space) == ownSender)
        return {};
    BooksChange change;
    for (const QString& table : payload.mid(space + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        change.tables.insert(table);
    return change;
}

ServerListener::ServerListener(QObject* parent, const QString& ownSender) : QObject(parent), ownSender_(ownSender)
{
    connection_ = std::make_unique<Connection>(connectToServer(serverConnectionString(), {}, nullptr));
    connection_->executeOrThrow(std::string("LISTEN ") + kChangeChannel);
    const int socket = connection_->engineSocket();
    notifier_ = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ServerListener::readNotifications);
}

ServerListener::~ServerListener() = default;

void ServerListener::readNotifications()
{
    BooksChange change;
    for (const QString& payload : connection_->takeNotifications())
        change.tables.unite(changeOfPayload(payload, ownSender_).tables);
    if (connection_->isBroken()) {
        // The server went away: this program's next action says so; the listening ends.
        notifier_->setEnabled(false);
        return;
    }
    if (change.tables.isEmpty())
        return;
    // A window follows a change by reading the books: never inside a running action.
    if (Opening::isOpen())
        QTimer::singleShot(0, this, [change] { announceChange(change); });
    else
        announceChange(change);
}

}  // namespace saldiro::data
