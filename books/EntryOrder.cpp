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

void noteEntered(const Recording& recording, bool expense, qint64 number)
{
    // A number given again (its operation undone, the counter not) takes the newest place.
    recording.remove("EntryOrder", "F1 = ? AND F2 = ?", {tableOf(expense), number});
    // Who entered it stays with its place (the journal's "Кто").
    recording.insert("EntryOrder", "F1, F2, F3", {tableOf(expense), number, recording.who()});
}

void keepPlace(const Recording& recording, bool wasExpense, qint64 was, bool expense,
               qint64 number)
{
    recording.update("EntryOrder", "F1 = ?, F2 = ?", {tableOf(expense), number}, "F1 = ? AND F2 = ?",
                     {tableOf(wasExpense), was});
}

}  // namespace saldiro::books
