/*
 * Looks tables, columns and text limits up in the constant schema list; an unknown name gives
 * null, false or 0, never an error.
 */
#include "Schema.h"

namespace saldiro::data {

const SchemaTable* schemaTable(std::string_view name)
{
    for (const SchemaTable& table : kSchemaTables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

bool isSchemaColumn(std::string_view table, std::string_view column)
{
    if (column.size() != 2 || column[0] != 'F' || column[1] < '0' || column[1] > '9')
        return false;
    const SchemaTable* shape = schemaTable(table);
    // History has 5 columns, so "F4" passes (4 < 5) and "F5" does not.
    return shape && column[1] - '0' < shape->columns;
}

int textLimit(std::string_view table, int column)
{
    const SchemaTable* shape = schemaTable(table);
    if (!shape || column < 0 || column >= shape->columns)
        return 0;
    return shape->textLimits[static_cast<std::size_t>(column)];
}

}  // namespace saldiro::data
