// The money rules of books/, driven directly: sequences of actions, each checked after every
// step against what the books must always hold. The remainder is the bank sum minus the
// expense sum; every purse has one balance row holding the sum of what moved it (kept here
// by a model); a new purse or account never takes a code that a row still carries.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Accounts.h"
#include "books/BankOperations.h"
#include "books/Clearing.h"
#include "books/Deletions.h"
#include "books/Expenses.h"
#include "books/Purses.h"
#include "books/Remainder.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "support/ScriptedDialogService.h"

#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// Plays short scripts of text steps against the real books and against an in-memory model, and
// compares the two after each step. The test takes its rows from the _data slot and starts each
// one with new TestData and an empty Model. step() runs one text inside data::runAction, commits,
// and applies the same change to the model; check() then reads the tables back through SQL. The
// model counts in whole cents, so its own sums never drift, and it takes row numbers and codes
// from the books, so a step must succeed there before the model can follow.
qint64 cents(double amount)
{
    // Meant for amounts read back from the tables, which should already be whole cents, so this
    // only strips binary noise. llround sends halves away from zero, unlike storedCents below, so
    // the two can't be swapped for a typed half cent.
    return std::llround(amount * 100.0);
}

// A typed amount as a stored amount (rounded, halves towards plus infinity), in cents.
qint64 storedCents(double typed)
{
    // The sign must be on the number before it gets here: 0.125 gives floor(13.0) = 13, while
    // -0.125 gives floor(-12.0) = -12. Negating the result for 0.125 would give -13.
    return static_cast<qint64>(std::floor(typed * 100.0 + 0.5));
}

// The typed amount as the windows hand it to the books: money in, or the size of money out.
data::Money typedMoney(double typed, bool in)
{
    // The typed number has no sign in either case. The two factories are needed because the model
    // expects 0,125 to add 13 cents on the way in but take off only 12 on the way out.
    return in ? data::Money::fromRoubles(typed) : data::Money::fromRoublesOut(typed);
}

const QDate kDay(2006, 3, 15);

// What the books should hold, from the steps alone.
struct Model {
    // Withdrawals are held as negative amounts, so the plain sum of the values is the bank's part
    // of the remainder. The map is sorted by number, which makes lastKey() the newest row.
    QMap<qint64, qint64> bank;  // number -> cents
    struct Bill {
        qint64 account, purse, amount;
    };
    // Amounts here are positive and get subtracted from the purse and the remainder. A bill keeps
    // its purse code after that purse is deleted.
    QMap<qint64, Bill> bills;
    QMap<qint64, qint64> purses;  // code -> balance in cents (the balance rows)
    QSet<qint64> pursesInRegister;
    QSet<qint64> accounts;
    // Deleting a purse doesn't remove it from this list, so the ordinals in a script stay put:
    // "put 3" means the third purse made, even when the second is gone.
    QList<qint64> purseOrder;  // the purses by the order the steps made them: "p1", "p2", ...
    QList<qint64> accountOrder;

    // Looks at the register, the balance rows and the expenses, because a deleted purse may live
    // on in an expense. With purse 1 left and an expense still carrying 2, the result is 2 and the
    // next purse must get 3. Empty books give 0, so the first code is 1.
    qint64 highestPurseCode() const
    {
        qint64 highest = 0;
        for (qint64 code : pursesInRegister)
            highest = std::max(highest, code);
        for (auto it = purses.begin(); it != purses.end(); ++it)
            highest = std::max(highest, it.key());
        for (const Bill& bill : bills)
            highest = std::max(highest, bill.purse);
        return highest;
    }
    // An account has no balance row, so only the register and the expenses can hold its code. Once
    // its expenses are moved and it is deleted, its code is free again.
    qint64 highestAccountCode() const
    {
        qint64 highest = 0;
        for (qint64 code : accounts)
            highest = std::max(highest, code);
        for (const Bill& bill : bills)
            highest = std::max(highest, bill.account);
        return highest;
    }
};

// An unreadable amount is a mistake in the script and not a result of the test, so it aborts the
// run. The scripts write amounts with a decimal comma.
double number(const QString& text)
{
    const std::optional<double> value = data::numberOf(text);
    if (!value)
        qFatal("not an amount: %s", qPrintable(text));
    return *value;
}

// Used right after a commit to learn which number the books gave the new row. It relies on the
// newest row having the highest number.
qint64 lastNumber(TestData& data, const char* sql)
{
    return data.scalar(sql).toLongLong();
}

}  // namespace

// Qt Test pairs the _data slot with the test slot by name and calls the test once for each row, so
// no row depends on the books left by another.
class MoneyRulesTest : public QObject {
    Q_OBJECT
private slots:
    void everyStepKeepsTheBooks_data();
    void everyStepKeepsTheBooks();

private:
    // Runs one step on the books and on the model; an empty text when it did what it should.
    QString step(TestData& data, Model& model, const QString& text);
    // What the file holds against the model.
    QString check(TestData& data, const Model& model);
};

void MoneyRulesTest::everyStepKeepsTheBooks_data()
{
    // Steps: deposit A, withdraw A, newaccount, newpurse, put P A, take P A, expense P ACC A
    // (P, ACC: the n-th purse or account the steps made), deletebank, deleteexpense (the newest
    // row), deletepurse P, move ACC ACC, clear.
    QTest::addColumn<QStringList>("steps");
    // Overdrawing the bank is allowed: the remainder goes 100, 69.50, 69.51, then down to
    // -999930.49, and ends at 69.50.
    QTest::newRow("bank deposits and withdrawals")
        << QStringList{"deposit 100", "withdraw 30,5", "deposit 0,01", "withdraw 1000000", "deposit 999999,99"};
    QTest::newRow("half cents: the remainder moves by what the row keeps")
        << QStringList{"deposit 0,145", "deposit 0,125", "withdraw 0,125", "withdraw 0,145", "deposit 2,675",
                       "withdraw 0,005", "deposit 1,005"};
    // Purse 1 ends with a single cent (300 - 99.99 - 200.00). Purse 2 spends more than its 50.50,
    // and the expense must still be accepted with the balance going below zero.
    QTest::newRow("expenses from two purses")
        << QStringList{"deposit 1000", "newaccount", "newaccount", "newpurse", "newpurse", "put 1 300", "put 2 50,5",
                       "expense 1 1 99,99", "expense 2 2 0,145", "expense 1 2 200,004", "expense 2 1 60"};
    // The rounding belongs to the amount moved and not to the new balance, so the same put adds
    // the same cents whether the purse is above or below zero.
    QTest::newRow("purse puts and takes of half cents, whatever the balance")
        << QStringList{"newpurse", "put 1 0,01", "put 1 0,145", "take 1 0,145", "put 1 2,675", "take 1 10,105",
                       "put 1 0,125", "take 1 0,335", "put 1 0,005"};
    // Deletes run from the newest row back: first the 0,145 deposit and the 12,345 expense, later
    // the 500 and the 7. The remainder ends at 0 and the purse is back at exactly 100, so a delete
    // must return the stored cents.
    QTest::newRow("deleting a bank operation and an expense")
        << QStringList{"deposit 500", "newaccount", "newpurse", "put 1 100", "expense 1 1 12,345", "deposit 0,145",
                       "deletebank", "deleteexpense", "expense 1 1 7", "deletebank", "deleteexpense"};
    QTest::newRow("deleting the expense of a deleted purse")
        << QStringList{"deposit 100", "newaccount", "newpurse", "put 1 40", "expense 1 1 15", "deletepurse 1",
                       "deleteexpense"};
    // The second move takes all three expenses to account 1, including the 5 that began on account
    // 2; a move back is no undo. Deleting the newest expense then returns 5 to the purse, leaving
    // 70.
    QTest::newRow("moving expenses")
        << QStringList{"newaccount", "newaccount", "newpurse", "put 1 100", "expense 1 1 10", "expense 1 1 20",
                       "expense 1 2 5", "move 1 2", "move 2 1", "deleteexpense"};
    QTest::newRow("clearing, then new books")
        << QStringList{"deposit 100", "newaccount", "newpurse", "put 1 20", "expense 1 1 3,33", "clear",
                       "deposit 7", "newpurse", "newaccount", "put 1 1", "expense 1 1 0,5"};  // the steps count anew
    QTest::newRow("a new purse after a deleted one")
        << QStringList{"newaccount", "newpurse", "newpurse", "put 2 80", "expense 2 1 30", "deletepurse 2",
                       "newpurse", "put 3 5", "expense 3 1 1", "deletepurse 3", "deletepurse 1", "newpurse"};
    // The third newaccount gets code 2 again, since account 1 is the highest code left. "expense 1
    // 3 1" therefore charges the third account made, whose code is 2.
    QTest::newRow("an account with expenses stays until they are moved; a new one takes the freed code")
        << QStringList{"newaccount", "newaccount", "newpurse", "put 1 10", "expense 1 2 4", "deleteaccount 2",
                       "move 2 1", "deleteaccount 2", "newaccount", "expense 1 3 1"};
}

void MoneyRulesTest::everyStepKeepsTheBooks()
{
    QFETCH(QStringList, steps);
    TestData data(kDay);
    ui::ScriptedDialogService dialogs;
    Model model;
    // Empty books must already match an empty model, so a later difference can be put down to the
    // step just run.
    QCOMPARE(check(data, model), QString());
    for (const QString& text : steps) {
        const QString stepProblem = step(data, model, text);
        QVERIFY2(stepProblem.isEmpty(), qPrintable(text + QStringLiteral(": ") + stepProblem));
        // Even the refused deleteaccount has to answer through its return value, so a dialog at
        // any step is a failure.
        QVERIFY2(dialogs.shown().isEmpty(), qPrintable(text + QStringLiteral(": ") + dialogs.texts().join(u'/')));
        const QString problem = check(data, model);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("after \"") + text + QStringLiteral("\": ") + problem));
    }
}

QString MoneyRulesTest::step(TestData& data, Model& model, const QString& text)
{
    const QStringList w = text.split(u' ');
    const QString& verb = w[0];
    // Turns the 1-based ordinal at word i into the code the books gave. The script must have made
    // that many purses since the start or the last "clear", or at() is out of range.
    const auto purse = [&](int i) { return model.purseOrder.at(w[i].toInt() - 1); };
    const auto account = [&](int i) { return model.accountOrder.at(w[i].toInt() - 1); };
    QString problem;
    const bool ran = data::runAction([&] {
        data::Opening db;
        if (verb == u"deposit" || verb == u"withdraw") {
            const bool deposit = verb == u"deposit";
            const double typed = number(w[1]);
            const books::BankEntry entry = books::enterBankOperation(
                db, kDay, deposit ? books::BankDirection::Deposit : books::BankDirection::Withdrawal, typedMoney(typed, deposit),
                QStringLiteral("комментарий"));
            db.commit();
            // The minus goes on before the rounding, as the rule for halves depends on the sign.
            model.bank.insert(lastNumber(data, "SELECT max(F0) FROM Bank"), storedCents(deposit ? typed : -typed));
            if (entry.storedAmount.kopecks() != storedCents(deposit ? typed : -typed))
                problem = QStringLiteral("stored %1").arg(entry.storedAmount.text());
        } else if (verb == u"newaccount") {
            // Worked out before the books are called and before the model learns of the new
            // account; afterwards the new code would count itself.
            const qint64 expected = model.highestAccountCode() + 1;
            const qint64 code = books::addAccount(db, QStringLiteral("Счет"));
            db.commit();
            if (code != expected)
                problem = QStringLiteral("account code %1, expected %2").arg(code).arg(expected);
            model.accounts.insert(code);
            model.accountOrder << code;
        } else if (verb == u"deleteaccount") {
            const qint64 code = account(1);
            // An account is deleted only once no expense is charged to it.
            const bool used = std::any_of(model.bills.cbegin(), model.bills.cend(),
                                          [&](const Model::Bill& bill) { return bill.account == code; });
            const books::AccountChange change = books::deleteAccount(db, code);
            // A used account must be refused for exactly this reason; another refusal counts as a
            // problem too. The model drops the account only when the deletion was due.
            if (used ? !change.refusedAs(books::AccountRefusal::HasExpenses) : !change.ok())
                problem = used ? QStringLiteral("deleted with its expenses") : QStringLiteral("not deleted");
            db.commit();
            if (!used)
                model.accounts.remove(code);
        } else if (verb == u"newpurse") {
            const qint64 expected = model.highestPurseCode() + 1;
            const qint64 code = books::addPurse(db, QStringLiteral("Кошелёк"));
            db.commit();
            if (code != expected)
                problem = QStringLiteral("purse code %1, expected %2").arg(code).arg(expected);
            model.pursesInRegister.insert(code);
            model.purses.insert(code, 0);
            model.purseOrder << code;
        } else if (verb == u"deletepurse") {
            const qint64 code = purse(1);
            books::deletePurse(db, code);
            db.commit();
            // The bills are left alone on purpose: their purse code keeps highestPurseCode() from
            // giving the code out again.
            model.pursesInRegister.remove(code);
            model.purses.remove(code);
        } else if (verb == u"put" || verb == u"take") {
            const qint64 code = purse(1);
            const double typed = number(w[2]);
            const bool put = verb == u"put";
            const data::Money balance = books::purseOperation(
                db, code, put ? books::PurseDirection::Put : books::PurseDirection::Take, typedMoney(typed, put));
            db.commit();
            model.purses[code] += storedCents(put ? typed : -typed);
            if (balance.kopecks() != model.purses[code])
                problem = QStringLiteral("balance returned %1").arg(balance.text());
        } else if (verb == u"expense") {
            const qint64 code = purse(1);
            const qint64 charged = account(2);
            const double typed = number(w[3]);
            // An expense is rounded as money in, and the purse falls by the same cents. For 0,125
            // both the row and the purse move by 13, where a "take" of 0,125 would move the purse
            // by 12.
            const auto outcome =
                books::enterExpense(db, {kDay, charged, typedMoney(typed, true), QStringLiteral("Хлеб"), QStringLiteral("к обеду"), code});
            db.commit();
            const books::ExpenseEntered* entered = outcome ? &outcome.value() : nullptr;
            if (!entered) {
                problem = QStringLiteral("refused");
                return;
            }
            model.bills.insert(lastNumber(data, "SELECT max(F0) FROM Bills"), {charged, code, storedCents(typed)});
            model.purses[code] -= storedCents(typed);
            if (entered->purseBalance.kopecks() != model.purses[code])
                problem = QStringLiteral("balance returned %1").arg(entered->purseBalance.text());
        } else if (verb == u"deletebank") {
            // lastKey() needs a row to be there, so a script may only use this step while a bank
            // operation remains.
            const qint64 number = model.bank.lastKey();
            if (!books::deleteBankOperation(db, number))
                problem = QStringLiteral("not deleted");
            db.commit();
            model.bank.remove(number);
        } else if (verb == u"deleteexpense") {
            const qint64 number = model.bills.lastKey();
            if (!books::deleteExpense(db, number))
                problem = QStringLiteral("not deleted");
            db.commit();
            // The bill is taken out whole because its purse and amount are still needed to give
            // the money back.
            const Model::Bill bill = model.bills.take(number);
            // A purse that is gone gets no balance row back.
            if (model.purses.contains(bill.purse))
                model.purses[bill.purse] += bill.amount;
        } else if (verb == u"move") {
            const qint64 from = account(1);
            const qint64 to = account(2);
            if (!books::moveExpenses(db, from, to))
                problem = QStringLiteral("not moved");
            db.commit();
            for (Model::Bill& bill : model.bills) {
                if (bill.account == from)
                    bill.account = to;
            }
        } else if (verb == u"clear") {
            books::clearBooks(db);
            db.commit();
            // Resets the ordinals along with the amounts, so the next newpurse must get code 1 and
            // "put 1" means that purse.
            model = Model{};
        } else {
            qFatal("unknown step %s", qPrintable(text));
        }
    });
    // A failed action outranks whatever the lambda noted before it stopped.
    return ran ? problem : QStringLiteral("the action failed");
}

QString MoneyRulesTest::check(TestData& data, const Model& model)
{
    // sum() over no rows is NULL in SQL; coalesce turns that into 0 for empty books.
    const double bankSum = data.scalar("SELECT coalesce(sum(F2), 0) FROM Bank").toDouble();
    const double billsSum = data.scalar("SELECT coalesce(sum(F3), 0) FROM Bills").toDouble();
    const qint64 remainder = cents(data.remainder());
    // Adding doubles leaves noise far below a cent, so the difference is rounded before it is
    // compared.
    if (remainder != storedCents(bankSum - billsSum))
        return QStringLiteral("remainder %1, bank %2 - expenses %3").arg(data.remainder()).arg(bankSum).arg(billsSum);
    qint64 modelRemainder = 0;
    for (qint64 amount : model.bank)
        modelRemainder += amount;
    for (const Model::Bill& bill : model.bills)
        modelRemainder -= bill.amount;
    // The test above only sets the file against itself. This one catches a row and a remainder
    // that are wrong by the same amount.
    if (remainder != modelRemainder)
        return QStringLiteral("remainder %1, the operations make %2 cents").arg(data.remainder()).arg(modelRemainder);

    QMap<qint64, qint64> bank;
    for (const QVariantList& row : data.rows("SELECT F0, F2 FROM Bank"))
        bank.insert(row[0].toLongLong(), cents(row[1].toDouble()));
    if (bank != model.bank)
        return QStringLiteral("bank rows differ");
    QMap<qint64, Model::Bill> bills;
    for (const QVariantList& row : data.rows("SELECT F0, F2, F6, F3 FROM Bills")) {
        const auto expected = model.bills.constFind(row[0].toLongLong());
        // The test for cend() has to come first, since the others read through the iterator. An
        // expense the model doesn't know ends here as well.
        if (expected == model.bills.cend() || expected->account != row[1].toLongLong()
            || expected->purse != row[2].toLongLong() || expected->amount != cents(row[3].toDouble()))
            return QStringLiteral("expense %1 differs").arg(row[0].toLongLong());
        bills.insert(row[0].toLongLong(), *expected);
    }
    // Each row read was found in the model, so a smaller count means the file has lost an expense.
    if (bills.size() != model.bills.size())
        return QStringLiteral("expenses missing");

    QMap<qint64, qint64> purses;
    for (const QVariantList& row : data.rows("SELECT F0, F1 FROM Purse")) {
        // Has to be asked before the insert, because QMap::insert replaces the value and would
        // hide a second row.
        if (purses.contains(row[0].toLongLong()))
            return QStringLiteral("purse %1 has two balance rows").arg(row[0].toLongLong());
        purses.insert(row[0].toLongLong(), cents(row[1].toDouble()));
    }
    if (purses != model.purses) {
        QStringList shown;
        for (auto it = purses.begin(); it != purses.end(); ++it)
            shown << QStringLiteral("%1: %2 (model %3)").arg(it.key()).arg(it.value()).arg(model.purses.value(it.key()));
        return QStringLiteral("purse balances: ") + shown.join(QStringLiteral(", "));
    }
    return {};
}

SALDIRO_TEST_MAIN(MoneyRulesTest)
#include "tst_money_rules.moc"
