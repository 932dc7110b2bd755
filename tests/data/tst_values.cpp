// Amounts, dates and list items under Russian settings.

#include "support/TestMain.h"

#include "data/Currency.h"
#include "data/Money.h"
#include "data/TextPiece.h"
#include "data/Values.h"

using namespace saldiro::data;

// Qt Test runs a slot once for each row of the slot with the same name plus "_data". Slots without
// a locale column expect the default locale to have a decimal comma and dotted dates, so the two
// that change this process-wide default must put it back.
class ValuesTest : public QObject {
    Q_OBJECT
private slots:
    void numbers_data();
    void numbers();
    void rounding_data();
    void rounding();
    // Shares the rows of rounding_data(), so Money and roundAmount() are held to the same results;
    // a row added there tests both.
    void moneyRounding_data() { rounding_data(); }
    void moneyRounding();
    void moneyTexts_data();
    void moneyTexts();
    void moneyGoingOut_data();
    void moneyGoingOut();
    void numberTexts_data();
    void numberTexts();
    void numbersUnderOtherLocales_data();
    void numbersUnderOtherLocales();
    void dates_data();
    void dates();
    void dateTexts();
    void datesUnderOtherLocales_data();
    void datesUnderOtherLocales();
    void textPiece_data();
    void textPiece();
    void items_data();
    void items();
    void currencyText_data();
    void currencyText();
};

// Rows marked false carry 0.0 only to fill the column; numbers() does not compare it.
void ValuesTest::numbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>(("expectNumber"));
    QTest::addColumn<double>("value");
    QTest::newRow("decimal comma") << "25,5" << true << 25.5;
    QTest::newRow("negative") << "-3" << true << -3.0;
    QTest::newRow("plus sign") << "+7" << true << 7.0;
    QTest::newRow("blanks around") << "  100  " << true << 100.0;
    // The no-break space is what groupedText() writes between groups, and the next row shows that
    // a typed plain blank does the same job.
    QTest::newRow("group no-break space") << QString("1\u00a0000,5") << true << 1000.5;
    QTest::newRow("group plain blank") << "12 345" << true << 12345.0;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("zero") << "0" << true << 0.0;
    QTest::newRow("largest kept") << "9999999999999,99" << true << 9999999999999.99;
    // The limit itself is refused: 9999999999999,99 in the row above still passes, 10^13 does not.
    QTest::newRow("10^13 is too large") << "10000000000000" << false << 0.0;
    QTest::newRow("just under 10^13") << "999999999999,99" << true << 999999999999.99;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("blanks only") << "   " << false << 0.0;
    QTest::newRow("dot is not the separator") << "25.5" << false << 0.0;
    QTest::newRow("two separators") << "1,2,3" << false << 0.0;
    QTest::newRow("exponent") << "1e5" << false << 0.0;
    QTest::newRow("overflow") << "1e309" << false << 0.0;
    QTest::newRow("NaN") << "NaN" << false << 0.0;
    QTest::newRow("infinity sign") << QString("\u221e") << false << 0.0;
    QTest::newRow("currency sign") << QString("100\u20bd") << false << 0.0;
    // These are the digits 1 and 2 in Unicode's full-width form. A check by QChar::isDigit() would
    // let them through, so this row fails if the parser relies on that.
    QTest::newRow("full-width digits") << QString("\uff11\uff12") << false << 0.0;
    QTest::newRow("sign then blank") << "- 5" << false << 0.0;
    QTest::newRow("trailing sign") << "5-" << false << 0.0;
    QTest::newRow("only a sign") << "-" << false << 0.0;
    QTest::newRow("only a separator") << "," << false << 0.0;
    QTest::newRow("grouping in the fraction") << "1,234 5" << false << 0.0;
    // Grouping is optional, but once used it must be regular: one to three digits first, then
    // exactly three in each group. So 1 234 567,5 is read as 1234567.5, while the rows below break
    // the rule in the first, a middle or the last group.
    QTest::newRow("groups of three") << "1 234 567,5" << true << 1234567.5;
    QTest::newRow("a group of two") << "12 50" << false << 0.0;
    QTest::newRow("groups of two and one") << "1 00 0" << false << 0.0;
    QTest::newRow("a group of four") << "1 0000" << false << 0.0;
    QTest::newRow("a first group of four") << "1000 000" << false << 0.0;
    QTest::newRow("a short group before the comma") << "1 00,5" << false << 0.0;
}

// The same rules under the locales a household may start the program in.
void ValuesTest::numbersUnderOtherLocales_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>(("expectNumber"));
    QTest::addColumn<double>("value");
    QTest::newRow("en_US decimal point") << "en_US" << "12.50" << true << 12.5;
    // The comma separates groups here, and "50" is a group of two, so the text is refused instead
    // of being read as 1250 or 12.5.
    QTest::newRow("en_US comma is no decimal") << "en_US" << "12,50" << false << 0.0;
    QTest::newRow("en_US thousands") << "en_US" << "1,250.5" << true << 1250.5;
    // The dot already starts the fraction under en_US, which puts the comma inside it; a group
    // separator is not accepted there.
    QTest::newRow("en_US grouping in the fraction") << "en_US" << "1.234,5" << false << 0.0;
    QTest::newRow("C decimal point") << "C" << "99.99" << true << 99.99;
}

void ValuesTest::numbersUnderOtherLocales()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(bool, expectNumber);
    QFETCH(double, value);
    // A default-constructed QLocale is a copy of the current default, kept for putting back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const std::optional<double> number = numberOf(text);
    // Restored before the first QCOMPARE, because a failing QCOMPARE returns from the slot at once
    // and would leave the foreign locale to the tests that follow.
    QLocale::setDefault(before);
    QCOMPARE(number.has_value(), expectNumber);
    // Dereferencing an empty optional is undefined, so the value is read only for rows that expect
    // a number.
    if (expectNumber)
        QCOMPARE(*number, value);
}

void ValuesTest::numbers()
{
    QFETCH(QString, text);
    QFETCH(bool, expectNumber);
    QFETCH(double, value);
    QCOMPARE(isNumber(text), expectNumber);
    if (expectNumber)
        QCOMPARE(*numberOf(text), value);
}

// Halves go upward, towards plus infinity, not away from zero: 0.125 is 12.5 kopecks and becomes
// 13, while -0.125 is -12.5 and becomes -12. Both values are exact in binary, so these two rows
// test the rule itself and not the representation.
void ValuesTest::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("rounded");
    QTest::newRow("25,505") << 25.505 << 25.51;
    QTest::newRow("0,005") << 0.005 << 0.01;
    QTest::newRow("-0,005 to zero") << -0.005 << 0.0;
    QTest::newRow("0,125 upward") << 0.125 << 0.13;
    QTest::newRow("-0,125 upward") << -0.125 << -0.12;
    // The nearest double is about 1.0049999999999999, that is 100.49999999999999 kopecks, so it
    // goes down to 100.
    QTest::newRow("1,005 in double is below the half") << 1.005 << 1.0;
    QTest::newRow("10,005") << 10.005 << 10.01;
    QTest::newRow("whole") << 300.0 << 300.0;
}

void ValuesTest::rounding()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    QCOMPARE(roundAmount(value), rounded);
    // -0.0 compares equal to 0.0, so the row for -0,005 cannot notice a negative zero; only the
    // sign bit tells them apart.
    QVERIFY(!std::signbit(roundAmount(-0.005)));
    // An invalid QVariant counts as zero.
    QCOMPARE(roundAmount(QVariant()), 0.0);
}

// Money rounds a typed or read number once, by the same rule, and keeps it as whole kopecks.
void ValuesTest::moneyRounding()
{
    QFETCH(double, value);
    QFETCH(double, rounded);
    const Money money = Money::fromRoubles(value);
    QCOMPARE(money.roubles(), rounded);
    QCOMPARE(Money::fromStored(QVariant(value)), money);
    // rounded * 100.0 may miss the whole number by a binary trace, which llround removes. The
    // comparison is then between integers and exact, unlike QCOMPARE on doubles, which is fuzzy.
    QCOMPARE(money.kopecks(), static_cast<qint64>(std::llround(rounded * 100.0)));
}

// Money going out is rounded as the negative amount the books keep, so a half kopeck goes
// towards the smaller size; money coming in rounds it up.
void ValuesTest::moneyGoingOut_data()
{
    QTest::addColumn<double>("typed");
    QTest::addColumn<qint64>("out");
    QTest::addColumn<qint64>("in");
    QTest::newRow("whole kopecks") << 85.5 << qint64(8550) << qint64(8550);
    // Out: -12.5 kopecks rounds upward to -12, a size of 12. In: 12.5 rounds upward to 13.
    QTest::newRow("a half kopeck") << 0.125 << qint64(12) << qint64(13);
    // Going out, -0.5 rounds to 0, so a positive typed amount can end up as no money at all.
    QTest::newRow("half a kopeck alone") << 0.005 << qint64(0) << qint64(1);
    QTest::newRow("below the half") << 10.004 << qint64(1000) << qint64(1000);
    QTest::newRow("above the half") << 10.006 << qint64(1001) << qint64(1001);
}

void ValuesTest::moneyGoingOut()
{
    QFETCH(double, typed);
    QFETCH(qint64, out);
    QFETCH(qint64, in);
    // Both functions take the typed amount as a positive number, and fromRoublesOut() gives back a
    // positive size too; the negative sign matters only for the direction of rounding.
    QCOMPARE(Money::fromRoublesOut(typed).kopecks(), out);
    QCOMPARE(Money::fromRoubles(typed).kopecks(), in);
}

// text() drops trailing zeros and does not group, while groupedText() keeps two decimals and puts
// no-break spaces between groups.
void ValuesTest::moneyTexts_data()
{
    QTest::addColumn<qint64>("kopecks");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("grouped");
    QTest::newRow("zero") << qint64(0) << "0" << "0,00";
    QTest::newRow("kopecks only") << qint64(5) << "0,05" << "0,05";
    QTest::newRow("trailing zero dropped") << qint64(123450) << "1234,5" << QString("1\u00a0234,50");
    // The whole part of -50 kopecks is 0, which has no sign of its own, so the minus must not be
    // taken from the whole roubles.
    QTest::newRow("negative below a rouble") << qint64(-50) << "-0,5" << "-0,50";
    // The same amount as the largest one numbers_data() accepts. Doubles near 10^13 lie about
    // 0.002 apart, so roubles() can still tell one kopeck from the next.
    QTest::newRow("largest typed amount") << qint64(999999999999999) << "9999999999999,99"
                                         << QString("9\u00a0999\u00a0999\u00a0999\u00a0999,99");
}

void ValuesTest::moneyTexts()
{
    QFETCH(qint64, kopecks);
    QFETCH(QString, text);
    QFETCH(QString, grouped);
    const Money money = Money::fromKopecks(kopecks);
    QCOMPARE(money.text(), text);
    // Ties the text of a Money to the text of the same amount as a double: a change to the format
    // of one must be made to the other.
    QCOMPARE(money.text(), numberText(money.roubles()));
    QCOMPARE(money.groupedText(), grouped);
    // What text() writes, fromText() must read back to the same kopecks, the negative and the
    // largest amount included.
    QCOMPARE(Money::fromText(text), std::optional<Money>(money));
}

void ValuesTest::numberTexts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("125.5") << 125.5 << "125,5";
    QTest::newRow("100") << 100.0 << "100";
    QTest::newRow("-0.12") << -0.12 << "-0,12";
    // The sum is 0.30000000000000004 in double. Printing all 17 significant digits would show the
    // trace, while the 15-digit row below must keep every digit, so the precision has to lie
    // between the two.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0,3";
    // A negative zero left by the rounding would come out as "-0" here.
    QTest::newRow("-0,005 rounded") << roundAmount(-0.005) << "0";
    QTest::newRow("no grouping") << 1234567.25 << "1234567,25";
    QTest::newRow("large, no exponent") << 123456789012345.0 << "123456789012345";
    QTest::newRow("small, no exponent") << 0.00001 << "0,00001";
    QTest::newRow("850.51") << 1000 + 250.5 - 300 - 99.99 << "850,51";
}

void ValuesTest::numberTexts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numberText(value), text);
}

// An invalid QDate() stands for a text that must be refused; dates() takes its expectation from
// isValid(), so there is no separate flag.
void ValuesTest::dates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::newRow("short") << "1.3.2006" << QDate(2006, 3, 1);
    QTest::newRow("full") << "15.03.2006" << QDate(2006, 3, 15);
    QTest::newRow("two-digit year") << "15.03.06" << QDate(2006, 3, 15);
    // Slashes are read as well as dots, but one date must use the same separator twice, as the row
    // with mixed separators shows.
    QTest::newRow("slashes") << "15/03/2006" << QDate(2006, 3, 15);
    QTest::newRow("blanks around") << " 15.03.2006 " << QDate(2006, 3, 15);
    QTest::newRow("leap day") << "29.02.2008" << QDate(2008, 2, 29);
    QTest::newRow("no leap day") << "29.02.2005" << QDate();
    QTest::newRow("31 April") << "31.04.2006" << QDate();
    QTest::newRow("zeros") << "00.00.0000" << QDate();
    QTest::newRow("month 13") << "32.13.2006" << QDate();
    QTest::newRow("letters") << "abc" << QDate();
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("two parts") << "15.03" << QDate();
    QTest::newRow("mixed separators") << "15.03/2006" << QDate();
    QTest::newRow("three-digit year") << "15.03.206" << QDate();
}

void ValuesTest::dates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QCOMPARE(isDate(text), date.isValid());
    // The optional may be read only when a date is expected; for the other rows isDate() has
    // already been checked to be false.
    if (date.isValid())
        QCOMPARE(*dateOf(text), date);
}

void ValuesTest::dateTexts()
{
    QCOMPARE(dateText(QDate(2006, 3, 15)), QStringLiteral("15.03.2006"));
    QCOMPARE(*dateOf(dateText(QDate(1999, 12, 31))), QDate(1999, 12, 31));
}

void ValuesTest::datesUnderOtherLocales_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("shown");
    // The C locale writes the month as a word ("18 Dec 2026"), which no date box reads.
    QTest::newRow("C") << QLocale::c() << QDate(2026, 12, 18) << "18.12.2026";
    // Month first: the text can be read back only in the locale's own order, since there is no
    // month 18.
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2026, 12, 18) << "12/18/2026";
    QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << QDate(2026, 12, 18) << "18.12.2026";
    // A two-digit year would read 2031 back as 1931.
    QTest::newRow("en_US, 2031") << QLocale(QLocale::English, QLocale::UnitedStates) << QDate(2031, 1, 2) << "1/2/2031";
    QTest::newRow("de_DE, 2031") << QLocale(QLocale::German, QLocale::Germany) << QDate(2031, 1, 2) << "02.01.2031";
}

void ValuesTest::datesUnderOtherLocales()
{
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    QFETCH(QString, shown);
    const QLocale before;
    QLocale::setDefault(locale);
    const QString text = dateText(date);
    const std::optional<QDate> read = dateOf(text);
    // Valid in either order, as 5 December or 12 May, so the result shows which order the dots
    // select.
    const std::optional<QDate> dotted = dateOf(QStringLiteral("05.12.2026"));
    // Everything that depends on the locale is computed by now; the comparisons come after the
    // restore because a failing one leaves the slot.
    QLocale::setDefault(before);
    QCOMPARE(text, shown);
    // Compares the optionals themselves, so a refused text fails the test instead of dereferencing
    // nothing.
    QCOMPARE(read, std::optional<QDate>(date));
    QCOMPARE(dotted, std::optional<QDate>(QDate(2026, 12, 5)));  // day.month.year everywhere
}

// Pieces count from 1, and a cut removes only the first character of the separator; the rest of it
// stays at the front of the next piece. "12 - Food" cut at " -" therefore gives "12" and "- Food",
// and cut at "- " gives "12 " and " Food". This is not QString::split(), which would drop the
// whole separator.
void ValuesTest::textPiece_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("piece");
    QTest::newRow("code of an item") << "12 - Food" << " -" << 1 << "12";
    QTest::newRow("rest keeps the hyphen") << "12 - Food" << " -" << 2 << "- Food";
    QTest::newRow("name part: code and blank") << "12 - Food" << "- " << 1 << "12 ";
    QTest::newRow("name part") << "12 - Food" << "- " << 2 << " Food";
    QTest::newRow("no separator") << "7" << " -" << 1 << "7";
    QTest::newRow("March") << QString("3 - Март") << " -" << 2 << QString("- Март");
    QTest::newRow("third piece") << QString("5 - Еда - дом") << " -" << 3 << QString("- дом");
    QTest::newRow("empty text") << "" << " -" << 1 << "";
    // An n outside the pieces, above the last or 0, gives an empty text and no error.
    QTest::newRow("past the last piece") << "1 - a" << " -" << 5 << "";
    QTest::newRow("n is 0") << "1 - a" << " -" << 0 << "";
    QTest::newRow("separator is the marker") << QString("a\u0002b") << QString("\u0002") << 2 << "b";
    // The separator is found at positions 1 and 2, which overlap. Each cut takes one hyphen, so
    // the pieces are "a", an empty one and "-b".
    QTest::newRow("overlapping occurrences") << "a---b" << "--" << 3 << "-b";
}

void ValuesTest::textPiece()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, piece);
    QCOMPARE(TextPiece(text, separator, n), piece);
    // QCOMPARE treats a null and an empty QString as equal, so the promise that the result is
    // never null needs its own check, made here for every row.
    QVERIFY(!TextPiece(text, separator, n).isNull());
    QCOMPARE(TextPiece(QString(), separator, n), QString(""));
}

void ValuesTest::items_data()
{
    QTest::addColumn<QVariant>("code");
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("expectCode");
    QTest::addColumn<QString>("expectName");
    QTest::newRow("account") << QVariant(qint64(12)) << QVariant(QString("Продукты")) << QString("12 - Продукты")
                             << "12" << QString(" Продукты");
    // The name part ends at the next hyphen followed by a blank, so " личный" is lost and the
    // blanks around the name stay. An item gives back its code reliably, but not its full name.
    QTest::newRow("two hyphens") << QVariant(qint64(7)) << QVariant(QString("Транспорт - личный"))
                                 << QString("7 - Транспорт - личный") << "7" << QString(" Транспорт ");
    QTest::newRow("null name") << QVariant(qint64(3)) << QVariant() << "3 - " << "3" << " ";
    // A code that arrives as a double must be written as a whole number, "4", or the item would
    // not lead back to the same code.
    QTest::newRow("code stored as REAL") << QVariant(4.0) << QVariant(QString("x")) << "4 - x" << "4" << " x";
}

void ValuesTest::items()
{
    QFETCH(QVariant, code);
    QFETCH(QVariant, name);
    QFETCH(QString, item);
    QFETCH(QString, expectCode);
    QFETCH(QString, expectName);
    QCOMPARE(codeNameItem(code, name), item);
    QCOMPARE(codePart(item), expectCode);
    QCOMPARE(namePart(item), expectName);
    // Every row has a code, so the optional can be read directly; the empty item below is the case
    // without one.
    QCOMPARE(*codeOf(item), code.toLongLong());
    QCOMPARE(codePart(QString()), QString(""));
    QVERIFY(!codeOf(QString()).has_value());
}

// Four decimals are written even for whole amounts, with a decimal comma and no-break spaces
// between groups.
void ValuesTest::currencyText_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 100.0 << "100,0000";
    QTest::newRow("grouped") << 1234.5 << QString("1\u00a0234,5000");
    QTest::newRow("negative fraction") << -0.5 << "-0,5000";
    QTest::newRow("cents exact") << 0.1 + 0.2 << "0,3000";
}

void ValuesTest::currencyText()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(Currency::fromDouble(value).text(), text);
    // The value is kept to four decimals: 0.1 + 0.2 times 10000 rounds to 3000, which gives back
    // 0.3.
    QCOMPARE(Currency::fromDouble(value).toDouble(), std::round(value * 10000) / 10000);
}

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp;
// without it the class has no meta-object code to link with.
SALDIRO_TEST_MAIN(ValuesTest)
#include "tst_values.moc"
