// Tables out: "Копировать" puts the selected cells on the clipboard as tab-separated text and
// "Экспорт в CSV…" writes the whole table (UTF-8 with BOM, semicolons, decimal comma), with
// numbers as a spreadsheet reads them; the analytics grids carry both actions.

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

using namespace saldiro;

namespace {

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

class TableExportTest : public QObject {
    Q_OBJECT
private slots:
    void copyAndCsvExport();
    void analyticsGridsCarryTheActions();  // and the journal's
};

void TableExportTest::copyAndCsvExport()
{
    ui::ScriptedDialogService dialogs;
    QTemporaryDir dir;
    QTableView view;
    view.setObjectName(QStringLiteral("Grid"));
    view.setModel(table(&view));
    QList<ui::FileChoice> asked;
    const QString target = dir.filePath(QStringLiteral("out"));
    ui::attachTableExport(&view, QStringLiteral("Годовая таблица"), analytics::MemoryTable::ValueRole,
                          [&](QWidget*, const ui::FileChoice& choice) {
                              asked.append(choice);
                              return target;
                          });
    view.show();
    QApplication::setActiveWindow(&view);
    view.setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&view));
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
    QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF")
                                 + QStringLiteral("Наименование;Сумма;Дата\r\n"
                                                  "\"Хлеб; белый\";1234,5;15.03.2006\r\n"
                                                  "\"Молоко \"\"3,2%\"\"\";-0,05;01.03.2006\r\n")
                                       .toUtf8());
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Таблица сохранена в файл\r\n") + target + QStringLiteral(".csv")});
}

void TableExportTest::analyticsGridsCarryTheActions()
{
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
        QCOMPARE(view->contextMenuPolicy(), Qt::ActionsContextMenu);
        QStringList texts;
        for (QAction* action : view->actions())
            texts << action->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("Копировать"), QStringLiteral("Экспорт в CSV…")}));
        QCOMPARE(view->actions().front()->shortcut(), QKeySequence(QKeySequence::Copy));
    }
    // The journal copies whole rows, its money as a spreadsheet reads it, not as the grid shows it.
    QTableView* journalGrid = grids.back();
    journalGrid->setCurrentIndex(journalGrid->model()->index(0, 2));
    QCOMPARE(ui::selectedCellsText(*journalGrid, journal::JournalModel::ValueRole),
             QStringLiteral("01.03.2006\tБанк\t45000\t\t\tЗарплата\t\t1"));
    QCOMPARE(journalGrid->model()->index(0, 2).data().toString(), QStringLiteral("45\u00a0000,00"));
}

SALDIRO_TEST_MAIN(TableExportTest)
#include "tst_table_export.moc"
