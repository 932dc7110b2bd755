#pragma once
// The data file's raw key from the file's salt and either the database password alone (what
// the engine would derive itself from a passphrase: PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes)
// or the database password with the login password (Argon2id, about half a second).

#include <QByteArray>
#include <QString>

namespace saldiro::data {

constexpr int kFileSaltBytes = 16;

// The 32 key bytes. The key is two independent blocks of the derivation (a SHA-1 block holds
// 20 bytes), so the second is computed on its own thread while this one computes the first
// (one after the other when no thread can start).
QByteArray deriveFileKey(const QByteArray& password, const QByteArray& salt);

// The key of a file whose books are locked by a login password: Argon2id (libsodium's
// crypto_pwhash) of the database password and the login password, salted with the file's salt.
// Its cost is fixed here, never taken from the library's defaults: the same file must get the
// same key from every later version.
inline constexpr unsigned long long kLoginKeyPasses = 3;
inline constexpr size_t kLoginKeyMemoryBytes = size_t(256) << 20;
QByteArray deriveLoginFileKey(const QByteArray& databasePassword, const QString& loginPassword, const QByteArray& salt);

// What one derivation of a login key costs: Argon2id's passes over its memory.
struct LoginKeyCost {
    unsigned long long passes = kLoginKeyPasses;
    size_t memoryBytes = kLoginKeyMemoryBytes;
    friend bool operator==(const LoginKeyCost&, const LoginKeyCost&) = default;
};
inline constexpr LoginKeyCost kShippedLoginKeyCost{};

// The cost deriveLoginFileKey() uses: kShippedLoginKeyCost, which nothing of the program changes.
LoginKeyCost loginKeyCost();

// For the test programs only, called by their support code before anything derives a key (a
// test of locked books would otherwise wait half a second for every key). No setting, option or
// environment value of the program reaches it. Returns the cost used until now.
LoginKeyCost useLoginKeyCostForTests(LoginKeyCost cost);

// A raw key in the form the engine takes it: x'<64 hex digits>'.
QByteArray rawKeyText(const QByteArray& keyBytes);

// A new random salt for a file (its first 16 bytes once the engine has written it).
QByteArray freshFileSalt();

// The raw key `rawKey` (x'<64 hex digits>') with the salt a new file is to get:
// x'<64 hex digits><32 hex digits>'. Empty when `rawKey` is no raw key or the salt is not 16 bytes.
QByteArray rawKeyWithSalt(const QByteArray& rawKey, const QByteArray& salt);

// Overwrites a secret that is no longer needed (a key, a typed password) and empties it.
void wipeSecret(QByteArray& secret);
void wipeSecret(QString& secret);

}  // namespace saldiro::data
