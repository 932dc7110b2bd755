// The opening of the data file, LookupField and RunStatement against a real encrypted file.

#include "support/TestData.h"
#include "support/TestMain.h"

#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/DataFile.h"
#include "data/KeyDerivation.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QFile>
#include <QProcess>

#include <openssl/evp.h>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

// A child process started in `mode` on `dir`, once it has said it is ready.
struct Child {
    QProcess process;
    Child(const char* mode, const QString& dir)
    {
        // The child prints its ready line only after its opening, and in "half" mode after all its
        // inserts, so the first output means the file is already in the state the test needs.
        process.start(QStringLiteral(OPENING_CHILD), {QString::fromLatin1(mode), dir});
        // The wait ends at the first output or after ten seconds. Its result is dropped here, so a
        // child that failed or hung shows up only as ready() returning false.
        process.waitForReadyRead(10000);
    }
    ~Child()
    {
        // The child waits in an endless pause() and has to be killed. On Unix this is SIGKILL: no
        // destructor runs in the child, so its opening gets no chance to roll back by itself.
        process.kill();
        // The process must be gone, and its locks with it, before the test opens the file again.
        process.waitForFinished();
    }
    // Reading drains the output, so this answers true at most once for the one line the child
    // prints; a second call would find nothing.
    bool ready() { return process.readAllStandardOutput().startsWith("ready"); }
};

}  // namespace

// Qt Test runs the private slots in their order here. A slot ending in _data fills the table for
// the slot of the same name without the suffix, which then runs once per row.
class OpeningTest : public QObject {
    Q_OBJECT
private slots:
    void lookupField();
    void runStatementRollsBackTheWholeAction();
    void nestedOpeningsShareOneTransaction();
    void aStoredActionTellsItsTablesOnce_data();
    void aStoredActionTellsItsTablesOnce();
    void failedOpeningIsFatalAndChangesNothing_data();
    void failedOpeningIsFatalAndChangesNothing();
    void killedActionLeavesTheFileAsBefore();
    void derivedKeyIsTheEngineDerivation_data();
    void derivedKeyIsTheEngineDerivation();
    void loginKeyIsArgon2idAtTheShippedCost();
};

void OpeningTest::lookupField()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.setRemainder(850.51);
    data.exec("INSERT INTO Cur (F0, F1) VALUES (2, 99.5)");  // a second row 2: the last one wins
    // A failed check inside the lambda returns from the lambda alone. Qt Test still records the
    // failure, and the checks after runAction are still reached.
    const bool completed = data::runAction([] {
        QCOMPARE(data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"))->toDouble(), 850.51);
        // Finding no value and finding a null one are different answers: "PW" gives an empty
        // optional, while "BACKUP" below gives an optional that holds a null variant.
        QVERIFY(!data::LookupField("Tech", "F1", QStringLiteral("PW")).has_value());
        const auto backup = data::LookupField("Tech", "F3", QStringLiteral("BACKUP"));
        QVERIFY(backup.has_value());
        QVERIFY(backup->isNull());
        QCOMPARE(data::LookupField("Cur", "F1", 2)->toDouble(), 99.5);
    });
    QVERIFY(completed);
    QVERIFY(dialogs.shown().isEmpty());

    // A name outside the schema never reaches the SQL text.
    QVERIFY(!data::runAction([] { data::LookupField("Tech; DROP TABLE Bank", "F1", 1); }));
    QVERIFY(dialogs.fatalErrorShown());
    // Bank holds no rows in this test, so the zero matters less than the query working at all: it
    // would fail had the table been dropped.
    QCOMPARE(data.count("Bank"), 0);
}

void OpeningTest::runStatementRollsBackTheWholeAction()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    // `later` proves that the failing run() leaves the lambda at once, and `aborted` that
    // runAction then calls its second function.
    bool later = false, aborted = false;
    const bool completed = data::runAction(
        [&] {
            data::Opening db;
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QStringLiteral("ok")});
            db.run("UPDATE Tech SET F2 = 10 WHERE F0 = 'OSTATOK'");
            // The 256-character text breaks a CHECK constraint. The two statements before it have
            // succeeded, so there is an insert and an update to undo, and the checks below look
            // for both.
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QString(256, u'x')});
            later = true;
            db.commit();
        },
        [&] { aborted = true; });
    QVERIFY(!completed);
    QVERIFY(aborted);
    QVERIFY(!later);
    QCOMPARE(data.count("Bank"), 0);
    QCOMPARE(data.remainder(), 0.0);
    QCOMPARE(dialogs.shown().size(), 1);
    const ui::RecordedDialog& box = dialogs.shown()[0];
    QCOMPARE(box.kind, ui::DialogKind::DatabaseError);
    QCOMPARE(box.title, QStringLiteral("saldiro"));
    QCOMPARE(box.icon, ui::DialogIcon::None);
    QVERIFY(!box.centred);
    // 275 is SQLite's extended code for a failed CHECK: 19 for a constraint error plus 1 * 256. A
    // carriage return, not a line feed, parts the number from the engine's text.
    QVERIFY2(box.text.startsWith(QStringLiteral("Error number: 275\rCHECK constraint failed")), qPrintable(box.text));
}

void OpeningTest::nestedOpeningsShareOneTransaction()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    const bool completed = data::runAction([] {
        data::Opening outer;
        outer.run("UPDATE Tech SET F2 = 5 WHERE F0 = 'OSTATOK'");
        {
            data::Opening inner;
            inner.run("INSERT INTO Cur (F0, F1) VALUES (9, 1)");
            inner.commit();  // the outer opening decides
        }
        QVERIFY(data::Opening::isOpen());
        // The 5 is not committed yet, so LookupField can see it only by reading through the
        // opening that is already there.
        QCOMPARE(data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"))->toDouble(), 5.0);
        outer.commit();
    });
    QVERIFY(completed);
    QVERIFY(!data::Opening::isOpen());
    QCOMPARE(data.remainder(), 5.0);
    QCOMPARE(data.scalar("SELECT count(*) FROM Cur WHERE F0 = 9").toInt(), 1);
}

void OpeningTest::aStoredActionTellsItsTablesOnce_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<data::BooksChange>>("told");
    // The tables are compared as sets, so the order in which an action writes them does not
    // matter.
    const QSet<QString> bankAndRemainder{QStringLiteral("Bank"), QStringLiteral("Tech")};
    QTest::newRow("committed") << "committed" << QList<data::BooksChange>{{bankAndRemainder}};
    QTest::newRow("nested openings, one commit") << "nested" << QList<data::BooksChange>{{{QStringLiteral("Cur"), QStringLiteral("Tech")}}};
    // A table counts as changed once a statement writing to it has run and been committed, even if
    // no row was touched.
    QTest::newRow("a condition that matches no row") << "no row" << QList<data::BooksChange>{{{QStringLiteral("Bills")}}};
    QTest::newRow("the action's own temporary table") << "temporary" << QList<data::BooksChange>{};
    QTest::newRow("left without commit") << "refused" << QList<data::BooksChange>{};
    QTest::newRow("an engine error") << "engine error" << QList<data::BooksChange>{};
    QTest::newRow("a reading") << "reading" << QList<data::BooksChange>{};
}

// What the frame's notice hears of an action: one change after its commit, none otherwise.
void OpeningTest::aStoredActionTellsItsTablesOnce()
{
    QFETCH(QString, action);
    QFETCH(QList<data::BooksChange>, told);
    TestData data;
    ui::ScriptedDialogService dialogs;
    data::ChangeNotice notice;
    QList<data::BooksChange> heard;
    // Starts as true, so only a call that finds the file closed can clear it.
    bool openWhenTold = true;
    QObject::connect(&notice, &data::ChangeNotice::changed, [&](const data::BooksChange& change) {
        heard.append(change);
        openWhenTold = data::Opening::isOpen();
    });
    data::runAction([&] {
        data::Opening db;
        if (action == QLatin1String("committed")) {
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QStringLiteral("ok")});
            db.run("UPDATE Tech SET F2 = 10 WHERE F0 = 'OSTATOK'");
        } else if (action == QLatin1String("nested")) {
            {
                data::Opening inner;
                inner.run("INSERT INTO Cur (F0, F1) VALUES (9, 1)");
                inner.commit();
            }
            QVERIFY(heard.isEmpty());  // the outer opening decides
            db.run("UPDATE Tech SET F2 = 5 WHERE F0 = 'OSTATOK'");
        } else if (action == QLatin1String("no row")) {
            db.run("DELETE FROM Bills WHERE F0 = -1");
        } else if (action == QLatin1String("temporary")) {
            db.run("CREATE TEMP TABLE Scratch (F0)");
            db.run("INSERT INTO temp.Scratch VALUES (1)");
        } else if (action == QLatin1String("refused")) {
            db.run("INSERT INTO Cur (F0, F1) VALUES (9, 1)");
            // Leaves with db uncommitted: its destructor ends the opening and the insert must not
            // last, which the count at the end checks.
            return;
        } else if (action == QLatin1String("engine error")) {
            // This run() throws, so the commit below is not reached. The reading in the last
            // branch does reach it and still must tell nothing.
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {QDate(2006, 3, 1), 10.0, QString(256, u'x')});
        } else {
            db.select("SELECT count(*) FROM Bank").next();
        }
        db.commit();
    });
    QCOMPARE(heard, told);
    if (!heard.isEmpty())
        QVERIFY(!openWhenTold);  // told once the file is closed: a follower may read it
    // "nested" and "refused" insert the same row 9. Only the committed one may remain, which ties
    // what was told to what was stored.
    QCOMPARE(data.scalar("SELECT count(*) FROM Cur WHERE F0 = 9").toInt(), action == QLatin1String("nested") ? 1 : 0);
}

// The codes are SQLite's: 14 when the file cannot be opened, 26 when it does not read as a
// database, as under a wrong key, and 5 when it is busy.
void OpeningTest::failedOpeningIsFatalAndChangesNothing_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<int>("code");
    QTest::newRow("missing file") << "missing" << 14;
    QTest::newRow("wrong password") << "password" << 26;
    QTest::newRow("held by another process") << "held" << 5;
}

void OpeningTest::failedOpeningIsFatalAndChangesNothing()
{
    QFETCH(QString, cause);
    QFETCH(int, code);
    TestData data;
    ui::ScriptedDialogService dialogs;
    // Declared after data, so it is destroyed first: the child is killed before the test data it
    // holds open goes away, even when a check returns early.
    std::unique_ptr<Child> holder;
    if (cause == u"missing")
        QFile::remove(data.dataFile());
    if (cause == u"password")
        qputenv("SALDIRO_DATABASE_PASSWORD", "not the password");
    if (cause == u"held") {
        holder = std::make_unique<Child>("hold", data.directory());
        QVERIFY(holder->ready());
    }
    // Taken after the cause is set up, so the removed file is compared with its absence and not
    // with its former content.
    const QByteArray before = data.fileBytes();

    bool reached = false;
    const bool completed = data::runAction([&] {
        data::Opening db;
        db.run("UPDATE Tech SET F2 = 1 WHERE F0 = 'OSTATOK'");
        // Stays false whether the failure comes from the opening itself or from its first
        // statement.
        reached = true;
        db.commit();
    });
    // The variable belongs to the whole process and would reach the later tests. It is cleared
    // before the checks, because a failed check returns from the function at once.
    qunsetenv("SALDIRO_DATABASE_PASSWORD");
    data::forgetDerivedKey();

    QVERIFY(!completed);
    QVERIFY(!reached);
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown()[0].kind, ui::DialogKind::FatalError);
    QVERIFY2(dialogs.shown()[0].text.startsWith(QStringLiteral("Error number: %1\r").arg(code)),
             qPrintable(dialogs.shown()[0].text));
    QCOMPARE(data.fileBytes(), before);
    QVERIFY(!data::Opening::isOpen());
}

void OpeningTest::killedActionLeavesTheFileAsBefore()
{
    TestData data;
    data.setRemainder(100);
    // UNION ALL needs the same number of columns on both sides, so this relies on Bank having
    // exactly four. The remainder of 100 comes in through Tech.
    const QList<QVariantList> before = data.rows("SELECT * FROM Bank UNION ALL SELECT F0, F1, F2, F3 FROM Tech");
    {
        Child half("half", data.directory());
        QVERIFY(half.ready());
    }  // killed with its first statement written into the file and not committed
    // A journal left behind shows that the child died inside its transaction; without it the
    // comparison below would prove nothing about recovery.
    QVERIFY(QFile::exists(data.dataFile() + QStringLiteral("-journal")));

    ui::ScriptedDialogService dialogs;
    // The next opening rolls the half action back (the pages are encrypted anew, so the
    // bytes differ while the rows are the same).
    QCOMPARE(data.rows("SELECT * FROM Bank UNION ALL SELECT F0, F1, F2, F3 FROM Tech"), before);
    QVERIFY(!QFile::exists(data.dataFile() + QStringLiteral("-journal")));
    // Equal rows alone could hide damaged pages or indexes, so the engine checks the whole file as
    // well.
    QCOMPARE(data.scalar("PRAGMA integrity_check").toString(), QStringLiteral("ok"));
}

void OpeningTest::derivedKeyIsTheEngineDerivation_data()
{
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::newRow("the default password") << data::databasePasswordSetting() << QByteArray(16, '\x5a');
    QTest::newRow("empty") << QByteArray() << QByteArray::fromHex("00112233445566778899aabbccddeeff");
    QTest::newRow("Cyrillic") << QStringLiteral("пароль семьи").toUtf8() << QByteArray(16, '\0');
    // HMAC uses a key of up to 64 bytes as it is and first hashes a longer one, so 64 and 100
    // bytes take different paths.
    QTest::newRow("exactly one SHA-1 block") << QByteArray(64, 'k') << QByteArray(16, '\xff');
    QTest::newRow("longer than one SHA-1 block") << QByteArray(100, 'k') << QByteArray(16, '\x01');
}

// The engine's own derivation of a passphrase (PBKDF2-HMAC-SHA1, 64,000 rounds) is the reference.
void OpeningTest::derivedKeyIsTheEngineDerivation()
{
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    // 32 bytes is more than one SHA-1 output of 20, so the derivation has to join two blocks: 20
    // bytes of the first and 12 of the second.
    QByteArray expected(32, '\0');
    // OpenSSL returns 1 on success. The sizes are in bytes: the Cyrillic password has 12
    // characters but 23 bytes in UTF-8.
    QCOMPARE(PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()),
                                    reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()), 64000,
                                    int(expected.size()), reinterpret_cast<unsigned char*>(expected.data())),
             1);
    QCOMPARE(data::deriveFileKey(password, salt).toHex(), expected.toHex());
}

// The login key of the shipped programs: Argon2id, 3 passes over 256 MiB. The key is fixed
// here: books locked by one version must open with every later one.
void OpeningTest::loginKeyIsArgon2idAtTheShippedCost()
{
    const QByteArray databasePassword = QStringLiteral("Сальдиро-7").toUtf8();
    const QString login = QStringLiteral("пароль1");
    const QByteArray salt("0123456789abcdef");
    {
        // Sets the shipped cost for as long as it lives. The inner braces end it before the last
        // checks, which need the tests' own cost again.
        const testing::ShippedKeyCost shipped;
        // The memory is given in bytes: 256 shifted left by 20 is 268,435,456, that is 256 MiB.
        QVERIFY(data::loginKeyCost() == (data::LoginKeyCost{3, size_t(256) << 20}));
        QCOMPARE(data::deriveLoginFileKey(databasePassword, login, salt).toHex(),
                 QByteArray("37f590c5db68390ca879954b0fe0c56b124e43bb5deaa7df9967bee993edc0fa"));
    }
    // The tests' own cost comes back, and gives another key.
    QVERIFY(data::loginKeyCost() == testing::kTestLoginKeyCost);
    // Password, login and salt are the same as above, so the different key comes from the cost
    // alone.
    QCOMPARE(data::deriveLoginFileKey(databasePassword, login, salt).toHex(),
             QByteArray("e2a042a508283ff29fd26cebb4bf8e341649bf3931d886d33a9107362c0409dc"));
}

SALDIRO_TEST_MAIN(OpeningTest)
#include "tst_opening.moc"
