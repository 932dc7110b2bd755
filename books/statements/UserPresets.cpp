/*
 * Keeps the user's column maps in the ImportPreset table, one row a map: F0 holds the name and F1
 * the whole map as JSON, from which it is read back.
 */
#include "UserPresets.h"

#include "books/Recording.h"

#include "data/Opening.h"

namespace saldiro::statements {

QList<ColumnMap> userPresets(const data::Opening& db)
{
    QList<ColumnMap> maps;
    data::Statement rows = db.select("SELECT F1 FROM ImportPreset ORDER BY F0");
    while (rows.next()) {
        // A stored text that presetFromJson refuses is skipped, so the other maps still load.
        if (const auto map = presetFromJson(rows.value(0).toString().toUtf8()))
            maps.append(*map);
    }
    return maps;
}

void saveUserPreset(const data::Opening& db, const ColumnMap& map)
{
    const books::Recording recording(db, QStringLiteral("Карта столбцов «%1»").arg(map.name.left(50)));
    recording.remove("ImportPreset", "F0 = ?", {map.name});
    recording.insert("ImportPreset", "F0, F1", {map.name.left(50), QString::fromUtf8(presetToJson(map))});
}

}  // namespace saldiro::statements
