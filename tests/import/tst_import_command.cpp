// saldiro-datafile import: a dry run says what it would do and changes nothing; a run imports
// with exact balances and says so; again it imports nothing; errors and usage have their exit
// codes; a file of the previous schema version is upgraded by the run.

#include "ImportChecks.h"
#include "support/TestMain.h"

#include "books/import/UserPresets.h"
#include "data/Opening.h"
#include "data/Schema.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

using saldiro::testing::TestData;

namespace {

QString fixture(const char* name)
{
    return QDir(QStringLiteral(SALDIRO_IMPORT_FIXTURES)).filePath(QString::fromUtf8(name));
}

struct Run {
    int code = -1;
    QString out;
    QString err;
};

Run tool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(SALDIRO_DATAFILE_TOOL), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

class ImportCommandTest : public QObject {
    Q_OBJECT
private slots:
    void dryRunThenRunThenAgain();
    void errorsAndUsage_data();
    void errorsAndUsage();
    void presetSavedInTheWindowIsTakenByName();
    void previousVersionFileIsUpgraded();
};

void ImportCommandTest::dryRunThenRunThenAgain()
{
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Разное"));
    const QByteArray before = data.fileBytes();

    const Run dry = tool({QStringLiteral("import"), data.dataFile(), fixture("card-mcc-1251.csv"), QStringLiteral("--purse"),
                          QStringLiteral("3"), QStringLiteral("--account"), QStringLiteral("7"), QStringLiteral("--dry-run")});
    QCOMPARE(dry.code, 0);
    QVERIFY2(dry.out.endsWith(QStringLiteral("dry run, nothing written: imported 5, skipped 1\n")), qPrintable(dry.out));
    QVERIFY2(dry.out.contains(QStringLiteral("line 2: 01.03.2006 -250.00 «Продукты; у дома» expense of account 7 from purse 3")),
             qPrintable(dry.out));
    QVERIFY(dry.out.contains(QStringLiteral("skipped: операция не проведена (статус «FAILED»)")));
    QCOMPARE(data.fileBytes(), before);

    const Run run = tool({QStringLiteral("import"), data.dataFile(), fixture("card-mcc-1251.csv"), QStringLiteral("--purse"),
                          QStringLiteral("3"), QStringLiteral("--account"), QStringLiteral("7")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral("\nimported 5, skipped 1\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.count("Bills"), qint64(4));
    QCOMPARE(data.count("Bank"), qint64(1));
    saldiro::testing::verifyBooksInvariant(data, 3);

    const Run again = tool({QStringLiteral("import"), data.dataFile(), fixture("card-mcc-1251.csv")});
    QCOMPARE(again.code, 0);
    QVERIFY2(again.out.endsWith(QStringLiteral("imported 0, skipped 6\n")), qPrintable(again.out));
    QCOMPARE(data.count("Bills") + data.count("Bank"), qint64(5));
}

void ImportCommandTest::errorsAndUsage_data()
{
    QTest::addColumn<QStringList>("arguments");  // after "import" and the data file
    QTest::addColumn<int>("code");
    QTest::newRow("no statement") << QStringList{} << 2;
    QTest::newRow("purse not a number") << QStringList{fixture("generic-utf8-bom.csv"), QStringLiteral("--purse"), QStringLiteral("x")} << 2;
    QTest::newRow("not a statement") << QStringList{fixture("not-a-statement.txt")} << 1;
    QTest::newRow("truncated") << QStringList{fixture("truncated.ofx")} << 1;
    QTest::newRow("unknown purse") << QStringList{fixture("generic-utf8-bom.csv"), QStringLiteral("--purse"), QStringLiteral("42")} << 1;
    QTest::newRow("unknown preset") << QStringList{fixture("generic-utf8-bom.csv"), QStringLiteral("--preset"), QStringLiteral("Нет такой")} << 1;
}

void ImportCommandTest::errorsAndUsage()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, code);
    TestData data;
    const QByteArray before = data.fileBytes();
    const Run run = tool(QStringList{QStringLiteral("import"), data.dataFile()} + arguments);
    QCOMPARE(run.code, code);
    QVERIFY(!run.err.isEmpty());
    QCOMPARE(data.fileBytes(), before);
}

void ImportCommandTest::presetSavedInTheWindowIsTakenByName()
{
    TestData data;
    {
        saldiro::data::Opening db;
        saldiro::statements::saveUserPreset(
            db, saldiro::statements::userColumnMap(QStringLiteral("Мой банк"), QStringLiteral("Когда"),
                                                   QStringLiteral("Сколько"), QStringLiteral("За что")));
        db.commit();
    }
    QTemporaryDir folder;
    QFile statement(folder.filePath(QStringLiteral("own.csv")));
    QVERIFY(statement.open(QIODevice::WriteOnly));
    statement.write(QStringLiteral("Когда;Сколько;За что\n01.03.2006;-40,00;Булочная\n02.03.2006;700,00;Возврат\n").toUtf8());
    statement.close();

    const Run run = tool({QStringLiteral("import"), data.dataFile(), statement.fileName(), QStringLiteral("--preset"),
                          QStringLiteral("Мой банк")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral("imported 2, skipped 0\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.remainder(), 660.0);
    QCOMPARE(data.count("Bank"), qint64(2));

    const Run help = tool({QStringLiteral("--help")});
    QCOMPARE(help.code, 0);
    QVERIFY2(help.out.contains(QStringLiteral("saved in the import window")), qPrintable(help.out));
}

void ImportCommandTest::previousVersionFileIsUpgraded()
{
    TestData data;
    // The file as version 2 made it: without the import tables and the order of entry.
    data.exec("DROP TABLE EntryOrder");
    data.exec("DROP TABLE ImportRule");
    data.exec("DROP TABLE ImportSeen");
    data.exec("DROP TABLE ImportPreset");
    data.exec("PRAGMA user_version = 2");
    const Run run = tool({QStringLiteral("import"), QFileInfo(data.dataFile()).absolutePath(), fixture("statement-sgml-1251.ofx")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral("imported 3, skipped 0\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.count("ImportSeen"), qint64(3));
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), saldiro::data::kSchemaVersion);
}

SALDIRO_TEST_MAIN(ImportCommandTest)
#include "tst_import_command.moc"
