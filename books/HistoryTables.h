#pragma once
// How a row of a books table is kept in History_Rows: its columns in F4..F9. Bank, Bills,
// EntryOrder and ReceiptPart (and the import rules) number their rows in F0 (the rowid itself), so their images
// start at F1.

#include <string>
#include <string_view>

namespace saldiro::data {
class Connection;
}

namespace saldiro::books {

struct RecordedTable {
    std::string_view name;
    bool numbered = false;  // F0 is the rowid
    int columns = 0;        // of the table, F0 included
};

// The table of that name; throws std::logic_error for a table no action writes.
RecordedTable recordedTable(std::string_view name);

// "F1, F2, F3": the table's columns an image keeps, in order, each after `prefix` ("t.").
std::string tableColumns(const RecordedTable& table, std::string_view prefix = {});
// "F4, F5, F6": where History_Rows keeps them.
std::string imageColumns(const RecordedTable& table);
// The same, each read back as its table's column (the engine may keep images as text).
std::string imageValues(const data::Connection& connection, const RecordedTable& table);

// The tables undo covers: every write to them goes through a Recording.
inline constexpr std::string_view kRecordedTables[] = {"Bank", "Bills", "Bills_Dict", "Purse_Dict", "Purse",
                                                       "Tech", "Cur", "EntryOrder", "ImportRule", "ImportPreset",
                                                       "Schedule", "ScheduleRule", "ScheduleDone",
                                                       "Budget", "ReceiptPart"};

}  // namespace saldiro::books
