/*
 * Reads one column of the row picked by F0, within the running action if there is one.
 */
#include "LookupField.h"

#include "Opening.h"
#include "Schema.h"

#include <sqlite3.h>

#include <string>

namespace saldiro::data {
std::optional<QVariant> LookupField(std::string_view table, std::string_view column, const QVariant& key)
{
    if (!isSchemaColumn(table, column)) {
        throw FatalError{SQLITE_ERROR, QStringLiteral("no such table or column: %1.%2")
                                           .arg(QString::fromUtf8(table.data(), qsizetype(table.size())),
                                                QString::fromUtf8(column.data(), qsizetype(column.size())))};
    }
    // Names cannot be bound as parameters and go into the text, hence the schema check first.
    const std::string sql = "SELECT " + std::string(column) + " FROM " + std::string(table) + " WHERE F0 = ?";
    Opening db;
    Statement st = db.select(sql, {key});
    std::optional<QVariant> result;
    // Runs to the end so the last row wins: values 5, then 7, give 7.
    while (st.next())
        result = st.value(0);
    return result;
}

}  // namespace saldiro::data
