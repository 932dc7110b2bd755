#pragma once
// The baseline side of the benchmarks: a plain SQLCipher connection with the raw key already
// derived, and the least code that steps a statement. Only the benchmarks talk to the engine
// without the data layer.

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <QVariant>

#include <initializer_list>

struct sqlite3;
struct sqlite3_stmt;

namespace saldiro::bench {

// The raw key x'<hex>' of a data file: the engine's derivation over the file's salt.
QByteArray deriveRawKey(const QString& path);

class RawConnection {
public:
    // Opens with the raw key and the program's durability: exclusive lock, rollback journal,
    // full sync.
    RawConnection(const QString& path, const QByteArray& rawKey);
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    void exec(const char* sql);
    // Prepares, binds, steps every row reading every column, finalizes. Returns the rows read.
    int query(const char* sql, std::initializer_list<QVariant> params = {});
    // Every row, each column as its text, for a baseline that shows the rows.
    QList<QStringList> texts(const char* sql, std::initializer_list<QVariant> params = {});
    // The first column of the first row as a number (0 for null).
    double scalar(const char* sql, std::initializer_list<QVariant> params = {});

private:
    sqlite3_stmt* prepare(const char* sql, std::initializer_list<QVariant> params);
    sqlite3* db_ = nullptr;
};

}  // namespace saldiro::bench
