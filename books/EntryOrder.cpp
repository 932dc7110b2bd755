#include "EntryOrder.h"

#include "Recording.h"

#include "data/Opening.h"

namespace saldiro::books {
namespace {

int tableOf(bool expense)
{
    return expense ? 2 : 1;
}

}  // namespace

void noteEntered(const data::Opening& db, const Recording& recording, bool expense, qint64 number)
{
    // A number given again (its operation undone, the counter not) takes the newest place.
    recording.before("EntryOrder", "F1 = ? AND F2 = ?", {tableOf(expense), number});
    db.run("DELETE FROM EntryOrder WHERE F1 = ? AND F2 = ?", {tableOf(expense), number});
    db.run("INSERT INTO EntryOrder (F1, F2) VALUES (?, ?)", {tableOf(expense), number});
    recording.inserted("EntryOrder");
}

void keepPlace(const data::Opening& db, const Recording& recording, bool wasExpense, qint64 was, bool expense,
               qint64 number)
{
    recording.before("EntryOrder", "F1 = ? AND F2 = ?", {tableOf(wasExpense), was});
    db.run("UPDATE EntryOrder SET F1 = ?, F2 = ? WHERE F1 = ? AND F2 = ?",
           {tableOf(expense), number, tableOf(wasExpense), was});
}

}  // namespace saldiro::books
