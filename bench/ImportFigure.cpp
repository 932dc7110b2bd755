/*
 * Times the import of a generated bank statement against entering the same rows directly, then
 * times a second import in which every row is already in the books. Each round uses two new copies
 * of the pristine file, one for the two imports and one for the direct entry, so both ways start
 * from the same state. The copies are prepared outside the timing, and the program directory is
 * shared state that decides which copy the next opening works on.
 */
#include "ImportFigure.h"

#include "Measure.h"

#include "books/BankOperations.h"
#include "books/Expenses.h"
#include "books/Purses.h"
#include "books/statements/ImportPlan.h"
#include "books/statements/StatementReader.h"
#include "data/DataFile.h"
#include "data/Money.h"
#include "data/Opening.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

namespace saldiro::bench {
namespace {

constexpr int kRows = 10'000;
// Codes that freshCopy inserts itself, so the pristine file must not hold them yet.
constexpr qint64 kPurse = 1;
constexpr qint64 kAccount = 1;

// Money out of every second row; every third row of money out has an account, so the
// statement holds deposits, expenses and withdrawals.
QByteArray statementText()
{
    QString text = QStringLiteral("Дата;Сумма;Описание\r\n");
    const QDate first(2006, 1, 1);
    for (int i = 0; i < kRows; ++i) {
        // Thirty rows a day: row 9999 falls 333 days after the first, on 2006-11-30, so the
        // statement stays within one year.
        const QDate day = first.addDays(i / 30);
        const bool out = i % 2 == 0;
        // Kopecks are padded to two digits: row 2 gives "-12,02" and row 907 gives "17,07". The
        // amount is at least 10 roubles, so no row is zero.
        const QString amount = QStringLiteral("%1%2,%3").arg(out ? "-" : "").arg(10 + i % 900).arg(i % 100, 2, 10, QLatin1Char('0'));
        // The row number at the end keeps every description different, so no two rows of the
        // statement are alike. The shop name goes to rows divisible by 6: 0, 6, 12 and so on.
        text += QStringLiteral("%1;%2;%3 %4\r\n").arg(day.toString(Qt::ISODate), amount,
                                                      out && i % 3 == 0 ? QStringLiteral("Магазин") : QStringLiteral("Операция"))
                    .arg(i);
    }
    return text.toUtf8();
}

QString freshCopy(const QString& work, const QString& pristine, int run)
{
    const QString dir = QDir(work).filePath(QStringLiteral("import-%1").arg(run));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString file = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    if (!QFile::copy(pristine, file))
        throw std::runtime_error("cannot copy the pristine file");
    // Must precede the opening below, which would otherwise write the purse, the account and the
    // rule elsewhere. The setting outlasts this function, and the timed code that follows relies
    // on it.
    data::setProgramDirectory(dir);
    data::Opening db;
    db.run("INSERT INTO Purse_Dict (F0, F1) VALUES (?, ?)", {kPurse, QStringLiteral("Карта")});
    db.run("INSERT INTO Purse (F0, F1) VALUES (?, 0)", {kPurse});
    db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {kAccount, QStringLiteral("Покупки")});
    db.run("INSERT INTO ImportRule (F1, F3) VALUES ('магазин', ?)", {kAccount});
    db.commit();
    return dir;
}

// Covers the whole way from bytes to commit, parsing included, while the direct entry gets rows
// already parsed; the ratio therefore also holds the cost of reading and planning.
void importOnce(const QByteArray& bytes)
{
    const statements::Statement statement = statements::readStatement(bytes);
    data::Opening db;
    const statements::ImportPlan plan = statements::planImport(db, statement);
    const auto done = statements::importPlan(db, plan, kPurse);
    db.commit();
    if (!done)
        throw std::runtime_error("the import was refused");
}

// The same rows entered one by one as the windows do, in one transaction.
void enterDirectly(const statements::Statement& statement)
{
    data::Opening db;
    for (const statements::StatementRow& row : statement.rows) {
        // The books take the amount without its sign, and the branch chosen below carries the
        // direction: "-12,02" becomes a withdrawal of 12,02.
        const data::Money amount = row.amount.isNegative() ? -row.amount : row.amount;
        if (row.amount > data::Money())
            books::enterBankOperation(db, row.date, books::BankDirection::Deposit, amount, row.description);
        else if (row.description.startsWith(QStringLiteral("Магазин")))
            books::enterExpense(db, {row.date, kAccount, amount, row.description, QString(), kPurse});
        else
            books::enterBankOperation(db, row.date, books::BankDirection::Withdrawal, amount, row.description);
    }
    db.commit();
}

}  // namespace

void importFigure(Table& table, const QString& pristine, const QString& work, int runs)
{
    const QByteArray bytes = statementText();
    const statements::Statement parsed = statements::readStatement(bytes);
    std::vector<double> imported, entered, again;
    // One round more than `runs`, since round 0 is not recorded. Round 1 uses the directories
    // import-2 and import-3.
    for (int run = 0; run <= runs; ++run) {
        freshCopy(work, pristine, 2 * run);
        const double a = millisecondsOf([&] { importOnce(bytes); });
        // Must run on the same copy straight after the first import, before freshCopy moves the
        // program directory on.
        const double r = millisecondsOf([&] { importOnce(bytes); });  // every row a duplicate now
        freshCopy(work, pristine, 2 * run + 1);
        const double b = millisecondsOf([&] { enterDirectly(parsed); });
        if (run == 0)
            continue;  // the warm-up
        imported.push_back(a);
        again.push_back(r);
        entered.push_back(b);
    }
    table.ratio(QStringLiteral("10,000-row CSV statement read, previewed and imported, vs. the same rows through books/"),
                median(imported), median(entered), 1.5);
    // The medians are in milliseconds and this row is in seconds, so 250 ms is entered as 0.25
    // beside the 0.3.
    table.value(QStringLiteral("the same 10,000-row statement imported again (all duplicates)"), median(again) / 1000.0,
                QStringLiteral("s"), 0.3);
    std::fprintf(stderr, "  import: %.1f ms, through books/: %.1f ms, again: %.1f ms\n", median(imported), median(entered),
                 median(again));
}

}  // namespace saldiro::bench
