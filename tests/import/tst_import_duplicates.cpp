// No duplicates: the same statement twice imports nothing the second time, an overlapping one
// only its new rows, and equal rows of one day are each imported once. A row that another
// format of the statement or the user's own hand brought in already is left to the user.

#include "ImportChecks.h"
#include "support/Refusals.h"
#include "support/TestMain.h"

#include "books/History.h"
#include "books/statements/BankValues.h"
#include "books/statements/Fingerprints.h"
#include "books/statements/ImportPlan.h"
#include "books/statements/ImportRules.h"
#include "books/statements/ProbableDuplicates.h"
#include "books/statements/StatementReader.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>

// Drives the import from statement text to the stored tables and checks the counts, the rows and
// the purse's remainder. Small builders turn short row lists into the text of a bank format and
// pass it through the real reader, so that parsing, planning and writing are tested together.
// importStatement() then plans, writes and commits in one go, and what it committed is what the
// next call in the same test is compared with. The order of imports inside a test is therefore
// part of the case. Tests that need a refusal, an undo or a hand-ticked row open the books
// themselves instead.
Q_DECLARE_METATYPE(saldiro::statements::Statement)

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// The purse that importStatement() writes to by default. A test adds it to its books under this id
// before the first import.
constexpr qint64 kPurse = 3;

QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

// The result of one import. The first number comes from the write, the other two from the plan
// made before it, so a row can be told apart as an exact repeat, a probable one or a written one.
struct Imported {
    int imported = 0;
    int duplicates = 0;
    int probable = 0;
    QStringList leftOut;  // "line: reason" of each row not imported
};

// One import as the window does it: plan, write the chosen rows, commit. The user may tick
// the not-completed rows too.
Imported importStatement(const statements::Statement& statement, std::optional<qint64> purse = kPurse,
                         bool tickNotCompleted = false)
{
    // The plan is made and carried out in the same Opening, so it is written against the state of
    // the books it was compared with. It is not const because a row is chosen or dropped by
    // changing its flag before importPlan() runs.
    Imported result;
    data::Opening db;
    statements::ImportPlan plan = statements::planImport(db, statement);
    for (statements::PlannedRow& planned : plan.rows) {
        // A row that is not completed starts unticked, and only this flag brings it in. The
        // importable() condition keeps the helper from ticking what the plan has ruled out, which
        // matters when the same pending statement is imported again.
        if (tickNotCompleted && planned.row.state == statements::RowState::NotCompleted && planned.importable())
            planned.chosen = true;
    }
    const auto done = statements::importPlan(db, plan, purse);
    // The value is taken without looking at a refusal first, so this helper suits imports that are
    // expected to succeed. failedImportWritesNothing() calls importPlan() itself for that reason.
    result.imported = done.value().imported;
    result.duplicates = plan.duplicates;
    result.probable = plan.probableDuplicates;
    for (const statements::PlannedRow& planned : plan.rows) {
        if (!planned.chosen)
            result.leftOut << QStringLiteral("%1: %2").arg(planned.row.line).arg(statements::leftOutReason(planned));
    }
    // Without this commit the next import would find neither the operations nor their
    // fingerprints, and every test that imports twice would see new rows.
    db.commit();
    return result;
}

// The bank's OFX: each row "yyyyMMdd|amount|FITID|NAME|MEMO" (an empty FITID is left out).
statements::Statement ofx(const QStringList& rows)
{
    // This is the SGML form of OFX, in which a value ends where the next tag begins, so DTPOSTED,
    // TRNAMT and the others need no closing tag.
    QString text = QStringLiteral("OFXHEADER:100\n<OFX><BANKMSGSRSV1><STMTTRNRS><STMTRS><BANKTRANLIST>\n");
    for (const QString& row : rows) {
        // A row needs at least four fields, because f[3] is read unconditionally. The fifth may be
        // missing: value(4) then gives an empty string. "20060307|100.00||Перевод" thus gives a
        // transaction with no id and an empty memo.
        const QStringList f = row.split(u'|');
        text += QStringLiteral("<STMTTRN><DTPOSTED>%1<TRNAMT>%2").arg(f[0], f[1]);
        if (!f[2].isEmpty())
            text += QStringLiteral("<FITID>") + f[2];
        text += QStringLiteral("<NAME>%1<MEMO>%2</STMTTRN>\n").arg(f[3], f.value(4));
    }
    text += QStringLiteral("</BANKTRANLIST></STMTRS></STMTTRNRS></BANKMSGSRSV1></OFX>\n");
    return statements::readStatement(text.toUtf8());
}

statements::Statement qif(const QStringList& records)
{
    // A caret on its own line ends each QIF record. The join puts it between records and the tail
    // adds the one after the last, so a single record is closed as well.
    return statements::readStatement((QStringLiteral("!Type:Bank\n") + records.join(QStringLiteral("\n^\n")) + QStringLiteral("\n^\n")).toUtf8());
}

statements::Statement generic(const QStringList& lines)
{
    // The column names are what the reader has to go by in this layout. There is no status and no
    // bank's id here, so a row is known only by its date, amount and description.
    return statements::readStatement((QStringLiteral("Дата;Сумма;Описание\n") + lines.join(u'\n')).toUtf8());
}

// The card layout: a status other than OK marks a row as not completed.
statements::Statement card(const QStringList& statuses)
{
    // The rows differ in nothing but the status: time, amount, code and text are the same. Two of
    // them are therefore equal purchases, and only their state can decide which is counted first.
    QString text = QStringLiteral("Дата операции;Статус;Сумма платежа;MCC;Описание\n");
    for (const QString& status : statuses)
        text += QStringLiteral("07.03.2006 08:30:00;%1;-150,00;5814;Кофе\n").arg(status);
    return statements::readStatement(text.toUtf8());
}

}  // namespace

// Qt Test calls the private slots one by one. A slot ending in _data fills a table, and the test
// of the same name then runs once for each row of it, with a fresh TestData where it uses one, so
// nothing carries over from row to row.
class ImportDuplicatesTest : public QObject {
    Q_OBJECT
private slots:
    void sameStatementTwiceImportsNothingTheSecondTime_data();
    void sameStatementTwiceImportsNothingTheSecondTime();
    void overlappingStatementImportsOnlyItsNewRows();
    void equalRowsOfOneDayAreEachImportedOnce();
    void aNotCompletedRowKeepsTheCompletedRowsFingerprints();
    void failedImportWritesNothing();
    void oneUndoTakesTheImportBackAndItCanBeImportedAgain();
    void anotherAmountOnTheSameDayIsANewRow_data();
    void anotherAmountOnTheSameDayIsANewRow();
    void twoFormatsOfOneCardBringEachPurchaseOnce();
    void anOperationOfTheBooksMayBeRepeated_data();
    void anOperationOfTheBooksMayBeRepeated();
    void anExactDuplicateStandsForItsOwnOperation();
    void similarDescriptions_data();
    void similarDescriptions();
    void theBanksNoteIsKeptApart();
};

void ImportDuplicatesTest::sameStatementTwiceImportsNothingTheSecondTime_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("rows");  // completed, readable rows
    QTest::newRow("card CSV") << fixture("card-mcc-1251.csv") << 5;
    QTest::newRow("OFX with FITID") << fixture("statement-sgml-1251.ofx") << 3;
    QTest::newRow("QIF") << fixture("statement-utf8.qif") << 2;
}

void ImportDuplicatesTest::sameStatementTwiceImportsNothingTheSecondTime()
{
    QFETCH(QString, file);
    QFETCH(int, rows);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    {
        // A rule goes by a word of the description or by the code in the other argument, with the
        // unused one left empty. A row that fits becomes an expense of account 7 in Bills, the
        // others go to Bank, so one import fills both tables.
        data::Opening db;
        statements::saveImportRule(db, QString(), QStringLiteral("5411"), 7);
        statements::saveImportRule(db, QStringLiteral("булочная"), QString(), 7);
        statements::saveImportRule(db, QStringLiteral("мебельный"), QString(), 7);
        db.commit();
    }
    const statements::Statement statement = statements::readStatementFile(file);
    // A fixture that could not be read would otherwise show up later as a wrong count. The message
    // carries the reader's refusal.
    QVERIFY2(statement.reading, qPrintable(testing::refusalOf(statement.reading)));
    const Imported first = importStatement(statement);
    QCOMPARE(first.imported, rows);
    QCOMPARE(first.duplicates, 0);
    const qint64 bankRows = data.count("Bank");
    const qint64 expenseRows = data.count("Bills");
    // Each imported row lands in exactly one of the two tables, so their sum must equal the row
    // count. The next check makes sure the rules did catch something, or the repeat would be
    // tested for bank operations alone.
    QCOMPARE(bankRows + expenseRows, qint64(rows));
    QVERIFY(expenseRows > 0);
    testing::verifyBooksInvariant(data, kPurse);

    // The file is read anew, so the repeat has to be recognised from what the first import stored
    // and not from anything kept in the first Statement.
    const Imported second = importStatement(statements::readStatementFile(file));
    QCOMPARE(second.imported, 0);
    QCOMPARE(second.duplicates, rows);
    QCOMPARE(data.count("Bank"), bankRows);
    QCOMPARE(data.count("Bills"), expenseRows);
    testing::verifyBooksInvariant(data, kPurse);
    QVERIFY(dialogs.shown().isEmpty());
}

void ImportDuplicatesTest::overlappingStatementImportsOnlyItsNewRows()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const Imported march = importStatement(generic({QStringLiteral("2006-03-01;-10,00;Автобус"),
                                                    QStringLiteral("2006-03-02;-20,00;Метро"),
                                                    QStringLiteral("2006-03-03;500,00;Зарплата")}));
    QCOMPARE(march.imported, 3);
    // The next statement repeats the last two days and brings two new ones.
    const Imported later = importStatement(generic({QStringLiteral("2006-03-02;-20,00;Метро"),
                                                    QStringLiteral("2006-03-03;500,00;Зарплата"),
                                                    QStringLiteral("2006-03-04;-30,00;Такси"),
                                                    QStringLiteral("2006-03-05;-20,00;Метро")}));
    // The metro ride of 5 March has the amount and text of the one of 2 March and lies within
    // three days of it, yet it is not held back as a probable repeat: the statement's own row of 2
    // March already stands for that operation.
    QCOMPARE(later.imported, 2);
    QCOMPARE(later.duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(5));
    // The first statement gives -10 - 20 + 500 = 470, and the two new rows take off 30 and 20.
    // Importing a repeated row again would shift the sum.
    QCOMPARE(data.remainder(), 420.0);
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::equalRowsOfOneDayAreEachImportedOnce()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    // The text alone cannot tell these rows apart, so their place among equal rows has to count.
    // Two cups are stored as a first and a second; a statement with three finds those two taken
    // and only the third new.
    const QString coffee = QStringLiteral("2006-03-07;-150,00;Кофе");
    QCOMPARE(importStatement(generic({coffee, coffee})).imported, 2);
    QCOMPARE(importStatement(generic({coffee, coffee})).imported, 0);
    // A later statement of the same day holds a third cup.
    const Imported third = importStatement(generic({coffee, coffee, coffee}));
    QCOMPARE(third.imported, 1);
    QCOMPARE(third.duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(3));
    QCOMPARE(data.remainder(), -450.0);
}

void ImportDuplicatesTest::aNotCompletedRowKeepsTheCompletedRowsFingerprints()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    // The waiting row stands first on purpose. If it took the first place among the equal rows,
    // the completed cup would be stored as the second, and the next statement, which holds that
    // cup alone and so as the first, would bring it in again. Completed rows must be numbered
    // before the others.
    const statements::Statement pendingFirst = card({QStringLiteral("WAITING"), QStringLiteral("OK")});
    QCOMPARE(pendingFirst.rows.size(), 2);
    QCOMPARE(pendingFirst.rows[0].state, statements::RowState::NotCompleted);
    QCOMPARE(importStatement(pendingFirst).imported, 1);
    // The waiting cup was declined: the next statement holds only the completed one, taken already.
    const Imported declined = importStatement(card({QStringLiteral("OK")}));
    QCOMPARE(declined.imported, 0);
    QCOMPARE(declined.duplicates, 1);
    // The user ticks the waiting cup; once it is done, a later statement finds both taken.
    QCOMPARE(importStatement(pendingFirst, kPurse, true).imported, 1);
    const Imported done = importStatement(card({QStringLiteral("OK"), QStringLiteral("OK")}));
    QCOMPARE(done.imported, 0);
    QCOMPARE(done.duplicates, 2);
    // The same must hold when the old statement comes back with the row still waiting and ticked:
    // its state does not hide that it was taken.
    QCOMPARE(importStatement(pendingFirst, kPurse, true).duplicates, 2);
    QCOMPARE(data.count("Bank"), qint64(2));
    QCOMPARE(data.remainder(), -300.0);
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::failedImportWritesNothing()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // With no balance given for the purse, importPlan() has nothing to add the amounts to and
    // refuses. The statement mixes a bank deposit with a row the rule makes an expense, so both
    // kinds are in the refused plan.
    data.addPurse(kPurse, QStringLiteral("Без остатка"), std::nullopt);
    data.addAccount(7, QStringLiteral("Продукты"));
    {
        data::Opening db;
        statements::saveImportRule(db, QStringLiteral("магазин"), QString(), 7);
        db.commit();
    }
    const statements::Statement statement =
        generic({QStringLiteral("2006-03-01;100,00;Возврат"), QStringLiteral("2006-03-02;-20,00;Книжный магазин")});
    {
        data::Opening db;
        const statements::ImportPlan plan = statements::planImport(db, statement);
        const auto done = statements::importPlan(db, plan, kPurse);
        QVERIFY(done.refusedAs(statements::ImportRefusal::NoPurseBalance));
    }  // not committed
    // Leaving the block destroys the Opening without a commit. Both tables have to be empty
    // afterwards, the one of the operations and ImportSeen.
    QCOMPARE(data.count("Bank"), qint64(0));
    QCOMPARE(data.count("ImportSeen"), qint64(0));
    QCOMPARE(data.remainder(), 0.0);
}

void ImportDuplicatesTest::oneUndoTakesTheImportBackAndItCanBeImportedAgain()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    const statements::Statement statement = statements::readStatementFile(fixture("statement-sgml-1251.ofx"));
    QCOMPARE(importStatement(statement).imported, 3);
    {
        data::Opening db;
        // The whole import is a single step of the history, named by its row count, so one undo
        // removes all three operations and not just the last.
        QCOMPARE(books::historyState(db).undo, QStringLiteral("Импорт выписки: 3 операций"));
        QCOMPARE(books::undoLast(db).value(), QStringLiteral("Импорт выписки: 3 операций"));
        db.commit();
    }
    QCOMPARE(data.count("Bank"), qint64(0));
    QCOMPARE(data.remainder(), 0.0);
    // Undone, the rows are new again; redone, they are duplicates again.
    {
        // This block never commits, so the redo counts only inside it: the plan there sees three
        // duplicates, but the books on disk stay undone. That is why the import after the block
        // can bring all three rows again.
        data::Opening db;
        QCOMPARE(statements::planImport(db, statement).duplicates, 0);
        QVERIFY(books::redoNext(db).ok());
        QCOMPARE(statements::planImport(db, statement).duplicates, 3);
    }
    QCOMPARE(importStatement(statement).imported, 3);
    QCOMPARE(data.remainder(), 1000.0);
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::anotherAmountOnTheSameDayIsANewRow_data()
{
    // A column of this type works only because Statement is declared as a metatype above. The
    // statements are read while the table is built, and the test receives them ready to import.
    QTest::addColumn<statements::Statement>("first");
    QTest::addColumn<statements::Statement>("second");
    QTest::newRow("CSV") << generic({QStringLiteral("2006-03-07;100,00;Перевод")})
                         << generic({QStringLiteral("2006-03-07;250,00;Перевод")});
    QTest::newRow("OFX without the bank's id") << ofx({QStringLiteral("20060307|100.00||Перевод")})
                                               << ofx({QStringLiteral("20060307|250.00||Перевод")});
    // Here the bank repeats its id with a different amount. The id alone must not make the second
    // row a duplicate, or 250.00 would be lost without a word.
    QTest::newRow("OFX, the same id") << ofx({QStringLiteral("20060307|100.00|T-1|Перевод")})
                                      << ofx({QStringLiteral("20060307|250.00|T-1|Перевод")});
    QTest::newRow("QIF") << qif({QStringLiteral("D07.03.2006\nT100.00\nPПеревод")})
                         << qif({QStringLiteral("D07.03.2006\nT250.00\nPПеревод")});
}

void ImportDuplicatesTest::anotherAmountOnTheSameDayIsANewRow()
{
    QFETCH(statements::Statement, first);
    QFETCH(statements::Statement, second);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    QCOMPARE(importStatement(first).imported, 1);
    const Imported later = importStatement(second);
    // Compared before the counts, so that a failure shows why the row was held back and not just
    // that 0 is not 1.
    QCOMPARE(later.leftOut, QStringList());
    QCOMPARE(later.imported, 1);
    QCOMPARE(later.duplicates, 0);
    QCOMPARE(data.rows("SELECT F1, F2, F3 FROM Bank ORDER BY F0"),
             (QList<QVariantList>{{QStringLiteral("2006-03-07"), 100.0, QStringLiteral("Перевод")},
                                  {QStringLiteral("2006-03-07"), 250.0, QStringLiteral("Перевод")}}));
}

void ImportDuplicatesTest::twoFormatsOfOneCardBringEachPurchaseOnce()
{
    TestData data(QDate(2006, 1, 10));
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    // The card's CSV of 24-29 December dates each purchase by the operation.
    const Imported card = importStatement(generic({QStringLiteral("2005-12-24;-120,00;Кофейня"),
                                                   QStringLiteral("2005-12-25;-800,00;Аптека"),
                                                   QStringLiteral("2005-12-27;-900,00;АЗС Лукойл"),
                                                   QStringLiteral("2005-12-28;-350,00;ПЯТЕРОЧКА 1234"),
                                                   QStringLiteral("2005-12-28;-99,00;Кофейня"),
                                                   QStringLiteral("2005-12-29;500,00;Кэшбэк")}));
    QCOMPARE(card.imported, 6);
    // The bank's OFX of 28 December - 3 January dates them by the posting, a day later.
    const statements::Statement bank = ofx({QStringLiteral("20051229|-350.00|B-1|Пятёрочка|Карта *4417"),
                                           QStringLiteral("20051229|-99.00|B-2|КОФЕЙНЯ|Карта *4417"),
                                           QStringLiteral("20051230|-99.00|B-3|Кофейня|Карта *4417"),
                                           QStringLiteral("20060103|-700.00|B-4|Магазин|Карта *4417")});
    const Imported first = importStatement(bank);
    // Each row looks for an operation of the same amount, a near date and a similar text. B-1
    // finds the shop of 28 December despite the number and the ё, and B-2 the coffee of that day.
    // B-3 fits the same coffee, but one operation can be repeated by one row only. Nothing in the
    // books has the amount of B-4.
    QCOMPARE(first.leftOut, (QStringList{QStringLiteral("3: возможно, повтор: 28.12.2005 ПЯТЕРОЧКА 1234 -350,00"),
                                         QStringLiteral("4: возможно, повтор: 28.12.2005 Кофейня -99,00")}));
    QCOMPARE(first.probable, 2);
    QCOMPARE(first.duplicates, 0);
    // The second coffee of the OFX has no operation left to repeat: it is new.
    QCOMPARE(first.imported, 2);
    QCOMPARE(data.count("Bank"), qint64(8));
    QCOMPARE(data.remainder(), -120.0 - 800.0 - 900.0 - 350.0 - 99.0 + 500.0 - 99.0 - 700.0);

    // The same OFX again: its imported rows are exact duplicates, the two left out stay probable.
    const Imported again = importStatement(bank);
    // The books now hold a second coffee, that of 30 December, which would fit B-2 as well. It
    // belongs to B-3, its exact duplicate, so B-2 must still name the operation of 28 December.
    QCOMPARE(again.imported, 0);
    QCOMPARE(again.duplicates, 2);
    QCOMPARE(again.probable, 2);
    QCOMPARE(again.leftOut, (QStringList{QStringLiteral("3: возможно, повтор: 28.12.2005 ПЯТЕРОЧКА 1234 -350,00"),
                                         QStringLiteral("4: возможно, повтор: 28.12.2005 Кофейня -99,00"),
                                         QStringLiteral("5: повтор: уже импортирована"),
                                         QStringLiteral("6: повтор: уже импортирована")}));
    testing::verifyBooksInvariant(data, kPurse);
}

void ImportDuplicatesTest::anOperationOfTheBooksMayBeRepeated_data()
{
    QTest::addColumn<QString>("kind");    // what the books hold: "bank" or "expense"
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("amount");   // as stored: a bank operation signed, an expense above 0
    QTest::addColumn<QString>("name");    // the comment or the expense's name
    QTest::addColumn<QString>("note");    // the expense's note
    QTest::addColumn<QString>("row");     // the statement's row of 10 March
    QTest::addColumn<QString>("reason");  // empty: imported
    const QString purchase = QStringLiteral("2006-03-10;-350,00;Пятёрочка");
    // This row and the next two mark the edges of the date window around 10 March: 7 and 13 March
    // are three days off and still count, 6 March is four days off and does not.
    QTest::newRow("expense typed 3 days before") << "expense" << QDate(2006, 3, 7) << 350.0 << "Пятерочка" << "" << purchase
                                                 << "возможно, повтор: 07.03.2006 Пятерочка -350,00";
    QTest::newRow("expense typed 3 days after") << "expense" << QDate(2006, 3, 13) << 350.0 << "пятерочка у дома" << ""
                                                << purchase << "возможно, повтор: 13.03.2006 пятерочка у дома -350,00";
    QTest::newRow("expense 4 days before") << "expense" << QDate(2006, 3, 6) << 350.0 << "Пятерочка" << "" << purchase << "";
    QTest::newRow("expense of another amount") << "expense" << QDate(2006, 3, 10) << 351.0 << "Пятерочка" << "" << purchase << "";
    QTest::newRow("expense of another shop") << "expense" << QDate(2006, 3, 10) << 350.0 << "Аптека" << "" << purchase << "";
    // The note is searched as well as the name, but the reason shown to the user names the expense
    // as the books do.
    QTest::newRow("the shop in the expense's note") << "expense" << QDate(2006, 3, 10) << 350.0 << "Продукты"
                                                    << "Пятёрочка на углу" << purchase
                                                    << "возможно, повтор: 10.03.2006 Продукты -350,00";
    QTest::newRow("a bank withdrawal, shop number and town") << "bank" << QDate(2006, 3, 9) << -350.0
                                                             << "ПЯТЕРОЧКА 0412 МОСКВА" << "" << purchase
                                                             << "возможно, повтор: 09.03.2006 ПЯТЕРОЧКА 0412 МОСКВА -350,00";
    QTest::newRow("a cut name") << "bank" << QDate(2006, 3, 10) << -350.0 << "ПЯТЕРОЧ" << "" << purchase
                                << "возможно, повтор: 10.03.2006 ПЯТЕРОЧ -350,00";
    // The stored sign matters: +350 and -350 are different operations even with the same day and
    // text.
    QTest::newRow("a deposit is no purchase") << "bank" << QDate(2006, 3, 10) << 350.0 << "Пятёрочка" << "" << purchase << "";
    // The amount is formatted by the program's own function, so the case does not depend on how
    // thousands are written. 1500000 kopecks are 15000,00.
    QTest::newRow("money in") << "bank" << QDate(2006, 3, 8) << 15000.0 << "Зарплата" << ""
                              << QStringLiteral("2006-03-10;15000,00;ЗАРПЛАТА за февраль")
                              << "возможно, повтор: 08.03.2006 Зарплата " + statements::amountText(data::Money::fromKopecks(1500000));
    // Day and amount agree, but with no text to compare there is not enough to suspect a repeat,
    // so the row is imported.
    QTest::newRow("an operation without a text") << "bank" << QDate(2006, 3, 10) << -350.0 << "" << "" << purchase << "";
}

void ImportDuplicatesTest::anOperationOfTheBooksMayBeRepeated()
{
    QFETCH(QString, kind);
    QFETCH(QDate, date);
    QFETCH(double, amount);
    QFETCH(QString, name);
    QFETCH(QString, note);
    QFETCH(QString, row);
    QFETCH(QString, reason);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    // An expense is stored above zero and a bank withdrawal below it, while the statement writes
    // both as -350,00. The comparison has to bring the two kinds to one sign.
    if (kind == QStringLiteral("bank"))
        data.addBank(date, amount, name);
    else
        data.addExpense(date, 7, amount, name, note, kPurse);
    // Counted after the books are filled: 1 for a bank operation, 0 for an expense. No rule is
    // saved here, so the statement's row always goes to Bank, even when it repeats an expense.
    const qint64 before = data.count("Bank");
    const statements::Statement statement = generic({row});
    const Imported imported = importStatement(statement);
    QCOMPARE(imported.leftOut, reason.isEmpty() ? QStringList() : QStringList{QStringLiteral("2: ") + reason});
    QCOMPARE(imported.imported, reason.isEmpty() ? 1 : 0);
    QCOMPARE(imported.probable, reason.isEmpty() ? 0 : 1);
    QCOMPARE(data.count("Bank"), before + imported.imported);
    if (reason.isEmpty())
        return;
    // The user ticks it: it is imported like any other row, and then an exact duplicate.
    {
        data::Opening db;
        statements::ImportPlan plan = statements::planImport(db, statement);
        // A probable duplicate is a suggestion: the row starts unticked but stays importable,
        // unlike an exact one that the books already took from a statement.
        QVERIFY(plan.rows[0].importable());
        QVERIFY(!plan.rows[0].chosen);
        plan.rows[0].chosen = true;
        QCOMPARE(statements::importPlan(db, plan, kPurse).value().imported, 1);
        db.commit();
    }
    QCOMPARE(data.count("Bank"), before + 1);
    const Imported again = importStatement(statement);
    // The older operation is still there and still similar, but the exact match is decided first,
    // so the row is counted once, as a duplicate and not as a probable one.
    QCOMPARE(again.duplicates, 1);
    QCOMPARE(again.probable, 0);
}

void ImportDuplicatesTest::anExactDuplicateStandsForItsOwnOperation()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    QCOMPARE(importStatement(ofx({QStringLiteral("20060301|-150.00|A|Кофе")})).imported, 1);
    // A later statement holds that cup and a second one of the day: the first is the cup taken,
    // so the second repeats nothing.
    const Imported later = importStatement(ofx({QStringLiteral("20060301|-150.00|A|Кофе"), QStringLiteral("20060301|-150.00|B|Кофе")}));
    QCOMPARE(later.duplicates, 1);
    QCOMPARE(later.probable, 0);
    QCOMPARE(later.imported, 1);
    QCOMPARE(data.count("Bank"), qint64(2));
}

void ImportDuplicatesTest::similarDescriptions_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("similar");
    QTest::newRow("case and ё") << "ПЯТЕРОЧКА" << "Пятёрочка" << true;
    // With the numbers gone, each side has two words and shares one of them, which is half and
    // enough.
    QTest::newRow("numbers left out") << "ПЯТЕРОЧКА 1234 МОСКВА" << "Пятёрочка Карта *4417" << true;
    QTest::newRow("a word begins the other") << "Магнит" << "МАГНИТ-ЭКСТРА" << true;
    QTest::newRow("an ending") << "Перевод" << "Переводы" << true;
    // One common word of the two in the shorter text is just enough; the short "на" does not weigh
    // against it.
    QTest::newRow("half of the shorter") << "Аптека Ригла" << "Ригла на Тверской" << true;
    // The long words share the letters "Шоколадн", but neither is the whole beginning of the
    // other, as "Магнит" is of "МАГНИТ-ЭКСТРА", so they do not match.
    QTest::newRow("less than half") << "Кафе Шоколадница Арбат" << "Шоколадный торт" << false;
    QTest::newRow("other shop") << "Пятёрочка" << "Перекрёсток" << false;
    // Even equal texts are not similar when they hold no word long enough to tell one payee from
    // another. The same goes for equal numbers in the next row.
    QTest::newRow("short words only") << "ИП" << "ИП" << false;
    QTest::newRow("numbers only") << "1234" << "1234" << false;
    QTest::newRow("short prefixes are not words") << "Кот" << "Котлеты" << false;
    QTest::newRow("empty") << "" << "Пятёрочка" << false;
}

void ImportDuplicatesTest::similarDescriptions()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, similar);
    QCOMPARE(statements::similarDescriptions(a, b), similar);
    // The answer must not depend on which text comes from the books and which from the statement,
    // so each pair is asked both ways round.
    QCOMPARE(statements::similarDescriptions(b, a), similar);
}

void ImportDuplicatesTest::theBanksNoteIsKeptApart()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addPurse(kPurse, QStringLiteral("Карта"));
    data.addAccount(7, QStringLiteral("Продукты"));
    {
        data::Opening db;
        // The rule sends the first row to Bills, where the note has a column of its own. The other
        // two stay in Bank, where it is put in brackets after the payee.
        statements::saveImportRule(db, QStringLiteral("пятёрочка"), QString(), 7);
        db.commit();
    }
    const statements::Statement statement = ofx({QStringLiteral("20060301|-350.00|B-1|Пятёрочка|Карта *4417"),
                                                QStringLiteral("20060302|-50.00|B-2|Комиссия|за смс-оповещения"),
                                                QStringLiteral("20060303|1000.00|B-3|Перевод|от Иванова И. И.")});
    QCOMPARE(importStatement(statement).imported, 3);
    // The expense is named by the payee; a bank operation has one comment for both.
    QCOMPARE(data.rows("SELECT F1, F3, F4, F5 FROM Bills"),
             (QList<QVariantList>{{QStringLiteral("2006-03-01"), 350.0, QStringLiteral("Пятёрочка"), QStringLiteral("Карта *4417")}}));
    QCOMPARE(data.rows("SELECT F1, F2, F3 FROM Bank ORDER BY F0"),
             (QList<QVariantList>{{QStringLiteral("2006-03-02"), -50.0, QStringLiteral("Комиссия (за смс-оповещения)")},
                                  {QStringLiteral("2006-03-03"), 1000.0, QStringLiteral("Перевод (от Иванова И. И.)")}}));
    testing::verifyBooksInvariant(data, kPurse);
    // A row without the bank's id keeps the fingerprint it had when the note was part of the
    // description: rows imported then are still duplicates.
    statements::StatementRow apart;
    apart.date = QDate(2006, 3, 1);
    apart.amount = data::Money::fromKopecks(-35000);
    apart.description = QStringLiteral("Пятёрочка");
    apart.note = QStringLiteral("Карта *4417");
    // The copy keeps date and amount, so the two rows differ only in where the note stands. Their
    // fingerprints agree only if description and note are joined by a space before they are used:
    // "Пятёрочка" and "Карта *4417" give "Пятёрочка Карта *4417".
    statements::StatementRow joined = apart;
    joined.description = QStringLiteral("Пятёрочка Карта *4417");
    joined.note.clear();
    QCOMPARE(statements::fingerprintsOf({apart}), statements::fingerprintsOf({joined}));
}

// The class with Q_OBJECT is defined in a source file and not in a header, so the output of moc
// has to be included here, after the definition.
SALDIRO_TEST_MAIN(ImportDuplicatesTest)
#include "tst_import_duplicates.moc"
