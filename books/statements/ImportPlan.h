#pragma once
// What each row of a statement becomes, and the import itself: one action that enters the
// chosen rows through books/ (remainder, purse balances and month sums as if typed by hand)
// and remembers their fingerprints.
//
// Money in becomes a bank deposit with the description as its comment. Money out becomes an
// expense charged to its account and paid from the statement's purse, or, with no account or
// no purse, a bank withdrawal, so that nothing is lost and the remainder stays exact.

#include "Statement.h"

#include "data/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::statements {

enum class Fate { Deposit, Expense, Withdrawal };

struct PlannedRow {
    StatementRow row;
    QString fingerprint;  // empty: the row cannot be imported
    bool duplicate = false;   // the data file holds its fingerprint: imported before
    // The operation of the books it may repeat ("28.12.2006 Пятёрочка -350,00"), found by its
    // amount, day and description; empty: none. Such a row is left to the user.
    QString probableOf;
    // The due occurrence of a regular operation it is (same amount, within kProbableDays days,
    // a similar name): imported, it is that occurrence's posting. 0: none.
    qint64 occurrenceSchedule = 0;
    QDate occurrenceDate;
    QString occurrenceOf;  // "Аренда за 05.01.2027"
    bool chosen = false;      // it will be imported
    std::optional<qint64> account;  // the expense account of money out; nullopt: a withdrawal
    bool accountChosen = false;     // set by the user, not by a rule
    // Money out split over accounts by the user: entered as one receipt of these parts
    // (books/Receipts.h) when the statement has a purse; empty: one expense (or withdrawal).
    struct SplitPart {
        qint64 account = 0;
        qint64 kopecks = 0;  // positive
        QString name;        // empty: the row's description
        QString note;        // empty: the bank's note
    };
    QList<SplitPart> split;

    // It can be ticked: a completed or a not-completed operation not imported before.
    bool importable() const { return !fingerprint.isEmpty() && !duplicate; }
    bool probableDuplicate() const { return !probableOf.isEmpty(); }
    // Chosen unless the user unticks it; a not-completed row or a probable duplicate only when
    // the user ticks it.
    bool chosenByDefault() const { return importable() && row.state == RowState::Ready && !probableDuplicate(); }
};

struct ImportPlan {
    QList<PlannedRow> rows;
    int duplicates = 0;
    int probableDuplicates = 0;
};

// Every row with its fingerprint, whether it was imported before or may repeat an operation
// of the books, and the account the rules propose; completed new rows are chosen, the rest
// left out (a not-completed row and a probable duplicate can be chosen).
ImportPlan planImport(const data::Opening& db, const Statement& statement);
// The same for a part of a statement whose fingerprints were counted over the whole of it
// (FingerprintCounter): a statement too large to hold is planned part by part.
ImportPlan planImport(const data::Opening& db, const Statement& statement, const QStringList& fingerprints);
// Proposes the rules' accounts again for the rows whose account the user did not choose.
void proposeAccounts(const data::Opening& db, ImportPlan& plan);

// A split row of money out is an expense (a receipt) with a purse, a withdrawal without.
Fate fateOf(const PlannedRow& row, std::optional<qint64> purse);
// Why a row is left out ("повтор: уже импортирована", "возможно, повтор: …", the reading's
// reason); empty when chosen.
QString leftOutReason(const PlannedRow& row);

struct ImportDone {
    int imported = 0;
    int skipped = 0;  // chosen but found in the data file meanwhile
    int occurrences = 0;  // of the imported, postings of due regular operations
};
enum class ImportRefusal {
    NoPurseBalance,  // the purse has no balance row to lower
    AccountGone,     // a row's account is no longer in the register
    BadSplit,        // a split row's parts do not make its amount
};
// Writes every chosen row, in the file's order, inside the caller's opening.
data::Result<ImportDone, ImportRefusal> importPlan(const data::Opening& db, const ImportPlan& plan,
                                                   std::optional<qint64> purse);

}  // namespace saldiro::statements
