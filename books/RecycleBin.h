#pragma once
// The recycle bin: the bank operations and expenses deleted in the last 90 days (one by one,
// from the journal, or by clearing the database), as they were, kept in the history
// (books/Recording.h). One that is back in the books (restored, or its deletion undone) is
// not in the bin.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct BinRow {
    qint64 entry = 0;  // the history entry that deleted it
    QString deletedAt;  // "YYYY-MM-DD HH:MM:SS"
    bool expense = false;
    qint64 number = 0;
    QDate date;
    data::Money amount;
    std::optional<qint64> account;
    std::optional<qint64> purse;
    QString name;  // the expense's name or the bank comment
    QString note;
};

// The newest deletions first; an operation deleted again after a restore is listed with
// each deletion, the newest first (the caller shows it once).
QList<BinRow> binRows(const data::Opening& db, qint64 offset, int limit);

struct Restoring {
    int restored = 0;
    int withoutPurse = 0;  // expenses whose purse has no balance any more: back paid from no purse
};
// Puts the operations back under their numbers, with their effect on the remainder and the
// purses; one already back in the books is skipped, and a part of a receipt brings back the
// other parts its deletion put into the bin. One undoable action.
Restoring restoreFromBin(const data::Opening& db, const QList<BinRow>& rows);

// Empties the bin: the deleted operations stay only as long as their action can be undone.
void emptyBin(const data::Opening& db);

}  // namespace saldiro::books
