/*
 * Builds the comma-separated column lists that pair a row of a books table with its image in
 * History_Rows. All three lists leave out F0 when the table is numbered and keep the same order,
 * so the nth column of one belongs to the nth of the others.
 */
#include "HistoryTables.h"

#include "data/Schema.h"
#include "data/Sqlite.h"

#include <stdexcept>

namespace saldiro::books {

RecordedTable recordedTable(std::string_view name)
{
    for (std::string_view known : kRecordedTables) {
        // The result views the constant's text, not the caller's, so it may outlive `name`.
        if (known == name)
            return {known, known == "Bank" || known == "Bills" || known == "EntryOrder" || known == "ImportRule"
                                  || known == "Schedule" || known == "ScheduleRule" || known == "ReceiptPart",
                    data::schemaTable(known)->columns};
    }
    throw std::logic_error("no action writes this table");
}

std::string tableColumns(const RecordedTable& table, std::string_view prefix)
{
    std::string columns;
    for (int i = table.numbered ? 1 : 0; i < table.columns; ++i)
        columns += (columns.empty() ? "" : ", ") + std::string(prefix) + "F" + std::to_string(i);
    return columns;
}

std::string imageColumns(const RecordedTable& table)
{
    std::string columns;
    const int kept = table.columns - (table.numbered ? 1 : 0);
    for (int i = 0; i < kept; ++i)
        columns += (columns.empty() ? "F" : ", F") + std::to_string(4 + i);
    return columns;
}

}  // namespace saldiro::books

namespace saldiro::books {

std::string imageValues(const data::Connection& connection, const RecordedTable& table)
{
    std::string values;
    const int first = table.numbered ? 1 : 0;
    for (int i = first; i < table.columns; ++i) {
        // A numbered table of four columns has F1 to F3 in F4 to F6: i = 3 gives 4 + 3 - 1 = 6.
        const std::string image = "F" + std::to_string(4 + i - first);
        values += (values.empty() ? "" : ", ") + connection.valueFor(image, table.name, "F" + std::to_string(i));
    }
    return values;
}

}  // namespace saldiro::books
