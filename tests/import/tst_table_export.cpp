// Tables out: "Копировать" puts the selected cells on the clipboard as tab-separated text and
// "Экспорт в CSV…" writes the whole table (UTF-8 with BOM, semicolons, decimal comma), with
// numbers as a spreadsheet reads them, texts that look like formulas marked as texts, the file
// its owner's only; the analytics grids carry both actions.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "analytics/AnalyticsWindow.h"
#include "analytics/MemoryTable.h"
#include "journal/JournalModel.h"
#include "journal/JournalWindow.h"
#include "support/ScriptedDialogService.h"
#include "ui/TableExport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace saldiro;

namespace {

// Fixture for the two tests that export a file. The first name holds the field separator, the
// second holds quotes and a comma, and one amount is negative, so a single export exercises
// quoting and number format together. `parent` is the view in both callers, which keeps the table
// alive as long as the view that shows it.
analytics::MemoryTable* table(QObject* parent)
{
    auto* t = new analytics::MemoryTable({{QStringLiteral("Наименование"), analytics::ColumnKind::Text, 50},
                                          {QStringLiteral("Сумма"), analytics::ColumnKind::Currency},
                                          {QStringLiteral("Дата"), analytics::ColumnKind::Date}},
                                         parent);
    t->save(t->newRow()
                .setText(QStringLiteral("Наименование"), QStringLiteral("Хлеб; белый"))
                .set(QStringLiteral("Сумма"), data::Currency::fromDouble(1234.5))
                .setDate(QStringLiteral("Дата"), QDate(2006, 3, 15)));
    t->save(t->newRow()
                .setText(QStringLiteral("Наименование"), QStringLiteral("Молоко \"3,2%\""))
                .set(QStringLiteral("Сумма"), data::Currency::fromDouble(-0.05))
                .setDate(QStringLiteral("Дата"), QDate(2006, 3, 1)));
    return t;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. `formulasStayTexts_data` is not a
// test of its own: it fills the rows, and `formulasStayTexts` then runs once for each of them.
class TableExportTest : public QObject {
    Q_OBJECT
private slots:
    void copyAndCsvExport();
    void formulasStayTexts_data();
    void formulasStayTexts();
    void exportedFileIsTheOwnersOnly();
    void analyticsGridsCarryTheActions();  // and the journal's
};

void TableExportTest::copyAndCsvExport()
{
    // The export reports the saved file as a message, which is read back from this object at the
    // end, so it has to exist before the action is triggered.
    ui::ScriptedDialogService dialogs;
    QTemporaryDir dir;
    QTableView view;
    view.setObjectName(QStringLiteral("Grid"));
    view.setModel(table(&view));
    QList<ui::FileChoice> asked;
    // The chooser answers with a path that has no suffix, and the file is looked for below as
    // `out.csv`: adding the suffix is the export's part.
    const QString target = dir.filePath(QStringLiteral("out"));
    // The chooser holds `asked` and `target` by reference, so both must still be alive whenever
    // the action is triggered.
    ui::attachTableExport(&view, QStringLiteral("Годовая таблица"), analytics::MemoryTable::ValueRole,
                          [&](QWidget*, const ui::FileChoice& choice) {
                              asked.append(choice);
                              return target;
                          });
    view.show();
    // The shortcut works only in the active window with the focus on the view, hence the
    // activation and the wait before the key is sent.
    QApplication::setActiveWindow(&view);
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    // Columns 1 and 2 of both rows. The name column stays outside, so the clipboard must hold two
    // fields a row, without a header and without a line end after the last row.
    view.selectionModel()->select(QItemSelection(view.model()->index(0, 1), view.model()->index(1, 2)),
                                  QItemSelectionModel::Select);
    QTest::keyClick(&view, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1234,5\t15.03.2006\n-0,05\t01.03.2006"));

    view.findChild<QAction*>(QString::fromLatin1(ui::kExportCsvAction))->trigger();
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().purpose, ui::FileChoice::Purpose::Save);
    QVERIFY(asked.front().suggestedPath.endsWith(QStringLiteral("/Годовая таблица.csv")));
    QFile file(target + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The mark EF BB BF comes first, and every line, the last included, ends in CR LF. Only fields
    // with a semicolon or a quote are quoted, with inner quotes doubled: `Молоко "3,2%"` becomes
    // `"Молоко ""3,2%"""`. The comma of `-0,05` needs no quoting, because the separator is the
    // semicolon.
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF")
                                 + QStringLiteral("Наименование;Сумма;Дата\r\n"
                                                  "\"Хлеб; белый\";1234,5;15.03.2006\r\n"
                                                  "\"Молоко \"\"3,2%\"\"\";-0,05;01.03.2006\r\n")
                                       .toUtf8());
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Таблица сохранена в файл\r\n") + target + QStringLiteral(".csv")});
}

void TableExportTest::formulasStayTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("csvField");        // as the CSV file holds it
    QTest::addColumn<QString>("clipboardField");  // as "Копировать" puts it
    // The apostrophe is put in before the CSV quoting and so ends up inside the quotes. The
    // semicolon and quotes of the text call for that quoting in the file, while the clipboard form
    // stays unquoted.
    QTest::newRow("=") << "=HYPERLINK(\"http://x.example\";\"ok\")" << "\"'=HYPERLINK(\"\"http://x.example\"\";\"\"ok\"\")\""
                       << "'=HYPERLINK(\"http://x.example\";\"ok\")";
    QTest::newRow("+") << "+cmd|' /C calc'!A0" << "'+cmd|' /C calc'!A0" << "'+cmd|' /C calc'!A0";
    QTest::newRow("-") << "-2+3" << "'-2+3" << "'-2+3";
    QTest::newRow("@") << "@SUM(A1:A9)" << "'@SUM(A1:A9)" << "'@SUM(A1:A9)";
    // On the clipboard a tab would split the field into two cells, so a blank takes its place
    // there. The CSV file keeps the tab, as only semicolons separate its fields.
    QTest::newRow("tab") << "\t=1+1" << "'\t=1+1" << "' =1+1";
    // A carriage return makes the CSV field quoted, since it could otherwise pass for a line end.
    // On the clipboard it turns into a blank, like the tab.
    QTest::newRow("carriage return") << "\r=1+1" << "\"'\r=1+1\"" << "' =1+1";
    // Only the first character decides: an equals sign further in, or behind a blank as in the
    // next row, leaves the text as it is.
    QTest::newRow("inside") << "Хлеб = 2+2" << "Хлеб = 2+2" << "Хлеб = 2+2";
    QTest::newRow("leading blank") << " =1" << " =1" << " =1";
}

void TableExportTest::formulasStayTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, csvField);
    QFETCH(QString, clipboardField);
    // Declared before the view, so the view that points to this table is destroyed first.
    analytics::MemoryTable t({{QStringLiteral("Наименование"), analytics::ColumnKind::Text, 50},
                              {QStringLiteral("Сумма"), analytics::ColumnKind::Currency}});
    // A negative amount is a number, not a formula: it stays one.
    t.save(t.newRow().setText(QStringLiteral("Наименование"), name).set(QStringLiteral("Сумма"), data::Currency::fromDouble(-1234.5)));
    // `csvText` gives the bare text; the byte order mark expected in `copyAndCsvExport` belongs to
    // the written file and is absent here.
    QCOMPARE(ui::csvText(t, analytics::MemoryTable::ValueRole),
             QStringLiteral("Наименование;Сумма\r\n") + csvField + QStringLiteral(";-1234,5\r\n"));
    QTableView view;
    view.setModel(&t);
    view.selectionModel()->select(QItemSelection(t.index(0, 0), t.index(0, 1)), QItemSelectionModel::Select);
    QCOMPARE(ui::selectedCellsText(view, analytics::MemoryTable::ValueRole), clipboardField + QStringLiteral("\t-1234,5"));
}

void TableExportTest::exportedFileIsTheOwnersOnly()
{
    ui::ScriptedDialogService dialogs;
    QTemporaryDir dir;
    QTableView view;
    view.setModel(table(&view));
    const QString target = dir.filePath(QStringLiteral("таблица.csv"));
    ui::attachTableExport(&view, QStringLiteral("Годовая таблица"), analytics::MemoryTable::ValueRole,
                          [&](QWidget*, const ui::FileChoice&) { return target; });
    QAction* exportCsv = view.findChild<QAction*>(QString::fromLatin1(ui::kExportCsvAction));
    // With a mask of 0 the system takes no bits away from a new file's mode, so 0600 can come only
    // from the export itself. The mask belongs to the whole process and is put back before the
    // first check, because a failing QCOMPARE leaves the function at once.
    const mode_t saved = ::umask(0);  // the most open umask there is
    // Gives the permission bits, or all ones when `stat` fails, so that a missing file cannot pass
    // for one with mode 0600.
    auto modeOf = [&] {
        struct stat st {};
        return ::stat(QFile::encodeName(target).constData(), &st) == 0 ? st.st_mode & 07777 : mode_t(~0u);
    };
    exportCsv->trigger();
    const mode_t fresh = modeOf();
    // Over a file that others could read: the export that replaces it is the owner's only too.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    exportCsv->trigger();
    const mode_t replaced = modeOf();
    ::umask(saved);
    QCOMPARE(fresh, mode_t(0600));
    QCOMPARE(replaced, mode_t(0600));
    QCOMPARE(dialogs.texts().size(), 2);
    QVERIFY(dialogs.texts().back().startsWith(QStringLiteral("Таблица сохранена в файл")));
    // Hidden files are listed too: after two exports the target must be alone, with no temporary
    // file left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("таблица.csv")});
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("\"Хлеб; белый\";1234,5;15.03.2006\r\n"));
}

void TableExportTest::analyticsGridsCarryTheActions()
{
    // The bank row and the remainder that matches it are written before the windows are made,
    // since the journal's first row is read below without any reload.
    testing::TestData data;
    data.setRemainder(45000);
    data.addBank(QDate(2006, 3, 1), 45000, QStringLiteral("Зарплата"));
    ui::ScriptedDialogService dialogs;
    analytics::AnalyticsWindow window;
    journal::JournalWindow journal;
    const QList<QTableView*> grids{window.findChild<QTableView*>(QStringLiteral("DataGrid1")),
                                   window.findChild<QTableView*>(QStringLiteral("DataGrid2")),
                                   journal.findChild<QTableView*>(QStringLiteral("JournalGrid"))};
    for (QTableView* view : grids) {
        QVERIFY(view);
        // With this policy Qt builds the context menu from the view's own actions, so the list
        // compared below is also the menu and its order.
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (QAction* action : view->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Копировать"), QStringLiteral("Экспорт в CSV…")}));
        QCOMPARE(view->actions().front()->shortcut(), QKeySequence(QKeySequence::Copy));
    }
    // The journal copies whole rows, its money as a spreadsheet reads it, not as the grid shows it.
    QTableView* journalGrid = grids.back();
    // Making one cell current is enough for the whole row to be copied. Empty cells keep their
    // place between the tabs, so the eight columns still line up when pasted.
    journalGrid->setCurrentIndex(journalGrid->model()->index(0, 2));
    QCOMPARE(ui::selectedCellsText(*journalGrid, journal::JournalModel::ValueRole),
             QStringLiteral("01.03.2006\tБанк\t45000\t\t\tЗарплата\t\t1"));
    QCOMPARE(journalGrid->model()->index(0, 2).data().toString(), QStringLiteral("45\u00a0000,00"));
}

SALDIRO_TEST_MAIN(TableExportTest)
#include "tst_table_export.moc"
