// The history of books/: a seeded random sequence of actions, undos and redos, checked after
// every step against the states the steps made (undo gives back exactly the rows before,
// redo exactly the rows after) and the money invariants, every action watched for writes
// without their record; the upgrade of a version-1 file.

#include "WriteWatch.h"

#include "support/ScriptedDialogService.h"
#include "support/MoneyLiterals.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/BankOperations.h"
#include "books/Clearing.h"
#include "books/Conversions.h"
#include "books/Deletions.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/OperationEdits.h"
#include "books/Purses.h"
#include "books/RecycleBin.h"
#include "books/Recording.h"
#include "books/Settings.h"
#include "books/statements/ImportRules.h"
#include "books/statements/Presets.h"
#include "books/statements/UserPresets.h"
#include "data/DataFileCheck.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"

#include <QFile>
#include <QMap>
#include <QRandomGenerator>

#include <cmath>

using namespace saldiro;
using namespace saldiro::testing;
using saldiro::testing::TestData;

namespace {

// Works in whole kopecks, so that sums of doubles compare exactly: 99.99 * 100 may land just
// beside 9999, and rounding brings it back. A null amount counts as 0.
qint64 cents(const QVariant& amount)
{
    return amount.isNull() ? 0 : std::llround(amount.toDouble() * 100.0);
}

// The tables that an undo or redo has to give back row for row. The history's own tables are not
// among them, because an undone entry stays there for redo and would differ from the earlier
// state.
const char* const kBooksTables[] = {"Bank", "Bills", "Bills_Dict", "Purse_Dict", "Purse", "Tech", "Cur", "Mon", "EntryOrder"};

// Every row of the books, with its rowid, and what the purse operations put into each purse.
struct State {
    QMap<QString, QList<QVariantList>> tables;
    QMap<qint64, qint64> purseOperations;  // purse -> cents put in minus taken out
    // Only the tables count. `purseOperations` is the test's own tally, kept beside them so that
    // it can follow an undo or redo.
    bool operator==(const State& other) const { return tables == other.tables; }
};

// The rowid is read along with the columns, so a row that comes back under another rowid shows up
// as a difference. Sorting by it makes the lists comparable one by one.
State snapshot(TestData& data, const QMap<qint64, qint64>& purseOperations)
{
    State state;
    for (const char* table : kBooksTables)
        state.tables[QString::fromLatin1(table)] =
            data.rows(qPrintable(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(QString::fromLatin1(table))));
    state.purseOperations = purseOperations;
    return state;
}

// The remainder is the bank sum minus the expense sum; each purse with a balance holds what
// its operations put in minus the expenses paid from it.
QString invariantProblem(TestData& data, const QMap<qint64, qint64>& purseOperations)
{
    // Withdrawals lie in Bank as negative amounts, so a plain sum is enough: with 1000 in, 85
    // withdrawn and an expense of 15, the remainder must be 91500 - 1500 = 90000 kopecks.
    const qint64 remainder = cents(data.scalar("SELECT F2 FROM Tech WHERE F0 = 'OSTATOK'"));
    const qint64 expected = cents(data.scalar("SELECT coalesce(sum(F2), 0) FROM Bank")) - cents(data.scalar("SELECT coalesce(sum(F3), 0) FROM Bills"));
    if (remainder != expected)
        return QStringLiteral("remainder %1, bank minus expenses %2").arg(remainder).arg(expected);
    for (const QVariantList& row : data.rows("SELECT F0, F1 FROM Purse")) {
        const qint64 purse = row[0].toLongLong();
        // With 300 put into a purse and an expense of 15 paid from it, 30000 - 1500 = 28500
        // kopecks are expected. A purse missing from the tally counts as having had no operations.
        const qint64 paid = cents(data.scalar("SELECT coalesce(sum(F3), 0) FROM Bills WHERE F6 = ?", {purse}));
        if (cents(row[1]) != purseOperations.value(purse) - paid)
            return QStringLiteral("purse %1 holds %2, its operations %3").arg(purse).arg(cents(row[1])).arg(purseOperations.value(purse) - paid);
    }
    return {};
}

// Runs `body` in one transaction and commits it. The body must return a value, since `result`
// cannot be void; callers with nothing to give return 0. The result must not refer to `db`, which
// is gone when the caller gets it. A `WriteWatch` throws from inside the commit, so its error is
// caught here too. `qFatal` ends the run, which leaves no path without a return value.
template <typename Body>
auto inAction(Body&& body)
{
    try {
        data::Opening db;
        auto result = body(db);
        db.commit();
        return result;
    } catch (const data::FatalError& e) {
        qFatal("the action failed: %d %s", e.code, qPrintable(e.description));
    } catch (const testing::UnrecordedWrite& e) {
        qFatal("the action changed rows without their record: %s", qPrintable(e.rows));
    }
}

QList<qint64> codes(TestData& data, const char* sql)
{
    QList<qint64> result;
    for (const QVariantList& row : data.rows(sql))
        result << row[0].toLongLong();
    return result;
}

}  // namespace

// Every test makes its own `TestData` and the class has no fields, so nothing passes from one test
// to the next. The slots ending in `_data` fill the rows for the test of the same name.
class HistoryTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsUndosAndRedos();
    void aClearingIsUndoneWholeAndItsOperationsAreInTheBin();
    void undoKeepsTheDateOfALaterCopy_data();
    void undoKeepsTheDateOfALaterCopy();
    void severalCallsInOneTransactionAreOneEntry();
    void importRulesAndColumnMapsAreUndone();
    void aConversionKeepsTheMoneyAndIsOneUndo_data();
    void aConversionKeepsTheMoneyAndIsOneUndo();
    void aVersionOneFileIsUpgradedOnOpening();
    void aVersionThreeFileGetsTheOrderOfEntry();
};

// Keeps its own model of the history next to the real one: `states` lists the books after each
// recorded action, and `position` is the place where they should be now. Undo and redo move
// `position`; an action adds a state behind it. After each step the real tables are compared with
// the model.
void HistoryTest::randomActionsUndosAndRedos()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    const testing::WriteWatch watch;
    // The seed is fixed, so each run draws the same sequence and a step number from a failure
    // message can be reached again.
    QRandomGenerator random(20061);
    QMap<qint64, qint64> purseOperations;
    // The untouched books are state 0, so `position` 0 means there is nothing to undo.
    QList<State> states{snapshot(data, purseOperations)};
    int position = 0;
    int undos = 0;
    int redos = 0;

    for (int step = 0; step < 400; ++step) {
        // The branches are tried from the lowest range up, and one whose condition fails passes
        // its share on: a 10 with nothing to redo becomes an undo, and with nothing to undo
        // either, a new purse. The first step therefore makes a purse, and the branches after "new
        // account" are reached only with a purse and an account at hand.
        const int choice = static_cast<int>(random.bounded(100));
        const QList<qint64> purses = codes(data, "SELECT F0 FROM Purse ORDER BY F0");
        const QList<qint64> accounts = codes(data, "SELECT F0 FROM Bills_Dict ORDER BY F0");
        const QList<qint64> bills = codes(data, "SELECT F0 FROM Bills ORDER BY F0");
        const QList<qint64> bank = codes(data, "SELECT F0 FROM Bank ORDER BY F0");
        // From 0.01 to 999.99 roubles, and about one time in four half a kopeck more, so that the
        // step to `Money` also meets amounts that lie between two kopecks.
        const double amount = random.bounded(1, 100000) / 100.0 + (random.bounded(4) == 0 ? 0.005 : 0.0);
        // As the windows make it of the typed amount: money in, and the size of money out.
        const data::Money money = data::Money::fromRoubles(amount);
        const data::Money moneyOut = data::Money::fromRoublesOut(amount);
        const QDate date = QDate(2006, 1, 1).addDays(random.bounded(300));
        // The list must not be empty. The conditions of the branches see to that, so a new branch
        // that picks needs such a condition as well.
        auto pick = [&](const QList<qint64>& list) { return list[random.bounded(list.size())]; };
        QString label;
        // Undo and redo set this to false: they move within `states`, while an action extends the
        // list.
        bool acted = true;

        if (choice < 20 && position + 1 < states.size()) {
            label = QStringLiteral("redo");
            QVERIFY(inAction([](const data::Opening& db) { return books::redoNext(db); }).ok());
            ++position;
            // The tally is not in the database, so it is taken from the stored state instead of
            // being worked out backwards.
            purseOperations = states[position].purseOperations;
            ++redos;
            acted = false;
        } else if (choice < 38 && position > 0) {
            label = QStringLiteral("undo");
            const auto undone = inAction([](const data::Opening& db) { return books::undoLast(db); });
            QVERIFY2(undone.ok(), qPrintable(QString::number(step)));
            --position;
            purseOperations = states[position].purseOperations;
            ++undos;
            acted = false;
        } else if (choice < 45 || purses.isEmpty()) {
            label = QStringLiteral("new purse");
            const qint64 code = inAction([](const data::Opening& db) { return books::addPurse(db, QStringLiteral("Кошелек")); });
            purseOperations[code] = 0;
        } else if (choice < 50 || accounts.isEmpty()) {
            label = QStringLiteral("new account");
            inAction([](const data::Opening& db) { return books::addAccount(db, QStringLiteral("Счет")); });
        } else if (choice < 58) {
            label = QStringLiteral("bank");
            // One in three is a withdrawal. The direction carries the sign here, so the amount is
            // passed as a positive size, unlike in the edits further down.
            const auto direction = random.bounded(3) == 0 ? books::BankDirection::Withdrawal : books::BankDirection::Deposit;
            inAction([&](const data::Opening& db) { return books::enterBankOperation(db, date, direction, direction == books::BankDirection::Deposit ? money : moneyOut, QStringLiteral("Зарплата")); });
        } else if (choice < 70) {
            label = QStringLiteral("expense");
            const qint64 purse = pick(purses);
            const qint64 account = pick(accounts);
            inAction([&](const data::Opening& db) {
                return books::enterExpense(db, {date, account, money, QStringLiteral("Хлеб"), QStringLiteral("к чаю"), purse});
            });
        } else if (choice < 75) {
            label = QStringLiteral("purse operation");
            const qint64 purse = pick(purses);
            const bool put = random.bounded(2) == 0;
            inAction([&](const data::Opening& db) {
                return books::purseOperation(db, purse, put ? books::PurseDirection::Put : books::PurseDirection::Take, put ? money : moneyOut);
            });
            // Uses the same `Money` value that was passed to the action, so the tally follows its
            // rounding to the kopeck.
            purseOperations[purse] += (put ? money : -moneyOut).kopecks();
        } else if (choice < 78) {
            // The tally of a deleted purse may stay: `invariantProblem` asks only about purses
            // still in the table, and a new purse sets its own entry to 0.
            label = QStringLiteral("save or delete purse");
            const qint64 purse = pick(purses);
            if (random.bounded(2) == 0)
                inAction([&](const data::Opening& db) { books::savePurse(db, purse, QStringLiteral("Наличные"), QStringLiteral("в столе")); return 0; });
            else
                inAction([&](const data::Opening& db) { books::deletePurse(db, purse); return 0; });
        } else if (choice < 81) {
            label = QStringLiteral("account");
            const qint64 account = pick(accounts);
            switch (random.bounded(3)) {
            case 0: inAction([&](const data::Opening& db) { return books::renameAccount(db, account, QStringLiteral("Еда")); }); break;
            case 1: inAction([&](const data::Opening& db) { return books::deleteAccount(db, account); }); break;
            default: {
                // A move to the same account changes no row but is still an entry of its own,
                // which this sequence's states cannot tell from a refusal.
                const qint64 target = pick(accounts);
                if (target == account)
                    continue;
                inAction([&](const data::Opening& db) { return books::moveExpenses(db, account, target); });
            }
            }
        } else if (choice < 83) {
            label = QStringLiteral("rates");
            inAction([&](const data::Opening& db) { books::storeRates(db, amount, amount * 2); return 0; });
        } else if (choice < 88 && !(bills.isEmpty() && bank.isEmpty())) {
            label = QStringLiteral("delete");
            // An expense is chosen whenever there is one, a bank operation half of the time. With
            // no expenses and no bank operation drawn, the list stays empty and `deleteOperations`
            // runs with nothing to delete.
            QList<books::OperationRef> chosen;
            if (!bills.isEmpty())
                chosen.append({true, pick(bills)});
            if (!bank.isEmpty() && random.bounded(2) == 0)
                chosen.append({false, pick(bank)});
            // A single operation goes half of the time through the function for one operation and
            // otherwise through the one for a list, so both ways of deleting are exercised.
            if (chosen.size() == 1 && random.bounded(2) == 0)
                inAction([&](const data::Opening& db) { return chosen[0].expense ? books::deleteExpense(db, chosen[0].number) : books::deleteBankOperation(db, chosen[0].number); });
            else
                inAction([&](const data::Opening& db) { return books::deleteOperations(db, chosen); });
        } else if (choice < 93 && !bills.isEmpty()) {
            label = QStringLiteral("edit expense");
            const qint64 number = pick(bills);
            // In a braced list the account is drawn before the purse, an order the language fixes.
            // Drawn as plain function arguments, the two could swap with the compiler, and the
            // seeded sequence with them.
            inAction([&](const data::Opening& db) {
                return books::editExpense(db, number, {date, pick(accounts), money, QStringLiteral("Молоко"), {}, pick(purses)});
            });
        } else if (choice < 95 && !bank.isEmpty()) {
            label = QStringLiteral("edit bank");
            // An edit gives no direction, so the amount itself is signed: the minus makes the row
            // a withdrawal.
            inAction([&](const data::Opening& db) { return books::editBankOperation(db, pick(bank), date, -moneyOut, QStringLiteral("Поправка")); });
        } else if (choice < 97 && !(bills.isEmpty() && bank.isEmpty())) {
            label = QStringLiteral("convert");
            // The else branch always has a bank operation to pick: it is reached either with no
            // expenses, when the outer condition promises one, or after `bank.isEmpty()` was found
            // false.
            if (!bills.isEmpty() && (bank.isEmpty() || random.bounded(2) == 0)) {
                const qint64 number = pick(bills);
                inAction([&](const data::Opening& db) { return books::convertToBankOperation(db, number, date, -moneyOut, QStringLiteral("Карта")); });
            } else {
                const qint64 number = pick(bank);
                inAction([&](const data::Opening& db) {
                    return books::convertToExpense(db, number, {date, pick(accounts), money, QStringLiteral("Магазин"), {}, pick(purses)});
                });
            }
        } else if (choice < 99) {
            label = QStringLiteral("restore");
            // Reading the bin changes no table, so an empty bin can end the step here without the
            // checks below.
            const QList<books::BinRow> bin = inAction([](const data::Opening& db) { return books::binRows(db, 0, 3); });
            if (bin.isEmpty())
                continue;
            // The bin lists an operation once for each deletion: the newest comes first.
            inAction([&](const data::Opening& db) { return books::restoreFromBin(db, {bin.first()}); });
        } else {
            label = QStringLiteral("clearing");
            inAction([](const data::Opening& db) { books::clearBooks(db); return 0; });
            // The clearing takes the purses away, and what was put into them no longer counts. An
            // undo brings the old tally back from `states`.
            purseOperations.clear();
        }

        const State now = snapshot(data, purseOperations);
        if (acted) {
            // Refused actions record nothing and change nothing.
            if (now == states[position])
                continue;
            // An action after undos cuts off what could have been redone. With four states and
            // `position` 2, the list is cut to three, the new state becomes the fourth and
            // `position` goes to 3.
            states.resize(position + 1);
            states.append(now);
            ++position;
        }
        // After an action the state at `position` is the one just taken, so a difference can
        // appear only after an undo or redo. Going table by table lets the message name the table
        // and show its rows as they are and as they should be.
        for (auto table = now.tables.cbegin(); table != now.tables.cend(); ++table) {
            if (table.value() != states[position].tables.value(table.key())) {
                QString shown;
                for (const QVariantList& row : table.value())
                    shown += QVariant(row).toStringList().join(u',') + u';';
                shown += QStringLiteral(" expected ");
                for (const QVariantList& row : states[position].tables.value(table.key()))
                    shown += QVariant(row).toStringList().join(u',') + u';';
                // The whole history goes to the debug output before the failure, because QFAIL
                // leaves the function.
                for (const QVariantList& row : data.rows("SELECT h.F0, h.F1, h.F3, r.F1, r.F2, r.F3, r.F4, r.F5 FROM History h LEFT JOIN History_Rows r ON r.F0 = h.F0 ORDER BY h.F0"))
                    qDebug() << row;
                QFAIL(qPrintable(QStringLiteral("step %1 (%2): %3 differs: %4").arg(step).arg(label, table.key(), shown)));
            }
        }
        const QString problem = invariantProblem(data, purseOperations);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(step).arg(label, problem)));
        const books::HistoryState state = inAction([](const data::Opening& db) { return books::historyState(db); });
        // The real history must agree with the model at both ends: nothing to undo exactly at the
        // first state, nothing to redo exactly at the last.
        QCOMPARE(state.undo.isEmpty(), position == 0);
        QCOMPARE(state.redo.isEmpty(), position + 1 == states.size());
    }
    QVERIFY(dialogs.shown().isEmpty());
    // The sequence reaches deep undos and redos, not only one step back.
    QVERIFY2(undos > 50 && redos > 20, qPrintable(QStringLiteral("%1 undos, %2 redos").arg(undos).arg(redos)));
    // A watch that was never called would find no missing record either, so its count is checked.
    // Each completed step goes through `inAction` at least twice, for its own work and for
    // `historyState`.
    QVERIFY(watch.actionsChecked() > 400);
}

void HistoryTest::aClearingIsUndoneWholeAndItsOperationsAreInTheBin()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 50.0);
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.addExpense(QDate(2006, 3, 2), 1, 99.99, QStringLiteral("Хлеб"));
    // `TestData` sets up the rows one by one, so the remainder is set by hand to fit them: 1000 -
    // 99.99 = 900.01.
    data.setRemainder(900.01);
    // The date of the copy lies in Tech, which `snapshot` reads, so the undo must bring it back
    // along with the money.
    data.exec("UPDATE Tech SET F3 = '2006-03-10' WHERE F0 = 'BACKUP'");
    // The tally is left empty, as states are compared by their tables and this test does not check
    // the invariants.
    const State before = snapshot(data, {});

    inAction([](const data::Opening& db) { books::clearBooks(db); return 0; });
    QCOMPARE(data.count("Bills"), 0);
    const QList<books::BinRow> bin = inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); });
    QCOMPARE(bin.size(), 2);
    QCOMPARE(bin[0].name, QStringLiteral("Хлеб"));  // Bills before Bank within one deletion
    QCOMPARE(bin[0].amount, 99.99_rub);
    QCOMPARE(bin[1].name, QStringLiteral("Зарплата"));
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).undo,
             QStringLiteral("Очистка базы данных"));

    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), QStringLiteral("Очистка базы данных"));
    QVERIFY(snapshot(data, {}) == before);
    // Undoing the clearing takes its operations out of the bin as well; otherwise they could be
    // restored a second time beside the rows already back.
    QVERIFY(inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); }).isEmpty());

    // Redone, then restored from the bin: the expense comes back with its number but paid from
    // no purse, as its purse is gone.
    inAction([](const data::Opening& db) { return books::redoNext(db); });
    // `bin` was read before the undo. The redo puts the same deletion back, so these rows still
    // name operations that can be restored.
    const books::Restoring restored = inAction([&](const data::Opening& db) { return books::restoreFromBin(db, bin); });
    QCOMPARE(restored.restored, 2);
    QCOMPARE(restored.withoutPurse, 1);
    QCOMPARE(data.rows("SELECT F0, F3, F6 FROM Bills"), (QList<QVariantList>{{1, 99.99, QVariant()}}));
    // The clearing is still in force, yet the remainder is 900.01 again: the two restored
    // operations bring 1000 - 99.99 with them.
    QCOMPARE(data.remainder(), 900.01);
    QVERIFY(inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); }).isEmpty());
}

void HistoryTest::undoKeepsTheDateOfALaterCopy_data()
{
    QTest::addColumn<QDate>("copiedAfter");  // a "Спасти" after the clearing, or none
    QTest::addColumn<QDate>("shownAfterUndo");
    // An invalid date stands for no copy, and the test then leaves out `storeBackupDate`.
    QTest::newRow("no copy since") << QDate() << QDate(2006, 3, 10);
    QTest::newRow("a copy since") << QDate(2006, 3, 15) << QDate(2006, 3, 15);
}

// "Спасти" is no action of the history: the date of the newest copy is a fact about the copy,
// and taking the clearing back must not bring back the date of an older one.
void HistoryTest::undoKeepsTheDateOfALaterCopy()
{
    QFETCH(QDate, copiedAfter);
    QFETCH(QDate, shownAfterUndo);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    data.exec("UPDATE Tech SET F3 = '2006-03-10' WHERE F0 = 'BACKUP'");

    inAction([](const data::Opening& db) { books::clearBooks(db); return 0; });
    if (copiedAfter.isValid())
        inAction([&](const data::Opening& db) { books::storeBackupDate(db, copiedAfter); return 0; });
    // Storing the date of a copy must not become an entry: if it did, this call would take back
    // the date and not the clearing. The bank row counted next shows that the clearing was undone.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    QCOMPARE(data.count("Bank"), 1);
    QCOMPARE(inAction([](const data::Opening& db) { return books::backupDate(db); }), shownAfterUndo);
}

void HistoryTest::severalCallsInOneTransactionAreOneEntry()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // Set up outside the history, so the import below becomes the first and only entry.
    data.addPurse(1, QStringLiteral("Наличные"), 500.0);
    data.addAccount(1, QStringLiteral("Еда"));
    const State before = snapshot(data, {});
    {
        data::Opening db;
        // Both operations run in the same `Opening`, and the history joins what they change into
        // one entry. `describeAction` gives that entry the text that undo and redo return.
        books::enterBankOperation(db, QDate(2006, 3, 1), books::BankDirection::Deposit, 100_rub, QStringLiteral("а"));
        books::enterExpense(db, {QDate(2006, 3, 1), 1, 20_rub, QStringLiteral("б"), {}, 1});
        books::describeAction(db, QStringLiteral("Импорт выписки: 2 операции"));
        db.commit();
    }
    QCOMPARE(data.count("History"), 1);
    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), QStringLiteral("Импорт выписки: 2 операции"));
    QVERIFY(snapshot(data, {}) == before);
    // A rolled-back action leaves no entry.
    {
        // The block ends without a commit, so the destructor of `db` rolls the operation back.
        data::Opening db;
        books::enterBankOperation(db, QDate(2006, 3, 1), books::BankDirection::Deposit, 100_rub, QStringLiteral("а"));
    }
    // The import can still be redone. A committed action would have cut it off, so the rolled-back
    // one left no trace even there.
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).redo,
             QStringLiteral("Импорт выписки: 2 операции"));
}

void HistoryTest::importRulesAndColumnMapsAreUndone()
{
    TestData data;
    data.addAccount(7, QStringLiteral("Еда"));
    data.addAccount(8, QStringLiteral("Аптека"));
    // Rules and column maps are watched as well: a change to a recorded table without its note
    // would end the run through `inAction`.
    const testing::WriteWatch watch;
    // These read the tables anew at each call; the copies kept in `oneRule`, `replaced` and
    // `oneMap` are what later reads are compared with.
    const auto rules = [&] { return data.rows("SELECT F0, F1, F2, F3 FROM ImportRule ORDER BY F0"); };
    const auto maps = [&] { return data.rows("SELECT F0, F1 FROM ImportPreset ORDER BY F0"); };
    const auto undo = [] { return inAction([](const data::Opening& db) { return books::undoLast(db); }).value(); };
    const auto redo = [] { return inAction([](const data::Opening& db) { return books::redoNext(db); }).value(); };

    inAction([](const data::Opening& db) { return statements::saveImportRule(db, QStringLiteral("Пятёрочка"), {}, 7); });
    const QList<QVariantList> oneRule = rules();
    // Saved again for another account: the rule of that text is replaced, in one action.
    inAction([](const data::Opening& db) { return statements::saveImportRule(db, QStringLiteral("Пятёрочка"), {}, 8); });
    const QList<QVariantList> replaced = rules();
    QCOMPARE(replaced.size(), 1);
    QCOMPARE(replaced[0][3].toLongLong(), 8);
    QCOMPARE(undo(), QStringLiteral("Правило импорта: «Пятёрочка» — счет 8"));
    // One undo leads from the rule for account 8 straight back to the one for account 7, so the
    // replacement is a single entry. The comparison takes in F0 too, not only the text and the
    // account.
    QCOMPARE(rules(), oneRule);
    QCOMPARE(redo(), QStringLiteral("Правило импорта: «Пятёрочка» — счет 8"));
    QCOMPARE(rules(), replaced);

    inAction([](const data::Opening& db) {
        statements::saveUserPreset(db, statements::userColumnMap(QStringLiteral("Мой банк"), QStringLiteral("Дата"),
                                                                 QStringLiteral("Сумма"), QStringLiteral("Описание")));
        return 0;
    });
    const QList<QVariantList> oneMap = maps();
    QCOMPARE(oneMap.size(), 1);
    QCOMPARE(undo(), QStringLiteral("Карта столбцов «Мой банк»"));
    QVERIFY(maps().isEmpty());
    // Taking back the column map must leave the rule alone, though both were saved through the
    // same history.
    QCOMPARE(rules(), replaced);
    QCOMPARE(redo(), QStringLiteral("Карта столбцов «Мой банк»"));
    QCOMPARE(maps(), oneMap);

    // The number comes from the row read earlier: after the undo and redo the rule must still be
    // found under it.
    inAction([&](const data::Opening& db) { statements::deleteImportRule(db, replaced[0][0].toLongLong()); return 0; });
    QVERIFY(rules().isEmpty());
    QCOMPARE(undo(), QStringLiteral("Удаление правила импорта %1").arg(replaced[0][0].toLongLong()));
    QCOMPARE(rules(), replaced);
}

void HistoryTest::aConversionKeepsTheMoneyAndIsOneUndo_data()
{
    // The remainder is 900 in both rows of data, because it does not matter on which side an
    // operation stands: -85 in Bank and 85 in Bills lower it alike. Only the purse tells the two
    // conversions apart.
    QTest::addColumn<bool>("toExpense");
    QTest::addColumn<double>("remainder");  // after the conversion
    QTest::addColumn<double>("purse");
    QTest::addColumn<QString>("undo");
    // Withdrawal of 85 (its row N 2) becomes an expense of 85 from the purse: the remainder
    // keeps 1000 − 85 − 15, the purse gives the 85 as for any expense of it.
    QTest::newRow("withdrawal to expense") << true << 900.0 << 300.0 - 15.0 - 85.0
                                           << QStringLiteral("Снятие N 2 стало расходом — Пятёрочка");
    // The expense of 15 (N 1) becomes a withdrawal of −15: its purse gets the 15 back.
    QTest::newRow("expense to withdrawal") << false << 900.0 << 300.0
                                           << QStringLiteral("Расход N 1 стал снятием — Хлеб");
}

void HistoryTest::aConversionKeepsTheMoneyAndIsOneUndo()
{
    QFETCH(bool, toExpense);
    QFETCH(double, remainder);
    QFETCH(double, purse);
    QFETCH(QString, undo);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    // The purse starts with a balance of 0 and not with none, since `convertToExpense` refuses a
    // purse without a balance.
    data.addPurse(1, QStringLiteral("Наличные"), 0.0);
    // Written by hand in kopecks, it must match the 300 put in below. The conversions leave it as
    // it is, because they are not purse operations.
    QMap<qint64, qint64> purseOperations{{1, 30000}};
    // The order matters: the deposit becomes bank operation 1, the withdrawal bank operation 2 and
    // the loaf expense 1, and the conversions below name them by these numbers.
    inAction([](const data::Opening& db) {
        books::purseOperation(db, 1, books::PurseDirection::Put, 300_rub);
        books::enterBankOperation(db, QDate(2006, 3, 1), books::BankDirection::Deposit, 1000_rub, QStringLiteral("Зарплата"));
        books::enterExpense(db, {QDate(2006, 3, 2), 1, 15_rub, QStringLiteral("Хлеб"), QStringLiteral("к чаю"), 1});
        return books::enterBankOperation(db, QDate(2006, 3, 3), books::BankDirection::Withdrawal, 85_rub, QStringLiteral("Пятёрочка"));
    });
    const State before = snapshot(data, purseOperations);
    QVERIFY(invariantProblem(data, purseOperations).isEmpty());

    // `converted` holds the number of the new row in the other table, which need not be the number
    // the operation had before.
    const data::Result<qint64, books::EditRefusal> converted = inAction([&](const data::Opening& db) {
        return toExpense ? books::convertToExpense(db, 2, {QDate(2006, 3, 3), 1, 85_rub, QStringLiteral("Пятёрочка"), {}, 1})
                         : books::convertToBankOperation(db, 1, QDate(2006, 3, 2), -15_rub, QStringLiteral("Хлеб"));
    });
    QVERIFY(converted.ok());
    if (toExpense) {
        // The withdrawal has left Bank and only the deposit remains. Had the row stayed, the 85
        // would count twice.
        QCOMPARE(data.rows("SELECT F0 FROM Bank ORDER BY F0"), (QList<QVariantList>{{1}}));
        QCOMPARE(data.rows("SELECT F1, F2, F3, F4, F6 FROM Bills WHERE F0 = ?", {converted.value()}),
                 (QList<QVariantList>{{QStringLiteral("2006-03-03"), 1, 85.0, QStringLiteral("Пятёрочка"), 1}}));
        QCOMPARE(data.count("Bills"), 2);
    } else {
        QCOMPARE(data.count("Bills"), 0);
        QCOMPARE(data.rows("SELECT F1, F2, F3 FROM Bank WHERE F0 = ?", {converted.value()}),
                 (QList<QVariantList>{{QStringLiteral("2006-03-02"), -15.0, QStringLiteral("Хлеб")}}));
    }
    QCOMPARE(data.remainder(), remainder);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), purse);
    const QString problem = invariantProblem(data, purseOperations);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Not a deletion: nothing of it is in the bin.
    QVERIFY(inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); }).isEmpty());
    const State after = snapshot(data, purseOperations);

    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).undo, undo);
    // A single undo must remove the new row, bring the old one back and set the purse right. If
    // the conversion were recorded as two entries, the books would stop halfway here.
    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), undo);
    QVERIFY(snapshot(data, purseOperations) == before);
    QCOMPARE(inAction([](const data::Opening& db) { return books::redoNext(db); }).value(), undo);
    QVERIFY(snapshot(data, purseOperations) == after);

    // A conversion of an operation no longer there, or to a purse without a balance, writes nothing.
    const auto gone = inAction([&](const data::Opening& db) {
        return toExpense ? books::convertToExpense(db, 2, {QDate(2006, 3, 3), 1, 85_rub, {}, {}, 1})
                         : books::convertToBankOperation(db, 1, QDate(2006, 3, 2), -15_rub, {});
    });
    // The conversion was done again above, so the old number no longer exists in its table and the
    // second attempt is refused.
    QVERIFY(gone.refusedAs(books::EditRefusal::Gone));
    data.addPurse(2, QStringLiteral("Пустой"), std::nullopt);
    const auto noBalance = inAction([](const data::Opening& db) {
        // Bank operation 1, the deposit, is there in both cases, so the refusal can come only from
        // the purse, which has no balance.
        return books::convertToExpense(db, 1, {QDate(2006, 3, 1), 1, 1000_rub, {}, {}, 2});
    });
    QVERIFY(noBalance.refusedAs(books::EditRefusal::NoPurseBalance));
    // Of the two bank rows entered, one became an expense, which leaves 1; or the expense joined
    // them, which makes 3. The refused attempts have not changed that.
    QCOMPARE(data.count("Bank"), toExpense ? 1 : 3);
    // The conversion is still the newest entry, so the refusals recorded nothing.
    QCOMPARE(inAction([](const data::Opening& db) { return books::historyState(db); }).undo, undo);
}

void HistoryTest::aVersionOneFileIsUpgradedOnOpening()
{
    if (!TestData::testServer().isEmpty())
        QSKIP("a file of version 1: the server's books began at version 4");
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The shipped file of version 1, as the previous version of the program made it.
    QFile::remove(data.dataFile());
    // `TestData` has already made a current file at this path. It is removed first, because
    // `QFile::copy` does not overwrite.
    QVERIFY(QFile::copy(QStringLiteral(SALDIRO_VERSION_ONE_FILE), data.dataFile()));
    // `QFile::copy` takes over the permissions of its source. A read-only source would leave a
    // file that cannot be upgraded.
    QFile::setPermissions(data.dataFile(), QFile::ReadOwner | QFile::WriteOwner);
    // Called after the file at the path was exchanged and before anything opens the new one.
    data::forgetDerivedKey();
    // Upgraded inside every opening until one commits; the start-up check sees the new version.
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), data::kSchemaVersion);
    data::VerifyDataFile();
    // `sqlite_master` lists indexes as well as tables, so the 3 covers everything in the schema
    // whose name begins with History.
    QCOMPARE(data.scalar("SELECT count(*) FROM sqlite_master WHERE name LIKE 'History%'").toInt(), 3);
    data.addPurse(1, QStringLiteral("Наличные"), 10.0);
    data.addAccount(1, QStringLiteral("Еда"));
    inAction([](const data::Opening& db) { return books::enterExpense(db, {QDate(2006, 3, 1), 1, 2.5_rub, QStringLiteral("Хлеб"), {}, 1}); });
    // The order of entry is kept from the upgrade on.
    QCOMPARE(data.rows("SELECT F1, F2 FROM EntryOrder"), (QList<QVariantList>{{2, 1}}));
    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), QStringLiteral("Расход 2,5 — Хлеб"));
    QCOMPARE(data.count("Bills"), 0);
    // The place in the order of entry goes with the expense: a leftover row would name an
    // operation that is gone.
    QCOMPARE(data.count("EntryOrder"), 0);
}

void HistoryTest::aVersionThreeFileGetsTheOrderOfEntry()
{
    if (!TestData::testServer().isEmpty())
        QSKIP("a file of version 3: the server's books began at version 4");
    TestData data;
    ui::ScriptedDialogService dialogs;
    // The file as version 3 made it, with an operation entered then: it has no place of entry.
    data.asVersion(3);
    data.addBank(QDate(2006, 3, 1), 100.0, QStringLiteral("Зарплата"));
    data.setRemainder(100.0);
    // Opening for this action upgrades the file, and its commit makes the upgrade last, which the
    // version read next confirms.
    inAction([](const data::Opening& db) {
        return books::enterBankOperation(db, QDate(2006, 3, 1), books::BankDirection::Withdrawal, 30_rub, QStringLiteral("Снятие"));
    });
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), data::kSchemaVersion);
    data::VerifyDataFile();
    // Bank holds two operations but the order only one row: the upgrade makes up no place for the
    // older operation.
    QCOMPARE(data.rows("SELECT F1, F2 FROM EntryOrder"), (QList<QVariantList>{{1, 2}}));
    // The 100 from before the upgrade less the 30 withdrawn after it: the upgrade left the
    // remainder alone.
    QCOMPARE(data.remainder(), 70.0);
}

// The class with `Q_OBJECT` is defined in this source and not in a header, so the code that moc
// generates for it is included after it.
SALDIRO_TEST_MAIN(HistoryTest)
#include "tst_history.moc"
