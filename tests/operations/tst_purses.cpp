// Purse operations and the purse register, clicked through the operations window.

#include "OperationsFixture.h"

#include "support/TestMain.h"

#include "data/Values.h"

using namespace saldiro;
using saldiro::testing::OperationsFixture;

namespace {

// Expected by both the save and the delete row in which a name was typed but no purse was picked
// from the list.
const QString kNoPurseChosen =
    QStringLiteral("Кошелек не выбран! Выберите кошелек в списке «Выбор кошелька» и нажмите «На редакцию».");

// The state the register returns to after every completed or refused change.
void verifyNothingLoaded(const OperationsFixture& f)
{
    // A failed check in here leaves only this helper. The test is marked as failed, but the
    // calling function carries on with its next line.
    QVERIFY(f.combo("Combo1")->isEnabled());
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);
    for (const char* name : {"T1", "T3", "T4", "T14"})
        QVERIFY2(f.text(name).isEmpty(), name);
}

}  // namespace

// A slot with a _data partner runs once for each row, and each run builds its own
// OperationsFixture, so no purse or queued answer carries over between rows.
class PursesTest : public QObject {
    Q_OBJECT
private slots:
    void purseOperation_data();
    void purseOperation();
    void failedPurseInsertKeepsTheOldBalance();
    void newPurseCode_data();
    void newPurseCode();
    void newPurseCancelledOrFailing();
    void loadForEditing();
    void saveChangesNameAndNoteOnly();
    void saveKeepsOrReplacesTheNote_data();
    void saveKeepsOrReplacesTheNote();
    void saveAndDeleteRefusals_data();
    void saveAndDeleteRefusals();
    void deleteKeepsExpensesAndMovesCashToTheBank();
};

void PursesTest::purseOperation_data()
{
    QTest::addColumn<QVariant>("balance");  // the stored balance; invalid: no balance row
    QTest::addColumn<bool>("load");
    QTest::addColumn<bool>("put");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QVariant>("stored");   // the balance afterwards; invalid: no row
    QTest::addColumn<QString>("message");

    // 100 + 25.5 = 125.5. The message repeats the amount with the comma the user typed.
    QTest::newRow("put 25,5 onto 100") << QVariant(100.0) << true << true << QStringLiteral("25,5")
                                       << QVariant(125.5) << QStringLiteral("Сумма в размере 25,5 добавлена в кошелек");
    // A purse may go below zero: 100 - 150 = -50 is stored and confirmed like any other change.
    QTest::newRow("take 150 off 100") << QVariant(100.0) << true << false << QStringLiteral("150") << QVariant(-50.0)
                                      << QStringLiteral("Сумма в размере 150 снята с кошелька");
    // 0 - 0.125 is stored in whole cents as -0.12, not -0.13, while the message still quotes the
    // 0,125 that was typed.
    QTest::newRow("take a half cent off an empty purse")
        << QVariant(0.0) << true << false << QStringLiteral("0,125") << QVariant(-0.12)
        << QStringLiteral("Сумма в размере 0,125 снята с кошелька");
    QTest::newRow("no balance row counts as 0") << QVariant() << true << true << QStringLiteral("10")
                                                << QVariant(10.0) << QStringLiteral("Сумма в размере 10 добавлена в кошелек");
    // Two things are wrong here, no purse is loaded and the amount is no number. Only the first is
    // reported.
    QTest::newRow("name check comes before the amount")
        << QVariant(100.0) << false << true << QStringLiteral("abc") << QVariant(100.0)
        << QStringLiteral("Необходимо вызвать Кошелек на редакцию!");
    QTest::newRow("amount not a number") << QVariant(100.0) << true << true << QStringLiteral("abc") << QVariant(100.0)
                                         << QStringLiteral("Необходимо вводить число!");
}

void PursesTest::purseOperation()
{
    QFETCH(QVariant, balance);
    QFETCH(bool, load);
    QFETCH(bool, put);
    QFETCH(QString, amount);
    QFETCH(QVariant, stored);
    QFETCH(QString, message);

    OperationsFixture f;
    f.data.setRemainder(1000);
    // An invalid balance becomes nullopt, which enters the purse in the register without a balance
    // row.
    f.data.addPurse(1, QStringLiteral("Наличные"),
                    balance.isValid() ? std::optional<double>(balance.toDouble()) : std::nullopt);
    f.open();
    // Kept from before the operation, so that a refusal can be shown to leave the bank figure
    // alone.
    const QString bankBefore = f.text("T11");
    if (load)
        f.loadPurse(QStringLiteral("1 - "));
    f.type("T14", amount);
    // Putting in is preset, so the direction is clicked only for taking out.
    if (!put)
        f.click("O4");
    f.click("Command2");

    QCOMPARE(f.dialogs.texts(), QStringList{message});
    // The texts tell the outcomes apart: confirmations begin with this word, refusals with
    // another. A new row has to keep to that, or the wrong half of the checks below is applied.
    const bool done = message.startsWith(u"Сумма");
    QCOMPARE(f.dialogs.shown()[0].title, done ? QStringLiteral("Информация") : QStringLiteral("Ошибка"));
    const auto rows = f.data.rows("SELECT F1 FROM Purse WHERE F0 = 1");
    // Exactly one balance row in every case: a change must not leave the old row beside the new
    // one, and a purse that had none gets one.
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toDouble(), stored.toDouble());
    // A transfer between bank and purse: the remainder and the operations stay as they were.
    QCOMPARE(f.data.remainder(), 1000.0);
    // A purse operation writes neither a bank operation nor an expense, so the month statistics
    // have nothing new to count.
    QCOMPARE(f.data.count("Bank") + f.data.count("Bills"), 0);
    if (done) {
        verifyNothingLoaded(f);
        QCOMPARE(f.text("T10"), data::numberText(stored.toDouble()));
        // The bank gives what the purse gets: with 125.5 in the purse it shows 1000 - 125.5 =
        // 874.5.
        QCOMPARE(f.text("T11"), data::numberText(1000 - stored.toDouble()));
    } else {
        // After a refusal the typed amount and the loaded purse stay, so the user can correct the
        // entry and press again. The list also stays locked if a purse was loaded.
        QCOMPARE(f.text("T14"), amount);
        QCOMPARE(f.text("T1"), load ? QStringLiteral("Наличные") : QString());
        QCOMPARE(f.combo("Combo1")->isEnabled(), !load);
        QCOMPARE(f.text("T11"), bankBefore);
    }
}

void PursesTest::failedPurseInsertKeepsTheOldBalance()
{
    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 100);
    // Set after the purse has been added, since the fixture's own balance row is an insert into
    // the same table.
    f.failInserts("Purse");
    f.open();
    f.loadPurse(QStringLiteral("1 - "));
    f.type("T14", QStringLiteral("25"));
    f.click("Command2");
    // Still 100 and still one row: if the old balance had been removed before the insert failed,
    // it has to be back.
    QCOMPARE(f.purseBalance(1), 100.0);
    QCOMPARE(f.data.count("Purse"), 1);
    // Only the engine's box: nothing was stored, so nothing is confirmed.
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown()[0].kind, ui::DialogKind::DatabaseError);
    // Unlike a refused entry, a database error ends the editing, and the typed 25 is gone.
    verifyNothingLoaded(f);
    QCOMPARE(f.text("T10"), QStringLiteral("100"));
}

// The new code is one above the highest code found in the register, the balance rows and the
// expenses together. Each row below puts that maximum in a different place.
void PursesTest::newPurseCode_data()
{
    QTest::addColumn<QList<qint64>>("purses");   // codes in Purse_Dict, each with a balance row
    QTest::addColumn<QList<qint64>>("orphans");  // balance rows without a purse
    QTest::addColumn<QList<qint64>>("paidFrom"); // purse codes of expenses
    QTest::addColumn<qint64>("code");

    using Codes = QList<qint64>;
    QTest::newRow("empty register") << Codes{} << Codes{} << Codes{} << qint64(1);
    // The gaps at 3 and 4 are not filled; the code follows the highest one, 5 + 1 = 6.
    QTest::newRow("codes 1, 2, 5") << Codes{1, 2, 5} << Codes{} << Codes{} << qint64(6);
    // The register ends at 2, but an expense still names purse 5. Taking 3 would later lead to 5
    // and hand that expense to a stranger, so the answer is 6.
    QTest::newRow("deleted highest purse still named by expenses") << Codes{1, 2} << Codes{} << Codes{2, 5} << qint64(6);
    // Code 7 exists only as a balance row. Going on from the register alone would give 2, and in
    // time run into that row.
    QTest::newRow("balance row left of a deleted purse") << Codes{1} << Codes{7} << Codes{} << qint64(8);
}

void PursesTest::newPurseCode()
{
    QFETCH(QList<qint64>, purses);
    QFETCH(QList<qint64>, orphans);
    QFETCH(QList<qint64>, paidFrom);
    QFETCH(qint64, code);

    OperationsFixture f;
    for (qint64 c : purses)
        f.data.addPurse(c, QStringLiteral("Кошелек %1").arg(c), 10);
    // Written in SQL because addPurse would enter the purse in the register as well, and then the
    // row would be no orphan.
    for (qint64 c : orphans)
        f.data.exec("INSERT INTO Purse (F0, F1) VALUES (?, 3)", {c});
    for (qint64 c : paidFrom)
        f.data.addExpense(QDate(2006, 3, 1), 1, 5, QStringLiteral("Хлеб"), {}, c);
    f.open();
    // The answer is queued before the click, since the prompt is answered while the click is still
    // being handled.
    f.dialogs.answerPrompt(QStringLiteral(" "));  // one blank is a name
    f.click("VC4");

    QCOMPARE(f.dialogs.shown().size(), 2);
    QCOMPARE(f.dialogs.shown()[0].kind, ui::DialogKind::Prompt);
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Добавление кошелька"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Введите имя нового кошелька"));
    QCOMPARE(f.dialogs.shown()[0].maxLength, 50);  // as long as a purse name may be
    QCOMPARE(f.dialogs.shown()[1].text, QStringLiteral("Кошелек успешно добавлен"));
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Информация"));
    const auto row = f.data.rows("SELECT F1, F3 FROM Purse_Dict WHERE F0 = ?", {code});
    QCOMPARE(row.size(), 1);
    QCOMPARE(row[0][0].toString(), QStringLiteral(" "));
    // A new purse has NULL for its note, not an empty string.
    QVERIFY(row[0][1].isNull());
    // The balance row is created along with the purse and starts at 0, so the purse figures do not
    // change.
    QCOMPARE(f.data.rows("SELECT F1 FROM Purse WHERE F0 = ?", {code}), (QList<QVariantList>{{0.0}}));
    // The list runs in code order and the new code is the highest, so the new purse comes last.
    // The name is a single blank, hence the two blanks after the dash.
    QCOMPARE(f.combo("Combo1")->itemText(f.combo("Combo1")->count() - 1), QString::number(code) + QStringLiteral(" -  "));
    verifyNothingLoaded(f);
    // The expenses of a deleted purse stay its own.
    QCOMPARE(f.data.scalar("SELECT count(*) FROM Bills WHERE F6 = ?", {code}).toLongLong(), 0);
}

void PursesTest::newPurseCancelledOrFailing()
{
    {
        OperationsFixture f;
        f.open();
        f.dialogs.cancelPrompt();
        f.click("VC4");
        // Confirming the prompt with nothing typed counts the same as cancelling: no purse and no
        // error box.
        f.dialogs.answerPrompt(QString());
        f.click("VC4");
        QCOMPARE(f.dialogs.shown().size(), 2);  // the two prompts, nothing else
        QCOMPARE(f.data.count("Purse_Dict") + f.data.count("Purse"), 0);
    }
    {
        // A purse is never left without its balance row.
        OperationsFixture f;
        f.failInserts("Purse");
        f.open();
        f.dialogs.answerPrompt(QStringLiteral("Копилка"));
        f.click("VC4");
        // The register entry must not survive when its balance row cannot be written; both are
        // stored or neither.
        QCOMPARE(f.data.count("Purse_Dict"), 0);
        QCOMPARE(f.dialogs.shown().size(), 2);
        QCOMPARE(f.dialogs.shown()[1].kind, ui::DialogKind::DatabaseError);
        QCOMPARE(f.combo("Combo1")->count(), 0);
    }
}

void PursesTest::loadForEditing()
{
    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.exec("UPDATE Purse_Dict SET F3 = 'на каждый день' WHERE F0 = 1");
    // No balance row at all, unlike a balance of 0; the box T4 is expected to stay empty for it
    // further down.
    f.data.addPurse(2, QStringLiteral("Копилка"), std::nullopt);
    f.open();

    f.click("VC1");
    QCOMPARE(f.dialogs.texts(), QStringList{"Необходимо выбрать кошелек для редакции"});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QVERIFY(f.combo("Combo1")->isEnabled());

    f.loadPurse(QStringLiteral("1 - "));
    QCOMPARE(f.text("T1"), QStringLiteral("Наличные"));
    QCOMPARE(f.text("T3"), QStringLiteral("на каждый день"));
    QCOMPARE(f.text("T4"), QStringLiteral("300"));
    QVERIFY(!f.combo("Combo1")->isEnabled());
    // Loading again discards edits.
    f.type("T1", QStringLiteral("Другое"));
    // The list is locked by now but keeps its choice, so the button can load the same purse again.
    f.click("VC1");
    QCOMPARE(f.text("T1"), QStringLiteral("Наличные"));

    // While a purse is loaded the list is locked, and the second purse could not be chosen.
    f.find<QWidget>("Combo1")->setEnabled(true);  // as after a refresh
    f.edit("T4")->clear();
    f.loadPurse(QStringLiteral("2 - "));
    QCOMPARE(f.text("T1"), QStringLiteral("Копилка"));
    QVERIFY(f.text("T3").isEmpty());
    QVERIFY(f.text("T4").isEmpty());
    // Still only the box from the very first click: loading a purse is silent, even one without a
    // note or a balance.
    QCOMPARE(f.dialogs.shown().size(), 1);
}

void PursesTest::saveChangesNameAndNoteOnly()
{
    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.addPurse(2, QStringLiteral("Копилка"), 40);
    f.open();
    f.loadPurse(QStringLiteral("2 - "));
    f.type("T1", QStringLiteral("Сейф"));
    f.click("VC2");
    QCOMPARE(f.dialogs.texts(), QStringList{"Изменеия успешно внесены"});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Информация"));
    // The untouched purse keeps its NULL note. The saved one had NULL too, but its empty note box
    // is written back as an empty string.
    QCOMPARE(f.data.rows("SELECT F0, F1, F3 FROM Purse_Dict ORDER BY F0"),
             (QList<QVariantList>{{1, "Наличные", QVariant()}, {2, "Сейф", ""}}));
    // Saving rewrites the register entry only; the balance of 40 and the number of balance rows
    // stay as they were.
    QCOMPARE(f.purseBalance(2), 40.0);
    QCOMPARE(f.data.count("Purse"), 2);
    verifyNothingLoaded(f);
    QCOMPARE(f.combo("Combo1")->itemText(1), QStringLiteral("2 - Сейф"));

    // A register row that cannot be written again: the purse stays as it was, nothing half-done.
    f.dialogs.clear();
    // Set only now, because the first save above had to succeed. The list is cleared of earlier
    // boxes for the same reason: the count below starts from zero.
    f.data.refuseChanges("Purse_Dict");
    f.loadPurse(QStringLiteral("2 - "));
    f.type("T1", QStringLiteral("Касса"));
    f.click("VC2");
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown()[0].kind, ui::DialogKind::DatabaseError);
    // The name from the first save is still there, so the failed one neither changed the row nor
    // lost it.
    QCOMPARE(f.data.rows("SELECT F1 FROM Purse_Dict WHERE F0 = 2"), (QList<QVariantList>{{"Сейф"}}));
    verifyNothingLoaded(f);
}

void PursesTest::saveKeepsOrReplacesTheNote_data()
{
    QTest::addColumn<bool>("load");    // false: chosen in the list, "На редакцию" not pressed
    QTest::addColumn<QString>("note"); // typed into the note box; null: left as it is
    QTest::addColumn<QString>("stored");

    const QString kept = QStringLiteral("на каждый день");
    // Without loading, the note box is empty although the purse has a note. Saving must not take
    // that emptiness for the user's wish and wipe the note.
    QTest::newRow("chosen, not loaded: the note is kept") << false << QString() << kept;
    QTest::newRow("chosen, not loaded, a note typed") << false << QStringLiteral("в сейфе") << QStringLiteral("в сейфе");
    QTest::newRow("loaded, note left as loaded") << true << QString() << kept;
    // An empty but non-null string, so the box really is emptied by the test. After loading, an
    // empty box is a deliberate change and is stored as such.
    QTest::newRow("loaded, note emptied") << true << QStringLiteral("") << QStringLiteral("");
}

void PursesTest::saveKeepsOrReplacesTheNote()
{
    QFETCH(bool, load);
    QFETCH(QString, note);
    QFETCH(QString, stored);
    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.data.exec("UPDATE Purse_Dict SET F3 = 'на каждый день' WHERE F0 = 1");
    f.open();
    if (load)
        f.loadPurse(QStringLiteral("1 - "));
    else
        f.choose("Combo1", QStringLiteral("1 - "));
    f.type("T1", QStringLiteral("Кошелек"));
    if (!note.isNull())
        f.type("T3", note);
    f.click("VC2");
    QCOMPARE(f.dialogs.texts(), QStringList{"Изменеия успешно внесены"});
    QCOMPARE(f.data.rows("SELECT F1, F3 FROM Purse_Dict WHERE F0 = 1"), (QList<QVariantList>{{"Кошелек", stored}}));
    QCOMPARE(f.purseBalance(1), 300.0);
    verifyNothingLoaded(f);
}

void PursesTest::saveAndDeleteRefusals_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("load");   // false: the name box typed by hand with no purse chosen
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("answer");  // -1: no question, 0: No
    QTest::addColumn<QString>("message");

    QTest::newRow("save with an empty name") << QStringLiteral("VC2") << true << QString() << -1
                                             << QStringLiteral("Необходимо задать код кошелька, например - 2");
    QTest::newRow("save a typed name, no purse chosen")
        << QStringLiteral("VC2") << false << QStringLiteral("Новое имя") << -1 << kNoPurseChosen;
    QTest::newRow("delete with an empty name") << QStringLiteral("VC3") << true << QString() << -1
                                               << QStringLiteral("Необходимо выбрать кошелек для удаления");
    // The typed name is exactly that of the existing purse, yet nothing is deleted: a purse is
    // identified by the choice in the list, not by its name.
    QTest::newRow("delete a typed name, no purse chosen")
        << QStringLiteral("VC3") << false << QStringLiteral("Наличные") << -1 << kNoPurseChosen;
    QTest::newRow("delete answered No")
        << QStringLiteral("VC3") << true << QStringLiteral("Наличные") << 0 << QStringLiteral("Подтвердите удаление кошелька!");
}

void PursesTest::saveAndDeleteRefusals()
{
    QFETCH(QString, button);
    QFETCH(bool, load);
    QFETCH(QString, name);
    QFETCH(int, answer);
    QFETCH(QString, message);

    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 300);
    f.open();
    if (load)
        f.loadPurse(QStringLiteral("1 - "));
    f.type("T1", name);
    // Only the last row gets as far as a question, so only there is an answer queued.
    if (answer == 0)
        f.dialogs.answerQuestion(false);
    f.click(button.toLatin1().constData());

    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title,
             answer == 0 ? QStringLiteral("ВНИМАНИЕ!!! УДАЛЕНИЕ!!!") : QStringLiteral("Ошибка"));
    if (answer == 0) {
        QCOMPARE(f.dialogs.shown()[0].buttons, ui::DialogButton::Yes | ui::DialogButton::No);
        QCOMPARE(f.dialogs.shown()[0].defaultButton, ui::DialogButton::No);  // Enter keeps the purse
    }
    QVERIFY(f.dialogs.unexpected().isEmpty());
    // Whatever the reason for the refusal, the register still has its one row with the old name
    // and NULL note.
    QCOMPARE(f.data.rows("SELECT F0, F1, F3 FROM Purse_Dict"), (QList<QVariantList>{{1, "Наличные", QVariant()}}));
    QCOMPARE(f.purseBalance(1), 300.0);
    // These refusals also reset the register, in contrast to a refused purse operation, which
    // leaves the boxes as typed.
    verifyNothingLoaded(f);
}

void PursesTest::deleteKeepsExpensesAndMovesCashToTheBank()
{
    OperationsFixture f;
    f.data.setRemainder(1000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 100);
    f.data.addPurse(2, QStringLiteral("Копилка"), 300);
    // Paid from purse 2, the one deleted below, to see what becomes of its expenses.
    f.data.addExpense(QDate(2006, 3, 1), 1, 5, QStringLiteral("Хлеб"), {}, 2);
    f.open();
    // 100 + 300 = 400 in the purses leaves 1000 - 400 = 600 in the bank.
    QCOMPARE(f.text("T10"), QStringLiteral("400"));
    QCOMPARE(f.text("T11"), QStringLiteral("600"));
    f.loadPurse(QStringLiteral("2 - "));
    f.dialogs.answerQuestion(true);
    f.click("VC3");
    QCOMPARE(f.dialogs.texts(), (QStringList{"Подтвердите удаление кошелька!", "Кошелек успешно удален"}));
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Информация"));
    QCOMPARE(f.data.rows("SELECT F0 FROM Purse_Dict"), (QList<QVariantList>{{1}}));
    QCOMPARE(f.data.rows("SELECT F0 FROM Purse"), (QList<QVariantList>{{1}}));
    // The expense goes on naming purse 2 after its deletion. That is why a new code must also look
    // at the expenses, as newPurseCode checks.
    QCOMPARE(f.data.rows("SELECT F6 FROM Bills"), (QList<QVariantList>{{2}}));
    // No money is booked anywhere. The remainder stays at 1000, and with only 100 left in purses
    // the bank figure rises by the deleted 300 to 900.
    QCOMPARE(f.data.remainder(), 1000.0);
    QCOMPARE(f.text("T10"), QStringLiteral("100"));
    QCOMPARE(f.text("T11"), QStringLiteral("900"));
    QCOMPARE(f.combo("Combo1")->count(), 1);
    verifyNothingLoaded(f);
}

SALDIRO_TEST_MAIN(PursesTest)
#include "tst_purses.moc"
