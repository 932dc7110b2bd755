#pragma once
// The data file's raw key from the database password and the file's salt: what the engine
// would derive itself from a passphrase (PBKDF2-HMAC-SHA1, 64,000 rounds, 32 bytes).

#include <QByteArray>

namespace saldiro::data {

constexpr int kFileSaltBytes = 16;

// The 32 key bytes. The key is two independent blocks of the derivation (a SHA-1 block holds
// 20 bytes), so the second is computed on its own thread while this one computes the first
// (one after the other when no thread can start).
QByteArray deriveFileKey(const QByteArray& password, const QByteArray& salt);

}  // namespace saldiro::data
