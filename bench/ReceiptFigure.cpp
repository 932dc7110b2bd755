/*
 * Measures tag sums and receipt entry on a private copy of the large file. The copy is upgraded by
 * an empty action, given tags through a raw connection, and then used by both figures in turn. The
 * tag sums come first, while the file still holds just the prepared expenses; the entry figure
 * then adds rows with each run. Reads and writes of the program go through actions, the baseline
 * of the sums through a raw connection.
 */
#include "ReceiptFigure.h"

#include "Measure.h"
#include "RawConnection.h"

#include "books/Expenses.h"
#include "books/Period.h"
#include "books/Receipts.h"
#include "books/Tags.h"
#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "support/ScriptedDialogService.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace saldiro::bench {
namespace {

// What the tag sums read of a year: the expenses whose name or note holds a '#'.
constexpr const char* kTaggedRows =
    "SELECT F3, F4, F5 FROM Bills WHERE F1 >= ? AND F1 < ? AND (F4 LIKE '%#%' OR F5 LIKE '%#%')";

// Runs the body in one action and commits after it, so one call stands for one user action. A
// failed action throws, as a timing of it would mean nothing.
void inAction(const std::function<void(const data::Opening&)>& body)
{
    if (!data::runAction([&] {
            data::Opening db;
            body(db);
            db.commit();
        }))
        throw std::runtime_error("an action failed");
}

// Returns the first column of the first row, or 0 when the query finds none or the action fails.
qint64 firstCode(const char* sql)
{
    qint64 code = 0;
    data::runAction([&] {
        data::Opening db;
        data::Statement st = db.select(sql);
        if (st.next())
            code = st.value(0).toLongLong();
    });
    return code;
}

}  // namespace

void receiptFigures(Table& table, const QString& largeSource, const QString& work, int runs)
{
    ui::ScriptedDialogService dialogs;
    const QString dir = QDir(work).filePath(QStringLiteral("receipts"));
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString path = QDir(dir).filePath(QStringLiteral("sr.mdb"));
    if (!QFile::copy(largeSource, path))
        throw std::runtime_error("cannot copy a data file");
    // The source may be read-only and a copy keeps its permissions, while the steps below write to
    // it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    data::setProgramDirectory(dir);
    inAction([](const data::Opening&) {});  // the upgrade of an older file
    const QByteArray key = deriveRawKey(path);

    // One expense in ten carries a tag of eight, in its note or its name, in either case.
    {
        RawConnection raw(path, key);
        // The first update replaces the note, the second appends to the name. Expense 20 gets the
        // note '#поездка4' (20 % 8 = 4), and expense 10 the name ending ' #Ремонт2'.
        raw.exec("BEGIN; UPDATE Bills SET F5 = '#поездка' || (F0 % 8) WHERE F0 % 20 = 0; "
                 "UPDATE Bills SET F4 = F4 || ' #Ремонт' || (F0 % 8) WHERE F0 % 20 = 10; COMMIT");
    }
    int year = 0;
    {
        RawConnection raw(path, key);
        // Takes the latest year that has expenses, since dates are text beginning with the year.
        year = static_cast<int>(raw.scalar("SELECT CAST(substr(max(F1), 1, 4) AS INTEGER) FROM Bills"));
    }
    const books::DateRange range = books::yearRange(year);
    const auto [sums, raw] = medianPair(
        runs,
        [&] {
            data::runAction([&] {
                data::Opening db;
                books::tagSums(db, range);
            });
        },
        [&] {
            RawConnection fresh(path, key);
            // The connection is opened inside the timed part, because the other side opens the
            // books in each run too. The upper bound is exclusive in the query, so range.to must
            // be the day after the last one wanted.
            fresh.query(kTaggedRows, {range.from, range.to});
        });
    table.ratio(QStringLiteral("tag sums of a year (1,000,000 file) / least raw SQL for the same rows"), sums, raw, 2.0);

    const qint64 account = firstCode("SELECT F0 FROM Bills_Dict ORDER BY F0 LIMIT 1");
    const qint64 purse = firstCode("SELECT F0 FROM Purse ORDER BY F0 LIMIT 1");
    const QDate day = QDate(year, 6, 15);
    // The receipt total equals the sum of its parts: 5 times 19.99 is 99.95.
    books::Receipt receipt{day, purse, data::Money::fromKopecks(5 * 1999), {}};
    for (int i = 0; i < 5; ++i)
        receipt.parts.append({account, data::Money::fromKopecks(1999), QStringLiteral("Часть %1").arg(i + 1), {}});
    // Both sides write the same parts for the same day and purse; one commits once, the other five
    // times. The entries stay in the file: with 5 runs and the warm-up, each side is called 6
    // times.
    const auto [one, five] = medianPair(
        runs, [&] { inAction([&](const data::Opening& db) { books::enterReceipt(db, receipt); }); },
        [&] {
            for (const books::ReceiptPart& part : receipt.parts) {
                inAction([&](const data::Opening& db) {
                    books::enterExpense(db, {day, part.account, part.amount, part.name, part.note, purse});
                });
            }
        });
    table.ratio(QStringLiteral("a receipt of 5 parts entered (one action) / the same 5 expenses entered one by one"), one,
                five, 1.5);
}

}  // namespace saldiro::bench
