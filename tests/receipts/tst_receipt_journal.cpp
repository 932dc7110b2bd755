// A receipt in the journal: one row for its parts, the parts listed below the grid, the filters
// of an account and of a tag over the parts, and a deletion that takes the whole receipt.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "books/Receipts.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "shell/MainFrame.h"

#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <QTableWidget>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// A salary, a plain expense with a tag and a receipt of three parts (1234,56) on 10 March.
void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Хозтовары"));
    data.addAccount(3, QStringLiteral("Дети"));
    // The purse starts at 1950 because addExpense below does not take its 50 from the purse. The
    // remainder is likewise set by hand, to 4950. The receipt alone goes through the books code,
    // which lowers both by 1234,56, leaving a remainder of 3715,44.
    data.addPurse(1, QStringLiteral("Наличные"), 2000.0 - 50.0);
    data.addBank(QDate(2006, 3, 1), 5000.0, QStringLiteral("Зарплата"));
    data.addExpense(QDate(2006, 3, 2), 2, 50.0, QStringLiteral("Лампа #дом"));
    data.setRemainder(5000.0 - 50.0);
    data::Opening db;
    // The parts make the total exactly: 700 + 300,5 + 234,06 = 1234,56. The tag is spelled "#Дом"
    // here and "#дом" on the lamp, which lets the tag filter be tested for case.
    books::enterReceipt(db, {QDate(2006, 3, 10), 1, data::Money::fromRoubles(1234.56),
                             {{1, data::Money::fromRoubles(700), QStringLiteral("Ашан"), {}},
                              {2, data::Money::fromRoubles(300.5), QStringLiteral("Порошок"), QStringLiteral("#Дом")},
                              {3, data::Money::fromRoubles(234.06), QStringLiteral("Карандаши"), {}}}});
    db.commit();
}

// Turns each row of the grid into one string of its columns 1, 2, 3 and 5: the kind, the amount,
// the account and the name. A cell without text leaves two bars side by side, as in
// "Банк|…||Зарплата", so a missing account is compared as well.
QStringList rowsOf(QTableView* grid)
{
    QStringList rows;
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c : {1, 2, 3, 5})
            cells << grid->model()->index(r, c).data().toString();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

// Formats the amount through Money, so the expected texts follow its grouping instead of repeating
// it.
QString money(double roubles)
{
    return data::Money::fromRoubles(roubles).groupedText();
}

}  // namespace

// Each test fills its own books and opens its own frame. The scripted dialogs are created before
// the frame, so that questions and messages are recorded instead of waiting for a user.
class ReceiptJournalTest : public QObject {
    Q_OBJECT
private slots:
    void aReceiptIsOneRowWithItsPartsBelow();
    void aReceiptIsEditedAsOneInTheSplitGrid();
    void theFiltersKeepTheMatchingParts();
    void deletingTheRowDeletesTheWholeReceipt();
};

void ReceiptJournalTest::aReceiptIsOneRowWithItsPartsBelow()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // The newest day comes first. The receipt has no single account, so that cell is empty, and it
    // goes by the name of its first part.
    QCOMPARE(rowsOf(grid), (QStringList{"Чек (3)|" + money(1234.56) + "||Ашан", "Расход|" + money(50) + "|2 - Хозтовары|Лампа #дом",
                                        "Банк|" + money(5000) + "||Зарплата"}));
    // The totals count each part as the expense it is.
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 5 (банк: 1, расходы: 4)"));
    auto* parts = control<QTableWidget>(journal, "JournalReceiptParts");
    // isHidden asks about the list's own state, so the answer does not depend on whether its
    // parent windows are on the screen.
    QVERIFY(parts->isHidden());
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QVERIFY(!parts->isHidden());
    QCOMPARE(parts->rowCount(), 3);
    // Item row 1 is the second part; the list keeps the order in which the parts were entered.
    QCOMPARE(parts->item(1, 0)->text(), QStringLiteral("2 - Хозтовары"));
    QCOMPARE(parts->item(1, 1)->text(), money(300.5));
    QCOMPARE(parts->item(1, 3)->text(), QStringLiteral("#Дом"));
    // Moving to a plain expense has to hide the list again, or it would go on showing the parts of
    // another row.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    QVERIFY(parts->isHidden());
    QVERIFY(dialogs.shown().isEmpty());
}

void ReceiptJournalTest::aReceiptIsEditedAsOneInTheSplitGrid()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    grid->setCurrentIndex(grid->model()->index(0, 0));
    clickIn(journal, "JournalEdit");
    auto* split = control<QDialog>(journal, "ReceiptSplit");
    QVERIFY(split->isVisible());
    // The edit box gets the amount as a user would type it, "300,5", not in the grouped form of
    // the grid.
    QCOMPARE(control<QLineEdit>(split, "SplitAmount2")->text(), QStringLiteral("300,5"));
    QCOMPARE(control<QLineEdit>(split, "SplitNote2")->text(), QStringLiteral("#Дом"));
    // 700 becomes 600 and 100 goes to the children as a fourth part.
    typeIn(split, "SplitAmount1", QStringLiteral("600"));
    clickIn(split, "SplitAddPart");
    chooseIn(split, "SplitAccount4", QStringLiteral("3"));
    // 600 + 300,5 + 234,06 + 99,99 = 1234,55, a kopeck less than the receipt, so the edit must be
    // refused.
    typeIn(split, "SplitAmount4", QStringLiteral("99,99"));
    clickIn(split, "SplitEnter");
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Сумма частей (%1) не равна сумме чека (%2)!")
                                              .arg(money(1234.55), money(1234.56))});
    // Still the three parts and the lamp: a refused edit writes nothing.
    QCOMPARE(data.count("Bills"), 4);
    typeIn(split, "SplitAmount4", QStringLiteral("100"));
    typeIn(split, "SplitName4", QStringLiteral("Тетради"));
    typeIn(split, "SplitNote4", QStringLiteral("#школа"));
    // Clearing a note is tested too: it must be stored as empty, not left at its former value.
    typeIn(split, "SplitNote2", QString());
    clickIn(split, "SplitEnter");
    QVERIFY(!split->isVisible());
    // The date leaves out the lamp, entered on 2 March, so just the parts of the receipt are
    // compared.
    QCOMPARE(data.rows("SELECT F2, F3, F4, F5 FROM Bills WHERE F1 = '2006-03-10' ORDER BY F0"),
             (QList<QVariantList>{{1, 600.0, "Ашан", ""}, {2, 300.5, "Порошок", ""}, {3, 234.06, "Карандаши", ""},
                                  {3, 100.0, "Тетради", "#школа"}}));
    // Money only moved between the parts, so the remainder is what it was before the edit,
    // 3715,44.
    QCOMPARE(data.remainder(), 5000.0 - 50.0 - 1234.56);
    QCOMPARE(rowsOf(grid).first(), "Чек (4)|" + money(1234.56) + "||Ашан");
    // The ampersand that marks the menu shortcut is removed before the texts are compared.
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Изменение чека N 2 на сумму 1234,56, частей: 4"));
    action(frame, "UndoAction")->trigger();
    // One undo takes back the whole edit: the added part goes, and Bills drops from five rows to
    // four.
    QCOMPARE(data.count("Bills"), 4);
    QCOMPARE(rowsOf(grid).first(), "Чек (3)|" + money(1234.56) + "||Ашан");
}

void ReceiptJournalTest::theFiltersKeepTheMatchingParts()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    chooseIn(journal, "JournalAccount", QStringLiteral("2"));
    // Under a filter the receipt shrinks to its matching parts: the count, the amount and the
    // account are those of the household part, while the name is still that of the first part,
    // "Ашан", which does not match itself.
    QCOMPARE(rowsOf(grid), (QStringList{"Чек (1)|" + money(300.5) + "|2 - Хозтовары|Ашан",
                                        "Расход|" + money(50) + "|2 - Хозтовары|Лампа #дом"}));
    control<QComboBox>(journal, "JournalAccount")->setCurrentIndex(0);
    // The same tag in another case, with or without its sign.
    typeIn(journal, "JournalTag", QStringLiteral("ДОМ"));
    // The tag is found in the part's note, "#Дом", and inside the lamp's name, "Лампа #дом". Both
    // are on account 2, so the rows are the same as under the account filter.
    QCOMPARE(rowsOf(grid), (QStringList{"Чек (1)|" + money(300.5) + "|2 - Хозтовары|Ашан",
                                        "Расход|" + money(50) + "|2 - Хозтовары|Лампа #дом"}));
    // The totals follow the filter and count one part and the lamp, not the whole receipt.
    QTRY_COMPARE(control<QLabel>(journal, "JournalCount")->text(), QStringLiteral("Операций: 2 (банк: 0, расходы: 2)"));
    // Two words are no tag: nothing has it.
    typeIn(journal, "JournalTag", QStringLiteral("#дом #сад"));
    QCOMPARE(grid->model()->rowCount(), 0);
    QCOMPARE(control<QLineEdit>(journal, "JournalTag")->maxLength(), 255);
    QVERIFY(dialogs.shown().isEmpty());
}

void ReceiptJournalTest::deletingTheRowDeletesTheWholeReceipt()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* journal = frame.showJournalWindow();
    auto* grid = control<QTableView>(journal, "JournalGrid");
    // Shown with one part only, the receipt still goes whole, and the question says so.
    chooseIn(journal, "JournalAccount", QStringLiteral("3"));
    grid->selectRow(0);
    // The answer is queued before the click, because the question is asked while the click is
    // being handled.
    dialogs.answerQuestion(true);
    clickIn(journal, "JournalDelete");
    // One row is selected and it shows 234,06, but the question names 1234,56, the sum that will
    // really go.
    QCOMPARE(dialogs.texts(), QStringList{QStringLiteral("Удалить выбранные операции (1) на сумму 1234,56?")});
    QCOMPARE(data.count("Bills"), 1);
    // The whole 1234,56 comes back to both balances: 3715,44 + 1234,56 = 4950, and the purse
    // returns to its 1950.
    QCOMPARE(data.remainder(), 4950.0);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 1950.0);
    // The undo text counts stored expenses, so the one deleted row appears there as 3.
    QCOMPARE(action(frame, "UndoAction")->text().remove(u'&'), QStringLiteral("Отменить: Удаление операций: 3"));
    action(frame, "UndoAction")->trigger();
    QCOMPARE(data.count("Bills"), 4);
    QCOMPARE(data.remainder(), 3715.44);
    // The account filter is still set after the undo, so the restored receipt shows its one part
    // on account 3 again.
    QCOMPARE(rowsOf(grid), QStringList{"Чек (1)|" + money(234.06) + "|3 - Дети|Ашан"});
}

SALDIRO_TEST_MAIN(ReceiptJournalTest)
#include "tst_receipt_journal.moc"
