/*
 * Tells other running programs which tables an action wrote, and hears the same from them, over
 * the server's LISTEN and NOTIFY. A notification's payload is the sender's random name, a space
 * and the table names; the sender's name lets a program skip its own messages. ServerListener
 * watches its connection's socket from the Qt event loop and passes changes to announceChange.
 * When the link breaks, it drops the connection and a timer calls listenAgain until listening
 * works again.
 */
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
    // Base 36 yields digits and letters only, so the first space in a payload always ends the
    // sender.
    static const QString sender = QString::number(QRandomGenerator::system()->generate64(), 36);
    return sender;
}

EngineError notifyServerChange(const Connection& connection, const BooksChange& change)
{
    QStringList tables(change.tables.begin(), change.tables.end());
    // A set has no fixed order; sorting gives the same change the same payload.
    tables.sort();
    Statement st = connection.prepare(std::string("SELECT pg_notify('") + kChangeChannel + "', ?)");
    st.bind(1, QVariant(changeSender() + QLatin1Char(' ') + tables.join(QLatin1Char(','))));
    return st.execute();
}

BooksChange changeOfPayload(const QString& payload, const QString& ownSender)
{
    const qsizetype space = payload.indexOf(QLatin1Char(' '));
    // No space gives -1 and an empty sender 0; both count as unreadable. In "k3x9 Bank,Bills" the
    // space is at 4 and the tables start at 5.
    if (space <= 0 || payload.left(space) == ownSender)
        return {};
    BooksChange change;
    for (const QString& table : payload.mid(space + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        change.tables.insert(table);
    return change;
}

ServerListener::ServerListener(QObject* parent, const QString& ownSender) : QObject(parent), ownSender_(ownSender)
{
    retry_ = new QTimer(this);
    retry_->setInterval(2000);
    connect(retry_, &QTimer::timeout, this, &ServerListener::listenAgain);
    listen();
}

ServerListener::~ServerListener() = default;

void ServerListener::listen()
{
    auto connection = std::make_unique<Connection>(connectToServer(serverConnectionString(), {}, nullptr));
    connection->executeOrThrow(std::string("LISTEN ") + kChangeChannel);
    // Stored only after LISTEN has succeeded, so a throw above leaves no half-ready connection
    // behind.
    connection_ = std::move(connection);
    notifier_ = new QSocketNotifier(connection_->engineSocket(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ServerListener::readNotifications);
}

void ServerListener::listenAgain()
{
    try {
        listen();
    } catch (const FatalError&) {
        return;  // still away: the timer tries again
    }
    retry_->stop();
    // Notifications sent while nobody listened are lost, so this fixed set stands in for whatever
    // changed.
    const BooksChange anything{{QStringLiteral("Bank"), QStringLiteral("Bills"), QStringLiteral("Purse"),
                                QStringLiteral("History")}};
    if (Opening::isOpen())
        QTimer::singleShot(0, this, [anything] { announceChange(anything); });
    else
        announceChange(anything);
}

void ServerListener::readNotifications()
{
    BooksChange change;
    for (const QString& payload : connection_->takeNotifications())
        change.tables.unite(changeOfPayload(payload, ownSender_).tables);
    if (connection_->isBroken()) {
        // The server went away: this program's next action says so; the listening starts
        // again once it is back.
        notifier_->setEnabled(false);
        // This slot runs from the notifier's own signal, so the notifier must not be deleted on
        // the spot. It is disabled before the connection closes the socket it watches.
        notifier_->deleteLater();
        notifier_ = nullptr;
        connection_.reset();
        retry_->start();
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
