/*
 * Turns the rows of a bank statement into a plan and later writes the chosen rows into the books.
 * Planning looks the fingerprints up in the data file, marks probable duplicates, pairs the
 * remaining new rows with due regular operations, sets the default choice and proposes accounts
 * from the rules. The import works from that plan, which may have been edited or grown stale in
 * between, so it checks the fingerprint and the occurrence again before entering a row. Both
 * stages write or read through the opening the caller passes in.
 */
#include "ImportPlan.h"

#include "Fingerprints.h"
#include "ImportRules.h"
#include "ProbableDuplicates.h"

#include "books/Accounts.h"
#include "books/DueOperations.h"
#include "books/BankOperations.h"
#include "books/Expenses.h"
#include "books/Purses.h"
#include "books/Receipts.h"
#include "books/Recording.h"
#include "data/Money.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace saldiro::statements {
namespace {

// The data file keeps at most 255 characters of a comment or an expense name.
constexpr int kTextLimit = 255;

// Compares the direction of a schedule with the sign of a row: -35000 kopecks fits a withdrawal or
// an expense, +35000 a deposit. Zero fits none of them.
bool movesTheSameWay(books::ScheduleKind kind, qint64 kopecks)
{
    switch (kind) {
    case books::ScheduleKind::Deposit: return kopecks > 0;
    case books::ScheduleKind::Withdrawal:
    case books::ScheduleKind::Expense: return kopecks < 0;
    case books::ScheduleKind::PursePut:
    case books::ScheduleKind::PurseTake: return false;  // cash: never on a bank statement
    }
    return false;
}

// The new rows that are due occurrences of regular operations; each occurrence stands for one
// row at most.
void markDueOccurrences(const data::Opening& db, ImportPlan& plan)
{
    // An invalid QDate sorts before a valid one, so rows without a readable date do not disturb
    // the maximum. It stays invalid when no row has a date, and then there is nothing to pair.
    QDate last;
    for (const PlannedRow& planned : plan.rows)
        last = std::max(last, planned.row.date);
    if (!last.isValid())
        return;
    // An occurrence may be due up to kProbableDays after the row that pays it, so the search
    // reaches that far past the newest row.
    QList<books::DueOccurrence> due = books::dueOccurrences(db, last.addDays(kProbableDays));
    // Runs parallel to due. Once a flag is set, a second equal row has to find another occurrence
    // or stay unpaired.
    QList<bool> used(due.size(), false);
    for (PlannedRow& planned : plan.rows) {
        // A row that is not ready or may already be in the books must not use up an occurrence
        // that a later row could match.
        if (!planned.importable() || planned.probableDuplicate() || planned.row.state != RowState::Ready)
            continue;
        const qint64 kopecks = planned.row.amount.kopecks();
        for (qsizetype i = 0; i < due.size(); ++i) {
            const books::DueOccurrence& one = due[i];
            // The schedule's amount is compared with the row's size without its sign: a row of
            // -35000 kopecks matches an amount of 35000, and the direction is tested separately.
            // An occurrence without an amount is passed over. The first match in the order of due
            // wins, even if a later one is closer in days.
            if (used[i] || !one.fields.amount || one.fields.amount->kopecks() != (kopecks < 0 ? -kopecks : kopecks)
                || !movesTheSameWay(one.fields.kind, kopecks) || std::abs(one.due.daysTo(planned.row.date)) > kProbableDays
                || !similarDescriptions(one.fields.name, planned.row.description))
                continue;
            used[i] = true;
            // The schedule and the occurrence's date together identify it at import time. The day
            // window above is measured from due, but it is date that is kept.
            planned.occurrenceSchedule = one.schedule;
            planned.occurrenceDate = one.date;
            planned.occurrenceOf = QStringLiteral("%1 за %2").arg(one.fields.name, one.date.toString(QStringLiteral("dd.MM.yyyy")));
            break;
        }
    }
}

}  // namespace

// Numbers equal rows within this statement alone, so it needs the whole statement. A part of one
// must come with fingerprints counted over the whole, through the overload below.
ImportPlan planImport(const data::Opening& db, const Statement& statement)
{
    return planImport(db, statement, fingerprintsOf(statement.rows));
}

// The fingerprints are matched to the rows by index, so the list must have an entry for each row,
// empty ones included.
ImportPlan planImport(const data::Opening& db, const Statement& statement, const QStringList& fingerprints)
{
    ImportPlan plan;
    const QHash<QString, ImportedRow> seen = seenFingerprints(db, fingerprints);
    plan.rows.reserve(statement.rows.size());
    for (qsizetype i = 0; i < statement.rows.size(); ++i) {
        PlannedRow planned;
        planned.row = statement.rows[i];
        planned.fingerprint = fingerprints[i];
        planned.duplicate = !planned.fingerprint.isEmpty() && seen.contains(planned.fingerprint);
        if (planned.duplicate)
            ++plan.duplicates;
        plan.rows.append(std::move(planned));
    }
    // The order matters: pairing with occurrences skips probable duplicates, and the default
    // choice below depends on them too, so they have to be marked first.
    markProbableDuplicates(db, plan, seen);
    markDueOccurrences(db, plan);
    for (PlannedRow& planned : plan.rows)
        planned.chosen = planned.chosenByDefault();
    proposeAccounts(db, plan);
    return plan;
}

// Can be run again after the rules change. An earlier proposal is overwritten, also with nothing
// when no rule matches any more, while an account the user chose stays.
void proposeAccounts(const data::Opening& db, ImportPlan& plan)
{
    const QList<ImportRule> rules = importRules(db);
    for (PlannedRow& planned : plan.rows) {
        if (planned.accountChosen || !planned.row.amount.isNegative())
            continue;
        // The rules were made when the bank's note was part of the description: they see both.
        planned.account = ruleAccount(rules, textWithNote(planned.row), planned.row.mcc);
    }
}

// Expense is returned only with a purse and with an account or a split, which is what lets
// importPlan dereference the purse and, for an unsplit row, the account.
Fate fateOf(const PlannedRow& row, std::optional<qint64> purse)
{
    if (row.row.amount > data::Money())
        return Fate::Deposit;
    return (row.account || !row.split.isEmpty()) && purse ? Fate::Expense : Fate::Withdrawal;
}

// The first reason that holds is given, so a certain duplicate is reported before a probable one,
// and the plain "not chosen" is left for rows with nothing else against them.
QString leftOutReason(const PlannedRow& row)
{
    if (row.chosen)
        return {};
    if (row.duplicate)
        return QCoreApplication::translate("ImportPlan", "повтор: уже импортирована");
    if (row.probableDuplicate())
        return QCoreApplication::translate("ImportPlan", "возможно, повтор: ") + row.probableOf;
    if (!row.row.reason.isEmpty())
        return row.row.reason;
    return QCoreApplication::translate("ImportPlan", "не выбрана");
}

// A refusal returns from the middle of the loop, when earlier rows may already have been entered
// through db. Taking those back is left to the caller.
data::Result<ImportDone, ImportRefusal> importPlan(const data::Opening& db, const ImportPlan& plan,
                                                   std::optional<qint64> purse)
{
    ImportDone done;
    FingerprintStore fingerprints(db);
    QSet<qint64> accountsChecked;
    for (const PlannedRow& planned : plan.rows) {
        if (!planned.chosen || planned.fingerprint.isEmpty())
            continue;
        // An import that ran meanwhile (another window, the command line) took it already.
        if (fingerprints.seen(planned.fingerprint)) {
            ++done.skipped;
            continue;
        }
        // Posted meanwhile (the window, the command line): the row is in the books already.
        if (planned.occurrenceSchedule != 0 && !books::openOccurrence(db, planned.occurrenceSchedule, planned.occurrenceDate)) {
            ++done.skipped;
            continue;
        }
        const StatementRow& row = planned.row;
        // The books get a positive amount; the direction is carried by the fate. A row of -350.00
        // is entered as 350.00.
        const data::Money amount = row.amount.isNegative() ? -row.amount : row.amount;
        // An expense keeps the bank's note apart; a bank operation has only its comment.
        const QString comment = textWithNote(row).left(kTextLimit);
        const QString name = row.description.left(kTextLimit);
        const QString note = row.note.left(kTextLimit);
        ImportedAs kind = ImportedAs::BankOperation;
        switch (fateOf(planned, purse)) {
        case Fate::Deposit:
            books::enterBankOperation(db, row.date, books::BankDirection::Deposit, amount, comment);
            break;
        case Fate::Withdrawal:
            books::enterBankOperation(db, row.date, books::BankDirection::Withdrawal, amount, comment);
            break;
        case Fate::Expense: {
            // A split takes precedence over the row's single account. A part without its own name
            // or note takes those of the row.
            if (!planned.split.isEmpty()) {
                books::Receipt receipt{row.date, *purse, row.amount.isNegative() ? -row.amount : row.amount, {}};
                for (const PlannedRow::SplitPart& part : planned.split) {
                    receipt.parts.append({part.account, data::Money::fromKopecks(part.kopecks),
                                          part.name.isEmpty() ? name : part.name.left(kTextLimit),
                                          part.note.isEmpty() ? note : part.note.left(kTextLimit)});
                }
                const auto entered = books::enterReceipt(db, receipt);
                if (!entered) {
                    if (entered.kind() == books::ReceiptRefusal::AccountGone)
                        return data::refused(ImportRefusal::AccountGone);
                    if (entered.kind() == books::ReceiptRefusal::NoPurseBalance)
                        return data::refused(ImportRefusal::NoPurseBalance);
                    return data::refused(ImportRefusal::BadSplit);
                }
                kind = ImportedAs::Expense;
                break;
            }
            // An account is looked up once per import, however many rows are charged to it.
            if (!accountsChecked.contains(*planned.account)) {
                if (!books::accountExists(db, *planned.account))
                    return data::refused(ImportRefusal::AccountGone);
                accountsChecked.insert(*planned.account);
            }
            const auto entered = books::enterExpense(db, {row.date, *planned.account, amount, name, note, *purse});
            if (!entered)
                return data::refused(ImportRefusal::NoPurseBalance);
            kind = ImportedAs::Expense;
            break;
        }
        }
        // Must directly follow the entry above: the fingerprint is tied to the newest row of this
        // kind, and another entry in between would tie it to the wrong one.
        fingerprints.rememberNewest(planned.fingerprint, row.date, kind);
        if (planned.occurrenceSchedule != 0
            && books::markImportedAs(db, planned.occurrenceSchedule, planned.occurrenceDate, kind == ImportedAs::Expense))
            ++done.occurrences;
        ++done.imported;
    }
    // The whole import is one entry of the history: one undo takes it all back.
    if (done.imported > 0)
        books::describeAction(db, QStringLiteral("Импорт выписки: %1 операций").arg(done.imported));
    return done;
}

}  // namespace saldiro::statements
