// A statement row split over accounts in the import window: it is imported as one receipt of
// its parts from the statement's purse, in the import's one action; a split that does not make
// the row's amount is refused where it is typed.

#include "../import/ImportChecks.h"
#include "support/ScriptedDialogService.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "data/Money.h"
#include "importing/ImportRowsModel.h"
#include "importing/ImportWindow.h"

#include <QDialog>
#include <QDir>

#include <memory>
#include <QTableView>

using namespace saldiro;
using namespace saldiro::testing;
using Column = saldiro::importing::ImportRowsModel::Column;

namespace {

// SALDIRO_IMPORT_FIXTURES must expand to a string literal, since QStringLiteral accepts nothing
// else; the file name is joined to that directory.
QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

// The card statement: row 0 is 250,00 at a supermarket, charged to "Продукты" by its rule.
struct ImportFixture {
    // The purse, the accounts and the rule are written before the statement is opened, so that row
    // 0 already has its account when the tests start.
    ImportFixture()
    {
        data.addPurse(3, QStringLiteral("Зарплатная карта"));
        data.addAccount(7, QStringLiteral("Продукты"));
        data.addAccount(8, QStringLiteral("Хозтовары"));
        data.exec("INSERT INTO ImportRule (F2, F3) VALUES ('5411', 7)");
        // The window gets its file chooser as a callback. The tests pass the path to openStatement
        // themselves, so this one has nothing to choose and no file dialog appears.
        owned = std::make_unique<importing::ImportWindow>([](QWidget*, const ui::FileChoice&) { return QString(); });
        window = owned.get();
        window->show();
        QVERIFY(window->openStatement(fixture("card-mcc-1251.csv")));
        grid = control<QTableView>(window, "RowsGrid");
        // Row 0 is made current because the split button and RowAccountCombo act on the current
        // row.
        grid->setCurrentIndex(grid->model()->index(0, Column::Description));
    }
    QString cell(int row, int column) const { return grid->model()->index(row, column).data().toString(); }
    // The order of the members matters: they are destroyed from the last to the first, so the
    // window goes before the dialog service and the data it works with. owned holds the window;
    // window and grid are plain pointers into it.
    TestData data;
    ui::ScriptedDialogService dialogs;
    std::unique_ptr<importing::ImportWindow> owned;
    importing::ImportWindow* window = nullptr;
    QTableView* grid = nullptr;
};

}  // namespace

// Qt Test runs each private slot as a test of its own, and each builds its own ImportFixture, so
// nothing is carried from one test to the next.
class ImportSplitTest : public QObject {
    Q_OBJECT
private slots:
    void aSplitRowIsImportedAsOneReceipt();
    void aSplitThatIsNotTheAmountIsRefused();
    void splittingNeedsThePurse();
};

void ImportSplitTest::aSplitRowIsImportedAsOneReceipt()
{
    ImportFixture f;
    chooseIn(f.window, "PurseCombo", QStringLiteral("3"));
    clickIn(f.window, "ImportSplitButton");
    auto* split = control<QDialog>(f.window, "ReceiptSplit");
    QVERIFY(split->isVisible());
    // The first part is filled in from the row: the account its rule gave and the row's
    // description as the name.
    QCOMPARE(control<QComboBox>(split, "SplitAccount1")->currentText(), QStringLiteral("7 - Продукты"));
    QCOMPARE(control<QLineEdit>(split, "SplitName1")->text(), QStringLiteral("Продукты; у дома"));
    typeIn(split, "SplitAmount1", QStringLiteral("200"));
    chooseIn(split, "SplitAccount2", QStringLiteral("8"));
    typeIn(split, "SplitAmount2", QStringLiteral("50"));
    typeIn(split, "SplitName2", QStringLiteral("Губки"));
    typeIn(split, "SplitNote2", QStringLiteral("#дом"));
    clickIn(split, "SplitEnter");
    // The dialog is hidden, not deleted: the same pointer is used below when the split is opened
    // again.
    QVERIFY(!split->isVisible());
    QCOMPARE(f.cell(0, Column::Becomes), QStringLiteral("Чек (2)"));
    QCOMPARE(f.cell(0, Column::Account), QStringLiteral("7 - Продукты; 8 - Хозтовары"));
    // Opened again, the grid shows the split as it was kept.
    clickIn(f.window, "ImportSplitButton");
    QCOMPARE(control<QLineEdit>(split, "SplitAmount2")->text(), QStringLiteral("50"));
    QCOMPARE(control<QLineEdit>(split, "SplitNote2")->text(), QStringLiteral("#дом"));
    clickIn(split, "SplitCancel");

    clickIn(f.window, "ImportButton");
    QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Импортировано операций: 5")});
    // Bills holds the two parts and no row of 250: 200 on account 7 and 50 on account 8, both paid
    // from purse 3.
    QCOMPARE(f.data.rows("SELECT F2, F3, F4, F5, F6 FROM Bills ORDER BY F0"),
             (QList<QVariantList>{{7, 200.0, QStringLiteral("Продукты; у дома"), QString(), 3},
                                  {8, 50.0, QStringLiteral("Губки"), QStringLiteral("#дом"), 3}}));
    QCOMPARE(f.data.count("ReceiptPart"), qint64(2));
    // The receipt takes 250 from the remainder once, not once for each part; the whole sum is
    // 11509.
    QCOMPARE(f.data.remainder(), 15000.0 - 120.5 - 120.5 - 3000.0 - 250.0);
    verifyBooksInvariant(f.data, 3);
    // The same statement again: the split row is a duplicate like any imported row.
    QVERIFY(f.window->openStatement(fixture("card-mcc-1251.csv")));
    // The stored parts are 200 and 50, so the repeat has to be recognised although no stored
    // expense has the row's amount of 250.
    QCOMPARE(f.cell(0, Column::Reason), QStringLiteral("повтор: уже импортирована"));
}

void ImportSplitTest::aSplitThatIsNotTheAmountIsRefused()
{
    ImportFixture f;
    chooseIn(f.window, "PurseCombo", QStringLiteral("3"));
    clickIn(f.window, "ImportSplitButton");
    auto* split = control<QDialog>(f.window, "ReceiptSplit");
    typeIn(split, "SplitAmount1", QStringLiteral("200"));
    chooseIn(split, "SplitAccount2", QStringLiteral("8"));
    // 200 + 49,99 = 249,99, one kopeck short of 250: the sum has to match exactly, with no
    // tolerance.
    typeIn(split, "SplitAmount2", QStringLiteral("49,99"));
    clickIn(split, "SplitEnter");
    // Both sums are formatted by Money, so the test does not depend on how the thousands and
    // kopecks are written.
    QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Сумма частей (%1) не равна сумме операции (%2)!")
                                                .arg(data::Money::fromRoubles(249.99).groupedText(),
                                                     data::Money::fromRoubles(250).groupedText())});
    // After a refusal the dialog stays open with what was typed, which is why only the second
    // amount is corrected below. The row itself is still a plain expense.
    QVERIFY(split->isVisible());
    QCOMPARE(f.cell(0, Column::Becomes), QStringLiteral("Расход"));
    // Choosing an account for the row afterwards ends a split.
    typeIn(split, "SplitAmount2", QStringLiteral("50"));
    clickIn(split, "SplitEnter");
    QCOMPARE(f.cell(0, Column::Becomes), QStringLiteral("Чек (2)"));
    chooseIn(f.window, "RowAccountCombo", QStringLiteral("8"));
    // The one account chosen replaces both parts, so the row is again an expense, now wholly on
    // account 8.
    QCOMPARE(f.cell(0, Column::Becomes), QStringLiteral("Расход"));
    QCOMPARE(f.cell(0, Column::Account), QStringLiteral("8 - Хозтовары"));
}

void ImportSplitTest::splittingNeedsThePurse()
{
    ImportFixture f;
    clickIn(f.window, "ImportSplitButton");
    QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral(
                                    "Разделить можно списание, которое станет расходом: выберите кошелек, из которого оплачены расходы.")});
    // findChild finds hidden dialogs too, so a null result means that the split dialog was not
    // even created.
    QVERIFY(!f.window->findChild<QDialog*>(QStringLiteral("ReceiptSplit")));
}

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it;
// without it the meta-object code would be missing at link time.
SALDIRO_TEST_MAIN(ImportSplitTest)
#include "tst_import_split.moc"
