/*
 * Keeps the import rules in the data file and picks the account they give a row. Loading returns
 * the rules in order of id, and the choice relies on that order to settle ties. Saving and
 * deleting go through a Recording with a description of the action.
 */
#include "ImportRules.h"

#include "books/Recording.h"

#include "data/Opening.h"

namespace saldiro::statements {

QList<ImportRule> importRules(const data::Opening& db)
{
    QList<ImportRule> rules;
    // Only rules whose account is still in the register propose anything.
    data::Statement rows = db.select(
        "SELECT r.F0, r.F1, r.F2, r.F3 FROM ImportRule r WHERE EXISTS (SELECT 1 FROM Bills_Dict d WHERE d.F0 = r.F3) "
        "ORDER BY r.F0");
    while (rows.next())
        rules.append({rows.value(0).toLongLong(), rows.value(1).toString(), rows.value(2).toString(),
                      rows.value(3).toLongLong()});
    return rules;
}

// A pattern takes precedence over the code: with a pattern left after trimming, the MCC is stored
// as null and the rule matches by text alone. The old rule is removed before the new one is
// inserted, so the rule gets a new row.
qint64 saveImportRule(const data::Opening& db, const QString& pattern, const QString& mcc, qint64 account)
{
    const QString p = pattern.simplified().left(255);
    const QString m = mcc.trimmed().left(4);
    const books::Recording recording(
        db, QStringLiteral("Правило импорта: «%1» — счет %2").arg(p.isEmpty() ? QStringLiteral("MCC ") + m : p).arg(account));
    if (p.isEmpty())
        recording.remove("ImportRule", "(F1 IS NULL OR F1 = '') AND F2 = ?", {m});
    else
        recording.remove("ImportRule", "lower(F1) = lower(?)", {p});
    return recording.insert("ImportRule", "F1, F2, F3",
                            {p.isEmpty() ? QVariant() : QVariant(p), p.isEmpty() ? QVariant(m) : QVariant(), account});
}

void deleteImportRule(const data::Opening& db, qint64 id)
{
    const books::Recording recording(db, QStringLiteral("Удаление правила импорта %1").arg(id));
    recording.remove("ImportRule", "F0 = ?", {id});
}

std::optional<qint64> ruleAccount(const QList<ImportRule>& rules, const QString& description, const QString& mcc)
{
    const QString folded = description.toCaseFolded();
    const ImportRule* best = nullptr;
    for (const ImportRule& rule : rules) {
        if (rule.pattern.isEmpty() || !folded.contains(rule.pattern.toCaseFolded()))
            continue;
        // Strictly longer, so of two matching patterns of equal length the earlier in the list
        // stays.
        if (!best || rule.pattern.size() > best->pattern.size())
            best = &rule;
    }
    if (best)
        return best->account;
    // Reached only when no pattern matched, so even a short pattern outweighs an MCC rule.
    if (!mcc.isEmpty()) {
        for (const ImportRule& rule : rules) {
            if (rule.pattern.isEmpty() && rule.mcc == mcc)
                return rule.account;
        }
    }
    return std::nullopt;
}

}  // namespace saldiro::statements
