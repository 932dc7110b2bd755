#include "Clearing.h"

#include "Remainder.h"
#include "Settings.h"

#include "data/Opening.h"

namespace saldiro::books {

void clearBooks(const data::Opening& db)
{
    db.run("DELETE FROM Bills");
    db.run("DELETE FROM Bills_Dict");
    db.run("DELETE FROM Bank");
    db.run("DELETE FROM Purse");
    db.run("DELETE FROM Purse_Dict");
    forgetBackupDate(db);
    resetRemainder(db);
}

}  // namespace saldiro::books
