// Rules: an account proposed by a rule, changed by the user for one row, saved as a new rule
// from the window, and proposed by it the next time.

#include "support/TestData.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "importing/ImportRowsModel.h"
#include "importing/ImportWindow.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QTableView>

using namespace saldiro;
using saldiro::testing::TestData;
using saldiro::testing::chooseIn;
using saldiro::testing::clickIn;
using saldiro::testing::control;
using Column = saldiro::importing::ImportRowsModel::Column;

namespace {

QString fixture(const char* name)
{
    // The macro has to be a string literal, because QStringLiteral glues a prefix onto it at
    // compile time.
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

// An empty path stands for no file picked. The test hands its path straight to openStatement, so
// no answer is needed here.
ui::FileChooser noFile()
{
    return [](QWidget*, const ui::FileChoice&) { return QString(); };
}

QString account(importing::ImportWindow& window, int row)
{
    // The cell reads "code - name". A row without an account gives an empty string, which the test
    // compares with QString().
    return control<QTableView>(&window, "RowsGrid")->model()->index(row, Column::Account).data().toString();
}

}  // namespace

class ImportRulesTest : public QObject {
    Q_OBJECT
private slots:
    void proposedChangedSavedAndAppliedNextTime();
};

void ImportRulesTest::proposedChangedSavedAndAppliedNextTime()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    data.addAccount(8, QStringLiteral("Кафе"));
    data.addAccount(9, QStringLiteral("Наличные"));
    // F1 holds the text pattern, F2 the MCC and F3 the account code. Both seeded patterns match
    // "Кофейня", so row 1 shows which of them is applied.
    data.exec("INSERT INTO ImportRule (F1, F3) VALUES ('кофе', 7)");
    data.exec("INSERT INTO ImportRule (F1, F3) VALUES ('кофейня', 8)");  // the longer pattern wins
    ui::ScriptedDialogService dialogs;
    {
        // The inner scope destroys this window before the second one is built, so what the second
        // proposes has to come from the stored rules.
        importing::ImportWindow window(noFile(), {});
        window.show();
        QVERIFY(window.openStatement(fixture("card-mcc-1251.csv")));
        chooseIn(&window, "PurseCombo", QStringLiteral("3"));
        QCOMPARE(account(window, 1), QStringLiteral("8 - Кафе"));
        QCOMPARE(account(window, 0), QString());

        // Changed for one row, then saved as an MCC rule.
        control<QTableView>(&window, "RowsGrid")->setCurrentIndex(
            control<QTableView>(&window, "RowsGrid")->model()->index(0, Column::Description));
        // Making row 0 current has filled the box with that row's own MCC.
        QCOMPARE(control<QLineEdit>(&window, "RuleMccBox")->text(), QStringLiteral("5411"));
        chooseIn(&window, "RowAccountCombo", QStringLiteral("7"));
        QCOMPARE(account(window, 0), QStringLiteral("7 - Продукты"));
        // With the pattern empty the rule is saved on the MCC alone, and its F1 is NULL in the
        // query below.
        control<QLineEdit>(&window, "RulePatternBox")->clear();
        clickIn(&window, "SaveRuleButton");
        QCOMPARE(dialogs.texts().last(), QStringLiteral("Правило сохранено: «MCC 5411» → 7 - Продукты"));

        // And a pattern rule for the cash withdrawal; it is proposed at once.
        control<QTableView>(&window, "RowsGrid")->setCurrentIndex(
            control<QTableView>(&window, "RowsGrid")->model()->index(5, Column::Description));
        chooseIn(&window, "RowAccountCombo", QStringLiteral("9"));
        testing::putIn(&window, "RulePatternBox", QStringLiteral("наличных"));
        clickIn(&window, "SaveRuleButton");
    }
    // F0 > 2 leaves out the two seeded rules, the first of which also points at account 7.
    // Ordering by F0 gives the order of saving. The second rule has no MCC, since it was saved
    // with a pattern.
    QCOMPARE(data.rows("SELECT F1, F2, F3 FROM ImportRule WHERE F3 IN (7, 9) AND F0 > 2 ORDER BY F0"),
             (QList<QVariantList>{{QVariant(), QStringLiteral("5411"), 7}, {QStringLiteral("наличных"), QVariant(), 9}}));

    // Next time both rules propose their accounts.
    importing::ImportWindow again(noFile(), {});
    again.show();
    QVERIFY(again.openStatement(fixture("card-mcc-1251.csv")));
    chooseIn(&again, "PurseCombo", QStringLiteral("3"));
    // Nothing is chosen by hand in this window: row 0 gets its account through MCC 5411 and row 5
    // through the pattern "наличных".
    QCOMPARE(account(again, 0), QStringLiteral("7 - Продукты"));
    QCOMPARE(account(again, 5), QStringLiteral("9 - Наличные"));
    // The new rules leave the seeded ones working, so the second coffee still goes to 8.
    QCOMPARE(account(again, 2), QStringLiteral("8 - Кафе"));
    QVERIFY(dialogs.unexpected().isEmpty());
}

SALDIRO_TEST_MAIN(ImportRulesTest)
#include "tst_import_rules.moc"
