#include "support/TestMain.h"

#include "data/Values.h"

using namespace saldiro::data;

class ValuesTest : public QObject {
    Q_OBJECT
private slots:
    void rounding_data();
    void rounding();
};

void ValuesTest::rounding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("0,125") << "0,125" << "0,13";
    QTest::newRow("-0,125") << "-0,125" << "-0,12";
    QTest::newRow("1,005") << "1,005" << "1";
}

void ValuesTest::rounding()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(NumberText(RoundAmount(*NumberOf(text))), shown);
}

SALDIRO_TEST_MAIN(ValuesTest)
#include "tst_values.moc"
