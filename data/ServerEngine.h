#pragma once
// The books on a PostgreSQL server, through libpq: one ConnectionEngine (data/Engine.h) per
// connection string. The statements of books/ are written with `?` placeholders; here they
// become $1, $2, ... for the server.

#include "Engine.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <string>
#include <string_view>

namespace saldiro::data {

// A server's SQLSTATE ("40001") as an EngineError code: six bits a character, as the server
// packs its own codes; never 0.
int serverErrorCode(std::string_view sqlState);

inline const int kSerializationFailure = serverErrorCode("40001");
inline const int kDeadlockDetected = serverErrorCode("40P01");
inline const int kConnectionFailure = serverErrorCode("08006");
inline const int kInsufficientPrivilege = serverErrorCode("42501");
// Not the server's: the connection string or the link refused before any work.
inline const int kLinkRefused = serverErrorCode("08004");

// Whether the action should run again from the start: the server gave up on a transaction
// that clashed with another one.
bool isRetryable(const EngineError& error);
// Whether the link to the server is gone (stopped, backend ended, network lost).
bool isConnectionLost(const EngineError& error);

// `sql` with each `?` outside quotes and comments turned into $1, $2, ...
std::string serverStatementText(std::string_view sql);

// What the connection string says about the link, read by libpq itself.
struct LinkSettings {
    bool valid = false;
    QString error;        // libpq's reason when not valid
    bool local = false;   // a Unix socket or localhost only
    bool sslDisabledExplicitly = false;
    QString host;      // as the string or the environment names it; empty: the default socket
    QString database;
};
LinkSettings linkSettingsOf(const QString& conninfo);

// Whether the program may use that link: a local one always; a remote one only under TLS,
// unless the string asks for sslmode=disable itself. Empty: allowed; otherwise why not.
QString linkRefusal(const LinkSettings& settings, bool encrypted);

// Connects. A `password` (empty: none) is handed to libpq only, never kept. Throws FatalError
// with kLinkRefused when the string is unreadable or the link not allowed, kConnectionFailure
// when the server cannot be reached; `needsPassword` (when given) says whether libpq asked for
// a password it did not have.
std::unique_ptr<ConnectionEngine> connectToServer(const QString& conninfo, const QByteArray& password = {},
                                                  bool* needsPassword = nullptr);

// Gives the server user of `connection` the password `password` (ALTER ROLE with the role as a
// quoted identifier and the password encrypted here, by the server's method: the clear password
// never reaches the SQL text or a server log). Answers the role's name; throws FatalError with
// the server's reason.
QString changeServerUserPassword(ConnectionEngine& connection, const QByteArray& password);

// What the open link is: "сервер host:port, база name, шифровано" for the frame's title.
QString describeLink(const ConnectionEngine& connection);

}  // namespace saldiro::data
