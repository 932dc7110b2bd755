// Tags: the words with '#' of an expense's name and note, one tag whatever its case; their sums
// over a month or a year across every account; the journal's filter by tag.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "books/Journal.h"
#include "books/Tags.h"
#include "data/Opening.h"
#include "data/Tags.h"

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// "#tag sum count" for each tag, in the order given.
QStringList described(const QList<books::TagSum>& sums)
{
    QStringList lines;
    // The two-string arg fills %1 and %2 in one pass, so nothing in a tag is taken for the
    // placeholder of the sum; the count then takes %3.
    for (const books::TagSum& sum : sums)
        lines << QStringLiteral("%1 %2 %3").arg(sum.tag, sum.sum.text()).arg(sum.count);
    return lines;
}

// A trip and a repair across three accounts, in March, April and the next year.
void fillBooks(TestData& data)
{
    data.addAccount(1, QStringLiteral("Еда"));
    data.addAccount(2, QStringLiteral("Транспорт"));
    data.addAccount(3, QStringLiteral("Дом"));
    data.addPurse(1, QStringLiteral("Наличные"));
    data.addExpense(QDate(2006, 3, 2), 2, 1500, QStringLiteral("Билеты #Отпуск"));
    // Two tags in one note: the whole 320.5 counts for each of them, so the sums by tag can add up
    // to more than was spent.
    data.addExpense(QDate(2006, 3, 3), 1, 320.5, QStringLiteral("Кафе"), QStringLiteral("#отпуск, #Кафе"));
    data.addExpense(QDate(2006, 3, 4), 3, 99.99, QStringLiteral("Краска #ремонт"), QStringLiteral("#ремонт"));
    data.addExpense(QDate(2006, 3, 5), 1, 10, QStringLiteral("Хлеб"));
    data.addExpense(QDate(2006, 3, 6), 1, 7, QStringLiteral("Номер#1 не тег"), QStringLiteral("# и это"));
    // A longer word that begins like the trip's tag. It must stay a tag of its own, out of the
    // trip's sums and journal rows.
    data.addExpense(QDate(2006, 3, 7), 1, 8, QStringLiteral("#отпускной"));
    data.addExpense(QDate(2006, 4, 1), 3, 1000, QStringLiteral("Плитка #РЕМОНТ"));
    // Next year's trip lies outside the ranges of 2006, but the journal's filter by tag sets no
    // period and finds it.
    data.addExpense(QDate(2007, 3, 2), 2, 5000, QStringLiteral("#отпуск"));
    data.addBank(QDate(2006, 3, 2), -40, QStringLiteral("Снятие #отпуск"));  // a bank row has no tags
}

}  // namespace

class TagsTest : public QObject {
    Q_OBJECT
private slots:
    void tagsOfAText_data();
    void tagsOfAText();
    void aTypedTag_data();
    void aTypedTag();
    void sumsByTagAcrossAccountsOverAMonthOrAYear_data();
    void sumsByTagAcrossAccountsOverAMonthOrAYear();
    void theJournalKeepsTheExpensesOfTheTag();
};

void TagsTest::tagsOfAText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("tags");
    QTest::newRow("none") << "Хлеб и молоко" << QStringList{};
    QTest::newRow("one, folded") << "Билеты #Отпуск" << QStringList{"#отпуск"};
    QTest::newRow("the same tag in another case is one") << "#Отпуск #ОТПУСК #отпуск" << QStringList{"#отпуск"};
    QTest::newRow("ends at a sign") << "(#ремонт), #дача." << QStringList{"#ремонт", "#дача"};
    QTest::newRow("digits and underscore belong") << "#дача_2006 #2006" << QStringList{"#дача_2006", "#2006"};
    QTest::newRow("inside a word is no tag") << "Номер#1 e#mail" << QStringList{};
    QTest::newRow("a lone sign") << "# ## #" << QStringList{};
    QTest::newRow("two signs: the second starts it") << "##свадьба" << QStringList{"#свадьба"};
    QTest::newRow("latin letters too") << "#Trip" << QStringList{"#trip"};
}

void TagsTest::tagsOfAText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, tags);
    // Tags come in the order of the text, not of the alphabet: "(#ремонт), #дача." gives the
    // repair first.
    QCOMPARE(data::tagsIn(text), tags);
    for (const QString& tag : tags)
        QVERIFY(data::hasTag(text, tag));
    // A tag matches as a whole; the beginning of one, as in a text with #отпуск, is not enough.
    QVERIFY(!data::hasTag(text, QStringLiteral("#отпус")));
}

void TagsTest::aTypedTag_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("tag");  // empty: none
    QTest::newRow("with its sign") << "#Отпуск" << "#отпуск";
    QTest::newRow("without it") << " ремонт " << "#ремонт";
    QTest::newRow("empty") << "" << "";
    // Two words give no tag at all; the first one is not picked out.
    QTest::newRow("two words") << "#отпуск #ремонт" << "";
    QTest::newRow("a word and a sign") << "отпуск!" << "";
    QTest::newRow("only the sign") << "#" << "";
}

void TagsTest::aTypedTag()
{
    QFETCH(QString, typed);
    QFETCH(QString, tag);
    QCOMPARE(data::typedTag(typed).value_or(QString()), tag);
}

void TagsTest::sumsByTagAcrossAccountsOverAMonthOrAYear_data()
{
    QTest::addColumn<int>("month");  // 0: the year
    QTest::addColumn<QStringList>("sums");
    // The trip: 1500 (transport) + 320,50 (food); the repair once per expense, in name and note.
    QTest::newRow("March") << 3
                           << QStringList{"#отпуск 1820,5 2", "#кафе 320,5 1", "#ремонт 99,99 1", "#отпускной 8 1"};
    QTest::newRow("April") << 4 << QStringList{"#ремонт 1000 1"};
    // 99.99 + 1000 = 1099.99 lifts the repair above the café's 320.5, so the order by falling sum
    // differs from March. Left out are the two expenses without a tag, the bank row and the 5000
    // of 2007.
    QTest::newRow("the year") << 0
                              << QStringList{"#отпуск 1820,5 2", "#ремонт 1099,99 2", "#кафе 320,5 1", "#отпускной 8 1"};
}

void TagsTest::sumsByTagAcrossAccountsOverAMonthOrAYear()
{
    QFETCH(int, month);
    QFETCH(QStringList, sums);
    TestData data;
    fillBooks(data);
    data::Opening db;
    const books::DateRange range = month ? books::monthRange({month, 2006}) : books::yearRange(2006);
    QCOMPARE(described(books::tagSums(db, range)), sums);
}

void TagsTest::theJournalKeepsTheExpensesOfTheTag()
{
    TestData data;
    fillBooks(data);
    data::Opening db;
    books::JournalFilter filter;
    // Typed in capitals and without the sign; typedTag makes it #отпуск, the folded form that the
    // filter is given. The star relies on this word being a valid tag.
    filter.tag = *data::typedTag(QStringLiteral("ОТПУСК"));
    QStringList names;
    for (const books::JournalRow& row : books::journalRows(db, filter, {books::JournalColumn::Date, false}, 0, 100))
        names << row.name;
    // By date ascending, so the expense of 2007 comes last. The withdrawal of 2 March carries the
    // same word but is a bank row and stays out.
    QCOMPARE(names, (QStringList{"Билеты #Отпуск", "Кафе", "#отпуск"}));
    const books::JournalTotals totals = books::journalTotals(db, filter);
    QCOMPARE(totals.bankCount, 0);
    QCOMPARE(totals.expenseCount, 3);
    // 1500 + 320.5 + 5000.
    QCOMPARE(totals.expenseSum, data::Money::fromRoubles(6820.5));
    // With the other filters.
    filter.account = 1;
    // The filters narrow each other: of the three expenses only the café is on account 1.
    QCOMPARE(books::journalTotals(db, filter).expenseCount, 1);
}

SALDIRO_TEST_MAIN(TagsTest)
#include "tst_tags.moc"
