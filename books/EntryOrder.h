#pragma once
// The order of entry of bank operations and expenses, one sequence for both tables
// (EntryOrder): the journal shows the operations of one day in the order they were entered.

#include <QtGlobal>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

class Recording;

// Gives the operation just inserted the next place of entry.
void noteEntered(const Recording& recording, bool expense, qint64 number);

// An operation that moved to the other table keeps its place of entry.
void keepPlace(const Recording& recording, bool wasExpense, qint64 was, bool expense,
               qint64 number);

}  // namespace saldiro::books
