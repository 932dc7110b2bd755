// Inputs the fuzzers found (fuzz/corpus/*/finding-*), kept as cases of the ordinary tests.

#include "support/TestMain.h"

#include "data/TextPiece.h"
#include "data/Values.h"

using namespace saldiro;

class FuzzFindingsTest : public QObject {
    Q_OBJECT
private slots:
    void amountsJustBelowAPowerOfTenAreShownAsThemselves_data();
    void amountsJustBelowAPowerOfTenAreShownAsThemselves();
    void textPieceFollowsTheProcedureForAnySeparator_data();
    void textPieceFollowsTheProcedureForAnySeparator();
    void datesWithAFarYearReadBack();
};

void FuzzFindingsTest::amountsJustBelowAPowerOfTenAreShownAsThemselves_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // log10 of these rounds up to the next whole number; they were shown as the power of ten.
    QTest::newRow("largest amount") << "9999999999999,99" << "9999999999999,99";
    QTest::newRow("rounded up to the limit") << "9999999999999,996" << "10000000000000";
    QTest::newRow("a small one") << "0,99" << "0,99";
    QTest::newRow("negative") << "-9999999999999,99" << "-9999999999999,99";
}

void FuzzFindingsTest::amountsJustBelowAPowerOfTenAreShownAsThemselves()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    const std::optional<double> value = data::numberOf(typed);
    QVERIFY(value);
    QCOMPARE(data::numberText(data::roundAmount(*value)), shown);
    // A sum of such amounts, shown only, is beyond what is typed but still itself.
    QCOMPARE(data::numberText(99999999999999.9), QStringLiteral("99999999999999,9"));
}

void FuzzFindingsTest::textPieceFollowsTheProcedureForAnySeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("piece");
    const QString marker(QChar(2));
    // The first marker makes a new occurrence that begins before it; the procedure searches
    // from the start again and finds it.
    QTest::newRow("new occurrence before the marker") << "aa" + marker << "a" + marker << 1 << "";
    QTest::newRow("and after it") << "aa" + marker + "b" << "a" + marker << 4 << "b";
    QTest::newRow("found by the fuzzer")
        << QString(6, QChar(0xfffd)) + marker + QString(4, QChar(0xfffd)) << QString(QChar(0xfffd)) + marker << 1
        << "";
    // A separator that begins with the marker: the procedure would never end; TextPiece does.
    QTest::newRow("separator begins with the marker") << "x" + marker + "a y" << marker + "a" << 1 << "x";
    QTest::newRow("the usual item") << "12 - Продукты" << " -" << 1 << "12";
}

void FuzzFindingsTest::textPieceFollowsTheProcedureForAnySeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, piece);
    QCOMPARE(data::TextPiece(text, separator, n), piece);
}

void FuzzFindingsTest::datesWithAFarYearReadBack()
{
    const std::optional<QDate> date = data::dateOf(QStringLiteral("1-2-3998"));
    QVERIFY(date);
    QCOMPARE(*date, QDate(3998, 2, 1));
    QCOMPARE(data::dateOf(data::dateText(*date)), date);
}

SALDIRO_TEST_MAIN(FuzzFindingsTest)
#include "tst_fuzzfindings.moc"
