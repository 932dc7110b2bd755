#include "Clearing.h"

#include "Recording.h"
#include "Remainder.h"
#include "Settings.h"

#include "data/Opening.h"

namespace saldiro::books {

void clearBooks(const data::Opening& db)
{
    // Every row is kept for the undo, the operations for the recycle bin as well.
    const Recording recording(db, QStringLiteral("Очистка базы данных"));
    recording.removeToBin("Bills", {});
    recording.remove("Bills_Dict", {});
    recording.remove("Budget", {});  // the accounts' budgets go with them
    recording.removeToBin("Bank", {});
    recording.remove("Purse", {});
    recording.remove("Purse_Dict", {});
    // The copies made before are of the books that go: the next "Спасти" is no longer a week late.
    recording.update("Tech", "F3 = NULL", {}, "F0 = 'BACKUP'");
    resetRemainder(db);
}

}  // namespace saldiro::books
