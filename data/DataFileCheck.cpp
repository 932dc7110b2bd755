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

void checkWhole(const Opening& db)
{
    QString verdict;
    try {
        Statement check = db.select("PRAGMA quick_check");
        while (check.next()) {
            const QString line = check.value(0).toString();
            if (verdict.isEmpty())
                verdict = line;
        }
    } catch (const FatalError& e) {
        if ((e.code & 0xff) == SQLITE_NOTADB)
            throw FatalError{e.code, e.description + QStringLiteral(
                                                         " (неверный пароль базы данных или файл данных повреждён)")};
        throw FatalError{e.code, e.description + kDamaged};
    }
    if (verdict != u"ok")
        throw FatalError{SQLITE_CORRUPT, QStringLiteral("database disk image is malformed: ") + verdict + kDamaged};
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
    checkWhole(db);
    checkTables(db);
    checkReservedRows(db);
}

}  // namespace saldiro::data
