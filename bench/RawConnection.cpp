/*
 * Talks to the encrypted data file directly through the SQLCipher API, to give the benchmarks a
 * floor to compare with. The slow key derivation is done once by deriveRawKey, and its result is
 * handed to as many connections as needed, so opening one does not pay for it again. The reading
 * methods share one path: prepare compiles and binds, the caller steps and then finalizes.
 * Failures surface as std::runtime_error carrying SQLite's own message.
 */
#include "RawConnection.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <QDate>
#include <QFile>

#include "data/DataFile.h"

#include <stdexcept>
#include <string>

namespace saldiro::bench {
namespace {

[[noreturn]] void fail(sqlite3* db, const char* what)
{
    throw std::runtime_error(std::string(what) + ": " + (db ? sqlite3_errmsg(db) : "no connection"));
}

}  // namespace

// The salt is the first 16 bytes of the file, so the file must exist and be at least that long.
// The hash, the 64000 rounds and the key length have to match how the file was encrypted, or the
// key will not open it.
QByteArray deriveRawKey(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    const QByteArray salt = file.read(16);
    const QByteArray password = data::databasePasswordSetting();
    QByteArray key(32, Qt::Uninitialized);
    // The length is tested first, so the derivation does not read past a short salt.
    if (salt.size() != 16
        || PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                  reinterpret_cast<const unsigned char*>(salt.constData()), 16, 64000, 32,
                                  reinterpret_cast<unsigned char*>(key.data()))
               != 1)
        throw std::runtime_error("cannot derive the key of " + path.toStdString());
    // 32 key bytes become 64 hex digits, 67 characters with the x'' around them. SQLCipher takes
    // this form as the key itself and skips its own derivation.
    return "x'" + key.toHex() + "'";
}

RawConnection::RawConnection(const QString& path, const QByteArray& rawKey)
{
    const QByteArray file = path.toUtf8();
    // Without the create flag a missing file is an error, not a new empty database.
    if (sqlite3_open_v2(file.constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        fail(db_, "open");
    // The key must be set before anything reads the database. A wrong key is not reported here but
    // by the first statement that reads a page.
    if (sqlite3_key(db_, rawKey.constData(), int(rawKey.size())) != SQLITE_OK)
        fail(db_, "key");
    // The program's own settings: the journal deleted at each commit and that deletion synced.
    exec("PRAGMA journal_mode = DELETE");
    exec("PRAGMA synchronous = EXTRA");
}

RawConnection::~RawConnection()
{
    sqlite3_close_v2(db_);
}

void RawConnection::exec(const char* sql)
{
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(db_, sql);
}

// Compiles one statement and binds the values in order; the caller owns the result and must
// finalize it. Types without a case of their own, bool among them, are bound as text.
sqlite3_stmt* RawConnection::prepare(const char* sql, std::initializer_list<QVariant> params)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db_, sql, -1, &st, nullptr) != SQLITE_OK)
        fail(db_, sql);
    int i = 1;
    for (const QVariant& p : params) {
        switch (p.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
            sqlite3_bind_int64(st, i, p.toLongLong());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i, p.toDouble());
            break;
        case QMetaType::QDate: {
            const QByteArray iso = p.toDate().toString(Qt::ISODate).toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because the local
            // array is gone before the statement is stepped.
            sqlite3_bind_text(st, i, iso.constData(), int(iso.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray text = p.toString().toUtf8();
            sqlite3_bind_text(st, i, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        }
        ++i;
    }
    return st;
}

int RawConnection::query(const char* sql, std::initializer_list<QVariant> params)
{
    sqlite3_stmt* st = prepare(sql, params);
    int rows = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        ++rows;
        const int n = sqlite3_column_count(st);
        // Columns are fetched though their values are dropped, so that the cost of decoding them
        // is part of the baseline.
        for (int c = 0; c < n; ++c) {
            if (sqlite3_column_type(st, c) == SQLITE_TEXT)
                (void)sqlite3_column_text(st, c);
            else
                (void)sqlite3_column_double(st, c);
        }
    }
    // Finalizing first frees the statement before the throw; the connection still holds the
    // message of the failed step.
    if (rc != SQLITE_DONE) {
        sqlite3_finalize(st);
        fail(db_, sql);
    }
    sqlite3_finalize(st);
    return rows;
}

QList<QStringList> RawConnection::texts(const char* sql, std::initializer_list<QVariant> params)
{
    sqlite3_stmt* st = prepare(sql, params);
    QList<QStringList> rows;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int n = sqlite3_column_count(st);
        QStringList row;
        row.reserve(n);
        // A NULL column has no bytes and becomes a null string.
        for (int c = 0; c < n; ++c)
            row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)), sqlite3_column_bytes(st, c));
        rows << row;
    }
    if (rc != SQLITE_DONE) {
        sqlite3_finalize(st);
        fail(db_, sql);
    }
    sqlite3_finalize(st);
    return rows;
}

double RawConnection::scalar(const char* sql, std::initializer_list<QVariant> params)
{
    sqlite3_stmt* st = prepare(sql, params);
    double value = 0;
    // Steps once: no row at all leaves the value at 0, as a NULL does, and further rows are not
    // read.
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW)
        value = sqlite3_column_double(st, 0);
    else if (rc != SQLITE_DONE) {
        sqlite3_finalize(st);
        fail(db_, sql);
    }
    sqlite3_finalize(st);
    return value;
}

}  // namespace saldiro::bench
