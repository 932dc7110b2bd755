// saldiro-datafile import: a dry run says what it would do and changes nothing; a run imports
// with exact balances and says so; again it imports nothing; errors and usage have their exit
// codes; a file of the previous schema version is upgraded by the run; a row the books may hold
// already from another format is skipped unless --keep-probable is given; books locked by a
// login password open with the password read from standard input.

#include "ImportChecks.h"
#include "support/Refusals.h"
#include "support/TestMain.h"

#include "books/statements/BankValues.h"
#include "books/statements/Fingerprints.h"
#include "books/statements/StatementReader.h"
#include "books/statements/UserPresets.h"
#include "data/BooksKey.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"

#include <QDir>
#include <QLocale>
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

// `input` goes to the tool's standard input, which is then closed (no terminal). The tool
// speaks English with decimal points under `locale` "en_US.UTF-8", Russian with decimal commas
// under "ru_RU.UTF-8".
Run tool(const QStringList& arguments, const QByteArray& input = {}, const QString& locale = QStringLiteral("en_US.UTF-8"))
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LC_ALL"), locale);
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(SALDIRO_DATAFILE_TOOL), arguments);
    process.waitForStarted();
    process.write(input);
    process.closeWriteChannel();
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
    void probableDuplicatesAreSkippedUnlessKept();
    void aDryRunSaysWhatTheImportDoes_data();
    void aDryRunSaysWhatTheImportDoes();
    void lockedBooksOpenWithTheLoginPasswordFromStandardInput_data();
    void lockedBooksOpenWithTheLoginPasswordFromStandardInput();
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
    QVERIFY(dry.out.contains(QStringLiteral("skipped: operation not completed (status «FAILED»)")));
    QCOMPARE(data.fileBytes(), before);

    // The same dry run under a Russian locale: Russian words, decimal commas.
    const Run russian = tool({QStringLiteral("import"), data.dataFile(), fixture("card-mcc-1251.csv"), QStringLiteral("--purse"),
                              QStringLiteral("3"), QStringLiteral("--account"), QStringLiteral("7"), QStringLiteral("--dry-run")},
                             {}, QStringLiteral("ru_RU.UTF-8"));
    QCOMPARE(russian.code, 0);
    QVERIFY2(russian.out.endsWith(QStringLiteral("пробный прогон, ничего не записано: импортировано 5, пропущено 1\n")),
             qPrintable(russian.out));
    QVERIFY2(russian.out.contains(
                 QStringLiteral("строка 2: 01.03.2006 -250,00 «Продукты; у дома» расход по счету 7 из кошелька 3")),
             qPrintable(russian.out));
    QVERIFY(russian.out.contains(QStringLiteral("пропущена: операция не проведена (статус «FAILED»)")));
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
    // The file as version 2 made it: without the import tables and everything after them.
    data.asVersion(2);
    const Run run = tool({QStringLiteral("import"), QFileInfo(data.dataFile()).absolutePath(), fixture("statement-sgml-1251.ofx")});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.endsWith(QStringLiteral("imported 3, skipped 0\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.count("ImportSeen"), qint64(3));
    QCOMPARE(data.scalar("PRAGMA user_version").toInt(), saldiro::data::kSchemaVersion);
}

void ImportCommandTest::probableDuplicatesAreSkippedUnlessKept()
{
    TestData data;
    QTemporaryDir folder;
    auto write = [&](const char* name, const QString& text) {
        QFile file(folder.filePath(QString::fromUtf8(name)));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", name);
        file.write(text.toUtf8());
        return file.fileName();
    };
    const QString card = write("card.csv", QStringLiteral("Дата;Сумма;Описание\n28.12.2005;-350,00;ПЯТЕРОЧКА 1234\n"
                                                          "29.12.2005;-99,00;Кофейня\n"));
    // The bank's file of the same card: the bank's ids, the posting a day later, one new row.
    const QString bank = write("bank.ofx", QStringLiteral("OFXHEADER:100\n<OFX><BANKTRANLIST>\n"
                                                          "<STMTTRN><DTPOSTED>20051229<TRNAMT>-350.00<FITID>B-1<NAME>Пятёрочка<MEMO>Карта *4417</STMTTRN>\n"
                                                          "<STMTTRN><DTPOSTED>20060103<TRNAMT>-700.00<FITID>B-2<NAME>Магазин</STMTTRN>\n"
                                                          "</BANKTRANLIST></OFX>\n"));
    const Run first = tool({QStringLiteral("import"), data.dataFile(), card});
    QVERIFY2(first.out.endsWith(QStringLiteral("imported 2, skipped 0\n")), qPrintable(first.out + first.err));
    // The tool runs under en_US: the earlier row's date and amount are in that locale's form.
    const QString probable =
        QStringLiteral("line 3: 29.12.2005 -350.00 «Пятёрочка» skipped: maybe a repeat: 12/28/2005 ПЯТЕРОЧКА 1234 -350.00");

    const QByteArray before = data.fileBytes();
    const Run dry = tool({QStringLiteral("import"), data.dataFile(), bank, QStringLiteral("--dry-run")});
    QCOMPARE(dry.code, 0);
    QVERIFY2(dry.out.contains(probable), qPrintable(dry.out));
    QVERIFY2(dry.out.endsWith(QStringLiteral("dry run, nothing written: imported 1, skipped 1\n")), qPrintable(dry.out));
    QCOMPARE(data.fileBytes(), before);

    const Run run = tool({QStringLiteral("import"), data.dataFile(), bank});
    QCOMPARE(run.code, 0);
    QVERIFY2(run.out.contains(probable), qPrintable(run.out));
    QVERIFY2(run.out.endsWith(QStringLiteral("\nimported 1, skipped 1\n")), qPrintable(run.out + run.err));
    QCOMPARE(data.count("Bank"), qint64(3));

    // The user knows both purchases happened.
    const Run kept = tool({QStringLiteral("import"), data.dataFile(), bank, QStringLiteral("--keep-probable")});
    QCOMPARE(kept.code, 0);
    QVERIFY2(kept.out.contains(QStringLiteral("line 3: 29.12.2005 -350.00 «Пятёрочка» bank withdrawal")), qPrintable(kept.out));
    QVERIFY2(kept.out.endsWith(QStringLiteral("\nimported 1, skipped 1\n")), qPrintable(kept.out + kept.err));
    QCOMPARE(data.count("Bank"), qint64(4));
    QCOMPARE(data.remainder(), -350.0 - 99.0 - 700.0 - 350.0);

    const Run usage = tool({QStringLiteral("import"), data.dataFile()});
    QCOMPARE(usage.code, 2);
    QVERIFY2(usage.err.contains(QStringLiteral("[--keep-probable]")), qPrintable(usage.err));
}

// A card statement of several thousand rows: equal rows on every day, and some not completed
// ("FAILED") among them, so that equal rows and the rows counted after them lie in different
// parts of what the dry run plans at a time.
QByteArray largeCardStatement()
{
    QByteArray text = "Дата операции;Дата платежа;Номер карты;Статус;Сумма операции;Валюта операции;Сумма платежа;"
                      "Валюта платежа;Кэшбэк;Категория;MCC;Описание;Бонусы (включая кэшбэк)\n";
    const char* descriptions[] = {"Кофейня", "Булочная", "Такси"};
    for (int i = 0; i < 5000; ++i) {
        const QByteArray day = QByteArray::number(1 + i / 1000).rightJustified(2, '0');
        text += day + ".03.2006 10:00:00;" + day + ".03.2006;*1234;" + (i % 11 == 5 ? "FAILED" : "OK") + ";-"
                + QByteArray::number(100 + i % 2) + ",00;RUB;-" + QByteArray::number(100 + i % 2) + ",00;RUB;;Кафе;5814;"
                + descriptions[i % 3] + ";0,00\n";
    }
    return text;
}

void ImportCommandTest::aDryRunSaysWhatTheImportDoes_data()
{
    QTest::addColumn<QString>("statement");  // a fixture, or "large" for largeCardStatement()
    QTest::newRow("card, a row not completed") << "card-mcc-1251.csv";
    QTest::newRow("UTF-16, income and expense") << "income-expense-utf16le.txt";
    QTest::newRow("OFX") << "statement-sgml-1251.ofx";
    QTest::newRow("QIF") << "statement-utf8.qif";
    QTest::newRow("thousands of equal rows") << "large";
}

// The dry run plans a large statement part by part, counting the fingerprints as it goes; the
// import plans it whole. Every row they print is the same, and the rows the books hold already
// (their fingerprints as the window counts them) are told as repeats by both.
void ImportCommandTest::aDryRunSaysWhatTheImportDoes()
{
    QFETCH(QString, statement);
    TestData data;
    data.addPurse(3, QStringLiteral("Зарплатная карта"));
    data.addAccount(7, QStringLiteral("Разное"));
    data.addBank(QDate(2006, 2, 1), 10.0, QStringLiteral("была"));
    QTemporaryDir folder;
    QString path = fixture(statement.toUtf8().constData());
    if (statement == u"large") {
        path = folder.filePath(QStringLiteral("large.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(largeCardStatement());
    }
    const saldiro::statements::Statement read = saldiro::statements::readStatementFile(path);
    QVERIFY2(read.reading, qPrintable(saldiro::testing::refusalOf(read.reading)));
    const QStringList fingerprints = saldiro::statements::fingerprintsOf(read.rows);
    const qint64 bankRow = data.scalar("SELECT max(F0) FROM Bank").toLongLong();
    int marked = 0;
    for (qsizetype i = 0; i < fingerprints.size(); i += 7) {
        if (fingerprints[i].isEmpty())
            continue;
        data.exec("INSERT INTO ImportSeen (F0, F1, F2, F3) VALUES (?, '2006-02-01', 1, ?)", {fingerprints[i], bankRow});
        ++marked;
    }
    QVERIFY(marked > 0);

    const QStringList arguments{QStringLiteral("import"), data.dataFile(), path, QStringLiteral("--purse"), QStringLiteral("3"),
                                QStringLiteral("--account"), QStringLiteral("7")};
    const Run dry = tool(arguments + QStringList{QStringLiteral("--dry-run")});
    QCOMPARE(dry.code, 0);
    const Run run = tool(arguments);
    QCOMPARE(run.code, 0);
    QStringList dryLines = dry.out.split(u'\n');
    QStringList runLines = run.out.split(u'\n');
    QCOMPARE(dryLines.size(), read.rows.size() + 2);  // the summary, and the end of the last line
    QCOMPARE(dryLines.takeAt(dryLines.size() - 2).remove(QStringLiteral("dry run, nothing written: ")),
             runLines.takeAt(runLines.size() - 2));
    for (qsizetype i = 0; i < dryLines.size(); ++i)
        QCOMPARE(dryLines[i], runLines[i]);
    QCOMPARE(dry.out.count(QStringLiteral("repeat: imported already")), marked);
}

void ImportCommandTest::lockedBooksOpenWithTheLoginPasswordFromStandardInput_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("said");  // on standard output when it ran, else on standard error
    QTest::newRow("the password") << QStringLiteral("Секрет 1\n").toUtf8() << 0 << "imported 3, skipped 0\n";
    QTest::newRow("without a line end") << QStringLiteral("Секрет 1").toUtf8() << 0 << "imported 3, skipped 0\n";
    QTest::newRow("another password") << QStringLiteral("секрет 1\n").toUtf8() << 1 << "saldiro-datafile: wrong password\n";
    QTest::newRow("an empty line") << QByteArray("\n") << 1 << "saldiro-datafile: wrong password\n";
    QTest::newRow("nothing") << QByteArray() << 1
                             << "saldiro-datafile: the data file is protected by a password, and no password was typed\n";
}

void ImportCommandTest::lockedBooksOpenWithTheLoginPasswordFromStandardInput()
{
    QFETCH(QByteArray, input);
    QFETCH(int, code);
    QFETCH(QString, said);
    const saldiro::testing::ShippedKeyCost shipped;  // the tool derives the books' key as the program does
    TestData data;
    const QString password = QStringLiteral("Секрет 1");
    QVERIFY(saldiro::data::rekeyBooks(password, saldiro::data::LoginPasswordStoredForm(password)).ok());
    const QByteArray before = data.fileBytes();

    const QStringList arguments{QStringLiteral("import"), data.dataFile(), fixture("statement-sgml-1251.ofx")};
    const Run run = tool(arguments, input);
    QCOMPARE(run.code, code);
    QVERIFY2((code == 0 ? run.out : run.err).endsWith(said), qPrintable(run.out + run.err));
    // The password is never shown, nor taken from the command line.
    QVERIFY(!(run.out + run.err).contains(password));
    if (code != 0) {
        QCOMPARE(data.fileBytes(), before);
        return;
    }
    // Written under the books' own key: the program opens them with it.
    QCOMPARE(data.count("Bank"), qint64(3));
    QVERIFY(saldiro::data::keyFits(data.dataFile(), saldiro::data::loginPasswordKeyOf(data.dataFile(), password))
            == saldiro::data::KeyFit::Opens);
}

SALDIRO_TEST_MAIN(ImportCommandTest)
#include "tst_import_command.moc"
