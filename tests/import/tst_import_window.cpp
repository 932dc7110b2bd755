// The import window in the frame: "Файл" → "Импорт выписки…" asks for the file, Form8 shows
// every row with what it becomes or why it is left out, and "Импортировать" writes the chosen
// rows as one action with exact balances; the same statement then shows only duplicates. A row
// the books may hold already waits unticked; rows another import took meanwhile are not written
// twice; no text of the window is cut.

#include "ImportChecks.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "books/statements/ImportPlan.h"
#include "books/statements/StatementReader.h"
#include "data/Opening.h"
#include "importing/ImportRowsModel.h"
#include "importing/ImportWindow.h"
#include "shell/MainFrame.h"
#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>

using namespace saldiro;
using saldiro::testing::TestData;
using saldiro::testing::chooseIn;
using saldiro::testing::clickIn;
using saldiro::testing::control;
using saldiro::testing::entries;
using Column = saldiro::importing::ImportRowsModel::Column;

namespace {

QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

QString cell(QAbstractItemModel* model, int row, int column)
{
    // Missing data turns into an empty string, so comparing a cell with QString() means that the
    // cell shows nothing.
    return model->index(row, column).data().toString();
}

// Ticks or unticks a row's "Импорт" box from the keyboard, as a user would.
Qt::CheckState toggle(QTableView* grid, int row)
{
    const QModelIndex box = grid->model()->index(row, Column::Chosen);
    // The key press acts on the current cell, so the box has to be made current first. This also
    // makes the row the one that RowAccountCombo changes, which later steps rely on.
    grid->setCurrentIndex(box);
    QTest::keyClick(grid, Qt::Key_Space);
    // The state is read back from the model after the key press, not assumed. A row that refuses
    // the tick therefore returns Unchecked, and the tests use this to prove that it cannot be
    // ticked.
    return Qt::CheckState(box.data(Qt::CheckStateRole).toInt());
}

// Leaves every entry of the list showing its name alone: no text that names a code.
void showNamesOnly(QWidget* window, const char* name)
{
    auto* list = control<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i) {
        // Section 1 to the end keeps all that follows the first separator: "3 - Зарплатная карта"
        // becomes "Зарплатная карта". An entry without a separator, such as the one for no purse,
        // stays as it is. setItemText changes the text alone and leaves the item's data in place.
        if (list->itemText(i).contains(QStringLiteral(" - ")))
            list->setItemText(i, list->itemText(i).section(QStringLiteral(" - "), 1));
    }
}

}  // namespace

// Qt Test runs each private slot as a test, except a slot ending in _data, which supplies the rows
// for the slot of the same name. Each test builds its own TestData and dialog service, so none
// depends on what another wrote.
class ImportWindowTest : public QObject {
    Q_OBJECT
private slots:
    void previewThenImportKeepsTheBooksExact();
    void aNotCompletedRowTickedIsImported();
    void rowsThatCannotBeImportedCannotBeTicked_data();
    void rowsThatCannotBeImportedCannotBeTicked();
    void aFileThatIsNoStatementSaysWhyAndImportsNothing();
    void aProbableDuplicateWaitsForTheUser();
    void rowsImportedMeanwhileAreNotWrittenAgain();
    void noTextIsCut();
    void purseAndAccountTravelAsCodes();
    void aSavedLayoutKeepsTheChosenPurse();
};

// Runs the whole path through the frame: menu action, file chooser, preview, choices, import, and
// the same file once more. The exact rows of Bills and Bank are compared, so a row sent to the
// wrong table or with the wrong sign fails here.
void ImportWindowTest::previewThenImportKeepsTheBooksExact()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    data.addAccount(8, QStringLiteral("Кафе"));
    // Row 0 of the fixture carries MCC 5411, so this rule proposes account 7 for it. The coffee
    // rows match no rule.
    data.exec("INSERT INTO ImportRule (F2, F3) VALUES ('5411', 7)");
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    QList<ui::FileChoice> asked;
    // The chooser is replaced so that no real file dialog opens. It records each request, which
    // lets the test check the purpose and the title it was asked with.
    frame.setFileChooser([&](QWidget*, const ui::FileChoice& choice) {
        asked.append(choice);
        return fixture("card-mcc-1251.csv");
    });
    frame.show();
    frame.showOperationsWindow();
    frame.findChild<QAction*>(QStringLiteral("ImportAction"))->trigger();
    // The trigger has done its work by the time it returns: the chooser was asked once and the
    // window below already exists.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.front().purpose, ui::FileChoice::Purpose::Open);
    QCOMPARE(asked.front().title, QStringLiteral("Импорт выписки"));

    importing::ImportWindow* window = frame.importWindow();
    QVERIFY(window);
    QCOMPARE(window->objectName(), QStringLiteral("Form8"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Сальдиро (импорт выписки)"));
    auto* grid = control<QTableView>(window, "RowsGrid");
    QAbstractItemModel* rows = grid->model();
    QCOMPARE(rows->rowCount(), 6);
    QCOMPARE(cell(rows, 3, Column::Reason), QStringLiteral("операция не проведена (статус «FAILED»)"));
    QCOMPARE(rows->index(3, Column::Chosen).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Without a purse, money out becomes bank withdrawals.
    QCOMPARE(cell(rows, 0, Column::Becomes), QStringLiteral("Снятие из банка"));

    // With a purse known, a row that has an account turns into an expense paid from it. Row 0 has
    // account 7 by the rule and changes; row 1 has no account and stays a withdrawal. Row 4 is
    // money in and becomes a bank receipt.
    chooseIn(window, "PurseCombo", QStringLiteral("3"));
    QCOMPARE(cell(rows, 0, Column::Becomes), QStringLiteral("Расход"));
    QCOMPARE(cell(rows, 0, Column::Account), QStringLiteral("7 - Продукты"));
    QCOMPARE(cell(rows, 1, Column::Becomes), QStringLiteral("Снятие из банка"));
    QCOMPARE(cell(rows, 4, Column::Becomes), QStringLiteral("Поступление в банк"));
    // The first coffee is charged to "Кафе" by hand; the second stays a withdrawal.
    grid->setCurrentIndex(rows->index(1, Column::Description));
    // The list acts on the current row alone, so row 2 keeps its withdrawal although its date,
    // amount and text equal those of row 1.
    chooseIn(window, "RowAccountCombo", QStringLiteral("8"));
    QCOMPARE(cell(rows, 1, Column::Becomes), QStringLiteral("Расход"));
    QCOMPARE(cell(rows, 2, Column::Becomes), QStringLiteral("Снятие из банка"));

    clickIn(window, "ImportButton");
    // The file has six rows and the failed one is unticked, which leaves five.
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Импортировано операций: 5")});
    // An expense is stored as a positive amount in F3, with the account in F2, the text in F4 and
    // the purse in F6. The statement's -250.00 becomes 250.0.
    QCOMPARE(data.rows("SELECT F2, F3, F4, F6 FROM Bills ORDER BY F0"),
             (QList<QVariantList>{{7, 250.0, QStringLiteral("Продукты; у дома"), 3},
                                  {8, 120.5, QStringLiteral("Кофейня"), 3}}));
    // Bank keeps the sign of the statement: withdrawals are negative and the salary is positive.
    QCOMPARE(data.rows("SELECT F1, F2, F3 FROM Bank ORDER BY F0"),
             (QList<QVariantList>{{QStringLiteral("2006-03-01"), -120.5, QStringLiteral("Кофейня")},
                                  {QStringLiteral("2006-03-03"), 15000.0, QStringLiteral("Зарплата")},
                                  {QStringLiteral("2006-03-04"), -3000.0, QStringLiteral("Снятие наличных")}}));
    // The two expenses lower the remainder as well as the two withdrawals do: 15000 less 120.5,
    // 3000, 250 and 120.5 is 11509.
    QCOMPARE(data.remainder(), 15000.0 - 120.5 - 3000.0 - 250.0 - 120.5);
    testing::verifyBooksInvariant(data, 3);

    // The same statement again: every row it took is a duplicate now.
    QVERIFY(window->openStatement(fixture("card-mcc-1251.csv")));
    QVERIFY2(control<QLabel>(window, "SummaryLabel")->text().contains(QStringLiteral("К импорту: 0. Повторов пропущено: 5.")),
             qPrintable(control<QLabel>(window, "SummaryLabel")->text()));
    QCOMPARE(cell(rows, 0, Column::Reason), QStringLiteral("повтор: уже импортирована"));
    QVERIFY(!control<QPushButton>(window, "ImportButton")->isEnabled());
    // Three rows in Bank and two in Bills: opening the file again wrote nothing.
    QCOMPARE(data.count("Bank") + data.count("Bills"), qint64(5));
    QVERIFY(dialogs.unexpected().isEmpty());
}

// Follows row 3, the failed purchase, through ticking, unticking and ticking again, then through
// the import and a second reading of the file.
void ImportWindowTest::aNotCompletedRowTickedIsImported()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    data.addAccount(9, QStringLiteral("Разное"));
    // 5999 is the MCC of the failed row, so the rule has an account ready for it as soon as it is
    // ticked.
    data.exec("INSERT INTO ImportRule (F2, F3) VALUES ('5999', 9)");
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    chooseIn(&window, "PurseCombo", QStringLiteral("3"));
    // The grid, its model and the summary label are fetched once and used again after the second
    // openStatement. The window has to refill the same objects instead of replacing them.
    auto* grid = control<QTableView>(&window, "RowsGrid");
    QAbstractItemModel* rows = grid->model();
    auto* summary = control<QLabel>(&window, "SummaryLabel");
    // Left out by default, and says why; it becomes something only once ticked.
    QCOMPARE(cell(rows, 3, Column::Reason), QStringLiteral("операция не проведена (статус «FAILED»)"));
    // A purse and a matching rule are both present here, yet the cell stays empty because the row
    // is not ticked.
    QCOMPARE(cell(rows, 3, Column::Becomes), QString());
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 5. Повторов пропущено: 0. Не проведено: 1.")),
             qPrintable(summary->text()));

    QCOMPARE(toggle(grid, 3), Qt::Checked);
    QCOMPARE(cell(rows, 3, Column::Becomes), QStringLiteral("Расход"));
    QCOMPARE(cell(rows, 3, Column::Account), QStringLiteral("9 - Разное"));
    QCOMPARE(cell(rows, 3, Column::Reason), QString());
    // A ticked row moves from one count to the other: five to import and one not completed become
    // six and none.
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 6. Повторов пропущено: 0. Не проведено: 0.")),
             qPrintable(summary->text()));
    // Unticked again it is left out again; ticked, without a rule's account it is a withdrawal.
    QCOMPARE(toggle(grid, 3), Qt::Unchecked);
    QCOMPARE(cell(rows, 3, Column::Becomes), QString());
    QCOMPARE(cell(rows, 3, Column::Reason), QStringLiteral("операция не проведена (статус «FAILED»)"));
    QCOMPARE(toggle(grid, 3), Qt::Checked);
    // This entry is picked by its text because it has no code. The ticking above made row 3
    // current, so the choice applies to that row.
    chooseIn(&window, "RowAccountCombo", QStringLiteral("(снятие из банка)"));
    QCOMPARE(cell(rows, 3, Column::Becomes), QStringLiteral("Снятие из банка"));
    // The account is set back to 9, so that the row goes to Bills and can be found there by its
    // account.
    chooseIn(&window, "RowAccountCombo", QStringLiteral("9"));

    clickIn(&window, "ImportButton");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Импортировано операций: 6")});
    // The row keeps its own date and amount from the statement, though the bank marked it as
    // failed: 999.00 on 2 March, paid from purse 3.
    QCOMPARE(data.rows("SELECT F1, F2, F3, F4, F6 FROM Bills WHERE F2 = 9"),
             (QList<QVariantList>{{QStringLiteral("2006-03-02"), 9, 999.0, QStringLiteral("Отклонённая покупка"), 3}}));
    testing::verifyBooksInvariant(data, 3);

    // Imported, it is a duplicate like the rest and cannot be ticked again.
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    // All six rows count as repeats now. The failed row has left the count of rows not completed,
    // because being imported already takes the place of its status.
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 0. Повторов пропущено: 6. Не проведено: 0.")),
             qPrintable(summary->text()));
    QCOMPARE(cell(rows, 3, Column::Reason), QStringLiteral("повтор: уже импортирована"));
    QCOMPARE(toggle(grid, 3), Qt::Unchecked);
    QCOMPARE(data.count("Bank") + data.count("Bills"), qint64(6));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void ImportWindowTest::rowsThatCannotBeImportedCannotBeTicked_data()
{
    // Each row names a file, a row of the grid counted from 0 and the reason expected in it.
    // Refused rows keep their place in the grid, so the header repeated in the middle of the file
    // is found at row 2.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("reason");
    QTest::newRow("repeated header") << fixture("income-expense-utf16le.txt") << 2 << QStringLiteral("повтор строки заголовка");
    QTest::newRow("total line") << fixture("income-expense-utf16le.txt") << 4 << QStringLiteral("итоговая строка");
    // The date has the right form but names a day that does not exist, and the reason quotes it as
    // written.
    QTest::newRow("unreadable date") << fixture("generic-utf8-bom.csv") << 2 << QStringLiteral("дата не прочитана: «31.02.2006»");
}

void ImportWindowTest::rowsThatCannotBeImportedCannotBeTicked()
{
    QFETCH(QString, file);
    QFETCH(int, row);
    QFETCH(QString, reason);
    TestData data;
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(file));
    auto* grid = control<QTableView>(&window, "RowsGrid");
    QCOMPARE(cell(grid->model(), row, Column::Reason), reason);
    // The key press changes nothing, so the box is still unticked and the row below still becomes
    // nothing.
    QCOMPARE(toggle(grid, row), Qt::Unchecked);
    QCOMPARE(cell(grid->model(), row, Column::Becomes), QString());
}

// A file refused as a whole gives one message and an empty grid, unlike a single bad row, which is
// shown with its reason.
void ImportWindowTest::aFileThatIsNoStatementSaysWhyAndImportsNothing()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(!window.openStatement(fixture("truncated.ofx")));
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Файл выписки оборван: в нём нет конца выписки (</OFX>).")});
    QCOMPARE(control<QTableView>(&window, "RowsGrid")->model()->rowCount(), 0);
    clickIn(&window, "ImportButton");  // disabled: nothing happens
    // The count is still one, so the click on the disabled button brought up no second message.
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(data.count("Bank"), qint64(0));
}

void ImportWindowTest::aProbableDuplicateWaitsForTheUser()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    // The expense below has the amount of the coffee rows, but its date is one day later and its
    // text is longer. It is therefore close to them without being equal.
    data.addAccount(8, QStringLiteral("Кафе"));
    // The first coffee of the card's statement was typed by hand the day after.
    data.addExpense(QDate(2006, 3, 2), 8, 120.5, QStringLiteral("кофейня у работы"), {}, 3);
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    auto* grid = control<QTableView>(&window, "RowsGrid");
    QAbstractItemModel* rows = grid->model();
    auto* summary = control<QLabel>(&window, "SummaryLabel");
    // The reason describes the entry already in the books, not the statement's row: its date is 2
    // March, and its amount is shown as -120,50 although the expense was entered as 120.5.
    QCOMPARE(cell(rows, 1, Column::Reason), QStringLiteral("возможно, повтор: 02.03.2006 кофейня у работы -120,50"));
    QCOMPARE(rows->index(1, Column::Chosen).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(cell(rows, 1, Column::Becomes), QString());
    // The expense stands for one coffee: the second is new.
    QCOMPARE(cell(rows, 2, Column::Reason), QString());
    QCOMPARE(rows->index(2, Column::Chosen).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    // Five completed rows less the one in doubt leaves four. The count of possible repeats closes
    // the text, which is why its end is compared.
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 4.")) && summary->text().endsWith(QStringLiteral("Возможных повторов: 1.")),
             qPrintable(summary->text()));

    // The user knows better: ticked, it is imported like the rest.
    QCOMPARE(toggle(grid, 1), Qt::Checked);
    // No purse is chosen in this test, so the ticked row becomes a withdrawal, as money out does
    // without one.
    QCOMPARE(cell(rows, 1, Column::Becomes), QStringLiteral("Снятие из банка"));
    QCOMPARE(cell(rows, 1, Column::Reason), QString());
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 5.")) && summary->text().endsWith(QStringLiteral("Возможных повторов: 0.")),
             qPrintable(summary->text()));
    clickIn(&window, "ImportButton");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Импортировано операций: 5")});
    // All five rows go to Bank, since without a purse none can be an expense. The expense typed by
    // hand is in Bills and is not counted here.
    QCOMPARE(data.count("Bank"), qint64(5));
    QVERIFY(dialogs.unexpected().isEmpty());
}

// The window holds a preview made before another import took the same rows. It has to check again
// when it writes, or each row would be in the books twice.
void ImportWindowTest::rowsImportedMeanwhileAreNotWrittenAgain()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    auto* summary = control<QLabel>(&window, "SummaryLabel");
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 5. Повторов пропущено: 0.")), qPrintable(summary->text()));
    // Meanwhile the command line imports the same statement, as saldiro-datafile import does.
    {
        // The other import works through its own opening of the data and commits before the block
        // ends, so its rows are stored by the time the button is clicked.
        data::Opening db;
        const statements::ImportPlan plan = statements::planImport(db, statements::readStatementFile(fixture("card-mcc-1251.csv")));
        QCOMPARE(statements::importPlan(db, plan, std::nullopt).value().imported, 5);
        db.commit();
    }
    // Taken after the other import and before the click, so that any change made by the window
    // itself would show.
    const double remainder = data.remainder();
    clickIn(&window, "ImportButton");
    QCOMPARE(dialogs.texts(),
             QStringList{QStringLiteral("Импортировано операций: 0. Уже импортированы тем временем и пропущены: 5.")});
    QCOMPARE(data.count("Bank") + data.count("Bills"), qint64(5));
    // ImportSeen gains one record for each imported row: five from the other import and none from
    // the window.
    QCOMPARE(data.count("ImportSeen"), qint64(5));
    QCOMPARE(data.remainder(), remainder);
    // The window reads the statement again: the rows count as repeats now.
    QVERIFY2(summary->text().contains(QStringLiteral("К импорту: 0. Повторов пропущено: 5.")), qPrintable(summary->text()));
    QVERIFY(!control<QPushButton>(&window, "ImportButton")->isEnabled());
    testing::verifyBooksInvariant(data, 3);
}

// Fills the window with long texts and then measures the widgets as they are laid out on screen.
void ImportWindowTest::noTextIsCut()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    // A long account name widens both the account list and the account column, where the rule
    // below puts it for row 0.
    data.addAccount(7, QStringLiteral("Продукты и хозяйственные товары"));
    data.exec("INSERT INTO ImportRule (F2, F3) VALUES ('5411', 7)");
    // This expense has the same day, amount and text as the coffee rows, so row 1 gets the long
    // reason about a possible repeat.
    data.addExpense(QDate(2006, 3, 1), 7, 120.5, QStringLiteral("Кофейня"), {}, 3);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.setFileChooser([&](QWidget*, const ui::FileChoice&) { return fixture("card-mcc-1251.csv"); });
    frame.show();
    // Sizes are final only after the window has really been shown, so the test waits for that
    // before it measures anything.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    frame.showOperationsWindow();
    frame.findChild<QAction*>(QStringLiteral("ImportAction"))->trigger();
    importing::ImportWindow* window = frame.importWindow();
    QVERIFY(window);
    chooseIn(window, "PurseCombo", QStringLiteral("3"));
    // Choosing the purse changes texts in the window. Pending layout events are handled here, so
    // that the sizes below belong to the new texts.
    QCoreApplication::processEvents();

    // Every choice of a list is read whole, whichever is chosen.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        // The style is asked for the part of the box that holds the text. The full width of the
        // widget would also count the frame and the arrow, and would let a cut text pass.
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        // All entries are measured, not the current one alone, because a longer one may be chosen
        // later.
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                     qPrintable(QStringLiteral("%1: «%2» in %3 px").arg(list->objectName(), list->itemText(i)).arg(field.width())));
    }
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // A label that wraps needs enough height for its present width; one that does not wrap
        // needs its full width.
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        else
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
    }
    for (QPushButton* button : window->findChildren<QPushButton*>())
        QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    // The grid: every column but the description, which takes the room left, shows its texts whole.
    auto* grid = control<QTableView>(window, "RowsGrid");
    QAbstractItemModel* rows = grid->model();
    // These two checks make sure that the longest reasons are really in the grid. Without them the
    // column widths could pass on shorter texts.
    QCOMPARE(cell(rows, 3, Column::Reason), QStringLiteral("операция не проведена (статус «FAILED»)"));
    QCOMPARE(cell(rows, 1, Column::Reason), QStringLiteral("возможно, повтор: 01.03.2006 Кофейня -120,50"));
    for (int column = 0; column < rows->columnCount(); ++column) {
        if (column == Column::Description)
            continue;
        // The cast is needed because QTableView declares sizeHintForColumn as protected, while the
        // base class has it public. The larger of the cells' hint and the header's is taken, since
        // either can be the wider.
        const int needed = std::max(static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(column), grid->horizontalHeader()->sectionSizeHint(column));
        QVERIFY2(grid->columnWidth(column) >= needed,
                 qPrintable(QStringLiteral("column %1: %2 px of %3").arg(column).arg(grid->columnWidth(column)).arg(needed)));
    }
    // All of it without a scroll bar across, in the window as the frame opens it.
    QVERIFY(!grid->horizontalScrollBar()->isVisible());
}

// Proves that the window takes codes from the data of the list entries and never parses them out
// of the texts shown.
void ImportWindowTest::purseAndAccountTravelAsCodes()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    // Code 30 begins with the digit of code 3, so matching a purse by the start of its code would
    // be caught.
    data.addPurse(30, QStringLiteral("Наличные"));
    data.addAccount(7, QStringLiteral("Продукты"));
    data.addAccount(8, QStringLiteral("Кафе"));
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    // The first entries have no code: no purse, a withdrawal.
    QCOMPARE(entries(&window, "PurseCombo"),
             (QStringList{"(нет: расходы станут снятием из банка)=", "3 - Зарплатная карта=3", "30 - Наличные=30"}));
    // Each entry is given as text=code, with nothing after the sign when it has no code.
    QCOMPARE(entries(&window, "RowAccountCombo"), (QStringList{"(снятие из банка)=", "7 - Продукты=7", "8 - Кафе=8"}));

    // Only the data counts: with texts that name no code the rows still go to account 8, paid
    // from purse 3, and the rule keeps account 8.
    showNamesOnly(&window, "PurseCombo");
    showNamesOnly(&window, "RowAccountCombo");
    // The texts no longer hold codes, so the entry is picked by the name it shows now.
    chooseIn(&window, "PurseCombo", QStringLiteral("Зарплатная карта"));
    auto* grid = control<QTableView>(&window, "RowsGrid");
    QAbstractItemModel* rows = grid->model();
    grid->setCurrentIndex(rows->index(1, Column::Description));  // Кофейня
    chooseIn(&window, "RowAccountCombo", QStringLiteral("Кафе"));
    // The grid still shows the code with the name: its text does not come from the changed list.
    QCOMPARE(cell(rows, 1, Column::Account), QStringLiteral("8 - Кафе"));
    control<QLineEdit>(&window, "RulePatternBox")->setText(QStringLiteral("Кофейня"));
    clickIn(&window, "SaveRuleButton");
    // The message repeats the text of the list entry, so after the change it names the account
    // without its code.
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Правило сохранено: «Кофейня» → Кафе")});
    QCOMPARE(data.rows("SELECT F1, F3 FROM ImportRule"), (QList<QVariantList>{{QStringLiteral("Кофейня"), 8}}));
    dialogs.clear();
    clickIn(&window, "ImportButton");
    // Both coffees are in account 8, although only row 1 was changed by hand: the saved rule
    // proposed it for row 2 too.
    QCOMPARE(data.rows("SELECT F2, F3, F4, F6 FROM Bills WHERE F2 = 8"),
             (QList<QVariantList>{{8, 120.5, QStringLiteral("Кофейня"), 3}, {8, 120.5, QStringLiteral("Кофейня"), 3}}));
    // The condition is passed along with the table name; the count of zero means that no expense
    // was paid from another purse.
    QCOMPARE(data.count("Bills WHERE F6 <> 3"), qint64(0));
    testing::verifyBooksInvariant(data, 3);
    QVERIFY(dialogs.unexpected().isEmpty());
}

void ImportWindowTest::aSavedLayoutKeepsTheChosenPurse()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    // Row 0 is "Продукты; у дома", so this pattern gives it account 7. That is half of what it
    // needs to become an expense; the other half is the purse.
    data.exec("INSERT INTO ImportRule (F1, F3) VALUES ('продукты', 7)");
    ui::ScriptedDialogService dialogs;
    importing::ImportWindow window([](QWidget*, const ui::FileChoice&) { return QString(); }, {});
    window.show();
    QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
    chooseIn(&window, "PurseCombo", QStringLiteral("3"));
    // These are the column names from the file's header line. Applying them reads the statement by
    // the user's own layout, which is then saved under a name.
    chooseIn(&window, "DateColumnCombo", QStringLiteral("Дата операции"));
    chooseIn(&window, "AmountColumnCombo", QStringLiteral("Сумма операции"));
    chooseIn(&window, "DescriptionColumnCombo", QStringLiteral("Описание"));
    clickIn(&window, "ApplyColumnsButton");
    // The answer has to be queued before the click, because the prompt for the layout's name comes
    // up while the click is being handled.
    dialogs.answerPrompt(QStringLiteral("Моя карта"));
    clickIn(&window, "SavePresetButton");
    QCOMPARE(control<QComboBox>(&window, "PresetCombo")->currentText(), QStringLiteral("Моя карта"));
    // The lists are read again with the new layout; the purse the user chose stays chosen, so
    // money out is still paid from it.
    QCOMPARE(control<QComboBox>(&window, "PurseCombo")->currentText(), QStringLiteral("3 - Зарплатная карта"));
    // Had the purse been lost, the row would have fallen back to a bank withdrawal, even with its
    // account still proposed.
    QCOMPARE(cell(control<QTableView>(&window, "RowsGrid")->model(), 0, Column::Becomes), QStringLiteral("Расход"));
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ImportWindowTest)
#include "tst_import_window.moc"
