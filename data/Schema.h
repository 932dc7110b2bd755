#pragma once
// The shape of the data file as the program knows it: the tables with their columns
// F0, F1, ... named by position, the length limit of each text column (the schema's CHECKs),
// and the reserved rows the program updates but never inserts. data/schema.sql creates this
// shape; the lookups and the start-up check read it from here.

#include <array>
#include <string_view>

namespace saldiro::data {

struct SchemaTable {
    std::string_view name;
    int columns;                 // F0 .. F(columns-1)
    std::array<int, 10> textLimits;  // the length limit of column Fi; 0 for a column that is no limited text
    int since = 1;               // the schema version (user_version) that added the table
};

// The schema version of the files this program makes; older files are upgraded on opening.
inline constexpr int kSchemaVersion = 8;

inline constexpr std::array<SchemaTable, 19> kSchemaTables{{
    {"Bank", 4, {0, 0, 0, 255}},
    {"Bills", 7, {0, 0, 0, 0, 255, 255, 0}},
    {"Bills_Dict", 2, {0, 50}},
    {"Purse", 2, {}},
    {"Purse_Dict", 4, {0, 50, 0, 255}},
    {"Tech", 4, {50, 255, 0, 0}},
    {"Cur", 2, {}},
    {"Mon", 2, {0, 50}},
    {"History", 5, {0, 255, 0, 0, 63}, 2},
    {"History_Rows", 10, {}, 2},
    {"ImportRule", 4, {0, 255, 4, 0}, 3},
    {"ImportSeen", 4, {}, 3},
    {"ImportPreset", 2, {50, 4000}, 3},
    {"EntryOrder", 4, {0, 0, 0, 63}, 4},
    // The regular operations.
    {"Schedule", 7, {0, 0, 255}, 5},
    {"ScheduleRule", 7, {}, 5},
    {"ScheduleDone", 6, {}, 5},
    // Budgets by expense account.
    {"Budget", 4, {}, 6},
    // Receipts: the expenses that are parts of one receipt.
    {"ReceiptPart", 2, {}, 7},
}};

// A column a later version added to a table of an earlier one: data/schema.sql adds it with a
// line of its own ("ALTER TABLE History ADD COLUMN F4 ..."), as an upgrade of an older file does.
struct AddedColumn {
    std::string_view table;
    int column;  // F<column>
    int since;   // the schema version that added it
};

inline constexpr std::array<AddedColumn, 2> kAddedColumns{{
    // Who made the action, who entered the operation: the server's user name; empty on the file.
    {"History", 4, 8},
    {"EntryOrder", 3, 8},
}};

// The table of that name; null when the schema has none.
const SchemaTable* schemaTable(std::string_view name);
// Whether `column` ("F0".."F9") is a column of `table`.
bool isSchemaColumn(std::string_view table, std::string_view column);
// The most characters the column keeps; 0 when it is not a limited text.
int textLimit(std::string_view table, int column);

// A reserved row: the table, the value of its F0 and what it holds.
struct ReservedRow {
    std::string_view table;
    std::string_view key;  // F0 as text: 'OSTATOK', or a number
    bool numericKey;
};

inline constexpr std::array<ReservedRow, 16> kReservedRows{{
    {"Tech", "OSTATOK", false}, {"Tech", "BACKUP", false}, {"Cur", "2", true}, {"Cur", "3", true},
    {"Mon", "1", true}, {"Mon", "2", true}, {"Mon", "3", true}, {"Mon", "4", true},
    {"Mon", "5", true}, {"Mon", "6", true}, {"Mon", "7", true}, {"Mon", "8", true},
    {"Mon", "9", true}, {"Mon", "10", true}, {"Mon", "11", true}, {"Mon", "12", true},
}};

}  // namespace saldiro::data
