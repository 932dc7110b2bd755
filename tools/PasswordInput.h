#pragma once
// The login password of books locked by one, for the tool's commands: typed on the terminal
// with the echo off, or the next line of standard input when that is no terminal; never taken
// from the command line. The key is derived from it as the password window derives it.

#include "data/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace saldiro::tools {

// The next line of standard input, without its line end; nullopt when the input ends first.
// On a terminal `prompt` goes to standard error and what is typed is not echoed.
std::optional<QByteArray> readSecretLine(const char* prompt);

// The login password, read by readSecretLine.
std::optional<QString> readLoginPassword();

// Whether the books at `path` do not open with the database password's key: either locked by
// a login password or with a damaged first page (the two cannot be told apart).
bool lockedByLoginPassword(const QString& path);

struct LoginKey {
    QString password;  // the login password that was read
    QByteArray key;    // the raw key it gives for `path`, which opens them
};
// Why the books stay locked; the refusal's text says it ("неверный пароль").
enum class LoginRefusal { NotTyped, WrongPassword };

// Asks `askPassword` for the login password of the locked books at `path` and derives their
// key from it. The caller wipes the password and the key when done; a refusal holds neither.
data::Result<LoginKey, LoginRefusal> loginKeyOf(const QString& path, const std::function<std::optional<QString>()>& askPassword);

}  // namespace saldiro::tools
