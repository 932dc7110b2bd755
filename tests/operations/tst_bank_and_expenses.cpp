// Bank operations and expense entry, clicked through the operations window.

#include "OperationsFixture.h"

#include "support/TestMain.h"

#include "data/Values.h"

#include <QRadioButton>

using namespace saldiro;
using saldiro::testing::OperationsFixture;

// Each test puts rows into a fresh data file, opens the window, which reads them at that moment,
// and then types and clicks by control name. The outcome is checked in three places: the stored
// tables, the dialogs that were shown, and the fields after the window has refreshed. Failures are
// set up before the window opens, so they strike in the middle of the click under test.
class BankAndExpensesTest : public QObject {
    Q_OBJECT
private slots:
    void bankOperation_data();
    void bankOperation();
    void failedBankStatementStoresNothingAndConfirmsNothing();
    void roadOfOneExpense();
    void expenseRefusedInput_data();
    void expenseRefusedInput();
    void expenseAmountIsRoundedEverywhere_data();
    void expenseAmountIsRoundedEverywhere();
    void failedExpenseStatementLeavesNoHalfDoneExpense();
    void expenseTakesTheCodesOfTheChosenEntries();
};

// Each row starts from a remainder of 500 and one purse of 100. The expected remainder is 500 plus
// the signed amount stored, or 500 unchanged when the input is refused.
void BankAndExpensesTest::bankOperation_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("deposit");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("prompt");        // 0: not asked, 1: answered with `comment`, 2: cancelled
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QVariantList>("row");  // the Bank row (F1, F2, F3); empty: none
    QTest::addColumn<double>("remainder");
    QTest::addColumn<QString>("message");

    const QString march = QStringLiteral("15.03.2006");
    // 500 + 250,50 gives 750,50. The message repeats the amount as typed, with its comma and its
    // last zero, not the stored number.
    QTest::newRow("deposit with a comment")
        << QStringLiteral("250,50") << true << march << 1 << QStringLiteral("Зарплата")
        << QVariantList{"2006-03-15", 250.5, "Зарплата"} << 750.5 << QStringLiteral("Сумма в размере 250,50 добавлена");
    // A withdrawal is stored with a minus sign, so 500 becomes 400. The date is typed without
    // leading zeros and still has to be stored as 2006-02-01.
    QTest::newRow("withdrawal in another month")
        << QStringLiteral("100") << false << QStringLiteral("1.2.2006") << 1 << QStringLiteral("Ремонт")
        << QVariantList{"2006-02-01", -100.0, "Ремонт"} << 400.0 << QStringLiteral("Сумма в размере 100 снята");
    // Cancelling the prompt does not cancel the operation: the 10 is stored and only the comment
    // stays empty.
    QTest::newRow("cancelled prompt gives an empty comment")
        << QStringLiteral("10") << true << march << 2 << QString() << QVariantList{"2006-03-15", 10.0, ""} << 510.0
        << QStringLiteral("Сумма в размере 10 добавлена");
    // The typed sign is kept, so a deposit of -50 lowers the remainder from 500 to 450.
    QTest::newRow("negative deposit")
        << QStringLiteral("-50") << true << march << 1 << QString() << QVariantList{"2006-03-15", -50.0, ""} << 450.0
        << QStringLiteral("Сумма в размере -50 добавлена");
    // The sign is applied before the rounding: -0,125 rounded upward is -0,12, not -0,13, and 500
    // - 0,12 leaves 499,88. A double holds 0,125 exactly, so this really is a half cent.
    QTest::newRow("withdrawal of a half cent rounds upward")
        << QStringLiteral("0,125") << false << march << 1 << QString() << QVariantList{"2006-03-15", -0.12, ""}
        << 499.88 << QStringLiteral("Сумма в размере 0,125 снята");
    // A bad amount or date is refused before the comment is asked for, hence prompt 0 in this row
    // and the next.
    QTest::newRow("amount is not a number")
        << QStringLiteral("abc") << true << march << 0 << QString() << QVariantList{} << 500.0
        << QStringLiteral("Необходимо вводить число!");
    QTest::newRow("date is not a date")
        << QStringLiteral("12") << true << QStringLiteral("32.13.2006") << 0 << QString() << QVariantList{} << 500.0
        << QStringLiteral("Необходимо задать правильную дату операции!");
}

void BankAndExpensesTest::bankOperation()
{
    QFETCH(QString, amount);
    QFETCH(bool, deposit);
    QFETCH(QString, date);
    QFETCH(int, prompt);
    QFETCH(QString, comment);
    QFETCH(QVariantList, row);
    QFETCH(double, remainder);
    QFETCH(QString, message);

    OperationsFixture f;
    f.data.setRemainder(500);
    f.data.addPurse(1, QStringLiteral("Наличные"), 100);
    f.open();
    f.loadPurse(QStringLiteral("1 - "));
    // The prompt opens while Command1 is being clicked, so its answer has to be queued beforehand.
    // With prompt 0 nothing is queued, and a prompt would count as unexpected.
    if (prompt == 1)
        f.dialogs.answerPrompt(comment);
    else if (prompt == 2)
        f.dialogs.cancelPrompt();
    f.type("T9", amount);
    f.type("T12", date);
    // A deposit is what the window starts with, so only a withdrawal needs a click.
    if (!deposit)
        f.click("O2");
    f.click("Command1");

    const auto rows = f.data.rows("SELECT F1, F2, F3 FROM Bank");
    if (row.isEmpty()) {
        QVERIFY(rows.isEmpty());
    } else {
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0][0].toString(), row[0].toString());
        QCOMPARE(rows[0][1].toDouble(), row[1].toDouble());
        // A null comment would also read as an empty text in the comparison below, so it has to be
        // ruled out separately.
        QVERIFY(!rows[0][2].isNull());
        QCOMPARE(rows[0][2].toString(), row[2].toString());
    }
    QCOMPARE(f.data.remainder(), remainder);
    QStringList texts = f.dialogs.texts();
    if (prompt != 0) {
        QCOMPARE(f.dialogs.shown().first().kind, ui::DialogKind::Prompt);
        QCOMPARE(f.dialogs.shown().first().title, QStringLiteral("Комментарий"));
        // Taking the prompt's text off the list leaves the final message alone in it, so the
        // comparison below also proves that no other box appeared.
        QCOMPARE(texts.takeFirst(), QStringLiteral("Введите комментарий для суммы ") + amount);
        QCOMPARE(f.dialogs.shown().first().maxLength, 255);  // as long as a comment may be
    }
    QCOMPARE(texts, QStringList{message});
    QCOMPARE(f.dialogs.shown().last().title, row.isEmpty() ? QStringLiteral("Ошибка") : QStringLiteral("Информация"));
    QVERIFY(f.dialogs.unexpected().isEmpty());
    // An answer still waiting would mean that the prompt was never shown.
    QCOMPARE(f.dialogs.pendingAnswers(), 0);

    // Every path refreshes: T9 empty, the purse no longer loaded, figures as stored.
    QVERIFY(f.text("T9").isEmpty());
    QVERIFY(f.combo("Combo1")->isEnabled());
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);
    QVERIFY(f.text("T1").isEmpty());
    // The purse holds 100 throughout, so T11 must be the remainder less 100: 650,5 after the first
    // row, 400 after refused input.
    QCOMPARE(f.text("T11"), data::numberText(remainder - 100));
    // Today is 15.03.2006 in the fixture. An operation dated in March must show up in S1, one from
    // another month in S3, and the other field stays at 0; the February withdrawal therefore gives
    // -100 in S3.
    const bool thisMonth = !row.isEmpty() && row[0].toString().startsWith(u"2006-03");
    QCOMPARE(f.text("S1"), thisMonth ? data::numberText(row[1].toDouble()) : QStringLiteral("0"));
    QCOMPARE(f.text("S3"), !row.isEmpty() && !thisMonth ? data::numberText(row[1].toDouble()) : QStringLiteral("0"));
}

void BankAndExpensesTest::failedBankStatementStoresNothingAndConfirmsNothing()
{
    OperationsFixture f;
    f.data.setRemainder(500);
    f.failUpdates("Tech");  // the insert succeeds, the remainder's update fails
    f.open();
    f.dialogs.answerPrompt(QStringLiteral("Зарплата"));
    f.type("T9", QStringLiteral("250"));
    f.click("Command1");
    // The insert had already succeeded when the update failed, so an empty table shows that both
    // belong to one transaction and were taken back together.
    QCOMPARE(f.data.count("Bank"), 0);
    QCOMPARE(f.data.remainder(), 500.0);
    QCOMPARE(f.dialogs.shown().size(), 2);  // the prompt and the engine's box, no success
    QCOMPARE(f.dialogs.shown()[1].kind, ui::DialogKind::DatabaseError);
    // The amount is emptied after a failure too, unlike a failed expense, which keeps what was
    // typed.
    QVERIFY(f.text("T9").isEmpty());
    QCOMPARE(f.text("S1"), QStringLiteral("0"));
    QCOMPARE(f.text("T11"), QStringLiteral("500"));
}

// Follows one successful expense from the purse list to the tables and back to the fields, then
// enters a second one without choosing anything again.
void BankAndExpensesTest::roadOfOneExpense()
{
    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.open();
    QCOMPARE(f.text("T10"), QStringLiteral("300"));
    // The remainder covers bank and purses together: 1000 less the 300 in the purse leaves 700.
    QCOMPARE(f.text("T11"), QStringLiteral("700"));

    f.loadPurse(QStringLiteral("1 - "));
    QCOMPARE(f.text("T1"), QStringLiteral("Наличные"));
    QCOMPARE(f.text("T4"), QStringLiteral("300"));
    // The list is locked while a purse is loaded, so the chosen purse cannot change under an edit.
    QVERIFY(!f.combo("Combo1")->isEnabled());
    f.choose("R2", QStringLiteral("2 - "));
    f.type("R1", QStringLiteral("99,99"));
    f.type("R3", QStringLiteral("Хлеб"));
    f.click("B3");

    const auto bills = f.data.rows("SELECT F1, F2, F3, F4, F5, F6 FROM Bills");
    QCOMPARE(bills.size(), 1);
    // The row has account 2 and purse 1 as codes. The field R4 was left alone, and that gives an
    // empty text in F5.
    QCOMPARE(bills[0], (QVariantList{"2006-03-15", 2, 99.99, "Хлеб", "", 1}));
    // One expense lowers two stored figures by the same 99,99: the remainder from 1000 to 900,01
    // and the purse from 300 to 200,01.
    QCOMPARE(f.data.remainder(), 900.01);
    QCOMPARE(f.purseBalance(1), 200.01);
    // The purse's new balance takes the place of the old one; a second row for the same purse must
    // not appear.
    QCOMPARE(f.data.count("Purse"), 1);
    QCOMPARE(f.text("T4"), QStringLiteral("200,01"));
    QCOMPARE(f.text("T10"), QStringLiteral("200,01"));
    // Paying from a purse does not touch the bank's share: 900,01 - 200,01 is still 700.
    QCOMPARE(f.text("T11"), QStringLiteral("700"));
    QCOMPARE(f.text("S2"), QStringLiteral("99,99"));
    QCOMPARE(f.dialogs.texts(), QStringList{"Расход на сумму - 99,99\r\nЗа - Хлеб\r\nУспешно добавлен!"});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Информация"));
    // Ready for the next expense of the same account and purse.
    for (const char* name : {"R1", "R3", "R4"})
        QVERIFY2(f.text(name).isEmpty(), name);
    QCOMPARE(f.combo("R2")->currentText(), QStringLiteral("2 - Продукты"));
    QCOMPARE(f.combo("Combo1")->currentText(), QStringLiteral("1 - Наличные"));
    QVERIFY(!f.combo("Combo1")->isEnabled());
    QCOMPARE(f.text("T1"), QStringLiteral("Наличные"));

    // The account and the purse are still chosen, so an amount is enough. It must be taken from
    // the new balance, 200,01 - 0,01 = 200; starting from the 300 first loaded would give 299,99.
    f.type("R1", QStringLiteral("0,01"));
    f.click("B3");
    QCOMPARE(f.purseBalance(1), 200.0);
    QCOMPARE(f.data.remainder(), 900.0);
    QCOMPARE(f.data.count("Bills"), 2);
}

// Each row breaks one condition and names the one message expected for it. A missing loaded purse,
// a missing account and a bad amount share a message; the remaining cases have their own.
void BankAndExpensesTest::expenseRefusedInput_data()
{
    QTest::addColumn<int>("load");         // 0: no purse chosen, 1: chosen only, 2: chosen and loaded
    QTest::addColumn<QString>("name");     // typed into T1 after loading (or instead of it)
    QTest::addColumn<bool>("account");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("date");
    QTest::addColumn<qint64>("purse");     // the purse to load: 1 with a balance row, 2 without
    QTest::addColumn<QString>("message");

    const QString fields = QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!");
    const QString march = QStringLiteral("15.03.2006");
    QTest::newRow("no purse loaded") << 0 << QString() << true << QStringLiteral("5") << march << qint64(1) << fields;
    QTest::newRow("no account") << 2 << QString() << false << QStringLiteral("5") << march << qint64(1) << fields;
    QTest::newRow("amount not a number")
        << 2 << QString() << true << QStringLiteral("abc") << march << qint64(1) << fields;
    QTest::newRow("bad date")
        << 2 << QString() << true << QStringLiteral("5") << QStringLiteral("32.13.2006") << qint64(1)
        << QStringLiteral("Необходимо задать правильную дату операции!");
    // With a name in T1 the general message no longer applies, so the check for a chosen purse is
    // the one that answers.
    QTest::newRow("name typed by hand, no purse chosen")
        << 0 << QStringLiteral("Наличные") << true << QStringLiteral("5") << march << qint64(1)
        << QStringLiteral("Кошелек не выбран! Выберите кошелек в списке «Выбор кошелька» и нажмите «На редакцию».");
    // Here the list has a choice but the purse was not loaded, which must be told apart from no
    // choice at all because the user's next step is different.
    QTest::newRow("purse chosen, not loaded")
        << 1 << QStringLiteral("Наличные") << true << QStringLiteral("5") << march << qint64(1)
        << QStringLiteral("Кошелек не вызван на редакцию! Выберите кошелек в списке «Выбор кошелька», нажмите "
                          "«На редакцию» и повторите ввод расхода.");
    // Purse 2 is loaded properly but has no stored balance to take the amount from. The message
    // asks the user to put in a sum first, and 0 will do.
    QTest::newRow("purse without a balance row")
        << 2 << QString() << true << QStringLiteral("5") << march << qint64(2)
        << QStringLiteral("У кошелька нет записи об остатке! Положите в него сумму (можно 0) кнопкой «Операция» "
                          "в рамке «Кошельки», снова вызовите его на редакцию и повторите ввод расхода.");
}

void BankAndExpensesTest::expenseRefusedInput()
{
    QFETCH(int, load);
    QFETCH(QString, name);
    QFETCH(bool, account);
    QFETCH(QString, amount);
    QFETCH(QString, date);
    QFETCH(qint64, purse);
    QFETCH(QString, message);

    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    // nullopt adds the purse's name without a balance row, so the Purse table holds only the row
    // of purse 1.
    f.data.addPurse(2, QStringLiteral("Копилка"), std::nullopt);
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.open();
    if (load == 2)
        f.loadPurse(QString::number(purse) + QStringLiteral(" - "));
    else if (load == 1)
        f.choose("Combo1", QString::number(purse) + QStringLiteral(" - "));
    // Typed after the choice in the list, because loading a purse fills T1 itself.
    if (!name.isEmpty())
        f.type("T1", name);
    if (account)
        f.choose("R2", QStringLiteral("2 - "));
    f.type("R1", amount);
    f.type("R3", QStringLiteral("Хлеб"));
    f.type("T12", date);
    f.click("B3");

    // Comparing the whole list shows that the first failed condition ends the attempt: one
    // message, and no success box after it.
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.data.count("Bills"), 0);
    QCOMPARE(f.data.remainder(), 1000.0);
    // Still one row: a refused expense must not create the missing balance for purse 2.
    QCOMPARE(f.data.count("Purse"), 1);
    QCOMPARE(f.purseBalance(1), 300.0);
    // Nothing emptied: the user corrects and presses again.
    QCOMPARE(f.text("R1"), amount);
    QCOMPARE(f.text("R3"), QStringLiteral("Хлеб"));
}

void BankAndExpensesTest::expenseAmountIsRoundedEverywhere_data()
{
    QTest::addColumn<double>("balance");  // of the purse before
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");   // the expense row's amount
    QTest::addColumn<double>("after");    // the purse balance and "В кошельках" after
    QTest::addColumn<QString>("shown");   // "Состояние" and "В кошельках" after
    // 10,005 is stored as 10,01, and the purse is reduced by that rounded amount: 300 - 10,01 =
    // 289,99. Subtracting the typed amount would give 289,995 and let the purse and the expense
    // drift apart.
    QTest::newRow("a half cent rounds upward") << 300.0 << QStringLiteral("10,005") << 10.01 << 289.99
                                               << QStringLiteral("289,99");
    // 100 − 99,99 is 0,0100000000000051 in doubles.
    QTest::newRow("a cent left of 100") << 100.0 << QStringLiteral("99,99") << 99.99 << 0.01 << QStringLiteral("0,01");
}

// The same rounded amount must reach the expense row, the remainder, the purse and the fields. A
// figure rounded differently in one place would fail one of the comparisons.
void BankAndExpensesTest::expenseAmountIsRoundedEverywhere()
{
    QFETCH(double, balance);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    QFETCH(double, after);
    QFETCH(QString, shown);
    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), balance);
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.open();
    f.loadPurse(QStringLiteral("1 - "));
    f.choose("R2", QStringLiteral("2 - "));
    f.type("R1", typed);
    f.type("R4", QStringLiteral("к празднику"));
    f.click("B3");
    QCOMPARE(f.data.scalar("SELECT F3 FROM Bills").toDouble(), stored);
    QCOMPARE(f.data.scalar("SELECT F5 FROM Bills").toString(), QStringLiteral("к празднику"));
    // Rounded again after the subtraction, since a difference of two amounts in whole cents need
    // not be one in doubles.
    QCOMPARE(f.data.remainder(), data::roundAmount(1000 - stored));
    QCOMPARE(f.purseBalance(1), after);
    QCOMPARE(f.text("T4"), shown);
    QCOMPARE(f.text("T10"), shown);
    QCOMPARE(f.text("S2"), data::numberText(stored));
    // The message repeats the amount as typed, 10,005 in the first row, though 10,01 is stored.
    // Its second line ends after the dash because R3 was left empty.
    QCOMPARE(f.dialogs.texts(), QStringList{QStringLiteral("Расход на сумму - ") + typed + QStringLiteral("\r\nЗа - \r\nУспешно добавлен!")});
    // After the next refresh "В банке" is the remainder less the purses, in cents.
    f.window->RefreshRegisters();
    // In the first row 1000 - 10,01 - 289,99 gives 700, in the second 1000 - 99,99 - 0,01 gives
    // 900.
    QCOMPARE(f.text("T11"), data::numberText(data::roundAmount(1000 - stored - after)));
}

// The failure is placed at the last of the three writes, so there is something to take back in
// both other tables.
void BankAndExpensesTest::failedExpenseStatementLeavesNoHalfDoneExpense()
{
    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.failInserts("Purse");  // the expense and the remainder are written, the new balance row fails
    f.open();
    f.loadPurse(QStringLiteral("1 - "));
    f.choose("R2", QStringLiteral("2 - "));
    f.type("R1", QStringLiteral("99,99"));
    f.type("R3", QStringLiteral("Хлеб"));
    f.click("B3");

    // No expense row and an untouched remainder show that the writes made before the failure were
    // rolled back with it.
    QCOMPARE(f.data.count("Bills"), 0);
    QCOMPARE(f.data.remainder(), 1000.0);
    QCOMPARE(f.purseBalance(1), 300.0);
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown()[0].kind, ui::DialogKind::DatabaseError);
    // The window shows what is stored; the expense can be entered again.
    QCOMPARE(f.text("T4"), QStringLiteral("300"));
    QCOMPARE(f.text("T10"), QStringLiteral("300"));
    QCOMPARE(f.text("S2"), QStringLiteral("0"));
    // The typed amount and the loaded purse stay, so once the cause is gone the user only has to
    // press the button again.
    QCOMPARE(f.text("R1"), QStringLiteral("99,99"));
    QVERIFY(!f.combo("Combo1")->isEnabled());
}

// Shows that the window takes codes from the entries' data and not from their texts. Codes 10 and
// 12 differ from the positions in the lists and have two digits, so using an index or only the
// first digit would give a wrong row.
void BankAndExpensesTest::expenseTakesTheCodesOfTheChosenEntries()
{
    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.addPurse(12, QStringLiteral("Карта"), 50);
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.data.addAccount(10, QStringLiteral("Связь"));
    f.open();
    // The lists show the code-name texts and keep each code as the entry's data.
    const auto entries = [&f](const char* name) {
        QStringList shown;
        for (int i = 0; i < f.combo(name)->count(); ++i)
            shown << f.combo(name)->itemText(i) + QStringLiteral("=") + f.combo(name)->itemData(i).toString();
        return shown;
    };
    // The order follows the codes as numbers: sorted as text, 10 would come before 2.
    QCOMPARE(entries("R2"), (QStringList{"2 - Продукты=2", "10 - Связь=10"}));
    QCOMPARE(entries("Combo1"), (QStringList{"1 - Наличные=1", "12 - Карта=12"}));

    // Only the data counts: with texts that name no code the expense still goes to account 10,
    // paid from purse 12.
    for (const char* name : {"R2", "Combo1"}) {
        QComboBox* list = f.combo(name);
        // Drops everything up to the first " - ", turning "10 - Связь" into "Связь". The entry's
        // data is not touched.
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, list->itemText(i).section(QStringLiteral(" - "), 1));
    }
    // The fixture finds entries by the start of their text, so after the renaming the bare name is
    // what it has to look for.
    f.loadPurse(QStringLiteral("Карта"));
    QCOMPARE(f.text("T4"), QStringLiteral("50"));
    f.choose("R2", QStringLiteral("Связь"));
    f.type("R1", QStringLiteral("5"));
    f.click("B3");
    QCOMPARE(f.dialogs.texts(), QStringList{"Расход на сумму - 5\r\nЗа - \r\nУспешно добавлен!"});
    const auto bills = f.data.rows("SELECT F2, F3, F6 FROM Bills");
    // Account 10 and purse 12 are stored although neither number is on the screen any more.
    QCOMPARE(bills, (QList<QVariantList>{{10, 5.0, 12}}));
    // 50 - 5 = 45 in the chosen purse. The other keeps its 300, so the expense was not charged to
    // the first entry of the list.
    QCOMPARE(f.purseBalance(12), 45.0);
    QCOMPARE(f.purseBalance(1), 300.0);
}

SALDIRO_TEST_MAIN(BankAndExpensesTest)
#include "tst_bank_and_expenses.moc"
