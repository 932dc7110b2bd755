/*
 * Lists deleted bank operations and expenses from their history images and puts them back. An
 * image is a History_Rows row of kind 3, found by its entry and the old row number, which BinRow
 * carries from binRows to restoreFromBin. Restoring completes receipts, drops what is already
 * back, then inserts each image through a Recording and repeats its effect on the remainder and
 * the purse, so a restore is itself an undoable action.
 */
#include "RecycleBin.h"

#include "HistoryTables.h"
#include "Purses.h"
#include "Receipts.h"
#include "Recording.h"
#include "Remainder.h"
#include "Rows.h"

#include "data/Clock.h"
#include "data/Values.h"

#include <QSet>

namespace saldiro::books {
namespace {

// A deleted expense's image read back as its columns (the server keeps images as text), its
// purse (F6, the last) only when `?` says the purse lives.
std::string billsImage(const data::Connection& connection)
{
    // Image columns sit three places after the table's own: Bills F1 is in F4, F5 in F8 and F6 in
    // F9. CASE has no ELSE, so a purse that is gone becomes null.
    std::string values;
    for (int column = 1; column <= 5; ++column)
        values += connection.valueFor("F" + std::to_string(3 + column), "Bills", "F" + std::to_string(column)) + ", ";
    return values + "CASE WHEN ? THEN " + connection.valueFor("F9", "Bills", "F6") + " END";
}

// Recording.cpp has the same limit for deleting old images. Change both together: a longer one
// here would promise rows already trimmed, a shorter one would hide rows still kept.
constexpr int kBinDays = 90;

QString textOf(const QVariant& value)
{
    return value.isNull() ? QString() : value.toString();
}

std::optional<qint64> codeOf(const QVariant& value)
{
    // Null must stay apart from 0, since toLongLong alone would turn a missing purse into code 0.
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong();
}

bool isBack(const data::Opening& db, const BinRow& row)
{
    // Looks in the live table by number, so a row restored before is not inserted a second time.
    return lastValue(db, row.expense ? "SELECT F0 FROM Bills WHERE F0 = ?" : "SELECT F0 FROM Bank WHERE F0 = ?",
                     {row.number})
        .has_value();
}

// The other parts of the receipts among `rows` that the same deletion put into the bin: a
// receipt comes back whole.
QList<BinRow> withWholeReceipts(const data::Opening& db, const QList<BinRow>& rows)
{
    QList<BinRow> whole = rows;
    // Holds expense numbers only: a bank operation may have the same number as an expense.
    QSet<qint64> listed;
    for (const BinRow& row : rows) {
        if (row.expense)
            listed.insert(row.number);
    }
    for (const BinRow& row : rows) {
        if (!row.expense || !receiptOf(db, row.number))
            continue;
        // Only parts deleted in the same entry are added. If 41, 42 and 43 went together, choosing
        // 42 brings all three; had 43 been deleted earlier by itself, it would stay in the bin.
        data::Statement st = db.select(
            "SELECT r.F2, r.F6, r.F9 FROM History_Rows AS r "
            "WHERE r.F0 = ? AND r.F1 = 'Bills' AND r.F3 = 3 AND r.F2 <> ? "
            "AND r.F2 IN (SELECT p.F0 FROM ReceiptPart AS p WHERE p.F1 = (SELECT F1 FROM ReceiptPart WHERE F0 = ?)) "
            "AND NOT EXISTS (SELECT 1 FROM Bills WHERE Bills.F0 = r.F2) ORDER BY r.F2",
            {row.entry, row.number, row.number});
        while (st.next()) {
            const qint64 number = st.value(0).toLongLong();
            if (listed.contains(number))
                continue;
            listed.insert(number);
            // Only the fields that restoring reads are filled; the other columns come from the
            // image itself.
            BinRow mate;
            mate.entry = row.entry;
            mate.expense = true;
            mate.number = number;
            mate.amount = st.money(1);
            mate.purse = codeOf(st.value(2));
            whole.append(mate);
        }
    }
    return whole;
}

}  // namespace

QList<BinRow> binRows(const data::Opening& db, qint64 offset, int limit)
{
    QList<BinRow> rows;
    // Stamps are compared as text. On 2005-06-30 the cutoff is 2005-04-01, and a stamp of that day
    // sorts after the bare date, so the day is still listed. Entries in state 1, the undone ones,
    // are left out by the query.
    const QString cutoff = data::today().addDays(-kBinDays).toString(Qt::ISODate);
    // History_Rows F4.. keep Bank F1 (date), F2 (amount), F3 (comment); Bills F1 (date),
    // F2 (account), F3 (amount), F4 (name), F5 (note), F6 (purse).
    data::Statement st = db.select(
        "SELECT h.F0, h.F2, r.F1, r.F2, r.F4, r.F5, r.F6, r.F7, r.F8, r.F9 "
        "FROM History AS h JOIN History_Rows AS r ON r.F0 = h.F0 "
        "WHERE h.F3 IN (0, 2) AND h.F2 >= ? AND r.F3 = 3 "
        "AND NOT EXISTS (SELECT 1 FROM Bank WHERE r.F1 = 'Bank' AND Bank.F0 = r.F2) "
        "AND NOT EXISTS (SELECT 1 FROM Bills WHERE r.F1 = 'Bills' AND Bills.F0 = r.F2) "
        "ORDER BY h.F0 DESC, r.F1 DESC, r.F2 DESC LIMIT ? OFFSET ?",
        {cutoff, limit, offset});
    while (st.next()) {
        BinRow row;
        row.entry = st.value(0).toLongLong();
        row.deletedAt = textOf(st.value(1));
        row.expense = st.value(2).toString() == QStringLiteral("Bills");
        row.number = st.value(3).toLongLong();
        row.date = data::storedDate(st.value(4));
        // The same result column means different things: value(5) is the account of an expense but
        // the amount of a bank operation.
        if (row.expense) {
            row.account = codeOf(st.value(5));
            row.amount = st.money(6);
            row.name = textOf(st.value(7));
            row.note = textOf(st.value(8));
            row.purse = codeOf(st.value(9));
        } else {
            row.amount = st.money(5);
            row.name = textOf(st.value(6));
        }
        rows.append(row);
    }
    return rows;
}

Restoring restoreFromBin(const data::Opening& db, const QList<BinRow>& rows)
{
    Restoring done;
    QList<BinRow> missing;
    // Filtered before the Recording is made, so the description counts what is really inserted and
    // an empty list leaves no entry.
    for (const BinRow& row : withWholeReceipts(db, rows)) {
        if (!isBack(db, row))
            missing.append(row);
    }
    if (missing.isEmpty())
        return done;
    const Recording recording(db, QStringLiteral("Восстановление из корзины: %1").arg(missing.size()));
    for (const BinRow& row : missing) {
        if (!row.expense) {
            // The stored row as it was: the amount and comment as kept, null included.
            recording.insertFrom("Bank", "F0, F1, F2, F3",
                                 "SELECT F2, " + imageValues(db.connection(), recordedTable("Bank"))
                                     + " FROM History_Rows WHERE F0 = ? AND F1 = 'Bank' AND F2 = ? AND F3 = 3",
                                 {row.entry, row.number});
            moveRemainder(db, row.amount);
        } else {
            // False for an expense without a purse as well as for a purse without a balance row;
            // both are counted in withoutPurse.
            const bool purseLives = row.purse && purseBalance(db, *row.purse).has_value();
            // purseLives is bound first because its placeholder stands in the select list, ahead
            // of those in WHERE.
            recording.insertFrom("Bills", "F0, F1, F2, F3, F4, F5, F6",
                                 "SELECT F2, " + billsImage(db.connection())
                                     + " FROM History_Rows WHERE F0 = ? AND F1 = 'Bills' AND F2 = ? AND F3 = 3",
                                 {purseLives, row.entry, row.number});
            // An expense of 30.00 lowers the remainder by 30.00 again and takes a purse from
            // 100.00 to 70.00.
            moveRemainder(db, -row.amount);
            if (purseLives)
                movePurseBalance(db, *row.purse, -row.amount, MissingBalance::LeaveAlone);
            else
                ++done.withoutPurse;
        }
        ++done.restored;
    }
    return done;
}

void emptyBin(const data::Opening& db)
{
    // Images go before their entries, since the subquery finds them through History.
    db.run("DELETE FROM History_Rows WHERE F3 = 3 AND F0 IN (SELECT F0 FROM History WHERE F3 = 2)");
    db.run("DELETE FROM History WHERE F3 = 2");
    // Images whose entries are still in the undo or redo list become kind 0: the bin no longer
    // shows them, but the entry keeps them. These writes bypass Recording, so emptying the bin
    // adds no undo entry.
    db.run("UPDATE History_Rows SET F3 = 0 WHERE F3 = 3");
}

}  // namespace saldiro::books
