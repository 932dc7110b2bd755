// An undo killed at any moment: a second process (this program itself) undoes and redoes the
// clearing of a few thousand rows until it is killed; after each kill the file is whole, and
// the books are exactly those before the clearing or exactly those after it, with the history
// saying which (undo offers the clearing when it is applied, redo when it is undone).

#include "Books.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestKeyCost.h"

#include "books/Clearing.h"
#include "books/History.h"
#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"

#include <QApplication>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <csignal>
#include <cstdio>

using namespace saldiro;
using saldiro::testing::TestData;

namespace {

const QString kChild = QStringLiteral("undo-child");

// The killed process: takes the newest action back and applies it again until it is killed.
int undoForever(const QString& directory)
{
    data::setProgramDirectory(directory);
    ui::ScriptedDialogService dialogs;
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        const bool ran = data::runAction([] {
            data::Opening db;
            if (!books::undoLast(db))
                books::redoNext(db);
            db.commit();
        });
        if (!ran || !dialogs.shown().isEmpty())
            return 3;
    }
}

}  // namespace

class UndoKillTest : public QObject {
    Q_OBJECT
private slots:
    void killedUndoLeavesOneWholeState();
};

void UndoKillTest::killedUndoLeavesOneWholeState()
{
    TestData data;
    ui::ScriptedDialogService dialogs;
    data.addAccount(1, QStringLiteral("Еда"));
    data.addPurse(1, QStringLiteral("Наличные"), 10.0);
    data.exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
              "INSERT INTO Bills (F1, F2, F3, F4, F5, F6) SELECT '2006-03-01', 1, i, printf('Покупка %d', i), 'к чаю', 1 FROM n");
    data.exec("UPDATE Tech SET F2 = -4501500 WHERE F0 = 'OSTATOK'");
    const QStringList before = testing::booksContent();
    QVERIFY(data::runAction([] {
        data::Opening db;
        books::clearBooks(db);
        db.commit();
    }));
    const QStringList cleared = testing::booksContent();

    QRandomGenerator random(1717);
    int seenBefore = 0;
    int seenCleared = 0;
    for (int round = 0; round < 12; ++round) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {kChild, data.directory()});
        QVERIFY(child.waitForReadyRead(30000));
        QTest::qWait(int(random.bounded(100, 900)));
        QVERIFY2(child.state() == QProcess::Running, child.readAllStandardError().constData());  // still undoing
        ::kill(pid_t(child.processId()), SIGKILL);
        QVERIFY(child.waitForFinished(10000));

        // The next opening rolls back what the killed one left half done.
        QCOMPARE(testing::integrityCheck(), QStringLiteral("ok"));
        const QStringList now = testing::booksContent();
        books::HistoryState state;
        QVERIFY(data::runAction([&] {
            data::Opening db;
            state = books::historyState(db);
        }));
        if (now == before) {
            ++seenBefore;
            QCOMPARE(state.redo, QStringLiteral("Очистка базы данных"));
        } else {
            QVERIFY2(now == cleared, qPrintable(QStringLiteral("round %1: neither state").arg(round)));
            ++seenCleared;
            QCOMPARE(state.undo, QStringLiteral("Очистка базы данных"));
        }
    }
    QVERIFY(dialogs.shown().isEmpty());
    qInfo("killed %d times with the clearing undone, %d times with it applied", seenBefore, seenCleared);
}

int main(int argc, char** argv)
{
    saldiro::testing::useTestKeyCost();
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kChild) {
        QCoreApplication app(argc, argv);
        return undoForever(QString::fromLocal8Bit(argv[2]));
    }
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    QApplication app(argc, argv);
    UndoKillTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_undokill.moc"
