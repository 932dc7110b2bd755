// Storage faults under the real windows: the N-th write, sync or read of a click fails, or
// the disk fills up, for every N the click makes. Each time the books hold the click wholly
// or not at all, the file passes the integrity check, and what the user is told matches:
// a confirmation only when the change is stored, an error box when it is not.

#include "Books.h"
#include "FaultVfs.h"

#include "service/ServiceFixture.h"
#include "support/TestMain.h"
#include "support/WindowDriving.h"

#include <QFile>
#include <QRadioButton>

#include <functional>

using namespace saldiro;
using namespace saldiro::testing;
using saldiro::testing::Fault;
using saldiro::testing::FaultVfs;
using saldiro::testing::ServiceFixture;

namespace {

void fill(ServiceFixture& f)
{
    f.data.inOneAction([&] {
        f.data.addAccount(1, QStringLiteral("Продукты"));
        f.data.addPurse(1, QStringLiteral("Кошелёк"), 400.0);
        for (int i = 0; i < 20; ++i) {
            f.data.addBank(QDate(2006, 3, 1 + i), 100.0 + i, QStringLiteral("Поступление %1").arg(i));
            f.data.addExpense(QDate(2006, 3, 1 + i), 1, 10.0 + i, QStringLiteral("Расход %1").arg(i), QString(), 1);
        }
        f.data.exec("UPDATE Tech SET F2 = (SELECT sum(F2) FROM Bank) - (SELECT sum(F3) FROM Bills) WHERE F0 = 'OSTATOK'");
    });
}

// A click with what it needs prepared first; prepare() may read the file, click() is the
// one whose operations fail.
struct Click {
    std::function<void(ServiceFixture&)> prepare;
    std::function<void(ServiceFixture&)> click;
};

Click clickNamed(const QString& name)
{
    QWidget* (*ops)(ServiceFixture&) = [](ServiceFixture& f) -> QWidget* { return f.operations.get(); };
    QWidget* (*svc)(ServiceFixture&) = [](ServiceFixture& f) -> QWidget* { return f.service.get(); };
    if (name == u"expense") {
        return {[=](ServiceFixture& f) {
                    chooseIn(ops(f), "Combo1", QStringLiteral("1"));
                    clickIn(ops(f), "VC1");
                    typeIn(ops(f), "R1", QStringLiteral("99,99"));
                    chooseIn(ops(f), "R2", QStringLiteral("1"));
                    typeIn(ops(f), "R3", QStringLiteral("Хлеб"));
                    typeIn(ops(f), "R4", QStringLiteral("к обеду"));
                },
                [=](ServiceFixture& f) { clickIn(ops(f), "B3"); }};
    }
    if (name == u"purse operation") {
        return {[=](ServiceFixture& f) {
                    chooseIn(ops(f), "Combo1", QStringLiteral("1"));
                    clickIn(ops(f), "VC1");
                    control<QRadioButton>(ops(f), "O3")->setChecked(true);
                    typeIn(ops(f), "T14", QStringLiteral("50"));
                },
                [=](ServiceFixture& f) { clickIn(ops(f), "Command2"); }};
    }
    if (name == u"bank operation") {
        return {[=](ServiceFixture& f) {
                    typeIn(ops(f), "T9", QStringLiteral("250,5"));
                    f.dialogs.answerPrompt(QStringLiteral("Зарплата"));
                },
                [=](ServiceFixture& f) { clickIn(ops(f), "Command1"); }};
    }
    if (name == u"expense deletion" || name == u"bank deletion") {
        const bool expense = name == u"expense deletion";
        return {[=](ServiceFixture& f) {
                    typeIn(svc(f), "T12", QStringLiteral("05.03.2006"));
                    clickIn(svc(f), "С12");
                    auto* numbers = control<QComboBox>(svc(f), expense ? "Combo2" : "Combo1");
                    numbers->setCurrentIndex(0);
                    f.dialogs.answerQuestion(true);
                },
                [=](ServiceFixture& f) { clickIn(svc(f), expense ? "C15" : "C14"); }};
    }
    if (name == u"backup") {
        return {[](ServiceFixture& f) { f.dialogs.answerQuestion(true); },
                [=](ServiceFixture& f) { clickIn(svc(f), "C1"); }};
    }
    // restore
    return {[](ServiceFixture& f) { f.dialogs.answerQuestion(true); },
            [=](ServiceFixture& f) { clickIn(svc(f), "C2"); }};
}

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void putBytes(const QString& path, const QByteArray& bytes)
{
    QFile::remove(path + QStringLiteral("-journal"));
    if (bytes.isNull()) {
        QFile::remove(path);
        return;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// What the user was told.
struct Told {
    bool confirmed = false;  // a message under "Информация"
    bool refused = false;    // an engine error box or a message under "Ошибка": nothing was stored
    bool fatal = false;      // a failure that ends the program
    QString texts;
};

// What the dialogs from the `from`-th on told.
Told toldBy(const ui::ScriptedDialogService& dialogs, qsizetype from)
{
    Told told;
    QStringList texts;
    for (const ui::RecordedDialog& d : dialogs.shown().mid(from)) {
        texts << d.text;
        if (d.kind == ui::DialogKind::Information && d.title == u"Информация")
            told.confirmed = true;
        if (d.kind == ui::DialogKind::DatabaseError || d.title == u"Ошибка")
            told.refused = true;
        if (d.kind == ui::DialogKind::FatalError)
            told.fatal = true;
    }
    told.texts = texts.join(QStringLiteral(" / ")).replace(u'\r', u' ').replace(u'\n', u' ');
    return told;
}

}  // namespace

class WindowFaultsTest : public QObject {
    Q_OBJECT
private slots:
    void everyFaultOfAClickIsToldAndUndone_data();
    void everyFaultOfAClickIsToldAndUndone();
};

void WindowFaultsTest::everyFaultOfAClickIsToldAndUndone_data()
{
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("fault");
    for (const char* click :
         {"expense", "purse operation", "bank operation", "expense deletion", "bank deletion", "backup", "restore"}) {
        for (Fault fault : {Fault::Write, Fault::Sync, Fault::Read, Fault::DiskFull, Fault::Crash}) {
            // A crash under the byte copies of backup and restore is the crash test's part.
            if (fault == Fault::Crash && (QByteArray(click) == "backup" || QByteArray(click) == "restore"))
                continue;
            QTest::addRow("%s, %s", click, testing::faultName(fault)) << QString::fromLatin1(click) << int(fault);
        }
    }
}

void WindowFaultsTest::everyFaultOfAClickIsToldAndUndone()
{
    QFETCH(QString, click);
    QFETCH(int, fault);
    const Fault kind = Fault(fault);
    const Click action = clickNamed(click);

    ServiceFixture f;
    fill(f);
    if (click == u"restore") {
        QVERIFY(QFile::copy(f.data.dataFile(), f.data.backupFile()));
        f.data.addBank(QDate(2006, 3, 15), 5.0, QStringLiteral("после спасения"));
    }
    const QByteArray dataBefore = bytesOf(f.data.dataFile());
    const QByteArray backupBefore = QFile::exists(f.data.backupFile()) ? bytesOf(f.data.backupFile()) : QByteArray();
    const QStringList before = testing::booksContent();
    const QStringList backupBooksBefore =
        QFile::exists(f.data.backupFile()) ? testing::booksContentOf(f.data.backupFile()) : QStringList();

    FaultVfs vfs;
    // Without faults: how many operations the click makes, and what it leaves.
    f.open();
    action.prepare(f);
    qsizetype shownBefore = f.dialogs.shown().size();
    vfs.resetCounts();
    action.click(f);
    const int operations = vfs.count(kind);
    const Told plain = toldBy(f.dialogs, shownBefore);
    QVERIFY2(plain.confirmed && !plain.refused, qPrintable(plain.texts));
    const QStringList after = testing::booksContent();
    QVERIFY(after != before);

    int undone = 0;
    QStringList confirmedButUndone;
    for (int n = 1; n <= operations; ++n) {
        f.service.reset();
        f.operations.reset();
        putBytes(f.data.dataFile(), dataBefore);
        putBytes(f.data.backupFile(), backupBefore);
        f.dialogs.clear();
        f.open();
        action.prepare(f);
        shownBefore = f.dialogs.shown().size();
        // For a crash: what the disk held when the process "died".
        QByteArray dataAtCrash, journalAtCrash;
        const QString journal = f.data.dataFile() + QStringLiteral("-journal");
        vfs.onCrash([&] {
            dataAtCrash = bytesOf(f.data.dataFile());
            journalAtCrash = QFile::exists(journal) ? bytesOf(journal) : QByteArray();
        });
        vfs.arm(kind, n);
        action.click(f);
        vfs.disarm();
        if (kind == Fault::Crash) {
            // The restart: the windows are gone, the disk is as the crash left it.
            f.service.reset();
            f.operations.reset();
            QVERIFY(vfs.fired());
            putBytes(f.data.dataFile(), dataAtCrash);
            putBytes(journal, journalAtCrash);
            const QStringList now = testing::booksContent();
            const QString where = QStringLiteral("crash before change %1 of %2").arg(n).arg(operations);
            QVERIFY2(testing::integrityCheck() == u"ok", qPrintable(where));
            QVERIFY2(now == before || now == after, qPrintable(where + QStringLiteral(": half stored")));
            undone += now == before ? 1 : 0;
            continue;
        }
        const Told told = toldBy(f.dialogs, shownBefore);
        const QString where = QStringLiteral("%1 %2 of %3: ").arg(QString::fromLatin1(testing::faultName(kind))).arg(n).arg(operations) + told.texts;

        const QStringList now = testing::booksContent();
        QVERIFY2(testing::integrityCheck() == u"ok", qPrintable(where));
        QVERIFY2(now == before || now == after, qPrintable(where + QStringLiteral(": half stored")));
        if (now == after) {
            // Stored: confirmed, or a read after it failed and the program ends.
            QVERIFY2((told.confirmed || told.fatal) && !told.refused,
                     qPrintable(where + QStringLiteral(": stored, but told otherwise")));
        } else {
            ++undone;
            QVERIFY2(told.refused || told.fatal, qPrintable(where + QStringLiteral(": not stored, and not told")));
            if (told.confirmed)
                confirmedButUndone << where;
        }
        // The backup copy holds the old books or the new ones, never a part of either.
        if (QFile::exists(f.data.backupFile())) {
            const QStringList copy = bytesOf(f.data.backupFile()) == backupBefore
                                         ? backupBooksBefore
                                         : testing::booksContentOf(f.data.backupFile());
            QVERIFY2(copy == backupBooksBefore || copy == after, qPrintable(where + QStringLiteral(": torn backup")));
            if (click == u"backup" && now == after)
                QVERIFY2(copy == after, qPrintable(where + QStringLiteral(": dated backup not made")));
        } else {
            QVERIFY2(backupBooksBefore.isEmpty(), qPrintable(where + QStringLiteral(": backup lost")));
        }
    }
    // A confirmation is shown only for what is stored.
    QVERIFY2(confirmedButUndone.isEmpty(), qPrintable(confirmedButUndone.join(u'\n')));
    qInfo("%s, %s: %d operations, %d faults undid the click", qPrintable(click), testing::faultName(kind), operations, undone);
}

SALDIRO_TEST_MAIN(WindowFaultsTest)
#include "tst_windowfaults.moc"
