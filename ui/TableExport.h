#pragma once
// Tables out: every grid gets a context menu with "Копировать" (also Ctrl+C: the selected
// cells as tab-separated text) and "Экспорт в CSV…" (the whole table as a file a spreadsheet
// opens directly: UTF-8 with a byte order mark, semicolons, the locale's decimal mark).
// Numbers are written as a spreadsheet reads them under the user's locale: no digit groups,
// the locale's decimal mark; dates in the locale's short numeric form. A text that begins like
// a formula (=, +, -, @, a tab, a carriage return) gets a leading ' and stays a text. The file
// is its owner's only (0600), like the books.

#include "FileChoice.h"

#include "data/FileRefusal.h"

#include <Qt>
#include <QString>

class QAbstractItemModel;
class QModelIndex;
class QTableView;

namespace saldiro::ui {

inline constexpr const char* kCopyAction = "CopyAction";
inline constexpr const char* kExportCsvAction = "ExportCsvAction";

// Adds both actions to the view. `fileName` is the CSV file's suggested name (in the user's
// Documents folder); `valueRole` is the model's role that gives a cell's typed value (a number,
// a date, data::Currency); cells without one are written as shown.
void attachTableExport(QTableView* view, const QString& fileName, int valueRole = Qt::DisplayRole,
                       FileChooser chooser = chooseWithFileDialog);

// A cell as a spreadsheet reads it: a typed value as a number or date, anything else as text.
QString cellText(const QModelIndex& index, int valueRole);
// The selected cells (the current one when none is selected), rows by lines, columns by tabs.
QString selectedCellsText(const QTableView& view, int valueRole);
// The whole table with its header row, as the CSV file holds it (without the byte order mark).
QString csvText(const QAbstractItemModel& model, int valueRole);
// Writes the CSV file; refused as unwritable with the system's reason.
[[nodiscard]] data::FileResult writeCsvFile(const QAbstractItemModel& model, int valueRole, const QString& path);

}  // namespace saldiro::ui
