/*
 * Hashes a login password with Argon2id, checks a typed one against the stored text, and keeps
 * that text in Tech under F0 = 'PW'. The prefix test decides how a text is treated: with the
 * prefix it is verified as a hash, without it compared as a clear password and reported as due for
 * a new form. Matching does not rewrite the row; the caller makes the new form and writes it.
 */
#include "LoginPassword.h"

#include "Sqlite.h"

#include <sodium.h>

#include <QByteArray>

#include <stdexcept>

namespace saldiro::data {
namespace {

// The stored form's cost: the row lies inside the encrypted file, so it guards against someone
// who can already read the books; the file's key carries the real cost.
constexpr unsigned long long kStoredFormPasses = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kStoredFormMemoryBytes = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void ensureSodium()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot be initialised");
}

}  // namespace

QString LoginPasswordStoredForm(const QString& password)
{
    ensureSodium();
    QByteArray utf8 = password.toUtf8();
    char stored[crypto_pwhash_STRBYTES];
    const int rc = crypto_pwhash_str(stored, utf8.constData(), static_cast<unsigned long long>(utf8.size()),
                                     kStoredFormPasses, kStoredFormMemoryBytes);
    // Wiped before the result is looked at, so the throw below leaves no UTF-8 copy behind.
    sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
    if (rc != 0)
        throw std::runtime_error("out of memory while hashing the password");
    return QString::fromLatin1(stored);
}

bool IsLoginPasswordStoredForm(const QString& stored)
{
    return stored.startsWith(QLatin1String(crypto_pwhash_argon2id_STRPREFIX));
}

bool LoginPasswordMatches(const QString& typed, const QVariant& stored)
{
    if (stored.isNull() || !stored.isValid())
        return false;
    const QString storedText = stored.toString();
    if (storedText.isEmpty())
        return false;
    ensureSodium();
    QByteArray typedUtf8 = typed.toUtf8();
    bool match = false;
    if (IsLoginPasswordStoredForm(storedText)) {
        const QByteArray form = storedText.toLatin1();
        // Cost and salt are read from the stored string itself, so a hash made with other settings
        // still verifies.
        match = crypto_pwhash_str_verify(form.constData(), typedUtf8.constData(),
                                         static_cast<unsigned long long>(typedUtf8.size()))
                == 0;
    } else {
        const QByteArray clear = storedText.toUtf8();
        // Sizes are compared first because sodium_memcmp reads the same number of bytes from both
        // sides.
        match = clear.size() == typedUtf8.size()
                && sodium_memcmp(clear.constData(), typedUtf8.constData(), static_cast<size_t>(clear.size())) == 0;
    }
    sodium_memzero(typedUtf8.data(), static_cast<size_t>(typedUtf8.size()));
    return match;
}

bool LoginPasswordNeedsNewForm(const QString& stored)
{
    if (!IsLoginPasswordStoredForm(stored))
        return true;
    ensureSodium();
    const QByteArray form = stored.toLatin1();
    // Nonzero covers differing settings, stronger ones included, and a string that cannot be
    // parsed (-1).
    return crypto_pwhash_str_needs_rehash(form.constData(), kStoredFormPasses, kStoredFormMemoryBytes) != 0;
}

void writeLoginPasswordRow(const Connection& connection, const QString& storedForm)
{
    // Deleting first keeps a single PW row; for an empty form the deletion is the whole change.
    connection.executeOrThrow("DELETE FROM Tech WHERE F0 = 'PW'");
    if (storedForm.isEmpty())
        return;
    Statement insert = connection.prepare("INSERT INTO Tech (F0, F1) VALUES ('PW', ?)");
    insert.bind(1, storedForm);
    const EngineError e = insert.execute();
    if (e.code != 0)
        throw FatalError{e.code, e.description};
}

QString readLoginPasswordRow(const Connection& connection)
{
    Statement row = connection.prepare("SELECT F1 FROM Tech WHERE F0 = 'PW'");
    // No row and a null F1 both give an empty string, which LoginPasswordMatches refuses.
    return row.next() && !row.isNull(0) ? row.value(0).toString() : QString();
}

}  // namespace saldiro::data
