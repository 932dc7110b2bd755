// Receipts in the books: the checks before one is entered, a receipt of three parts through
// every figure (the sums worked out by hand), and edit, deletion, the bin and undo acting on
// the whole receipt at once.

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/ChartFigures.h"
#include "books/Details.h"
#include "books/History.h"
#include "books/Journal.h"
#include "books/OperationEdits.h"
#include "books/OperationsFigures.h"
#include "books/Purses.h"
#include "books/Receipts.h"
#include "books/RecycleBin.h"
#include "books/Totals.h"
#include "books/YearlyTable.h"
#include "data/DataFileCheck.h"
#include "data/Opening.h"
#include "data/Schema.h"

using namespace saldiro;
using saldiro::testing::TestData;
using data::Money;

Q_DECLARE_METATYPE(books::Receipt)
Q_DECLARE_METATYPE(books::ReceiptRefusal)

namespace {

Money roubles(double value)
{
    return Money::fromRoubles(value);
}

// Food, household goods, the children; one purse of 2000, a remainder of 5000 from the bank.
void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Хозтовары"));
    data.addAccount(3, QStringLiteral("Дети"));
    data.addPurse(1, QStringLiteral("Наличные"), 2000.0);
    // Purse 2 exists but holds no figure, which is not the same as 0: the refusals need a purse
    // that is there and still cannot pay.
    data.addPurse(2, QStringLiteral("Без остатка"), std::nullopt);
    data.addBank(QDate(2006, 3, 1), 5000.0, QStringLiteral("Зарплата"));
    data.setRemainder(5000.0);
}

// 1234,56 = 700 + 300,50 + 234,06 on 10 March 2006.
books::Receipt supermarket()
{
    // The order is date, purse, total, parts, and within a part account, amount, name, note. Only
    // the second part carries a note, so a test can tell whether a note stays with its own part.
    return {QDate(2006, 3, 10), 1, roubles(1234.56),
            {{1, roubles(700), QStringLiteral("Продукты"), {}},
             {2, roubles(300.5), QStringLiteral("Порошок"), QStringLiteral("#дом")},
             {3, roubles(234.06), QStringLiteral("Карандаши"), {}}}};
}

// Opens the books, runs the body and commits before the result goes back. The result is kept by
// value in between, so the body has to return something: one that returns void does not compile.
// The commit follows a refusal as well, so anything a refused call had written would reach the
// file and be seen by the test.
template <typename Body>
auto inAction(Body&& body)
{
    data::Opening db;
    auto result = body(db);
    db.commit();
    return result;
}

// For receipts that must be accepted: value() is read without asking ok() first. The number
// returned is that of the first part, and the tests reach the other parts as receipt + 1 and
// receipt + 2.
qint64 enter(const books::Receipt& receipt)
{
    return inAction([&](const data::Opening& db) {
        return (books::enterReceipt(db, receipt)).value().receipt;
    });
}

// What the money of the books is: the remainder, the purse, the expenses with their accounts.
struct Books {
    // ReceiptPart is not among these, so a receipt and the same expenses entered singly can
    // compare equal; tests that care about the grouping look at that table themselves. The purse
    // stays a QVariant, which keeps a missing figure apart from 0.
    double remainder;
    QVariant purse;
    QList<QVariantList> expenses;
    bool operator==(const Books&) const = default;
};

// Ordered by F0 and with F0 among the columns, so equality asks for the same row numbers as well
// as the same contents: an undo or a restore that gave the rows new numbers would fail.
Books booksOf(TestData& data)
{
    return {data.remainder(), data.scalar("SELECT F1 FROM Purse WHERE F0 = 1"),
            data.rows("SELECT F0, F1, F2, F3, F4, F5, F6 FROM Bills ORDER BY F0")};
}

}  // namespace

// Each test that touches the books builds its own TestData, so none depends on what another left
// behind. Entries, edits and deletions go through inAction, one commit for each call.
class ReceiptsTest : public QObject {
    Q_OBJECT
private slots:
    void aReceiptThatCannotBeEnteredWritesNothing_data();
    void aReceiptThatCannotBeEnteredWritesNothing();
    void threePartsCountInEveryFigureOfTheirAccounts();
    void aReceiptMovesTheMoneyAsItsPartsEnteredOneByOne();
    void undoAndRedoTakeTheWholeReceipt();
    void deletingOnePartDeletesTheReceiptAndTheBinRestoresItWhole();
    void anEditReplacesThePartsAsOneAction();
    void theBinRestoresAnOperationAsItWas_data();
    void theBinRestoresAnOperationAsItWas();
    void aVersionFourFileGetsReceiptsOnItsFirstOpening();
    void rowsWithoutAnAccountSortBelowEveryAccount_data();
    void rowsWithoutAnAccountSortBelowEveryAccount();
};

// Each row spoils one thing in a receipt that would otherwise be accepted and adjusts the total
// where needed, so the refusal named is the only one that applies.
void ReceiptsTest::aReceiptThatCannotBeEnteredWritesNothing_data()
{
    QTest::addColumn<books::Receipt>("receipt");
    QTest::addColumn<books::ReceiptRefusal>("refusal");
    books::Receipt one = supermarket();
    one.parts.resize(1);
    one.total = one.parts.first().amount;
    QTest::newRow("one part is no receipt") << one << books::ReceiptRefusal::TooFewParts;
    books::Receipt zero = supermarket();
    zero.parts[1].amount = Money();
    // 700 + 0 + 234.06, so the sum agrees and only the empty part is left to object to.
    zero.total = roubles(934.06);
    QTest::newRow("a part of 0") << zero << books::ReceiptRefusal::ZeroPart;
    books::Receipt short1 = supermarket();
    short1.total = roubles(1234.57);
    QTest::newRow("the parts are a kopeck short of the total") << short1 << books::ReceiptRefusal::NotTheTotal;
    books::Receipt gone = supermarket();
    gone.parts[2].account = 9;
    QTest::newRow("a part's account is not in the register") << gone << books::ReceiptRefusal::AccountGone;
    books::Receipt noBalance = supermarket();
    noBalance.purse = 2;
    QTest::newRow("a purse without a balance") << noBalance << books::ReceiptRefusal::NoPurseBalance;
    books::Receipt unknownPurse = supermarket();
    unknownPurse.purse = 5;
    QTest::newRow("a purse that is not there") << unknownPurse << books::ReceiptRefusal::NoPurseBalance;
}

void ReceiptsTest::aReceiptThatCannotBeEnteredWritesNothing()
{
    QFETCH(books::Receipt, receipt);
    QFETCH(books::ReceiptRefusal, refusal);
    TestData data;
    fillBooks(data);
    const QByteArray before = data.fileBytes();
    const auto outcome = inAction([&](const data::Opening& db) { return books::enterReceipt(db, receipt); });
    QVERIFY(!outcome.ok());
    QCOMPARE((outcome).kind(), refusal);
    // The whole file is compared byte by byte, although inAction has committed: a refused receipt
    // may leave no trace in the history either.
    QCOMPARE(data.fileBytes(), before);
}

void ReceiptsTest::threePartsCountInEveryFigureOfTheirAccounts()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    const auto entered = inAction([](const data::Opening& db) { return books::enterReceipt(db, supermarket()); });
    const auto& receipt = (entered).value();
    QCOMPARE(receipt.parts.size(), 3);
    // A receipt has no number of its own: it goes by the number of its first part, which is also
    // the key for storedReceipt, editReceipt and deleteReceipt.
    QCOMPARE(receipt.receipt, receipt.parts.first());
    QCOMPARE(receipt.purseBalance, roubles(765.44));  // 2000 − 1234,56
    QCOMPARE(receipt.purseTotal, roubles(765.44));
    QCOMPARE(data.remainder(), 3765.44);               // 5000 − 1234,56

    data::Opening db;
    const books::Period march{3, 2006};
    // Month statistics of the operations window (today is 15.03.2006) and "В банке".
    const books::MonthStatistics stats = books::monthStatistics(db, QDate(2006, 3, 15));
    QCOMPARE(stats.expensesOfMonth, roubles(1234.56));
    // Paying from a purse lowers the remainder and the purse by the same 1234.56, so the bank
    // figure is what it was before the receipt, 5000 − 2000.
    QCOMPARE(books::bankFigure(db), roubles(3000));  // 3765,44 − 765,44
    // The analytics' totals.
    const books::Totals totals = books::monthAndYearTotals(db, march);
    QCOMPARE(totals.expensesMonth, roubles(1234.56));
    QCOMPARE(totals.expensesYear, roubles(1234.56));
    // The yearly table: each part in March of its own account.
    const books::YearlyTable table = books::yearlyTable(db, 2006);
    QCOMPARE(table.accounts.size(), 3);
    const QList<double> parts{700.0, 300.5, 234.06};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(table.accounts[i].code, qint64(i + 1));
        // The months count from 0, so index 2 is March.
        QCOMPARE(table.accounts[i].months[2]->roubles(), parts[i]);
    }
    QCOMPARE(table.monthTotals[2]->roubles(), 1234.56);
    // The details of the household account.
    const QList<books::ExpenseRow> details = books::expenseDetails(db, march, 2);
    QCOMPARE(details.size(), 1);
    QCOMPARE(details.first().amount->roubles(), 300.5);
    QCOMPARE(details.first().comment, QStringLiteral("Порошок"));
    QCOMPARE(details.first().note, QStringLiteral("#дом"));
    // The charts.
    QList<double> charted;
    for (const books::AccountExpense& account : books::expensesByAccount(db, books::monthRange(march)))
        charted << account.sum.roubles();
    QCOMPARE(charted, parts);
    // Stored as it was entered.
    const std::optional<books::Receipt> stored = books::storedReceipt(db, receipt.receipt);
    QVERIFY(stored);
    QCOMPARE(stored->total, roubles(1234.56));
    QCOMPARE(stored->purse, qint64(1));
    QCOMPARE(stored->date, QDate(2006, 3, 10));
    QCOMPARE(stored->parts[1].note, QStringLiteral("#дом"));
    QCOMPARE(books::receiptOf(db, receipt.parts[2]), receipt.receipt);
    QVERIFY(dialogs.shown().isEmpty());
}

void ReceiptsTest::aReceiptMovesTheMoneyAsItsPartsEnteredOneByOne()
{
    TestData asReceipt;
    fillBooks(asReceipt);
    enter(supermarket());
    const Books receipt = booksOf(asReceipt);
    QCOMPARE(asReceipt.count("ReceiptPart"), 3);
    // data::Opening is given no file, so the first books are read out in full before the second
    // TestData is made, and what follows goes into the second. The same money must have moved:
    // 5000 − 700 − 300.5 − 234.06 is the 3765.44 that the receipt left in one step.
    TestData asExpenses;
    fillBooks(asExpenses);
    // The loop binds to a member of the returned receipt, which keeps the whole temporary alive
    // until the loop ends.
    for (const books::ReceiptPart& part : supermarket().parts) {
        inAction([&](const data::Opening& db) {
            return books::enterExpense(db, {QDate(2006, 3, 10), part.account, part.amount, part.name, part.note, 1});
        });
    }
    QCOMPARE(booksOf(asExpenses), receipt);
    QCOMPARE(asExpenses.count("ReceiptPart"), 0);
}

void ReceiptsTest::undoAndRedoTakeTheWholeReceipt()
{
    TestData data;
    fillBooks(data);
    const Books before = booksOf(data);
    enter(supermarket());
    const Books after = booksOf(data);
    const books::HistoryState state = inAction([](const data::Opening& db) { return books::historyState(db); });
    QCOMPARE(state.undo, QStringLiteral("Чек на сумму 1234,56, частей: 3"));
    QCOMPARE(inAction([](const data::Opening& db) { return books::undoLast(db); }).value(), state.undo);
    QCOMPARE(booksOf(data), before);
    // Books says nothing of the grouping, so the rows of ReceiptPart are counted apart, here and
    // after the redo.
    QCOMPARE(data.count("ReceiptPart"), 0);
    QVERIFY(inAction([](const data::Opening& db) { return books::redoNext(db); }));
    QCOMPARE(booksOf(data), after);
    QCOMPARE(data.count("ReceiptPart"), 3);
}

void ReceiptsTest::deletingOnePartDeletesTheReceiptAndTheBinRestoresItWhole()
{
    TestData data;
    fillBooks(data);
    const Books before = booksOf(data);
    const qint64 receipt = enter(supermarket());
    const Books entered = booksOf(data);
    // The journal deletes the middle part only: the whole receipt goes.
    QCOMPARE(inAction([&](const data::Opening& db) { return books::deleteOperations(db, {{true, receipt + 1}}); }), 3);
    QCOMPARE(booksOf(data), before);
    QList<books::BinRow> bin = inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); });
    QCOMPARE(bin.size(), 3);
    // Restoring one of them brings the receipt back whole, grouped as before.
    const books::Restoring restored = inAction([&](const data::Opening& db) { return books::restoreFromBin(db, {bin.last()}); });
    // One bin row was passed in and three operations came back under their old numbers, as the
    // comparison with entered and the list from receiptParts show.
    QCOMPARE(restored.restored, 3);
    QCOMPARE(booksOf(data), entered);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::receiptParts(db, receipt); }),
             (QList<qint64>{receipt, receipt + 1, receipt + 2}));
    // The restore is one action too.
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    // The history held the entry, the deletion and the restore. One undo takes back the restore
    // alone and leaves the receipt deleted; the next one reaches the deletion.
    QCOMPARE(booksOf(data), before);
    // Deleted as a receipt.
    inAction([](const data::Opening& db) { return books::undoLast(db); });  // the deletion
    QCOMPARE(booksOf(data), entered);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::deleteReceipt(db, receipt); }), 3);
    QCOMPARE(booksOf(data), before);
    // A receipt already gone is no error: nothing is deleted and the count is 0.
    QCOMPARE(inAction([&](const data::Opening& db) { return books::deleteReceipt(db, receipt); }), 0);
}

void ReceiptsTest::anEditReplacesThePartsAsOneAction()
{
    TestData data;
    fillBooks(data);
    const qint64 receipt = enter(supermarket());
    const Books entered = booksOf(data);
    // Four parts, one of them new; a total of 1500.
    books::Receipt fields = supermarket();
    fields.date = QDate(2006, 3, 11);
    // 800 + 300.5 + 234.06 + 165.44 = 1500; an edit is held to the same rule of parts against
    // total as a new receipt.
    fields.total = roubles(1500);
    fields.parts[0].amount = roubles(800);
    fields.parts.append({1, roubles(165.44), QStringLiteral("Сок"), {}});
    QCOMPARE(inAction([&](const data::Opening& db) { return books::editReceipt(db, receipt, fields); }).ok(), true);
    // The old 1234.56 no longer counts: 5000 − 1500 = 3500, not 3765.44 − 1500. The purse comes to
    // 2000 − 1500 = 500 in the same way.
    QCOMPARE(data.remainder(), 3500.0);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1").toDouble(), 500.0);
    QCOMPARE(data.scalar("SELECT count(*) FROM Bills WHERE F1 = '2006-03-11'").toInt(), 4);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::receiptParts(db, receipt); }).size(), 4);
    // Down to two parts: the other two go.
    books::Receipt two = supermarket();
    two.parts.resize(2);
    two.total = roubles(1000.5);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::editReceipt(db, receipt, two); }).ok(), true);
    // 700 + 300.5 = 1000.5, and 5000 − 1000.5 = 3999.5.
    QCOMPARE(data.remainder(), 3999.5);
    QCOMPARE(data.count("Bills"), 2);
    // A refused edit changes nothing; each edit is one undo.
    two.total = roubles(1);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::editReceipt(db, receipt, two); }).kind(),
             books::ReceiptRefusal::NotTheTotal);
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    inAction([](const data::Opening& db) { return books::undoLast(db); });
    // Two undos are enough for the two accepted edits. Had the refused one left an entry in the
    // history, the second undo would stop at the four parts of the first edit.
    QCOMPARE(booksOf(data), entered);
}

void ReceiptsTest::theBinRestoresAnOperationAsItWas_data()
{
    QTest::addColumn<bool>("expense");
    QTest::addColumn<QString>("table");
    QTest::newRow("a bank operation") << false << "Bank";
    QTest::newRow("an expense without a note") << true << "Bills";
}

void ReceiptsTest::theBinRestoresAnOperationAsItWas()
{
    QFETCH(bool, expense);
    QFETCH(QString, table);
    TestData data;
    fillBooks(data);
    // Written by SQL, so the note is a real NULL and has to come back as one, not as an empty
    // text.
    data.exec("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES ('2006-03-05', 2, 12.34, 'Мыло', NULL, 1)");
    const QByteArray rows = QStringLiteral("SELECT * FROM %1 ORDER BY F0").arg(table).toUtf8();
    const QList<QVariantList> before = data.rows(rows.constData());
    const double remainder = data.remainder();
    const QVariant purse = data.scalar("SELECT F1 FROM Purse WHERE F0 = 1");
    // Number 1 fits both rows of the test's table: it is the salary in Bank and the soap in Bills.
    QCOMPARE(inAction([&](const data::Opening& db) { return books::deleteOperations(db, {{expense, 1}}); }), 1);
    const QList<books::BinRow> bin = inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); });
    QCOMPARE(bin.size(), 1);
    QCOMPARE(inAction([&](const data::Opening& db) { return books::restoreFromBin(db, bin); }).restored, 1);
    QCOMPARE(data.rows(rows.constData()), before);
    QCOMPARE(data.remainder(), remainder);
    QCOMPARE(data.scalar("SELECT F1 FROM Purse WHERE F0 = 1"), purse);
}

void ReceiptsTest::aVersionFourFileGetsReceiptsOnItsFirstOpening()
{
    if (!TestData::testServer().isEmpty())
        QSKIP("the upgrade of an older version is the data file's");
    TestData data;
    ui::ScriptedDialogService dialogs;
    fillBooks(data);
    // The file as version 4 made it.
    data.asVersion(4);
    // No upgrade is called for here: entering the receipt opens the file, and that has to bring it
    // to kSchemaVersion with the table of parts in place.
    const qint64 receipt = enter(supermarket());
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), data::kSchemaVersion);
    data::VerifyDataFile();
    QVERIFY(dialogs.shown().isEmpty());
    // F0 is the part, F1 the receipt it belongs to; the first part points to itself.
    QCOMPARE(data.rows("SELECT F0, F1 FROM ReceiptPart ORDER BY F0"),
             (QList<QVariantList>{{receipt, receipt}, {receipt + 1, receipt}, {receipt + 2, receipt}}));
}

void ReceiptsTest::rowsWithoutAnAccountSortBelowEveryAccount_data()
{
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QStringList>("order");
    // The bank's salary of 1 March and the receipt of three accounts have no account; a tie
    // goes by the date.
    QTest::newRow("ascending") << false << QStringList{"bank 1", "receipt 1", "expense 5", "expense 4"};
    // Descending turns the tie round as well: the receipt of 10 March comes before the salary of 1
    // March. Among the accounts the number decides, not the name: by name, expense 5 on
    // "Хозтовары" would stand first here.
    QTest::newRow("descending") << true << QStringList{"expense 4", "expense 5", "receipt 1", "bank 1"};
}

void ReceiptsTest::rowsWithoutAnAccountSortBelowEveryAccount()
{
    QFETCH(bool, descending);
    QFETCH(QStringList, order);
    TestData data;
    fillBooks(data);
    enter(supermarket());  // expenses 1-3, receipt 1
    data.addExpense(QDate(2006, 3, 12), 3, 50.0, QStringLiteral("Тетради"));  // 4
    data.addExpense(QDate(2006, 3, 11), 2, 20.0, QStringLiteral("Мыло"));  // 5
    const QList<books::JournalRow> rows = inAction([&](const data::Opening& db) {
        return books::journalRows(db, {}, {books::JournalColumn::Account, descending}, 0, 10);
    });
    QStringList shown;
    for (const books::JournalRow& row : rows) {
        // The parts are asked about first, so a row that stands for a receipt is called one
        // whatever its expense flag says.
        const char* kind = row.parts > 0 ? "receipt" : row.expense ? "expense" : "bank";
        shown.append(QStringLiteral("%1 %2").arg(QLatin1String(kind)).arg(row.number));
    }
    QCOMPARE(shown, order);
}

SALDIRO_TEST_MAIN(ReceiptsTest)
#include "tst_receipts.moc"
