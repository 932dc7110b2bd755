#pragma once
// The rules that propose an expense account for money out: a description pattern (found
// anywhere in the description, case not minding) or a card operation's MCC code. They live
// in the data file (ImportRule).

#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::statements {

struct ImportRule {
    qint64 id = 0;
    QString pattern;  // empty for an MCC rule
    QString mcc;      // empty for a pattern rule
    qint64 account = 0;
};

QList<ImportRule> importRules(const data::Opening& db);
// Adds the rule, replacing one with the same pattern or MCC code. Returns its id.
qint64 saveImportRule(const data::Opening& db, const QString& pattern, const QString& mcc, qint64 account);
void deleteImportRule(const data::Opening& db, qint64 id);

// The account the rules give a row: the longest pattern found in the description, else the
// row's MCC code; rules of accounts no longer in the register count as none.
std::optional<qint64> ruleAccount(const QList<ImportRule>& rules, const QString& description, const QString& mcc);

}  // namespace saldiro::statements
