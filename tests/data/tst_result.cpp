/*
 * Checks that data::Result keeps success and refusal apart whatever value or text it carries.
 * Results are built by conversion from a plain value, from data::done for void, or from
 * data::refused(), and are then asked through ok(), refusedAs(), kind() and text(). Each slot
 * builds its own results and shares nothing with the others, so they can run in any order.
 */
#include "data/Result.h"

#include "support/TestMain.h"

#include <QtTest>

#include <variant>

using namespace saldiro;

namespace {

enum class Why { Gone, Busy };

}  // namespace

class ResultTest : public QObject {
    Q_OBJECT

private slots:
    // Success and refusal are states of their own: an empty, false or zero value is a success,
    // and a refusal without a text of its own is a refusal.
    void aValueThatLooksEmptyIsASuccess();
    void aRefusalWithoutTextIsARefusal();
    void aRefusalKeepsItsKindAndText();
    void aRefusalHasNoValueToRead();
};

void ResultTest::aValueThatLooksEmptyIsASuccess()
{
    const data::Result<QString, Why> text = QString();
    QVERIFY(text.ok());
    QVERIFY(static_cast<bool>(text));
    QCOMPARE(text.value(), QString());

    const data::Result<bool, Why> no = false;
    QVERIFY(no.ok());
    QCOMPARE(*no, false);

    const data::Result<int, Why> zero = 0;
    QVERIFY(zero.ok());
    QVERIFY(!zero.refusedAs(Why::Gone));

    const data::Result<void, Why> done = data::done;
    QVERIFY(done.ok());
    QVERIFY(!done.refusedAs(Why::Gone));
}

void ResultTest::aRefusalWithoutTextIsARefusal()
{
    const data::Result<QString, Why> text = data::refused(Why::Gone);
    QVERIFY(!text.ok());
    QVERIFY(!static_cast<bool>(text));
    QCOMPARE(text.text(), QString());

    const data::Result<void, Why> action = data::refused(Why::Gone);
    QVERIFY(!action.ok());
    QVERIFY(action.refusedAs(Why::Gone));
}

void ResultTest::aRefusalKeepsItsKindAndText()
{
    data::Result<void, Why> action = data::done;
    // Assigning over a success has to replace the whole state: afterwards Busy matches and Gone
    // does not.
    action = data::refused(Why::Busy, QStringLiteral("файл данных открыт другим действием программы"));
    QVERIFY(action.refusedAs(Why::Busy));
    QVERIFY(!action.refusedAs(Why::Gone));
    QCOMPARE(action.kind(), Why::Busy);
    QCOMPARE(action.text(), QStringLiteral("файл данных открыт другим действием программы"));

    // refusal() hands kind and text on to a Result of another value type, here from void to
    // qint64.
    const data::Result<qint64, Why> code = action.refusal();
    QVERIFY(code.refusedAs(Why::Busy));
    QCOMPARE(code.text(), action.text());
}

void ResultTest::aRefusalHasNoValueToRead()
{
    const data::Result<qint64, Why> code = data::refused(Why::Gone);
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, code.value());
    // The guard works both ways: a success throws on refusal() just as a refusal throws on
    // value().
    const data::Result<qint64, Why> made = qint64(12);
    QVERIFY_THROWS_EXCEPTION(std::bad_variant_access, made.refusal());
}

SALDIRO_TEST_MAIN(ResultTest)
#include "tst_result.moc"
