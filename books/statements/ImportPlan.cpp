#include "ImportPlan.h"

#include "Fingerprints.h"
#include "ImportRules.h"
#include "ProbableDuplicates.h"

#include "books/Accounts.h"
#include "books/BankOperations.h"
#include "books/Expenses.h"
#include "books/Purses.h"
#include "books/Recording.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QSet>

namespace saldiro::statements {
namespace {

// The data file keeps at most 255 characters of a comment or an expense name.
constexpr int kTextLimit = 255;

}  // namespace

ImportPlan planImport(const data::Opening& db, const Statement& statement)
{
    return planImport(db, statement, fingerprintsOf(statement.rows));
}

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
    markProbableDuplicates(db, plan, seen);
    for (PlannedRow& planned : plan.rows)
        planned.chosen = planned.chosenByDefault();
    proposeAccounts(db, plan);
    return plan;
}

void proposeAccounts(const data::Opening& db, ImportPlan& plan)
{
    const QList<ImportRule> rules = importRules(db);
    for (PlannedRow& planned : plan.rows) {
        if (planned.accountChosen || planned.row.kopecks >= 0)
            continue;
        // The rules were made when the bank's note was part of the description: they see both.
        planned.account = ruleAccount(rules, textWithNote(planned.row), planned.row.mcc);
    }
}

Fate fateOf(const PlannedRow& row, std::optional<qint64> purse)
{
    if (row.row.kopecks > 0)
        return Fate::Deposit;
    return row.account && purse ? Fate::Expense : Fate::Withdrawal;
}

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

std::variant<ImportDone, ImportRefusal> importPlan(const data::Opening& db, const ImportPlan& plan,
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
        const StatementRow& row = planned.row;
        const double amount = static_cast<double>(row.kopecks < 0 ? -row.kopecks : row.kopecks) / 100.0;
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
            if (!accountsChecked.contains(*planned.account)) {
                if (!books::accountExists(db, *planned.account))
                    return ImportRefusal::AccountGone;
                accountsChecked.insert(*planned.account);
            }
            const auto entered = books::enterExpense(db, {row.date, *planned.account, amount, name, note, *purse});
            if (std::holds_alternative<books::ExpenseRefusal>(entered))
                return ImportRefusal::NoPurseBalance;
            kind = ImportedAs::Expense;
            break;
        }
        }
        fingerprints.rememberNewest(planned.fingerprint, row.date, kind);
        ++done.imported;
    }
    // The whole import is one entry of the history: one undo takes it all back.
    if (done.imported > 0)
        books::describeAction(db, QStringLiteral("Импорт выписки: %1 операций").arg(done.imported));
    return done;
}

}  // namespace saldiro::statements
