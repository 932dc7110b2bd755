/*
 * Gives a table view a copy action and a CSV export action. Both obtain their cells from
 * cellText(), which prefers the typed value under valueRole and falls back to the displayed text.
 * Copying then joins the selected cells with tabs, while the export quotes fields, joins them with
 * semicolons and writes the whole model to a file. The export first makes the model load its
 * remaining rows, because csvText() sees only the rows already there.
 */
#include "TableExport.h"

#include "DialogService.h"
#include "PrivateSaveFile.h"
#include "Texts.h"

#include "data/Currency.h"
#include "data/Values.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTableView>

#include <algorithm>
#include <climits>
#include <map>

namespace saldiro::ui {
namespace {

// A number without digit groups, with the locale's decimal mark and no trailing zeros.
QString numberText(double value, int decimals)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = locale.toString(value, 'f', decimals);
    const QChar mark = locale.decimalPoint().front();
    // Zeros are cut only after a decimal mark, otherwise "100" would shrink to "1". With four
    // decimals 12.5 goes from "12.5000" to "12.5", and 100 from "100.0000" through "100." to
    // "100".
    if (text.contains(mark)) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(mark))
            text.chop(1);
    }
    return text;
}

// A text that a spreadsheet would take for a formula (an imported description
// "=HYPERLINK(…)", "+cmd|…", "@SUM(…)") is marked as text, so that it shows as written and
// runs nothing. Numbers and dates are written as values and never get here.
QString plainText(const QString& text)
{
    // Only the first character counts: "=1+2" becomes "'=1+2", while "a=b" stays as it is.
    if (!text.isEmpty() && QStringView(u"=+-@\t\r").contains(text.front()))
        return u'\'' + text;
    return text;
}

// A field of the CSV file: quoted when it holds the separator, a quote or a line break.
QString csvField(const QString& text)
{
    if (!text.contains(u';') && !text.contains(u'"') && !text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer ones are added, or the outer pair would be doubled
    // as well: a;"b" becomes "a;""b""".
    quoted.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

// A cell of the clipboard's text: no tabs or line breaks inside.
QString clipboardField(QString text)
{
    // Each character is replaced on its own, so "\r\n" becomes two spaces.
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text;
}

}  // namespace

// The type held by the variant decides the format, not the look of the text, so a string such as
// "-5" is treated as text and gets the leading apostrophe, while a number -5 does not.
QString cellText(const QModelIndex& index, int valueRole)
{
    const QVariant value = index.data(valueRole);
    // Compared apart from the switch because the id of a custom metatype is not a compile-time
    // constant and cannot be a case label.
    if (value.metaType() == QMetaType::fromType<data::Currency>())
        return numberText(value.value<data::Currency>().toDouble(), 4);
    switch (value.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return numberText(value.toDouble(), 10);
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return QString::number(value.toLongLong());
    case QMetaType::QDate:
        return data::dateText(value.toDate());
    default:
        break;
    }
    // Reads the display role and not valueRole, so a cell with no typed value, or with one of
    // another type, comes out as the user sees it.
    return plainText(index.data(Qt::DisplayRole).toString());
}

QString selectedCellsText(const QTableView& view, int valueRole)
{
    // A view without a model has no selection model; the list then stays empty and the result is
    // an empty string.
    QModelIndexList cells = view.selectionModel() ? view.selectionModel()->selectedIndexes() : QModelIndexList{};
    if (cells.isEmpty() && view.currentIndex().isValid())
        cells.append(view.currentIndex());
    // The selection comes in no guaranteed order; the nested maps sort it by row and then by
    // column.
    std::map<int, std::map<int, QString>> rows;
    int firstColumn = INT_MAX, lastColumn = -1;
    for (const QModelIndex& cell : cells) {
        rows[cell.row()][cell.column()] = clipboardField(cellText(cell, valueRole));
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.column());
    }
    QStringList lines;
    for (const auto& [row, columns] : rows) {
        QStringList fields;
        // Every line spans the same columns, from the leftmost to the rightmost selected in any
        // row, so values stay aligned when pasted. With A in row 2, column 1 and B in row 5,
        // column 3, the lines are "A\t\t" and "\t\tB"; rows 3 and 4 are left out.
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto it = columns.find(column);
            fields << (it == columns.end() ? QString() : it->second);
        }
        lines << fields.join(u'\t');
    }
    return lines.join(u'\n');
}

// Each line ends in "\r\n", the last one included, and a model without rows still yields its
// header line.
QString csvText(const QAbstractItemModel& model, int valueRole)
{
    QString text;
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << csvField(model.headerData(column, Qt::Horizontal).toString());
    text += header.join(u';') + QStringLiteral("\r\n");
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList fields;
        for (int column = 0; column < model.columnCount(); ++column)
            fields << csvField(cellText(model.index(row, column), valueRole));
        text += fields.join(u';') + QStringLiteral("\r\n");
    }
    return text;
}

data::FileResult writeCsvFile(const QAbstractItemModel& model, int valueRole, const QString& path)
{
    PrivateSaveFile file(path);
    if (!file.open())
        return data::refused(data::FileRefusal::Unwritable, file.errorString());
    // The byte order mark has to be the first thing in the file, as it tells a spreadsheet that
    // the text is UTF-8.
    file.device()->write("\xEF\xBB\xBF");
    file.device()->write(csvText(model, valueRole).toUtf8());
    // A failure here is reported just like a failed open, so callers have one kind of refusal to
    // handle.
    if (!file.commit())
        return data::refused(data::FileRefusal::Unwritable, file.errorString());
    return data::done;
}

// Both actions are children of the view and their handlers use it as context, so the captured view
// pointer is not used after the view is gone. The model is looked up when an action runs, so it
// may be set or replaced after this call.
void attachTableExport(QTableView* view, const QString& fileName, int valueRole, FileChooser chooser)
{
    auto* copy = new QAction(QCoreApplication::translate("TableExport", "Копировать"), view);
    copy->setObjectName(QLatin1String(kCopyAction));
    copy->setShortcut(QKeySequence::Copy);
    // Limits the shortcut to the view that has the focus; with a window-wide context, two tables
    // in one window would make Ctrl+C ambiguous.
    copy->setShortcutContext(Qt::WidgetShortcut);
    QObject::connect(copy, &QAction::triggered, view, [view, valueRole] {
        QApplication::clipboard()->setText(selectedCellsText(*view, valueRole));
    });

    auto* exportCsv = new QAction(QCoreApplication::translate("TableExport", "Экспорт в CSV…"), view);
    exportCsv->setObjectName(QLatin1String(kExportCsvAction));
    QObject::connect(exportCsv, &QAction::triggered, view, [view, valueRole, fileName, chooser = std::move(chooser)] {
        if (!view->model())
            return;
        QString path = chooser(view, {FileChoice::Purpose::Save, QCoreApplication::translate("TableExport", "Экспорт в CSV"),
                                      QDir(documentsFolder()).filePath(fileName + QStringLiteral(".csv")),
                                      QStringLiteral("CSV (*.csv)")});
        // An empty path means that no file was chosen, so the export ends without a message.
        if (path.isEmpty())
            return;
        // "books" becomes "books.csv", while "books.CSV" is kept because case is ignored.
        if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            path += QStringLiteral(".csv");
        // A model that reads page by page (the journal) reads the rest first: the whole table.
        QAbstractItemModel* model = view->model();
        while (model->canFetchMore(QModelIndex()))
            model->fetchMore(QModelIndex());
        const data::FileResult written = writeCsvFile(*model, valueRole, path);
        if (written)
            dialogs().information(view, QCoreApplication::translate("TableExport", "Экспорт в CSV"),
                                  QCoreApplication::translate("TableExport", "Таблица сохранена в файл\r\n%1").arg(QDir::toNativeSeparators(path)));
        else
            dialogs().information(view, texts::kError(),
                                  QCoreApplication::translate("TableExport", "Не удалось сохранить таблицу в файл\r\n%1\r\n%2")
                                      .arg(QDir::toNativeSeparators(path), written.text()));
    });
    view->addAction(copy);
    view->addAction(exportCsv);
    // This policy builds the context menu from the view's own actions, in the order they were
    // added above.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace saldiro::ui
