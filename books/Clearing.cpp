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
    recording.deleting("Bills", "1");
    recording.before("Bills_Dict", "1");
    recording.deleting("Bank", "1");
    recording.before("Purse", "1");
    recording.before("Purse_Dict", "1");
    recording.before("Tech", "F0 = 'BACKUP'");
    db.run("DELETE FROM Bills");
    db.run("DELETE FROM Bills_Dict");
    db.run("DELETE FROM Bank");
    db.run("DELETE FROM Purse");
    db.run("DELETE FROM Purse_Dict");
    forgetBackupDate(db);
    resetRemainder(db);
}

}  // namespace saldiro::books
