// "Разделить…" of the operations window: the split grid, the rest shown as the parts are
// typed, a receipt entered from the loaded purse, and what the window refuses.

#include "../operations/OperationsFixture.h"
#include "support/TestMain.h"

#include "data/Money.h"

#include <QDialog>
#include <QLabel>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// Food, household goods, the children; a purse of 2000 loaded, a remainder of 5000.
void prepare(OperationsFixture& f)
{
    // The books are filled before the window is opened. The purse is then loaded as a separate
    // step, since the split is refused without it. The expense boxes give the receipt its total
    // and the first part its account, name and note.
    f.data.setRemainder(5000);
    f.data.addPurse(1, QStringLiteral("Наличные"), 2000);
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addAccount(2, QStringLiteral("Хозтовары"));
    f.data.addAccount(3, QStringLiteral("Дети"));
    f.open();
    f.loadPurse(QStringLiteral("1 - "));
    f.choose("R2", QStringLiteral("1 - "));
    f.type("R1", QStringLiteral("1234,56"));
    f.type("R3", QStringLiteral("Ашан"));
    f.type("R4", QStringLiteral("#неделя"));
}

// The text of the label that shows how much of the total is not yet given to a part.
QString rest(double roubles)
{
    return QStringLiteral("Осталось: ") + data::Money::fromRoubles(roubles).groupedText();
}

// Three parts: 700 food (the name of the expense boxes), 300,50 household, 234,06 children.
void typeThreeParts(OperationsFixture& f)
{
    // The grid opens with two parts, so one has to be added before the boxes of the third can be
    // used. The third part gets no name or note on purpose, to see what is stored for it. The
    // amounts make 1234,56 exactly.
    f.type("SplitAmount1", QStringLiteral("700"));
    f.click("SplitAddPart");
    f.choose("SplitAccount2", QStringLiteral("2 - "));
    f.type("SplitAmount2", QStringLiteral("300,5"));
    f.type("SplitName2", QStringLiteral("Порошок"));
    f.type("SplitNote2", QStringLiteral("#дом"));
    f.choose("SplitAccount3", QStringLiteral("3 - "));
    f.type("SplitAmount3", QStringLiteral("234,06"));
}

}  // namespace

class ReceiptSplitTest : public QObject {
    Q_OBJECT
private slots:
    void aReceiptOfThreePartsFromTheLoadedPurse();
    void aRefusedReceiptKeepsTheGridAndWritesNothing_data();
    void aRefusedReceiptKeepsTheGridAndWritesNothing();
    void theGridNeedsATotalAndALoadedPurse();
};

void ReceiptSplitTest::aReceiptOfThreePartsFromTheLoadedPurse()
{
    OperationsFixture f;
    prepare(f);
    f.click("SplitReceipt");
    auto* grid = f.find<QDialog>("ReceiptSplit");
    QVERIFY(grid->isVisible());
    // The first part takes over what was in the expense boxes, except the amount: the whole total
    // is still shown as the rest. The second part starts with an empty note.
    QCOMPARE(f.combo("SplitAccount1")->currentText(), QStringLiteral("1 - Еда"));
    QCOMPARE(f.text("SplitName1"), QStringLiteral("Ашан"));
    QCOMPARE(f.text("SplitNote1"), QStringLiteral("#неделя"));
    QVERIFY(f.text("SplitNote2").isEmpty());
    QCOMPARE(f.find<QLabel>("SplitTotal")->text(), QStringLiteral("Сумма чека: ") + data::Money::fromRoubles(1234.56).groupedText());
    QCOMPARE(f.find<QLabel>("SplitRest")->text(), rest(1234.56));
    f.type("SplitAmount1", QStringLiteral("700"));
    // The rest follows the typing without Enter: 1234,56 − 700 = 534,56.
    QCOMPARE(f.find<QLabel>("SplitRest")->text(), rest(534.56));
    typeThreeParts(f);
    QCOMPARE(f.find<QLabel>("SplitRest")->text(), rest(0));
    f.click("SplitEnter");

    QCOMPARE(f.dialogs.texts(), QStringList{"Чек на сумму - 1234,56\r\nЧастей - 3\r\nУспешно добавлен!"});
    QVERIFY(!grid->isVisible());
    // The third part, left without a name and a note, is stored with "Ашан" and "#неделя", while
    // the second keeps its own. Each part is a full expense with the day and the purse of the
    // receipt.
    QCOMPARE(f.data.rows("SELECT F1, F2, F3, F4, F5, F6 FROM Bills ORDER BY F0"),
             (QList<QVariantList>{{"2006-03-15", 1, 700.0, "Ашан", "#неделя", 1},
                                  {"2006-03-15", 2, 300.5, "Порошок", "#дом", 1},
                                  {"2006-03-15", 3, 234.06, "Ашан", "#неделя", 1}}));
    QCOMPARE(f.data.count("ReceiptPart"), 3);
    // The total is taken once from each balance: 5000 − 1234,56 = 3765,44 and 2000 − 1234,56 =
    // 765,44. Their difference stays 3000, as it was before the receipt.
    QCOMPARE(f.data.remainder(), 3765.44);
    QCOMPARE(f.purseBalance(1), 765.44);
    QCOMPARE(f.text("T4"), QStringLiteral("765,44"));
    QCOMPARE(f.text("T10"), QStringLiteral("765,44"));
    QCOMPARE(f.text("T11"), QStringLiteral("3000"));
    QCOMPARE(f.text("S2"), QStringLiteral("1234,56"));
    // The boxes are emptied after a successful entry, so the same receipt is not entered again by
    // accident.
    for (const char* name : {"R1", "R3", "R4"})
        QVERIFY2(f.text(name).isEmpty(), name);

    // The grid opens afresh for the next receipt: two empty parts.
    f.type("R1", QStringLiteral("10"));
    f.click("SplitReceipt");
    QCOMPARE(f.find<QLabel>("SplitRest")->text(), rest(10));
    QVERIFY(f.text("SplitAmount1").isEmpty());
    // The same dialog is used again, and findChild would find a hidden box too, so the boxes of
    // the third part must really be gone.
    QVERIFY(!grid->findChild<QWidget*>(QStringLiteral("SplitAmount3")));
}

void ReceiptSplitTest::aRefusedReceiptKeepsTheGridAndWritesNothing_data()
{
    // Each row spoils the third part in one way and names the message expected; the first two
    // parts stay valid.
    QTest::addColumn<QString>("third");      // the third part's amount
    QTest::addColumn<bool>("thirdAccount");  // whether it has an account
    QTest::addColumn<QString>("message");
    // 700 + 300,5 + 234,05 = 1234,55 against 1234,56.
    QTest::newRow("a kopeck short") << "234,05" << true
                                    << QStringLiteral("Сумма частей (%1) не равна сумме чека (%2)!")
                                           .arg(data::Money::fromRoubles(1234.55).groupedText(),
                                                data::Money::fromRoubles(1234.56).groupedText());
    // The amounts make the total here, so it is the missing account alone that causes the refusal.
    QTest::newRow("no account") << "234,06" << false
                                << QStringLiteral("Для каждой части чека необходимо выбрать счет и указать сумму числом!");
    QTest::newRow("not a number") << "23a" << true
                                  << QStringLiteral("Для каждой части чека необходимо выбрать счет и указать сумму числом!");
    // With 0 the parts make 1000,5, which is not the total either. The message is about the zero,
    // so that check comes before the comparison of the sums.
    QTest::newRow("a part of 0") << "0" << true << QStringLiteral("Часть чека не может быть равна 0!");
}

void ReceiptSplitTest::aRefusedReceiptKeepsTheGridAndWritesNothing()
{
    QFETCH(QString, third);
    QFETCH(bool, thirdAccount);
    QFETCH(QString, message);
    OperationsFixture f;
    prepare(f);
    f.click("SplitReceipt");
    typeThreeParts(f);
    if (!thirdAccount)
        f.combo("SplitAccount3")->setCurrentIndex(-1);
    f.type("SplitAmount3", third);
    // The whole database file is compared, not just Bills, so a refused receipt may not leave a
    // trace in any table. The copy is made after the typing, right before Enter.
    const QByteArray before = f.data.fileBytes();
    f.click("SplitEnter");
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.data.fileBytes(), before);
    QVERIFY(f.find<QDialog>("ReceiptSplit")->isVisible());
    // The total and the purse's balance in the window are unchanged too, so the user can correct
    // the part and press Enter again.
    QCOMPARE(f.text("R1"), QStringLiteral("1234,56"));
    QCOMPARE(f.text("T4"), QStringLiteral("2000"));
}

void ReceiptSplitTest::theGridNeedsATotalAndALoadedPurse()
{
    // prepare is not used here, because it loads the purse and this test begins without one.
    OperationsFixture f;
    f.data.addPurse(1, QStringLiteral("Наличные"), 2000);
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.open();
    f.type("R1", QStringLiteral("100"));
    f.click("SplitReceipt");  // no purse loaded
    f.loadPurse(QStringLiteral("1 - "));
    // Now the purse is loaded, but the total is a word instead of a number. Both cases give the
    // same message.
    f.type("R1", QStringLiteral("сто"));
    f.click("SplitReceipt");
    QCOMPARE(f.dialogs.texts(), (QStringList{"Необходимо указать сумму чека и выбрать кошелек!",
                                             "Необходимо указать сумму чека и выбрать кошелек!"}));
    // Neither click got as far as creating the grid; a hidden one would be found here.
    QVERIFY(!f.window->findChild<QDialog*>(QStringLiteral("ReceiptSplit")));
}

SALDIRO_TEST_MAIN(ReceiptSplitTest)
#include "tst_receipt_split.moc"
