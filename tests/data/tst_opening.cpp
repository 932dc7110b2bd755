// The opening of the data file, LookupField and RunStatement against a real encrypted file.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "shell/ScriptedDialogService.h"

#include <QFile>
#include <QProcess>

using namespace saldiro;
using saldiro::testing::TestData;

class OpeningTest : public QObject {
    Q_OBJECT
private slots:
    void lookupFieldFindsLastRowAndTellsNullFromNothing();
    void failingStatementRollsBackTheWholeAction();
    void nestedOpeningsShareOneTransaction();
};

void OpeningTest::lookupFieldFindsLastRowAndTellsNullFromNothing()
{
    TestData data;
    shell::ScriptedDialogService dialogs;
    data.setRemainder(850.51);
    data.exec("INSERT INTO Cur (F0, F1) VALUES (2, 99.5)");
    data::runAction([] {
        const auto remainder = data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
        QVERIFY(remainder.has_value());
        QCOMPARE(remainder->toDouble(), 850.51);
        QVERIFY(!data::LookupField("Tech", "F1", QStringLiteral("PW")).has_value());
        const auto backup = data::LookupField("Tech", "F3", QStringLiteral("BACKUP"));
        QVERIFY(backup.has_value());
        QVERIFY(backup->isNull());
        QCOMPARE(data::LookupField("Cur", "F1", 2)->toDouble(), 99.5);
    });
    QVERIFY(dialogs.shown().isEmpty());
}

void OpeningTest::failingStatementRollsBackTheWholeAction()
{
    TestData data;
    shell::ScriptedDialogService dialogs;
    bool later = false, aborted = false;
    const bool completed = data::runAction(
        [&] {
            data::Opening db;
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QStringLiteral("ok")});
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QString(300, u'x')});
            later = true;
        },
        [&] { aborted = true; });
    QVERIFY(!completed);
    QVERIFY(aborted);
    QVERIFY(!later);
    QCOMPARE(data.count("Bank"), 0);
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown()[0].title, QStringLiteral("saldiro"));
    QVERIFY(dialogs.shown()[0].text.startsWith(QStringLiteral("Error number: 275\r")));
}

void OpeningTest::nestedOpeningsShareOneTransaction()
{
    TestData data;
    shell::ScriptedDialogService dialogs;
    data::runAction([] {
        data::Opening outer;
        outer.run("UPDATE Tech SET F2 = 5 WHERE F0 = 'OSTATOK'");
        QCOMPARE(data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"))->toDouble(), 5.0);
        QVERIFY(data::Opening::isOpen());
    });
    QVERIFY(!data::Opening::isOpen());
    QCOMPARE(data.remainder(), 5.0);
}

SALDIRO_TEST_MAIN(OpeningTest)
#include "tst_opening.moc"
