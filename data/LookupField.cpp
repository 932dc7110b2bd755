#include "LookupField.h"

#include "Opening.h"

#include <sqlite3.h>

#include <array>
#include <string>

namespace saldiro::data {
namespace {

struct TableColumns {
    std::string_view table;
    int columns;  // F0 .. F(columns-1)
};

constexpr std::array<TableColumns, 8> kSchema{{
    {"Bank", 4}, {"Bills", 7}, {"Bills_Dict", 2}, {"Purse", 2},
    {"Purse_Dict", 4}, {"Tech", 4}, {"Cur", 2}, {"Mon", 2},
}};

}  // namespace

bool isSchemaColumn(std::string_view table, std::string_view column)
{
    if (column.size() != 2 || column[0] != 'F' || column[1] < '0' || column[1] > '9')
        return false;
    const int index = column[1] - '0';
    for (const TableColumns& t : kSchema) {
        if (t.table == table)
            return index < t.columns;
    }
    return false;
}

std::optional<QVariant> LookupField(std::string_view table, std::string_view column, const QVariant& key)
{
    if (!isSchemaColumn(table, column)) {
        throw FatalError{SQLITE_ERROR, QStringLiteral("no such table or column: %1.%2")
                                           .arg(QString::fromUtf8(table.data(), qsizetype(table.size())),
                                                QString::fromUtf8(column.data(), qsizetype(column.size())))};
    }
    const std::string sql = "SELECT " + std::string(column) + " FROM " + std::string(table) + " WHERE F0 = ?";
    Opening db;
    Statement st = db.select(sql, {key});
    std::optional<QVariant> result;
    while (st.next())
        result = st.value(0);
    return result;
}

}  // namespace saldiro::data
