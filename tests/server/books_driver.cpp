// A program of the tests that works the books on the server as a user at a window would, as
// fast as it can: random bank operations, expenses, purse moves, edits, deletions and undos,
// each one action of its own. It prints one line for every action, with whether it was confirmed,
// so that the test can check the books against what every program was told.
//
//   books_driver NAME SEED COUNT [bank]   (the books: the server SALDIRO_TEST_SERVER names;
//                                          "bank": deposits only)
//
// Lines: "<kind> <tag> ok|no <fields...>", the tag "<NAME>-<n>" naming the action in the history
// and the row it adds (the bank comment, the expense's name):
//   bank TAG ok|no SIGNED_KOPECKS
//   expense TAG ok|no KOPECKS PURSE
//   purse TAG ok|no PURSE SIGNED_KOPECKS
//   editbank TAG ok|no ROW_TAG SIGNED_KOPECKS
//   editexpense TAG ok|no ROW_TAG KOPECKS PURSE
//   delete TAG ok|no ROW_TAG
//   undo TAG ok|no UNDONE_TAG
// Any failure the program would show as fatal is printed on stderr and ends it with status 2.
#include "books/BankOperations.h"
#include "books/Deletions.h"
#include "books/Expenses.h"
#include "books/History.h"
#include "books/OperationEdits.h"
#include "books/Purses.h"
#include "books/Recording.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/ErrorReporter.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTextStream>

#include <cstdio>

using namespace saldiro;

namespace {

class PrintingReporter : public data::ErrorReporter {
public:
    void databaseError(const data::EngineError& error) override
    {
        QTextStream(stderr) << "shown: " << error.description << '\n';
    }
    void fatalError(const data::FatalError& error) override
    {
        QTextStream(stderr) << "fatal: " << error.description << '\n';
        fatal = true;
    }
    bool fatal = false;
};

constexpr qint64 kPurses = 3;
constexpr qint64 kAccount = 3;

struct Row {
    qint64 number = 0;
    QString tag;
    bool expense = false;
};

QList<Row> rowsOf(const data::Opening& db, const char* sql)
{
    QList<Row> rows;
    data::Statement st = db.select(sql);
    while (st.next())
        rows.append({st.value(0).toLongLong(), st.value(1).toString(), st.columnCount() > 2 && st.value(2).toLongLong() == 1});
    return rows;
}

class Driver {
public:
    Driver(const QString& name, quint32 seed, bool depositsOnly) : name_(name), random_(seed), depositsOnly_(depositsOnly) {}

    QString act(int n)
    {
        const QString tag = name_ + QLatin1Char('-') + QString::number(n);
        const int kind = depositsOnly_ ? 0 : random_.bounded(100);
        const QDate date(2006, 3, 1 + random_.bounded(15));
        const qint64 kopecks = 1 + random_.bounded(100000);
        const qint64 purse = 1 + random_.bounded(kPurses);
        const bool negative = !depositsOnly_ && random_.bounded(2) == 0;
        const quint32 pick = random_.generate();
        // What a refused action prints when no attempt got as far as its own line.
        static const char* const kKinds[] = {"bank", "expense", "purse", "editbank", "editexpense", "delete", "undo"};
        const int kindIndex = kind < 25 ? 0 : kind < 50 ? 1 : kind < 65 ? 2 : kind < 75 ? 3 : kind < 85 ? 4 : kind < 93 ? 5 : 6;
        QString line = QString::fromLatin1(kKinds[kindIndex]);
        bool confirmed = false;
        // The body may run again after a clash with the other program: all it decides is
        // decided again from what it reads.
        const bool ran = data::runAction([&] {
            confirmed = false;
            data::Opening db;
            if (kind < 25) {
                books::enterBankOperation(db, date, negative ? books::BankDirection::Withdrawal : books::BankDirection::Deposit,
                                          data::Money::fromKopecks(kopecks), tag);
                line = QStringLiteral("bank %1").arg(negative ? -kopecks : kopecks);
                confirmed = true;
            } else if (kind < 50) {
                const auto entered = books::enterExpense(
                    db, {date, kAccount, data::Money::fromKopecks(kopecks), tag, QString(), purse});
                line = QStringLiteral("expense %1 %2").arg(kopecks).arg(purse);
                confirmed = entered.ok();
            } else if (kind < 65) {
                books::purseOperation(db, purse, negative ? books::PurseDirection::Take : books::PurseDirection::Put,
                                      data::Money::fromKopecks(kopecks));
                line = QStringLiteral("purse %1 %2").arg(purse).arg(negative ? -kopecks : kopecks);
                confirmed = true;
            } else if (kind < 75) {
                const QList<Row> rows = rowsOf(db, "SELECT F0, F3 FROM Bank ORDER BY F0");
                line = QStringLiteral("editbank - 0");
                if (!rows.isEmpty()) {
                    const Row& row = rows.at(int(pick % quint32(rows.size())));
                    const qint64 amount = negative ? -kopecks : kopecks;
                    confirmed = books::editBankOperation(db, row.number, date, data::Money::fromKopecks(amount), row.tag).ok();
                    line = QStringLiteral("editbank %1 %2").arg(row.tag).arg(amount);
                }
            } else if (kind < 85) {
                const QList<Row> rows = rowsOf(db, "SELECT F0, F4 FROM Bills ORDER BY F0");
                line = QStringLiteral("editexpense - 0 0");
                if (!rows.isEmpty()) {
                    const Row& row = rows.at(int(pick % quint32(rows.size())));
                    confirmed = books::editExpense(db, row.number,
                                                   {date, kAccount, data::Money::fromKopecks(kopecks), row.tag, QString(), purse})
                                    .ok();
                    line = QStringLiteral("editexpense %1 %2 %3").arg(row.tag).arg(kopecks).arg(purse);
                }
            } else if (kind < 93) {
                const QList<Row> rows = rowsOf(db, "SELECT F0, F3, 0 FROM Bank UNION ALL SELECT F0, F4, 1 FROM Bills ORDER BY 3, 1");
                line = QStringLiteral("delete -");
                if (!rows.isEmpty()) {
                    const Row& row = rows.at(int(pick % quint32(rows.size())));
                    confirmed = (row.expense ? books::deleteExpense(db, row.number) : books::deleteBankOperation(db, row.number)).ok();
                    line = QStringLiteral("delete %1").arg(row.tag);
                }
            } else {
                const auto undone = books::undoLast(db);
                line = QStringLiteral("undo %1").arg(undone.ok() ? undone.value() : QStringLiteral("-"));
                confirmed = undone.ok();
            }
            if (kind < 93 && confirmed)
                books::describeAction(db, tag);
            db.commit();
        });
        // "kind fields..." becomes "kind tag ok|no fields...".
        const qsizetype space = line.contains(QLatin1Char(' ')) ? line.indexOf(QLatin1Char(' ')) : line.size();
        return line.left(space) + QLatin1Char(' ') + tag + (ran && confirmed ? QStringLiteral(" ok") : QStringLiteral(" no"))
            + line.mid(space);
    }

private:
    QString name_;
    QRandomGenerator random_;
    bool depositsOnly_ = false;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString server = qEnvironmentVariable("SALDIRO_TEST_SERVER");
    if (args.size() < 4 || args.size() > 5 || server.isEmpty()) {
        std::fputs("usage: SALDIRO_TEST_SERVER=CONNINFO books_driver NAME SEED COUNT [bank]\n", stderr);
        return 1;
    }
    PrintingReporter reporter;
    data::installErrorReporter(&reporter);
    data::setToday(QDate(2006, 3, 15));
    data::useServer(server);
    Driver driver(args.at(1), args.at(2).toUInt(), args.value(4) == u"bank");
    QTextStream out(stdout);
    const int count = args.at(3).toInt();
    for (int n = 1; n <= count && !reporter.fatal; ++n)
        out << driver.act(n) << '\n';
    out.flush();
    return reporter.fatal ? 2 : 0;
}
