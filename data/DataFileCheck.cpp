#include "DataFileCheck.h"

#include "Opening.h"

#include <sqlite3.h>

#include <QStringList>

#include <array>
#include <string>

namespace saldiro::data {
namespace {

struct TableShape {
    const char* table;
    int columns;  // F0 .. F(columns-1)
};

constexpr std::array<TableShape, 8> kTables{{
    {"Bank", 4}, {"Bills", 7}, {"Bills_Dict", 2}, {"Purse", 2},
    {"Purse_Dict", 4}, {"Tech", 4}, {"Cur", 2}, {"Mon", 2},
}};

const QString kDamaged = QStringLiteral(" (файл данных повреждён или это не файл данных Сальдиро)");

// A damaged page or a wrong key shows up as the engine's error on the first page read; the
// description then names the likely causes.
FatalError explained(const FatalError& e)
{
    switch (e.code & 0xff) {
    case SQLITE_NOTADB:
        return FatalError{e.code, e.description + QStringLiteral(" (неверный пароль базы данных или файл данных повреждён)")};
    case SQLITE_CORRUPT:
    case SQLITE_IOERR:
        return FatalError{e.code, e.description + kDamaged};
    default:
        return e;
    }
}

void checkTables(const Opening& db)
{
    for (const TableShape& shape : kTables) {
        Statement info = db.select(std::string("PRAGMA table_info(") + shape.table + ")");
        QStringList columns;
        while (info.next())
            columns << info.value(1).toString();
        if (columns.isEmpty())
            throw FatalError{SQLITE_ERROR, QStringLiteral("no such table: ") + QString::fromLatin1(shape.table) + kDamaged};
        for (int i = 0; i < shape.columns; ++i) {
            const QString column = QStringLiteral("F") + QString::number(i);
            if (!columns.contains(column))
                throw FatalError{SQLITE_ERROR, QStringLiteral("no such column: %1.%2").arg(QString::fromLatin1(shape.table), column)
                                                   + kDamaged};
        }
    }
}

void requireRow(const Opening& db, const char* sql, const QVariant& key, const QString& what)
{
    Statement st = db.select(sql, {key});
    if (!st.next() || st.value(0).toLongLong() == 0)
        throw FatalError{SQLITE_CORRUPT, QStringLiteral("missing reserved row: ") + what + kDamaged};
}

void checkReservedRows(const Opening& db)
{
    requireRow(db, "SELECT count(*) FROM Tech WHERE F0 = ?", QStringLiteral("OSTATOK"), QStringLiteral("Tech OSTATOK"));
    requireRow(db, "SELECT count(*) FROM Tech WHERE F0 = ?", QStringLiteral("BACKUP"), QStringLiteral("Tech BACKUP"));
    for (int code : {2, 3})
        requireRow(db, "SELECT count(*) FROM Cur WHERE F0 = ?", code, QStringLiteral("Cur %1").arg(code));
    for (int month = 1; month <= 12; ++month)
        requireRow(db, "SELECT count(*) FROM Mon WHERE F0 = ?", month, QStringLiteral("Mon %1").arg(month));
}

}  // namespace

void VerifyDataFile()
{
    Opening db;
    try {
        checkTables(db);
        checkReservedRows(db);
    } catch (const FatalError& e) {
        throw explained(e);
    }
}

}  // namespace saldiro::data
