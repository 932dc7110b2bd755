// The service window's deletion by number of an expense that is a part of a receipt: the whole
// receipt goes, as one action, and comes back as one.

#include "ServiceFixture.h"
#include "support/TestMain.h"

#include "books/History.h"
#include "books/Receipts.h"
#include "books/RecycleBin.h"
#include "data/Opening.h"

using namespace saldiro;
using saldiro::testing::ServiceFixture;
using data::Money;

namespace {

// The receipt, the plain expense and the date typed into the window all use this day, so that each
// of the three numbers can be chosen there.
const QDate kDay(2006, 3, 10);

// 1000 = 600 (food) + 400 (household) from a purse of 2000, then a plain expense of 50.
void fillBooks(ServiceFixture& f)
{
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addAccount(2, QStringLiteral("Хозтовары"));
    f.data.addPurse(1, QStringLiteral("Наличные"), 2000.0);
    f.data.setRemainder(5000.0);
    data::Opening db;
    const books::Receipt receipt{kDay, 1, Money::fromRoubles(1000),
                                 {{1, Money::fromRoubles(600), QStringLiteral("Продукты"), {}},
                                  {2, Money::fromRoubles(400), QStringLiteral("Порошок"), {}}}};
    // The receipt is entered first, so its parts get the numbers 1 and 2 and the plain expense
    // gets 3. The test rows below rely on these numbers.
    QVERIFY(books::enterReceipt(db, receipt).ok());
    db.commit();
    f.data.addExpense(kDay, 1, 50.0, QStringLiteral("Хлеб"));  // 3
}

// Runs the body on a newly opened database, commits whatever the body returned, and hands the
// result back. Each call is thus a transaction of its own, closed before the next check reads the
// data.
template <typename Body>
auto inAction(Body&& body)
{
    data::Opening db;
    auto result = body(db);
    db.commit();
    return result;
}

}  // namespace

class ReceiptServiceTest : public QObject {
    Q_OBJECT
private slots:
    void deletingByNumber_data();
    void deletingByNumber();
};

void ReceiptServiceTest::deletingByNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("questionEnd");
    QTest::addColumn<QString>("done");
    QTest::addColumn<QList<qint64>>("left");
    // Added to the question for a part of a receipt, to warn that more will go than the number
    // chosen. The question for a plain expense ends without it.
    const QString whole = QStringLiteral("\r\n\r\nЭто часть чека N 1 из 2 частей на сумму 1000; будет удален весь чек.");
    QTest::newRow("the first part") << "1" << QStringLiteral("НАИМЕНОВАНИЕ: Продукты") + whole
                                    << "Чек N 1 удален, частей: 2!" << QList<qint64>{3};
    // Choosing the second part must do the same as choosing the first: the message still names the
    // receipt as N 1, and just the expense 3 is left.
    QTest::newRow("the second part") << "2" << QStringLiteral("НАИМЕНОВАНИЕ: Порошок") + whole
                                     << "Чек N 1 удален, частей: 2!" << QList<qint64>{3};
    QTest::newRow("a plain expense") << "3" << "НАИМЕНОВАНИЕ: Хлеб"
                                     << "Операция N 3 удалена!" << QList<qint64>{1, 2};
}

void ReceiptServiceTest::deletingByNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, questionEnd);
    QFETCH(QString, done);
    QFETCH(QList<qint64>, left);
    ServiceFixture f;
    fillBooks(f);
    // Taken before the deletion, to compare with the books after the undo and after the restore.
    // It includes the numbers in F0, so the expenses must come back under their old numbers.
    const QList<QVariantList> entered = f.data.rows("SELECT F0, F2, F3, F6 FROM Bills ORDER BY F0");
    const double remainder = f.data.remainder();
    const QVariant purse = f.data.scalar("SELECT F1 FROM Purse WHERE F0 = 1");
    f.open();
    f.type("T12", kDay.toString(QStringLiteral("dd.MM.yyyy")));
    f.click("С12");
    f.choose("Combo2", number);
    // The yes has to be queued before the click on C15, which asks the question.
    f.dialogs.answerQuestion(true);
    f.click("C15");
    QVERIFY(f.clean());
    QVERIFY2(f.dialogs.shown()[0].text.endsWith(questionEnd), qPrintable(f.dialogs.shown()[0].text));
    QCOMPARE(f.lastText(), done);
    QList<qint64> stored;
    for (const QVariantList& row : f.data.rows("SELECT F0 FROM Bills ORDER BY F0"))
        stored.append(row[0].toLongLong());
    QCOMPARE(stored, left);
    // Deleting an expense gives its money back, so the remainder has to grow.
    QVERIFY(f.data.remainder() > remainder);
    // Undone as one action, and, deleted again, restored from the bin as one.
    QVERIFY(inAction([](const data::Opening& db) { return books::undoLast(db); }).ok());
    QCOMPARE(f.data.rows("SELECT F0, F2, F3, F6 FROM Bills ORDER BY F0"), entered);
    // The redo deletes the expenses once more, which fills the bin for the restore below.
    QVERIFY(inAction([](const data::Opening& db) { return books::redoNext(db); }));
    const QList<books::BinRow> bin = inAction([](const data::Opening& db) { return books::binRows(db, 0, 10); });
    // The bin lists each part by itself: 3 − 1 = 2 rows after a receipt is deleted, 3 − 2 = 1
    // after the plain expense.
    QCOMPARE(bin.size(), 3 - left.size());
    // One bin row is passed, yet the whole receipt must return: restoring any part brings back the
    // others deleted with it.
    inAction([&](const data::Opening& db) { return books::restoreFromBin(db, {bin.first()}); });
    QCOMPARE(f.data.rows("SELECT F0, F2, F3, F6 FROM Bills ORDER BY F0"), entered);
    QCOMPARE(f.data.remainder(), remainder);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Purse WHERE F0 = 1"), purse);
}

SALDIRO_TEST_MAIN(ReceiptServiceTest)
#include "tst_receipt_service.moc"
