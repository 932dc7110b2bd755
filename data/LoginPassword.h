#pragma once
// The stored form of the login password (the PW row of Tech): an Argon2id string
// "$argon2id$v=19$m=...,t=...,p=...$<salt>$<hash>" with a new random salt for every password.

#include <QString>
#include <QVariant>

namespace saldiro::data {

class Connection;

// Hashes a password; the password itself is never kept.
QString LoginPasswordStoredForm(const QString& password);

// Whether a stored text is in the hashed form (and not a password kept in the clear).
bool IsLoginPasswordStoredForm(const QString& stored);

// Whether the typed text is the password: verified against the hashed form, or compared
// exactly and in constant time with a password kept in the clear by older data.
// A null or empty stored value never matches.
bool LoginPasswordMatches(const QString& typed, const QVariant& stored);

// Whether a stored text should be replaced by a new stored form of the same password: a
// password kept in the clear, or a hash made with weaker settings than LoginPasswordStoredForm's.
bool LoginPasswordNeedsNewForm(const QString& stored);

// Replaces the PW row of the file open on `connection` with `storedForm` (none when empty):
// the row a re-keyed copy carries with its new key. Throws FatalError when the engine refuses.
void writeLoginPasswordRow(const Connection& connection, const QString& storedForm);

// The PW row of the file open on `connection`: its stored form, empty when there is none.
// Throws FatalError when the file cannot be read.
QString readLoginPasswordRow(const Connection& connection);

}  // namespace saldiro::data
