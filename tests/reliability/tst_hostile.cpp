// Hostile input through the windows: every text, amount and date is either stored and read
// back exactly, or refused with the window's message; no statement changes its meaning and
// nothing else in the file changes.

#include "Books.h"

#include "service/ServiceFixture.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include "data/Action.h"
#include "data/DataFileCheck.h"
#include "data/Schema.h"
#include "data/Values.h"

#include <QRadioButton>

using namespace saldiro;
using namespace saldiro::testing;
using saldiro::testing::ServiceFixture;

namespace {

// The refused cases compare these with the start of the last dialog's text, so they must match the
// windows' wording letter for letter, while a dialog may go on after them.
const QString kNotANumber = QStringLiteral("Необходимо вводить число!");
const QString kBadDate = QStringLiteral("Необходимо задать правильную дату операции!");
const QString kExpenseRefused = QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!");

// Names the tables whose rows differ between two snapshots of the books. Each snapshot line begins
// with its table's name up to the first '|', so a '|' inside a stored text does no harm.
QStringList changedTables(const QStringList& before, const QStringList& after)
{
    // Lines found only in the later snapshot are rows added or rewritten; the second loop finds
    // those removed or rewritten. With one loop alone, a pure deletion or a pure insertion would
    // go unnoticed.
    QStringList tables;
    for (const QString& line : after)
        if (!before.contains(line))
            tables << line.section(u'|', 0, 0);
    for (const QString& line : before)
        if (!after.contains(line))
            tables << line.section(u'|', 0, 0);
    // An updated row differs in both directions and names its table twice.
    tables.removeDuplicates();
    tables.sort();
    return tables;
}

}  // namespace

// Both tests are table-driven: a _data slot lists the inputs, and its partner runs once for each
// row with a fresh fixture, so one input cannot affect the next. Input goes in through the
// windows' own controls and prompts, and the result is read from the database, not from the
// screen.
class HostileInputTest : public QObject {
    Q_OBJECT
private slots:
    void storedExactlyOrRefused_data();
    void storedExactlyOrRefused();
    void theRemainderKeepsStepWithTheRows_data();
    void theRemainderKeepsStepWithTheRows();
};

// "first" is the amount already in the books and "typed" is the deposit put on top of it. The
// half-cent rows are picked so that rounding the deposit and rounding the sum give different
// cents.
void HostileInputTest::theRemainderKeepsStepWithTheRows_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<QString>("typed");
    QTest::newRow("two decimals") << 0.01 << "25,5";
    // 0,145 is 0.14499… in binary: the row gets 0,14, while 0,01 + 0,145 rounds to 0,16.
    QTest::newRow("a half cent: the row rounds down") << 0.01 << "0,145";
    // 0,125 is exact: the row gets 0,13, while 0,02 + 0,125 = 0,14499… rounds to 0,14.
    QTest::newRow("a half cent: the sum rounds down") << 0.02 << "0,125";
}

// A deposit with more than two decimals: the row keeps the amount rounded, and the remainder
// must move by that same rounded amount, or the books drift apart by a cent.
void HostileInputTest::theRemainderKeepsStepWithTheRows()
{
    QFETCH(double, first);
    QFETCH(QString, typed);
    ServiceFixture f;
    // The one row and the remainder start at the same amount, so a difference at the end can only
    // come from the deposit.
    f.data.addBank(QDate(2006, 3, 1), first, QStringLiteral("первая"));
    f.data.setRemainder(first);
    f.open();
    putIn(f.operations.get(), "T9", typed);
    // The answer is queued before the click, since the click itself brings up the prompt for the
    // comment.
    f.dialogs.answerPrompt(QStringLiteral("вторая"));
    clickIn(f.operations.get(), "Command1");
    QVERIFY(f.clean());
    // Without this count a refused deposit would pass too: nothing would have moved and the drift
    // would still be zero.
    QCOMPARE(f.data.count("Bank"), 2);
    // QCOMPARE's tolerance for doubles is relative, so against 0.0 it leaves no room: a drift of
    // one cent fails.
    QCOMPARE(testing::remainderDrift(), 0.0);
}

// Builds every case as place, input and expected refusal. The place string selects the branch in
// the test body, so a new place needs a branch there, and a new text place also needs an entry in
// its table of columns.
void HostileInputTest::storedExactlyOrRefused_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("refusal");  // empty: stored and read back

    // The order matters: the loop below picks texts by their position, counted from one. A text
    // inserted in the middle changes which ones reach the other boxes.
    const QStringList texts{
        QStringLiteral("'; DROP TABLE Bills; --"),
        QStringLiteral("\"); DELETE FROM Tech WHERE (\"1\"=\"1"),
        QStringLiteral("Robert'); DROP TABLE Bank;--"),
        QString::fromUtf8("\x01\x07\x1b[31m\x7f tab\there"),
        QStringLiteral("line one\r\nline two"),
        QString::fromUtf8("💰🏦 копилка 🙂"),
        QString::fromUtf8("שלום עולם مرحبا"),
        QString::fromUtf8("\u202Eevil\u202C and \u200Bzero width"),
        QStringLiteral("%s %n %x {0} $(rm -rf /) `id`"),
        QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
    };
    const QString longText(10000, QChar(u'ж'));
    struct Place {
        const char* where;
        // Counted in characters, not bytes: 255 letters 'я' take 510 bytes in UTF-8 and must still
        // be kept whole.
        int limit;
    };
    for (const Place place : {Place{"bank comment", 255}, Place{"expense name", 255}, Place{"expense note", 255},
                              Place{"purse note", 255}, Place{"account name", 50}, Place{"purse name", 50}}) {
        // Every text through the first two boxes, the sharpest ones through the others.
        const bool all = place.where == std::string_view("bank comment") || place.where == std::string_view("expense name");
        int i = 0;
        for (const QString& text : texts) {
            ++i;
            // These four are the quote that would end an SQL string, the emoji outside the 16-bit
            // range, the right-to-left scripts and the text with a zero character in the middle.
            if (all || i == 1 || i == 6 || i == 7 || i == 10)
                QTest::addRow("%s: text %d", place.where, i) << QString::fromLatin1(place.where) << text << QString();
        }
        QTest::addRow("%s: at its limit", place.where) << QString::fromLatin1(place.where) << QString(place.limit, QChar(u'я'))
                                                      << QString();
        // The box or prompt takes no more than the column keeps: the rest is never typed.
        QTest::addRow("%s: 10,000 characters, its limit kept", place.where) << QString::fromLatin1(place.where) << longText
                                                                          << QString();
    }

    struct Amount {
        const char* text;
        // True when the windows must accept the text. False also covers real numbers in a form or
        // size they refuse: 1e5 for its exponent, 10000000000000 for being one cent above the
        // largest amount.
        bool number;
    };
    const Amount amounts[] = {
        {"1e309", false}, {"1e5", false},   {"NaN", false},          {"∞", false},   {"-∞", false},
        {"１２３", false}, {"- 5", false},  {"5-", false},           {"0x10", false}, {"1,2,3", false},
        {"", false},      {"   ", false},   {"'; DROP TABLE Bank; --", false},        {"9999999999999,99", true},
        {"10000000000000", false},          {"-0,005", true},        {"  25,5  ", true}, {"1 000,5", true},
    };
    for (const char* where : {"bank amount", "expense amount", "purse amount", "dollar rate"}) {
        // The expense entry has one message for a missing account, amount or purse; the other
        // places complain about the number alone.
        const QString refusal = QString::fromLatin1(where) == u"expense amount" ? kExpenseRefused : kNotANumber;
        for (const Amount& a : amounts) {
            QTest::addRow("%s: %s", where, a.text)
                << QString::fromLatin1(where) << QString::fromUtf8(a.text) << (a.number ? QString() : refusal);
        }
    }

    // Refused are days and months that do not exist (2005 is no leap year), a fourth part, mixed
    // separators and digits of another script.
    for (const char* date : {"29.02.2005", "31.04.2006", "00.00.0000", "32.01.2006", "15.13.2006", "15.03.06.1",
                             "'; DROP TABLE Bank; --", "", "15/03-2006", "١٥.٠٣.٢٠٠٦"})
        QTest::addRow("bank date: %s", date) << "bank date" << QString::fromUtf8(date) << kBadDate;
    // Accepted dates are day first, with or without leading zeros: 1.3.2006 must be stored as
    // 2006-03-01.
    for (const char* date : {"29.02.2004", "1.3.2006", "31.12.9999", "01.01.1000"})
        QTest::addRow("bank date: %s", date) << "bank date" << QString::fromUtf8(date) << QString();
}

// Enters one input, then checks the dialogs, the tables touched and the stored value. A refused
// input must leave the books exactly as they were; an accepted one may change only the tables its
// action owns.
void HostileInputTest::storedExactlyOrRefused()
{
    QFETCH(QString, where);
    QFETCH(QString, input);
    QFETCH(QString, refusal);

    ServiceFixture f;
    // Account 1 and purse 1 exist beforehand, so the name cases below look for their new entry
    // under number 2.
    f.data.addAccount(1, QStringLiteral("Продукты"));
    f.data.addPurse(1, QStringLiteral("Кошелёк"), 400.0);
    f.data.addBank(QDate(2006, 3, 1), 1000.0, QStringLiteral("Зарплата"));
    f.data.setRemainder(1000.0);
    f.open();
    QWidget* ops = f.operations.get();
    QWidget* svc = f.service.get();
    // Both marks are taken after the windows open, so nothing written or shown while opening
    // counts against the input.
    const QStringList before = testing::booksContent();
    const qsizetype shownBefore = f.dialogs.shown().size();

    // The action, and how its result is read back: a select and the tables it may change.
    const char* readBack = nullptr;
    QStringList mayChange;
    // Text places keep a string here and accepted amounts replace it with a double; that type
    // decides how the stored value is compared at the end.
    QVariant expected = input;
    if (where == u"bank comment" || where == u"bank amount" || where == u"bank date") {
        putIn(ops, "T9", where == u"bank amount" ? input : QStringLiteral("10"));
        if (where == u"bank date")
            putIn(ops, "T12", input);
        // The comment is asked for only once amount and date are accepted, so a refused case
        // queues no answer.
        if (refusal.isEmpty())
            f.dialogs.answerPrompt(where == u"bank comment" ? input : QStringLiteral("комментарий"));
        clickIn(ops, "Command1");
        readBack = where == u"bank comment" ? "SELECT F3 FROM Bank ORDER BY F0 DESC LIMIT 1"
                   : where == u"bank amount" ? "SELECT F2 FROM Bank ORDER BY F0 DESC LIMIT 1"
                                             : "SELECT F1 FROM Bank ORDER BY F0 DESC LIMIT 1";
        // Besides the new row, a deposit moves the remainder in Tech, and SQLite keeps its
        // autoincrement counters in sqlite_sequence.
        mayChange = {QStringLiteral("Bank"), QStringLiteral("Tech"), QStringLiteral("sqlite_sequence")};
        if (where == u"bank amount")
            expected = data::roundAmount(*data::numberOf(refusal.isEmpty() ? input : QStringLiteral("0")));
        if (where == u"bank date" && refusal.isEmpty())
            expected = data::dateOf(input)->toString(Qt::ISODate);
    } else if (where.startsWith(u"expense")) {
        chooseIn(ops, "Combo1", QStringLiteral("1"));
        clickIn(ops, "VC1");
        putIn(ops, "R1", where == u"expense amount" ? input : QStringLiteral("10"));
        chooseIn(ops, "R2", QStringLiteral("1"));
        putIn(ops, "R3", where == u"expense name" ? input : QStringLiteral("Хлеб"));
        putIn(ops, "R4", where == u"expense note" ? input : QStringLiteral("к обеду"));
        clickIn(ops, "B3");
        readBack = where == u"expense name"   ? "SELECT F4 FROM Bills ORDER BY F0 DESC LIMIT 1"
                   : where == u"expense note" ? "SELECT F5 FROM Bills ORDER BY F0 DESC LIMIT 1"
                                              : "SELECT F3 FROM Bills ORDER BY F0 DESC LIMIT 1";
        mayChange = {QStringLiteral("Bills"), QStringLiteral("Purse"), QStringLiteral("Tech"), QStringLiteral("sqlite_sequence")};
        // A refused text may give no number to dereference, so "0" takes its place; the value is
        // never compared, because refused cases return earlier.
        if (where == u"expense amount")
            expected = data::roundAmount(*data::numberOf(refusal.isEmpty() ? input : QStringLiteral("0")));
    } else if (where == u"purse amount") {
        chooseIn(ops, "Combo1", QStringLiteral("1"));
        clickIn(ops, "VC1");
        control<QRadioButton>(ops, "O3")->setChecked(true);
        putIn(ops, "T14", input);
        clickIn(ops, "Command2");
        readBack = "SELECT F1 FROM Purse WHERE F0 = 1";
        mayChange = {QStringLiteral("Purse")};
        // The typed amount is added to the seeded balance: 25,5 gives 425,5. For 9999999999999,99
        // the new balance is larger than any amount that may be typed, and must still be stored.
        if (refusal.isEmpty())
            expected = data::roundAmount(400.0 + *data::numberOf(input));
    } else if (where == u"purse note") {
        chooseIn(ops, "Combo1", QStringLiteral("1"));
        clickIn(ops, "VC1");
        putIn(ops, "T3", input);
        clickIn(ops, "VC2");
        readBack = "SELECT F3 FROM Purse_Dict WHERE F0 = 1";
        mayChange = {QStringLiteral("Purse_Dict")};
    } else if (where == u"purse name") {
        f.dialogs.answerPrompt(input);
        clickIn(ops, "VC4");
        readBack = "SELECT F1 FROM Purse_Dict WHERE F0 = 2";
        mayChange = {QStringLiteral("Purse_Dict"), QStringLiteral("Purse")};
    } else if (where == u"account name") {
        f.dialogs.answerPrompt(input);
        clickIn(svc, "VC4A");
        readBack = "SELECT F1 FROM Bills_Dict WHERE F0 = 2";
        mayChange = {QStringLiteral("Bills_Dict")};
    } else if (where == u"dollar rate") {
        putIn(svc, "T7", input);
        // The second box gets a plain number, so a refusal can only be about the rate under test.
        putIn(svc, "T8", QStringLiteral("36"));
        clickIn(svc, "B7");
        readBack = "SELECT F1 FROM Cur WHERE F0 = 2";
        mayChange = {QStringLiteral("Cur")};
        if (refusal.isEmpty())
            expected = data::roundAmount(*data::numberOf(input));
    }

    // A text is kept up to its column's limit.
    const std::pair<const char*, std::pair<const char*, int>> columns[] = {
        {"bank comment", {"Bank", 3}},   {"expense name", {"Bills", 4}},        {"expense note", {"Bills", 5}},
        {"purse note", {"Purse_Dict", 3}}, {"account name", {"Bills_Dict", 1}}, {"purse name", {"Purse_Dict", 1}}};
    // Cuts the expected text as the column does: of the 10,000 letters a bank comment keeps 255
    // and an account name 50. Shorter texts pass through unchanged, and places not listed keep the
    // value set above.
    for (const auto& [place, column] : columns) {
        if (where == QLatin1StringView(place))
            expected = input.left(data::textLimit(column.first, column.second));
    }

    const QList<ui::RecordedDialog> shown = f.dialogs.shown().mid(shownBefore);
    QStringList texts;
    for (const ui::RecordedDialog& d : shown)
        texts << d.text;
    const QString told = texts.join(QStringLiteral(" / "));
    QVERIFY2(f.dialogs.unexpected().isEmpty(), qPrintable(f.dialogs.unexpected().join(u'\n')));
    QVERIFY2(!f.dialogs.fatalErrorShown(), qPrintable(told));

    // The file keeps its tables and reserved rows, whatever the text said.
    QVERIFY(data::runAction([] { data::VerifyDataFile(); }));
    const QStringList after = testing::booksContent();
    if (!refusal.isEmpty()) {
        QVERIFY2(!shown.isEmpty() && shown.back().text.startsWith(refusal), qPrintable(told));
        // The whole snapshots are compared here; the table names only serve the failure message.
        QVERIFY2(after == before, qPrintable(changedTables(before, after).join(u',')));
        return;
    }
    // An accepted input may end in silence, with an information box, or with the prompt that took
    // the text as the last dialog.
    QVERIFY2(shown.isEmpty() || shown.back().title == u"Информация" || shown.back().kind == ui::DialogKind::Prompt,
             qPrintable(told));
    for (const ui::RecordedDialog& d : shown)
        QVERIFY2(d.kind != ui::DialogKind::DatabaseError && d.title != u"Ошибка", qPrintable(told));
    // This only limits where changes may land; that the write took place is shown by reading the
    // value back below.
    for (const QString& table : changedTables(before, after))
        QVERIFY2(mayChange.contains(table), qPrintable(table + QStringLiteral(" changed")));
    const QVariant stored = f.data.scalar(readBack);
    if (expected.typeId() == QMetaType::Double)
        QCOMPARE(stored.toDouble(), expected.toDouble());
    else
        QCOMPARE(stored.toString(), expected.toString());
}

SALDIRO_TEST_MAIN(HostileInputTest)
#include "tst_hostile.moc"
