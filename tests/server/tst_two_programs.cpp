// Two programs working the same books on the server at the same time (two processes of
// books_driver, random actions each): afterwards the books hold exactly what the programs were
// told was done, each once, and nothing they were told was refused.
#include "support/TestData.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QHash>
#include <QProcess>
#include <QTest>

#include <cmath>
#include <memory>

using saldiro::testing::TestData;

namespace {

// One line of a driver: "kind tag ok|no fields...".
struct Reported {
    QString kind;
    QString tag;
    bool confirmed = false;
    QStringList fields;
};

QList<Reported> reportedBy(const QByteArray& output)
{
    QList<Reported> actions;
    for (const QString& line : QString::fromUtf8(output).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() < 3)
            continue;
        actions.append({parts.at(0), parts.at(1), parts.at(2) == u"ok", parts.mid(3)});
    }
    return actions;
}

qint64 kopecksOf(const QVariant& stored)
{
    return qint64(std::llround(stored.toDouble() * 100.0));
}

// What a row of the books should hold once every confirmed action that was not undone is in.
struct ExpectedRow {
    bool expense = false;
    qint64 original = 0;
    QSet<qint64> edited;  // the amounts of the edits that stand; one of them is the last
    bool deleted = false;
};

constexpr int kActionsEach = 500;

}  // namespace

class TwoProgramsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void randomActionsAtOnceKeepTheBooksExact();
};

void TwoProgramsTest::initTestCase()
{
    if (TestData::testServer().isEmpty())
        QFAIL("SALDIRO_TEST_SERVER is not set: run through tests/support/with-test-server.sh");
}

void TwoProgramsTest::randomActionsAtOnceKeepTheBooksExact()
{
    TestData books;
    books.inOneAction([&books] {
        books.setRemainder(0.0);
        books.addAccount(3, QStringLiteral("Еда"));
        for (qint64 purse = 1; purse <= 3; ++purse)
            books.addPurse(purse, QStringLiteral("Кошелёк %1").arg(purse), 0.0);
    });

    const QString driver = QCoreApplication::applicationDirPath() + QStringLiteral("/books_driver");
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
        auto program = std::make_unique<QProcess>();
        program->setProgram(driver);
        program->setArguments({name, QString::number(name == u"a" ? 1 : 2), QString::number(kActionsEach)});
        programs.push_back(std::move(program));
    }
    for (const auto& program : programs)
        program->start();
    QList<Reported> reported;
    for (const auto& program : programs) {
        QVERIFY2(program->waitForFinished(240000), "a driver did not finish");
        const QByteArray errors = program->readAllStandardError();
        QVERIFY2(program->exitStatus() == QProcess::NormalExit && program->exitCode() == 0, errors.constData());
        QVERIFY2(!errors.contains("fatal"), errors.constData());
        const QList<Reported> own = reportedBy(program->readAllStandardOutput());
        QCOMPARE(own.size(), kActionsEach);
        reported += own;
    }

    // What was undone: each undone action was a confirmed one, undone once.
    QHash<QString, const Reported*> byTag;
    for (const Reported& action : reported)
        byTag.insert(action.tag, &action);
    QSet<QString> undone;
    int confirmed = 0;
    for (const Reported& action : reported) {
        confirmed += action.confirmed ? 1 : 0;
        if (action.kind != u"undo" || !action.confirmed)
            continue;
        const QString target = action.fields.value(0);
        QVERIFY2(byTag.contains(target) && byTag.value(target)->confirmed, qPrintable(action.tag + " undid " + target));
        QVERIFY2(!undone.contains(target), qPrintable(target + " undone twice"));
        undone.insert(target);
    }
    // Both programs worked, and most of what they did stood: otherwise the books would be
    // exact by doing nothing.
    QVERIFY2(confirmed > kActionsEach, qPrintable(QString::number(confirmed)));

    // The history: no action twice, none that was refused or undone.
    QHash<QString, int> entries;
    for (const QVariantList& row : books.rows("SELECT F1 FROM History WHERE F3 <> 1"))
        ++entries[row.at(0).toString()];
    for (const Reported& action : reported) {
        const int expected = action.confirmed && !undone.contains(action.tag) && action.kind != u"undo" ? 1 : 0;
        QVERIFY2(entries.value(action.tag) <= expected, qPrintable(action.tag));
    }

    // The rows: every confirmed insertion that stands once, with an amount it was given.
    QHash<QString, ExpectedRow> expected;
    QHash<qint64, qint64> purseMoves;
    for (const Reported& action : reported) {
        if (!action.confirmed || undone.contains(action.tag))
            continue;
        if (action.kind == u"bank")
            expected[action.tag].original = action.fields.at(0).toLongLong();
        else if (action.kind == u"expense")
            expected[action.tag] = {true, action.fields.at(0).toLongLong(), {}, false};
        else if (action.kind == u"purse")
            purseMoves[action.fields.at(0).toLongLong()] += action.fields.at(1).toLongLong();
    }
    for (const Reported& action : reported) {
        if (!action.confirmed || undone.contains(action.tag))
            continue;
        if (action.kind == u"editbank" || action.kind == u"editexpense" || action.kind == u"delete") {
            const QString row = action.fields.at(0);
            QVERIFY2(expected.contains(row), qPrintable(action.tag + " changed a row that does not stand: " + row));
            if (action.kind == u"delete")
                expected[row].deleted = true;
            else
                expected[row].edited.insert(action.fields.at(1).toLongLong());
        }
    }
    QHash<QString, qint64> stored;
    for (const QVariantList& row : books.rows("SELECT F3, F2 FROM Bank UNION ALL SELECT F4, F3 FROM Bills")) {
        const QString tag = row.at(0).toString();
        QVERIFY2(!stored.contains(tag), qPrintable(tag + " stored twice"));
        stored.insert(tag, kopecksOf(row.at(1)));
    }
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const ExpectedRow& row = it.value();
        QVERIFY2(stored.contains(it.key()) != row.deleted, qPrintable(it.key()));
        if (row.deleted)
            continue;
        const qint64 amount = stored.value(it.key());
        QVERIFY2(row.edited.isEmpty() ? amount == row.original : row.edited.contains(amount),
                 qPrintable(QStringLiteral("%1: %2").arg(it.key()).arg(amount)));
    }
    for (auto it = stored.cbegin(); it != stored.cend(); ++it)
        QVERIFY2(expected.contains(it.key()), qPrintable(it.key() + " stored but never confirmed"));

    // The sums: the remainder is the bank less the expenses, every purse its moves less its
    // expenses, to the kopeck.
    const qint64 bank = kopecksOf(books.scalar("SELECT coalesce(sum(F2), 0) FROM Bank"));
    const qint64 spent = kopecksOf(books.scalar("SELECT coalesce(sum(F3), 0) FROM Bills"));
    QCOMPARE(kopecksOf(books.remainder()), bank - spent);
    for (qint64 purse = 1; purse <= 3; ++purse) {
        const qint64 balance = kopecksOf(books.scalar("SELECT F1 FROM Purse WHERE F0 = ?", {purse}));
        const qint64 paid = kopecksOf(books.scalar("SELECT coalesce(sum(F3), 0) FROM Bills WHERE F6 = ?", {purse}));
        QCOMPARE(balance, purseMoves.value(purse) - paid);
    }
}

SALDIRO_TEST_MAIN(TwoProgramsTest)
#include "tst_two_programs.moc"
