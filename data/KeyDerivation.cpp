#include "KeyDerivation.h"

// The derivation runs SHA-1 on saved states (the key's inner and outer pads hashed once, then
// copied for each of the 128,000 rounds), which the library offers only in its low-level
// interface: that costs a third of its own PBKDF2, which sets the MAC up anew every round.
#define OPENSSL_API_COMPAT 10101
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <sodium.h>

#include <QtEndian>

#include <array>
#include <atomic>
#include <future>
#include <stdexcept>

namespace saldiro::data {
namespace {

constexpr int kIterations = 64000;
constexpr int kKeyBytes = 32;
constexpr int kBlockBytes = SHA_DIGEST_LENGTH;  // 20
constexpr int kPadBytes = SHA_CBLOCK;           // 64

using Block = std::array<unsigned char, kBlockBytes>;

// HMAC-SHA1 with the password's pads already absorbed.
class PasswordMac {
public:
    explicit PasswordMac(const QByteArray& password)
    {
        std::array<unsigned char, kPadBytes> key{};
        if (password.size() > kPadBytes)
            SHA1(reinterpret_cast<const unsigned char*>(password.constData()), size_t(password.size()), key.data());
        else
            std::copy(password.begin(), password.end(), key.begin());
        std::array<unsigned char, kPadBytes> pad{};
        for (int i = 0; i < kPadBytes; ++i)
            pad[size_t(i)] = key[size_t(i)] ^ 0x36;
        SHA1_Init(&inner_);
        SHA1_Update(&inner_, pad.data(), pad.size());
        for (int i = 0; i < kPadBytes; ++i)
            pad[size_t(i)] = key[size_t(i)] ^ 0x5c;
        SHA1_Init(&outer_);
        SHA1_Update(&outer_, pad.data(), pad.size());
        OPENSSL_cleanse(key.data(), key.size());
        OPENSSL_cleanse(pad.data(), pad.size());
    }
    ~PasswordMac()
    {
        OPENSSL_cleanse(&inner_, sizeof inner_);
        OPENSSL_cleanse(&outer_, sizeof outer_);
    }
    PasswordMac(const PasswordMac&) = delete;
    PasswordMac& operator=(const PasswordMac&) = delete;

    // MAC of `first` followed by `second` into `out` (which may be either input).
    void mac(const unsigned char* first, size_t firstSize, const unsigned char* second, size_t secondSize, Block& out) const
    {
        SHA_CTX ctx = inner_;
        SHA1_Update(&ctx, first, firstSize);
        if (secondSize > 0)
            SHA1_Update(&ctx, second, secondSize);
        SHA1_Final(out.data(), &ctx);
        ctx = outer_;
        SHA1_Update(&ctx, out.data(), out.size());
        SHA1_Final(out.data(), &ctx);
        OPENSSL_cleanse(&ctx, sizeof ctx);
    }

private:
    SHA_CTX inner_;
    SHA_CTX outer_;
};

// Block `index` (from 1): U1 = HMAC(password, salt || index), Uj = HMAC(password, Uj-1),
// the block is U1 xor … xor Un.
Block deriveBlock(const QByteArray& password, const QByteArray& salt, quint32 index)
{
    const PasswordMac mac(password);
    unsigned char counter[4];
    qToBigEndian(index, counter);
    Block u{};
    mac.mac(reinterpret_cast<const unsigned char*>(salt.constData()), size_t(salt.size()), counter, sizeof counter, u);
    Block block = u;
    for (int round = 1; round < kIterations; ++round) {
        mac.mac(u.data(), u.size(), nullptr, 0, u);
        for (size_t i = 0; i < block.size(); ++i)
            block[i] ^= u[i];
    }
    OPENSSL_cleanse(u.data(), u.size());
    return block;
}

// The login key's cost; only the test support ever sets it (useLoginKeyCostForTests), while no
// key is being derived.
std::atomic<unsigned long long> loginKeyPasses{kShippedLoginKeyCost.passes};
std::atomic<size_t> loginKeyMemoryBytes{kShippedLoginKeyCost.memoryBytes};

}  // namespace

QByteArray deriveFileKey(const QByteArray& password, const QByteArray& salt)
{
    auto second = std::async(std::launch::async | std::launch::deferred, [&] { return deriveBlock(password, salt, 2); });
    Block first = deriveBlock(password, salt, 1);
    Block rest = second.get();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    std::copy(first.begin(), first.end(), key.begin());
    std::copy(rest.begin(), rest.begin() + (kKeyBytes - kBlockBytes), key.begin() + kBlockBytes);
    OPENSSL_cleanse(first.data(), first.size());
    OPENSSL_cleanse(rest.data(), rest.size());
    return key;
}

QByteArray deriveLoginFileKey(const QByteArray& databasePassword, const QString& loginPassword, const QByteArray& salt)
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
    if (salt.size() != crypto_pwhash_SALTBYTES)
        throw std::invalid_argument("the file's salt has the wrong size");
    // The two passwords joined by a NUL: the database password (an environment value) cannot
    // hold one, so no two pairs of passwords give the same text.
    QByteArray input = databasePassword;
    input.append('\0');
    QByteArray login = loginPassword.toUtf8();
    input.append(login);
    wipeSecret(login);
    const LoginKeyCost cost = loginKeyCost();
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    const int rc = crypto_pwhash(reinterpret_cast<unsigned char*>(key.data()), size_t(key.size()), input.constData(),
                                 static_cast<unsigned long long>(input.size()),
                                 reinterpret_cast<const unsigned char*>(salt.constData()), cost.passes,
                                 cost.memoryBytes, crypto_pwhash_ALG_ARGON2ID13);
    wipeSecret(input);
    if (rc != 0)
        throw std::runtime_error("out of memory while deriving the data file's key");
    return key;
}

LoginKeyCost loginKeyCost()
{
    return {loginKeyPasses.load(), loginKeyMemoryBytes.load()};
}

LoginKeyCost useLoginKeyCostForTests(LoginKeyCost cost)
{
    return {loginKeyPasses.exchange(cost.passes), loginKeyMemoryBytes.exchange(cost.memoryBytes)};
}

QByteArray rawKeyText(const QByteArray& keyBytes)
{
    QByteArray hex = keyBytes.toHex();
    QByteArray text = "x'" + hex + "'";
    wipeSecret(hex);
    return text;
}

QByteArray freshFileSalt()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
    QByteArray salt(kFileSaltBytes, Qt::Uninitialized);
    randombytes_buf(salt.data(), size_t(salt.size()));
    return salt;
}

QByteArray rawKeyWithSalt(const QByteArray& rawKey, const QByteArray& salt)
{
    constexpr qsizetype kRawKeyTextBytes = 2 + 2 * kKeyBytes + 1;
    if (rawKey.size() != kRawKeyTextBytes || !rawKey.startsWith("x'") || !rawKey.endsWith('\'')
        || salt.size() != kFileSaltBytes)
        return {};
    return rawKey.left(kRawKeyTextBytes - 1) + salt.toHex() + "'";
}

void wipeSecret(QByteArray& secret)
{
    if (!secret.isEmpty() && !secret.isDetached()) {
        secret.clear();  // shared: only the other holder's copy remains, which it wipes
        return;
    }
    if (!secret.isEmpty())
        sodium_memzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

void wipeSecret(QString& secret)
{
    if (!secret.isEmpty() && secret.isDetached())
        sodium_memzero(secret.data(), size_t(secret.size()) * sizeof(QChar));
    secret.clear();
}

}  // namespace saldiro::data
