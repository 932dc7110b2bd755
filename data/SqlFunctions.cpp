#include "SqlFunctions.h"

#include "Tags.h"

#include <sqlite3.h>

#include <QByteArray>
#include <QDate>
#include <QString>

namespace saldiro::data {
namespace {

// DatePart(interval, date): a part of an ISO date as a whole number; null for a null
// or unreadable date. Intervals: yyyy year, q quarter, m month, d day, y day of the year,
// w weekday (Sunday 1), ww week of the year.
void datePart(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QString interval = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0]))).toLower();
    const QDate date = QDate::fromString(
        QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[1]))).left(10), Qt::ISODate);
    if (!date.isValid()) {
        sqlite3_result_null(ctx);
        return;
    }
    int part;
    if (interval == u"yyyy")
        part = date.year();
    else if (interval == u"q")
        part = (date.month() - 1) / 3 + 1;
    else if (interval == u"m")
        part = date.month();
    else if (interval == u"d")
        part = date.day();
    else if (interval == u"y")
        part = date.dayOfYear();
    else if (interval == u"w")
        part = date.dayOfWeek() % 7 + 1;
    else if (interval == u"ww")
        part = (date.dayOfYear() + QDate(date.year(), 1, 1).dayOfWeek() % 7 - 1) / 7 + 1;
    else {
        sqlite3_result_error(ctx, "DatePart: unknown interval", -1);
        return;
    }
    sqlite3_result_int(ctx, part);
}

// Folded(text): the text case-folded for comparing (Russian letters too, which the engine's
// own lower() leaves alone); null for null.
void folded(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 1 || sqlite3_value_type(argv[0]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    const QByteArray text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                                              sqlite3_value_bytes(argv[0]))
                                .toCaseFolded()
                                .toUtf8();
    sqlite3_result_text(ctx, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

QString textArgument(sqlite3_value* value)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
}

// HasTag(text, tag): 1 when the text holds the tag (case-folded, with its '#'; data/Tags.h),
// 0 otherwise and for a null text.
void hasTagFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    if (argc != 2 || sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_int(ctx, 0);
        return;
    }
    sqlite3_result_int(ctx, hasTag(textArgument(argv[0]), textArgument(argv[1])) ? 1 : 0);
}

}  // namespace

void registerSqlFunctions(sqlite3* db)
{
    sqlite3_create_function_v2(db, "Folded", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &folded, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "HasTag", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &hasTagFunction,
                               nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "DatePart", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, &datePart,
                               nullptr, nullptr, nullptr);
}

}  // namespace saldiro::data
