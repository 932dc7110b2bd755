// Storage faults: the disk fails the N-th write, sync or read of an action, or fills up.
// For every N across the action: the user is told (a box with a number and a description),
// the file holds the action wholly or not at all, and it passes the engine's integrity check.

#include "Books.h"
#include "FaultVfs.h"

#include "support/TestData.h"
#include "support/MoneyLiterals.h"
#include "support/TestMain.h"

#include "books/Clearing.h"
#include "books/Expenses.h"
#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace saldiro;
using namespace saldiro::testing;
using saldiro::testing::Fault;
using saldiro::testing::FaultVfs;
using saldiro::testing::TestData;

namespace {

// An expense as the expense entry writes it: the row, the remainder and the purse balance.
void expense()
{
    data::Opening db;
    books::enterExpense(db, {QDate(2006, 3, 15), 1, 99.99_rub, QStringLiteral("Хлеб"), QStringLiteral("к обеду"), 1});
    db.commit();
}

// An action too large for the engine's page cache: pages reach the data file before the commit.
void largeAction()
{
    data::Opening db;
    db.connection().executeOrThrow("PRAGMA cache_size = 8");
    for (int i = 0; i < 60; ++i) {
        db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)",
               {QDate(2006, 3, 1 + i % 28), 10.0 + i, QString(200, QChar(u'а' + i % 32))});
    }
    db.run("UPDATE Tech SET F2 = F2 + 2370 WHERE F0 = 'OSTATOK'");
    db.connection().executeOrThrow("PRAGMA cache_size = 2000");
    db.commit();
}

// Clearing the books: many pages freed at once.
void clearing()
{
    data::Opening db;
    books::clearBooks(db);
    db.commit();
}

// A read-only action: the figures of the operations window.
void reading()
{
    data::Opening db;
    data::Statement st = db.select("SELECT sum(F3) FROM Bills WHERE F1 >= ? AND F1 < ?",
                                   {QDate(2006, 3, 1), QDate(2006, 4, 1)});
    st.next();
    data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
}

std::function<void()> actionNamed(const QString& name)
{
    if (name == u"expense")
        return expense;
    if (name == u"large")
        return largeAction;
    if (name == u"clearing")
        return clearing;
    return reading;
}

// Books with some history, so that pages of several tables are touched.
void fillBooks(TestData& data)
{
    data.inOneAction([&] {
        data.addAccount(1, QStringLiteral("Продукты"));
        data.addPurse(1, QStringLiteral("Кошелёк"), 400.0);
        for (int i = 0; i < 40; ++i) {
            data.addBank(QDate(2006, 1 + i % 3, 1 + i % 28), 100.0 + i, QStringLiteral("Поступление %1").arg(i));
            data.addExpense(QDate(2006, 1 + i % 3, 1 + i % 28), 1, 10.0 + i, QStringLiteral("Расход %1").arg(i),
                            QString(), 1);
        }
        data.setRemainder(0);
        data.exec("UPDATE Tech SET F2 = (SELECT sum(F2) FROM Bank) - (SELECT sum(F3) FROM Bills) WHERE F0 = 'OSTATOK'");
    });
}

void restoreFile(const TestData& data, const QByteArray& bytes)
{
    QFile::remove(data.dataFile() + QStringLiteral("-journal"));
    QFile file(data.dataFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot put the data file back");
}

}  // namespace

class StorageFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFaultLeavesTheBooksWhole_data();
    void everyFaultLeavesTheBooksWhole();
    void aCommitSurvivesAPowerCut();
};

// The commit of an action is the deletion of its journal. Only when that deletion reaches
// the disk's folder is a confirmed action safe from a power cut, after which the journal
// would otherwise come back and undo it.
void StorageFaultsTest::aCommitSurvivesAPowerCut()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    FaultVfs vfs;
    vfs.resetCounts();
    QVERIFY(data::runAction(expense));
    QCOMPARE(vfs.deletes(), 1);
    QCOMPARE(vfs.syncedDeletes(), 1);
    QVERIFY(vfs.count(Fault::Sync) >= 2);  // the journal before the data file is written, then the data file
}

void StorageFaultsTest::everyFaultLeavesTheBooksWhole_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("fault");
    for (const char* action : {"expense", "large", "clearing", "reading"}) {
        for (Fault fault : {Fault::Write, Fault::Sync, Fault::Read, Fault::DiskFull, Fault::Crash}) {
            QTest::addRow("%s, %s", action, testing::faultName(fault)) << QString::fromLatin1(action) << int(fault);
        }
    }
}

void StorageFaultsTest::everyFaultLeavesTheBooksWhole()
{
    QFETCH(QString, action);
    QFETCH(int, fault);
    const Fault kind = Fault(fault);
    const auto body = actionNamed(action);

    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    const QByteArray pristine = data.fileBytes();
    const QStringList before = testing::booksContent();

    FaultVfs vfs;
    // A run without faults: how many operations the action does, and what it leaves.
    vfs.resetCounts();
    QVERIFY(data::runAction(body));
    const int operations = vfs.count(kind);
    const QStringList after = testing::booksContent();
    QVERIFY(dialogs.shown().isEmpty());
    if (action != u"reading")
        QVERIFY(after != before);
    if (kind != Fault::Read && kind != Fault::Crash && action == u"reading")
        QCOMPARE(operations, 0);

    int failed = 0;
    for (int n = 1; n <= operations; ++n) {
        restoreFile(data, pristine);
        dialogs.clear();
        // For a crash: what the disk held when the process "died"; put back for the restart.
        QByteArray dataAtCrash, journalAtCrash;
        const QString journal = data.dataFile() + QStringLiteral("-journal");
        vfs.onCrash([&] {
            QFile file(data.dataFile());
            dataAtCrash = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            QFile jfile(journal);
            journalAtCrash = jfile.open(QIODevice::ReadOnly) ? jfile.readAll() : QByteArray();
        });
        vfs.arm(kind, n);
        const bool completed = data::runAction(body);
        vfs.disarm();
        if (kind == Fault::Crash) {
            QVERIFY(vfs.fired());
            restoreFile(data, dataAtCrash);
            if (!journalAtCrash.isNull()) {
                QFile jfile(journal);
                QVERIFY(jfile.open(QIODevice::WriteOnly) && jfile.write(journalAtCrash) == journalAtCrash.size());
            }
            const QStringList now = testing::booksContent();
            const QString where = QStringLiteral("crash before change %1 of %2").arg(n).arg(operations);
            QVERIFY2(testing::integrityCheck() == u"ok", qPrintable(where));
            QVERIFY2(now == before || now == after, qPrintable(where + QStringLiteral(": half stored")));
            failed += now == before ? 1 : 0;
            continue;
        }
        const QString where = QStringLiteral("%1 %2 of %3").arg(QString::fromLatin1(testing::faultName(kind))).arg(n).arg(operations);

        QVERIFY2(!data::Opening::isOpen(), qPrintable(where));
        // The next opening settles whatever the failed action left behind.
        const QStringList now = testing::booksContent();
        QVERIFY2(testing::integrityCheck() == u"ok", qPrintable(where));
        QVERIFY2(!QFile::exists(data.dataFile() + QStringLiteral("-journal")), qPrintable(where));
        if (completed) {
            QVERIFY2(now == after, qPrintable(where + QStringLiteral(": completed but not stored")));
            QVERIFY2(dialogs.shown().isEmpty(), qPrintable(where + QStringLiteral(": ") + dialogs.texts().join(u'/')));
            continue;
        }
        ++failed;
        QVERIFY2(now == before, qPrintable(where + QStringLiteral(": failed but changed the books") + (now == after ? QStringLiteral(" (stored whole)") : QStringLiteral(" (half)")) + dialogs.texts().join(u'/')));
        QVERIFY2(!dialogs.shown().isEmpty(), qPrintable(where + QStringLiteral(": failed silently")));
        for (const ui::RecordedDialog& box : dialogs.shown()) {
            QVERIFY2(box.kind == ui::DialogKind::DatabaseError || box.kind == ui::DialogKind::FatalError,
                     qPrintable(where));
            QVERIFY2(QRegularExpression(QStringLiteral("^Error number: [1-9]\\d*\r.+")).match(box.text).hasMatch(),
                     qPrintable(where + QStringLiteral(": ") + box.text));
        }
    }
    // Faults that the engine cannot absorb do reach the user.
    if (operations > 0 && kind != Fault::Read)
        QVERIFY(failed > 0);
    qInfo("%s: %d operations, %d of them failed the action", testing::faultName(kind), operations, failed);
}

SALDIRO_TEST_MAIN(StorageFaultsTest)
#include "tst_storagefaults.moc"
