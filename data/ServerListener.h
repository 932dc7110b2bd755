#pragma once
// Other programs' changes to the books on the server: every commit of an action that wrote rows
// notifies the channel kChangeChannel with the sender and the tables it wrote
// (notifyServerChange, inside the action's transaction, so a rolled-back action tells nothing);
// a ServerListener in every running program listens on a connection of its own and tells the
// installed ChangeNotice, so that its windows show the new state at once.

#include "BooksChange.h"
#include "Engine.h"

#include <QObject>
#include <QString>

#include <memory>

class QSocketNotifier;
class QTimer;

namespace saldiro::data {

class Connection;

inline constexpr const char* kChangeChannel = "saldiro_books";

// This program's name among the notifications' senders: chosen at random once per run.
QString changeSender();

// Notifies the other programs that the action on `connection` wrote `change` (at its commit).
// Returns the engine error (code 0 on success).
EngineError notifyServerChange(const Connection& connection, const BooksChange& change);

// The tables a notification's payload names; none when it is this sender's own or unreadable.
BooksChange changeOfPayload(const QString& payload, const QString& ownSender);

class ServerListener : public QObject {
    Q_OBJECT
public:
    // Listens on the run's server (data/ServerBooks.h); a sender named `ownSender` is this
    // program and is not told again. Throws FatalError when it cannot connect or listen.
    explicit ServerListener(QObject* parent = nullptr, const QString& ownSender = changeSender());
    ~ServerListener() override;

private:
    // Connects and listens; throws FatalError.
    void listen();
    // After the link went (a server restarted): tries again every few seconds; once it listens,
    // the windows read the books once, for what changed while nobody was told.
    void listenAgain();
    void readNotifications();

    std::unique_ptr<Connection> connection_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* retry_ = nullptr;
    QString ownSender_;
};

}  // namespace saldiro::data
