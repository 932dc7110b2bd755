// Deleting single operations and clearing the database from the service window.

#include "ServiceFixture.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "data/LoginPassword.h"
#include "data/Values.h"

using namespace saldiro;
using saldiro::testing::ServiceFixture;

namespace {

// Drives the service window as a user would and checks deleting single operations and clearing the
// books. A test seeds tables through a ServiceFixture, opens the window, lists the operations of
// one date, queues the dialog answers and clicks a button. The answers are queued before the
// click, because the dialogs have already run when the click returns. The checks then compare the
// recorded dialogs, the tables, the two balances (the overall remainder in Tech and the purse's
// own in Purse) and the refilled combo boxes. Both seeding helpers date their rows with this one
// day, so a test must list the same day to see them.
const QDate kDay(2006, 3, 10);

// Writes the Bank row alone and leaves the remainder in Tech as it is. A test that checks the
// remainder sets it separately and counts from that figure: 500 seeded with a deposit of 100 is
// still 500 until the deletion makes it 400.
void addBank(ServiceFixture& f, qint64 number, double amount, const QString& comment = {})
{
    f.data.exec("INSERT INTO Bank (F0, F1, F2, F3) VALUES (?, ?, ?, ?)", {number, kDay, amount, comment});
}

// Like addBank, this charges nothing: neither the remainder nor the purse's balance drops by the
// amount. F2 is fixed at 1 for every expense, while F6 ties the row to the purse that gets the
// money back on deletion.
void addExpense(ServiceFixture& f, qint64 number, double amount, qint64 purse, const QString& name = {})
{
    f.data.exec("INSERT INTO Bills (F0, F1, F2, F3, F4, F6) VALUES (?, ?, 1, ?, ?, ?)",
                {number, kDay, amount, name, purse});
}

void choose(ServiceFixture& f, const QDate& date)
{
    f.type("T12", date.toString(QStringLiteral("dd.MM.yyyy")));
    // The first letter of this name is the Cyrillic С, unlike the Latin one in C14 and C15, so a
    // retyped name would look the same and not match.
    f.click("С12");
}

}  // namespace

// Each test builds its own ServiceFixture and seeds it before opening the window, so none relies
// on another's rows or dialogs. Qt Test pairs a slot with its _data twin by name and runs it once
// for each row; renaming one of a pair means renaming the other.
class ServiceDeletionTest : public QObject {
    Q_OBJECT
private slots:
    void listsTheOperationsOfTheDateNewestFirst();
    void dateWithoutOperationsOrInvalid();

    void deletingABankOperation_data();
    void deletingABankOperation();
    void deletingAnExpense_data();
    void deletingAnExpense();
    void answeringNoChangesNothing_data();
    void answeringNoChangesNothing();
    void staleNumberChangesNothing_data();
    void staleNumberChangesNothing();
    void numbersTravelAsCodes();

    void clearingButtonIsArmedByTheCheckBox();
    void clearingEmptiesTheBooksOnly_data();
    void clearingEmptiesTheBooksOnly();
    void failedClearingChangesNothing();
};

void ServiceDeletionTest::listsTheOperationsOfTheDateNewestFirst()
{
    ServiceFixture f;
    // Added in neither rising nor falling order, so the expected 15, 12, 7 can't come from the
    // order of insertion. Descending text order would put 7 first, so the numbers must be compared
    // as numbers.
    for (qint64 number : {7, 15, 12})
        addBank(f, number, 1.0);
    // An operation of the next day, which has to stay out of the list; without it the test would
    // also pass with no filter by date.
    f.data.exec("INSERT INTO Bank (F0, F1, F2) VALUES (20, '2006-03-11', 1)");
    addExpense(f, 3, 5.0, 1);
    f.open();
    QCOMPARE(f.combo("Combo1")->count(), 0);  // empty until "Выбрать"
    choose(f, kDay);
    QCOMPARE(ServiceFixture::items(f.combo("Combo1")), (QStringList{"15", "12", "7"}));
    QCOMPARE(ServiceFixture::items(f.combo("Combo2")), QStringList{"3"});
    // Nothing is preselected, so a deletion needs a deliberate choice of a number first.
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);
    QCOMPARE(f.combo("Combo2")->currentIndex(), -1);
    QVERIFY(f.dialogs.shown().isEmpty());
}

void ServiceDeletionTest::dateWithoutOperationsOrInvalid()
{
    ServiceFixture f;
    addBank(f, 1, 1.0);
    f.open();
    choose(f, kDay);
    // Neither the day nor the month exists. The list filled for the earlier date must survive the
    // error, which is why a valid date is chosen first.
    f.type("T12", QStringLiteral("32.13.2006"));
    f.click("С12");
    QCOMPARE(f.dialogs.texts(), QStringList{"Необходимо задать правильную дату операции!"});
    QCOMPARE(f.combo("Combo1")->count(), 1);  // the lists are not touched
    // A valid date with no operations is no error: it empties both lists without a dialog.
    choose(f, QDate(2006, 3, 1));
    QCOMPARE(f.combo("Combo1")->count(), 0);
    QCOMPARE(f.combo("Combo2")->count(), 0);
    // With nothing selected each button ends in an error instead of a question, so no answer is
    // queued. Skipping the first text, the bad date's message, must leave exactly these two, which
    // also shows that the empty date raised none.
    f.click("C14");
    f.click("C15");
    QCOMPARE(f.dialogs.texts().mid(1), (QStringList{"Необходимо выбрать номер операции для удаления!",
                                                    "Необходимо выбрать номер операции для удаления!"}));
    QCOMPARE(f.dialogs.shown().back().title, QStringLiteral("Ошибка"));
}

// Deleting takes the signed amount out of the remainder: 500 - 100 = 400 for a deposit, 500 -
// (-30) = 530 for a withdrawal. A NULL remainder counts as 0, so 12.5 leaves -12.5. The question
// shows amounts with a decimal comma and no trailing zeros.
void ServiceDeletionTest::deletingABankOperation_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QVariant>("remainder");
    QTest::addColumn<double>("expected");
    QTest::addColumn<QString>("amountText");
    QTest::newRow("deposit of 100 from 500") << 100.0 << QVariant(500.0) << 400.0 << "100";
    QTest::newRow("withdrawal -30 from 500") << -30.0 << QVariant(500.0) << 530.0 << "-30";
    QTest::newRow("empty remainder") << 12.5 << QVariant() << -12.5 << "12,5";
}

void ServiceDeletionTest::deletingABankOperation()
{
    QFETCH(double, amount);
    QFETCH(QVariant, remainder);
    QFETCH(double, expected);
    QFETCH(QString, amountText);
    ServiceFixture f;
    // Bound as a QVariant because the invalid one of the third row is stored as NULL, which a
    // plain double could not express.
    f.data.exec("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {remainder});
    addBank(f, 4, amount, QStringLiteral("Зарплата"));
    // A second operation on the same day shows that only the chosen number goes and that the list
    // is refilled with what is left.
    addBank(f, 5, 1.0);
    f.open();
    choose(f, kDay);
    f.choose("Combo1", "4");
    f.dialogs.answerQuestion(true);
    f.click("C14");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("ВНИМАНИЕ!!!"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Вы действительно хотите удалить операцию по Банку?\r\n\r\n"
                                                       "ОПЕРАЦИЯ N 4, НА СУММУ: ")
                                            + amountText + QStringLiteral("\r\nНАИМЕНОВАНИЕ: Зарплата"));
    QCOMPARE(f.lastText(), QStringLiteral("Операция N 4 удалена!"));
    QCOMPARE(f.data.remainder(), expected);
    QCOMPARE(f.data.count("Bank"), 1);
    QCOMPARE(ServiceFixture::items(f.combo("Combo1")), QStringList{"5"});
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);
}

// Deleting an expense returns its amount to two places: the remainder (1000 + 250.5 = 1250.5) and
// the purse it was paid from (100 + 250.5 = 350.5). QCOMPARE allows doubles a small relative
// error, so 0.1 + 0.2 need not equal 0.3 to the last bit.
void ServiceDeletionTest::deletingAnExpense_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("remainder");
    QTest::addColumn<bool>("balanceRow");
    QTest::addColumn<double>("expectedRemainder");
    QTest::addColumn<double>("expectedBalance");
    QTest::newRow("250,50 from a purse of 100") << 250.5 << 1000.0 << true << 1250.5 << 350.5;
    QTest::newRow("remainder 0.1 + 0.2") << 0.2 << 0.1 << true << 0.3 << 100.2;
    // The remainder still grows, 5 + 10 = 15, but no balance row is made for the purse. The
    // expected balance of 0 is merely what a query that finds no row converts to.
    QTest::newRow("purse without a balance row") << 10.0 << 5.0 << false << 15.0 << 0.0;
}

void ServiceDeletionTest::deletingAnExpense()
{
    QFETCH(double, amount);
    QFETCH(double, remainder);
    QFETCH(bool, balanceRow);
    QFETCH(double, expectedRemainder);
    QFETCH(double, expectedBalance);
    ServiceFixture f;
    f.data.setRemainder(remainder);
    f.data.addPurse(2, QStringLiteral("Карман"), balanceRow ? std::optional<double>(100.0) : std::nullopt);
    // A bystander: its 70 must stay, so the refund has to go to the expense's own purse and no
    // other.
    f.data.addPurse(3, QStringLiteral("Сейф"), 70.0);
    addExpense(f, 9, amount, 2, QStringLiteral("Хлеб"));
    f.open();
    choose(f, kDay);
    f.choose("Combo2", "9");
    f.dialogs.answerQuestion(true);
    f.click("C15");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Вы действительно хотите удалить операцию по Счету?\r\n\r\n"
                                                       "ОПЕРАЦИЯ N 9, НА СУММУ: ")
                                            + data::numberText(amount) + QStringLiteral("\r\nНАИМЕНОВАНИЕ: Хлеб"));
    QCOMPARE(f.lastText(), QStringLiteral("Операция N 9 удалена!"));
    QCOMPARE(f.data.remainder(), expectedRemainder);
    QCOMPARE(f.data.count("Bills"), 0);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Purse WHERE F0 = 2").toDouble(), expectedBalance);
    // Purse 3 always has a row, purse 2 only if the data row says so; a count of 2 in the last
    // case would mean that the deletion had created one.
    QCOMPARE(f.data.count("Purse"), balanceRow ? 2 : 1);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Purse WHERE F0 = 3").toDouble(), 70.0);
    QCOMPARE(f.combo("Combo2")->count(), 0);
}

// The action is the name of the button to press, and the test also branches on it: VC3 sits in the
// operations window and B2 asks for a password before its question.
void ServiceDeletionTest::answeringNoChangesNothing_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("defaultNo");  // Enter answers No where the answer Yes destroys
    QTest::newRow("deleting a bank operation") << "C14" << true;
    QTest::newRow("deleting an expense") << "C15" << true;
    QTest::newRow("clearing the database") << "C16" << true;
    QTest::newRow("restoring") << "C2" << true;
    QTest::newRow("removing the password") << "B2" << true;
    QTest::newRow("deleting a purse") << "VC3" << true;
    QTest::newRow("a backup keeps Yes") << "C1" << false;
    QTest::newRow("moving expenses keeps Yes") << "C3" << false;
}

// One seeding serves all eight actions. Whatever any of them needs is selected up front, so the
// click gets as far as its question and the No is what stops it.
void ServiceDeletionTest::answeringNoChangesNothing()
{
    QFETCH(QString, action);
    QFETCH(bool, defaultNo);
    ServiceFixture f;
    f.data.setRemainder(500);
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addAccount(2, QStringLiteral("Кино"));
    f.data.addPurse(1, QStringLiteral("Наличные"), 50);
    addBank(f, 1, 100.0);
    addExpense(f, 1, 10.0, 1);
    f.open();
    choose(f, kDay);
    f.choose("Combo1", "1");
    f.choose("Combo2", "1");
    f.choose("Combo1B", "1");
    f.choose("Combo1C", "2");
    // C16 stays disabled until this box is checked, and a click on a disabled button would open no
    // question.
    f.find<QCheckBox>("Check1")->setChecked(true);
    // The purse is deleted from the operations window, which has a Combo1 of its own, so the
    // selection made above in the service window doesn't count here.
    if (action == u"VC3") {
        testing::chooseIn(f.operations.get(), "Combo1", QStringLiteral("1"));
        testing::clickIn(f.operations.get(), "VC1");
    }
    // Taken after the window is open and all choices are made, so that only what the action itself
    // writes can show up. Comparing the whole file is stricter than comparing tables: after a No
    // nothing at all may be written.
    const QByteArray before = f.data.fileBytes();
    if (action == u"B2")
        f.dialogs.cancelPrompt();  // an empty password asks about removing the old one
    f.dialogs.answerQuestion(false);
    if (action == u"VC3")
        testing::clickIn(f.operations.get(), "VC3");
    else
        f.click(action.toUtf8().constData());
    QVERIFY(f.clean());
    // The question must be the last dialog, as nothing may follow a No. Its index is not fixed,
    // since removing the password shows a prompt before it.
    const ui::RecordedDialog& question = f.dialogs.shown().back();
    QCOMPARE(question.kind, ui::DialogKind::Question);
    QCOMPARE(question.defaultButton, defaultNo ? ui::DialogButton::No : ui::DialogButton::Yes);
    QCOMPARE(f.data.fileBytes(), before);
}

void ServiceDeletionTest::staleNumberChangesNothing_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("bank") << "Combo1" << "C14" << "Операции по Банку N 1 больше нет в базе данных! Ничего не удалено.";
    QTest::newRow("expense") << "Combo2" << "C15" << "Операции по Счетам N 1 больше нет в базе данных! Ничего не удалено.";
}

// The window still lists operation 1 after its row is gone from the table. The deletion has to
// notice this and must not return money for it: the remainder of 500 and the purse's 100 stay,
// which the comparison of the file's bytes covers.
void ServiceDeletionTest::staleNumberChangesNothing()
{
    QFETCH(QString, list);
    QFETCH(QString, button);
    QFETCH(QString, message);
    ServiceFixture f;
    f.data.setRemainder(500);
    f.data.addPurse(1, QStringLiteral("Карман"), 100.0);
    addBank(f, 1, 100.0);
    addExpense(f, 1, 50.0, 1);
    f.open();
    choose(f, kDay);
    // The operations vanish behind the window's back, as a clearing does.
    f.data.exec("DELETE FROM Bank");
    f.data.exec("DELETE FROM Bills");
    // The entry can still be chosen because the list was filled before the rows were deleted and
    // has not been read again.
    f.choose(list.toUtf8().constData(), "1");
    const QByteArray before = f.data.fileBytes();
    f.click(button.toUtf8().constData());
    QVERIFY(f.clean());
    // A single dialog means that the missing row is found before the question is asked, so no
    // answer is queued.
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.data.fileBytes(), before);
    QCOMPARE(f.combo(list.toUtf8().constData())->count(), 0);  // refilled from the file
}

// The button follows the box both ways: checking enables it, unchecking disables it, checking
// again enables it. The click while it is disabled must open no dialog, and the account seeded at
// the start must outlive all the toggling.
void ServiceDeletionTest::clearingButtonIsArmedByTheCheckBox()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.open();
    QCheckBox* check = f.find<QCheckBox>("Check1");
    QVERIFY(!check->isChecked());
    QVERIFY(!f.button("C16")->isEnabled());
    QVERIFY(f.button("C16")->text().isEmpty());
    f.click("C16");
    QVERIFY(f.dialogs.shown().isEmpty());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(f.button("C16")->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!f.button("C16")->isEnabled());
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(f.button("C16")->isEnabled());
    QCOMPARE(f.data.count("Bills_Dict"), 1);
}

void ServiceDeletionTest::clearingEmptiesTheBooksOnly_data()
{
    QTest::addColumn<bool>("filled");
    QTest::newRow("books with operations") << true;
    QTest::newRow("already empty") << false;
}

// Clearing empties the five tables of the books, sets the remainder to 0 and the backup date to
// NULL. The login password, the currency rates and the twelve rows of Mon stay. Books that are
// already empty go through the same question and the same final message.
void ServiceDeletionTest::clearingEmptiesTheBooksOnly()
{
    QFETCH(bool, filled);
    ServiceFixture f;
    // Kept in a variable for the comparison at the end, because a second call for the same
    // password gives a different text.
    const QString password = data::LoginPasswordStoredForm(QStringLiteral("пароль"));
    f.data.setLoginPassword(password);
    // Differs from the 30 a new fixture holds, so a clearing that put the rates back to their
    // starting values would be noticed.
    f.data.exec("UPDATE Cur SET F1 = 31.25 WHERE F0 = 2");
    if (filled) {
        f.data.setRemainder(900);
        f.data.addAccount(1, QStringLiteral("Еда"));
        f.data.addPurse(1, QStringLiteral("Карман"), 100.0);
        addBank(f, 1, 1000.0);
        addExpense(f, 1, 100.0, 1);
        f.data.exec("UPDATE Tech SET F3 = '2006-03-01' WHERE F0 = 'BACKUP'");
    }
    f.open();
    QTest::mouseClick(f.find<QCheckBox>("Check1"), Qt::LeftButton);
    f.dialogs.answerQuestion(true);
    f.click("C16");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("ВНИМАНИЕ!!!"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Вы действительно хотите ОЧИСТИТЬ базу данных?\r\n"
                                                       "ВНИМАНИЕ! Все введенные данные будут УДАЛЕНЫ!"));
    QCOMPARE(f.lastText(), QStringLiteral("База данных очищена"));
    for (const char* table : {"Bills", "Bills_Dict", "Bank", "Purse", "Purse_Dict"})
        QCOMPARE(f.data.count(table), 0);
    QCOMPARE(f.data.remainder(), 0.0);
    QVERIFY(f.data.scalar("SELECT F3 FROM Tech WHERE F0 = 'BACKUP'").isNull());
    QCOMPARE(f.data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'").toString(), password);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Cur WHERE F0 = 2").toDouble(), 31.25);
    QCOMPARE(f.data.count("Mon"), 12);
    // The box is not reset by a clearing, so the button stays armed and only the question guards a
    // second press.
    QVERIFY(f.find<QCheckBox>("Check1")->isChecked());
    QVERIFY(f.button("C16")->isEnabled());
    QCOMPARE(f.R2()->count(), 0);  // the operations window was refreshed
}

// A clearing is all or nothing. The failure comes after the deletions, so finding the rows still
// there shows that they were rolled back together with the failed update.
void ServiceDeletionTest::failedClearingChangesNothing()
{
    ServiceFixture f;
    f.data.setRemainder(900);
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addPurse(1, QStringLiteral("Карман"), 100.0);
    addExpense(f, 1, 100.0, 1);
    // The deletions pass, then the update of the remainder fails inside the engine.
    f.data.refuseChanges("Tech");
    f.open();
    QTest::mouseClick(f.find<QCheckBox>("Check1"), Qt::LeftButton);
    f.dialogs.answerQuestion(true);
    f.click("C16");
    // The question and the database error, with no message of success after them.
    QCOMPARE(f.dialogs.shown().size(), 2);
    QCOMPARE(f.dialogs.shown()[1].kind, ui::DialogKind::DatabaseError);
    QCOMPARE(f.data.count("Bills"), 1);
    QCOMPARE(f.data.count("Bills_Dict"), 1);
    QCOMPARE(f.data.count("Purse"), 1);
    QCOMPARE(f.data.remainder(), 900.0);
}

void ServiceDeletionTest::numbersTravelAsCodes()
{
    ServiceFixture f;
    addBank(f, 4, 100.0, QStringLiteral("Зарплата"));
    addBank(f, 5, 1.0);
    addExpense(f, 9, 2.0, 1);
    f.data.addPurse(1, QStringLiteral("Наличные"), 10);
    f.open();
    choose(f, kDay);
    // Each number is its entry's data; with texts that are no number, the entry still names it.
    const auto renumber = [&f](const char* name) {
        QComboBox* list = f.combo(name);
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->itemData(i).toString(), list->itemText(i));
            list->setItemText(i, QStringLiteral("N ") + list->itemText(i));
        }
    };
    renumber("Combo1");
    f.choose("Combo1", "N 4");
    f.dialogs.answerQuestion(true);
    f.click("C14");
    // Done right before its use and after the bank deletion, so a refill of this list in between
    // could not bring the plain texts back.
    renumber("Combo2");
    f.choose("Combo2", "N 9");
    f.dialogs.answerQuestion(true);
    f.click("C15");
    QVERIFY(f.clean());
    // Compares the remaining number and not just the count, so deleting 5 in place of 4 would
    // fail.
    QCOMPARE(f.data.rows("SELECT F0 FROM Bank"), (QList<QVariantList>{{qint64(5)}}));
    QCOMPARE(f.data.count("Bills"), 0);
}

SALDIRO_TEST_MAIN(ServiceDeletionTest)

#include "tst_service_deletion.moc"
