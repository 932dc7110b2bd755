#pragma once
// The column maps the user saved from the preview, kept in the data file (ImportPreset) under
// their names.

#include "Presets.h"

namespace saldiro::data {
class Opening;
}

namespace saldiro::statements {

QList<ColumnMap> userPresets(const data::Opening& db);
// Stores the map under its name, replacing one of that name.
void saveUserPreset(const data::Opening& db, const ColumnMap& map);

}  // namespace saldiro::statements
