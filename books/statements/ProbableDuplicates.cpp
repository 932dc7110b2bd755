/*
 * Looks in the books for operations that the ready rows of an import plan may repeat: the same
 * signed amount, a date at most three days away and a similar text. A first pass over the plan
 * gathers its date range and amounts, and BooksOperations loads the operations that fit them,
 * grouped by amount and sorted by day. A second pass asks it for the nearest match of each row, in
 * plan order, and marks the operation found as used. Descriptions are read late, for operations
 * whose amount and date already fit, and their words are kept for later rows.
 */
#include "ProbableDuplicates.h"

#include "BankValues.h"
#include "ImportPlan.h"

#include "data/Opening.h"
#include "data/Values.h"

#include <QSet>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace saldiro::statements {
namespace {

using Words = QStringList;

// Splits the text at whatever is neither letter nor digit and keeps each word once: "Пятёрочка
// 1234, ПЯТЕРОЧКА" gives just "пятерочка", as the number is dropped and the repeat is seen after
// folding.
Words wordsOf(const QString& text)
{
    Words words;
    QString word;
    auto keep = [&] {
        const bool number = std::all_of(word.cbegin(), word.cend(), [](QChar c) { return c.isDigit(); });
        if (word.size() >= 3 && !number && !words.contains(word))
            words.append(word);
        word.clear();
    };
    for (const QChar c : text.toCaseFolded()) {
        if (c.isLetterOrNumber())
            word += c == u'ё' ? u'е' : c;
        else if (!word.isEmpty())
            keep();
    }
    // The last word has no separator after it to end it.
    if (!word.isEmpty())
        keep();
    return words;
}

// "пятероч" has 7 letters and begins "пятерочка", so they are one word; "кафе" has 4, too few to
// stand for "кафетерий".
bool sameWord(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    const QString& shorter = a.size() < b.size() ? a : b;
    const QString& longer = a.size() < b.size() ? b : a;
    return shorter.size() >= 5 && longer.startsWith(shorter);
}

bool similarWords(const Words& a, const Words& b)
{
    // A text of numbers and short words leaves nothing to compare. Without this test 0 * 2 >= 0
    // would make it similar to every text.
    if (a.isEmpty() || b.isEmpty())
        return false;
    const Words& fewer = a.size() <= b.size() ? a : b;
    const Words& more = a.size() <= b.size() ? b : a;
    qsizetype found = 0;
    for (const QString& word : fewer) {
        if (std::any_of(more.cbegin(), more.cend(), [&](const QString& other) { return sameWord(word, other); }))
            ++found;
    }
    // Half, rounded up: of three words two must be found (1 * 2 < 3), of two words one is enough.
    return found * 2 >= fewer.size();
}

// An operation of the books that a statement row may repeat.
struct Candidate {
    ImportedRow row;
    qint64 day = 0;  // the Julian day of its date
    // Set once the operation stands for a row of the plan; match() then passes over it.
    bool used = false;
    std::optional<Words> words;  // read when an amount and a date first fit
    // What the user is shown of the operation; empty until wordsFor() fills it along with the
    // words.
    QString name;
};

// The operations of the books in the statement's days with one of its amounts, by amount.
// Both lists are read through their covering date indexes; a text only when it is needed.
class BooksOperations {
public:
    BooksOperations(const data::Opening& db, const QDate& first, const QDate& last, const QSet<qint64>& amounts,
                    const QHash<QString, ImportedRow>& taken)
        : bankText_(db.select("SELECT F3 FROM Bank WHERE F0 = ?")),
          expenseText_(db.select("SELECT F4, F5 FROM Bills WHERE F0 = ?"))
    {
        // With two equal purchases in the file and one of them known by its fingerprint, the other
        // must not be marked as a repeat of the operation that already stands for the first.
        QSet<ImportedRow> excluded;
        for (const ImportedRow& row : taken)
            excluded.insert(row);
        auto read = [&](const char* sql, ImportedAs kind, int sign) {
            data::Statement rows = db.select(sql, {first, last});
            while (rows.next()) {
                const qint64 kopecks = sign * rows.money(2).kopecks();
                const ImportedRow row{kind, rows.value(0).toLongLong()};
                if (!amounts.contains(kopecks) || excluded.contains(row))
                    continue;
                // An index and not a pointer, because candidates_ may move its elements while it
                // grows. It no longer grows after the constructor, so the pointers match() returns
                // stay valid as long as this object.
                byAmount_[kopecks].append(static_cast<int>(candidates_.size()));
                candidates_.push_back({row, data::storedDate(rows.value(1)).toJulianDay(), false, std::nullopt, QString()});
            }
        };
        // A bank operation keeps its sign; an expense is money out.
        read("SELECT F0, F1, F2 FROM Bank WHERE F1 >= ? AND F1 <= ?", ImportedAs::BankOperation, 1);
        read("SELECT F0, F1, F3 FROM Bills WHERE F1 >= ? AND F1 <= ?", ImportedAs::Expense, -1);
        // By day within each amount: a row looks only at the days around its own, however many
        // operations share its amount.
        for (QList<int>& list : byAmount_) {
            std::stable_sort(list.begin(), list.end(),
                             [&](int a, int b) { return candidates_[size_t(a)].day < candidates_[size_t(b)].day; });
        }
    }

    // The nearest unused operation of that amount within the days with a similar text.
    Candidate* match(const QDate& date, qint64 kopecks, const QString& text)
    {
        const auto found = byAmount_.constFind(kopecks);
        if (found == byAmount_.cend())
            return nullptr;
        const Words words = wordsOf(text);
        Candidate* best = nullptr;
        qint64 bestGap = LLONG_MAX;
        const qint64 day = date.toJulianDay();
        const QList<int>& list = *found;
        // The binary search relies on the order by day made in the constructor. For a row of the
        // 10th the loop runs from the 7th through the 13th.
        auto at = std::lower_bound(list.cbegin(), list.cend(), day - kProbableDays,
                                   [&](int i, qint64 first) { return candidates_[size_t(i)].day < first; });
        for (; at != list.cend() && candidates_[size_t(*at)].day <= day + kProbableDays; ++at) {
            Candidate& candidate = candidates_[static_cast<size_t>(*at)];
            const qint64 gap = std::abs(candidate.day - day);
            // On a tie the earlier day stays: for a row of the 10th, the 9th is met before the
            // 11th and both are one day off. This stands before the text comparison, so an
            // operation that cannot win costs no query.
            if (candidate.used || gap >= bestGap)
                continue;
            if (!similarWords(words, wordsFor(candidate)))
                continue;
            best = &candidate;
            bestGap = gap;
        }
        return best;
    }

private:
    // Reads the operation's text on the first call and keeps its words. An operation whose text
    // gives no words holds an empty list, not nullopt, so it is not read again.
    const Words& wordsFor(Candidate& candidate)
    {
        if (!candidate.words) {
            QString text;
            if (candidate.row.kind == ImportedAs::BankOperation) {
                bankText_.reset();
                bankText_.bind(1, candidate.row.number);
                if (bankText_.next())
                    candidate.name = bankText_.value(0).toString();
                text = candidate.name;
            } else {
                expenseText_.reset();
                expenseText_.bind(1, candidate.row.number);
                if (expenseText_.next()) {
                    const QString note = expenseText_.value(1).toString();
                    candidate.name = expenseText_.value(0).toString();
                    // The note takes part in the comparison, but the name alone is shown, unless
                    // it is blank.
                    text = candidate.name + u' ' + note;
                    if (candidate.name.trimmed().isEmpty())
                        candidate.name = note;
                }
            }
            candidate.words = wordsOf(text);
        }
        return *candidate.words;
    }

    std::vector<Candidate> candidates_;
    QHash<qint64, QList<int>> byAmount_;
    data::Statement bankText_, expenseText_;
};

// Both passes of markProbableDuplicates must use this same test: the first decides which days and
// amounts are loaded, the second looks rows up among them.
bool needsLook(const PlannedRow& planned)
{
    return planned.importable() && planned.row.state == RowState::Ready && planned.row.date.isValid();
}

}  // namespace

bool similarDescriptions(const QString& a, const QString& b)
{
    return similarWords(wordsOf(a), wordsOf(b));
}

void markProbableDuplicates(const data::Opening& db, ImportPlan& plan, const QHash<QString, ImportedRow>& taken)
{
    QDate first, last;
    QSet<qint64> amounts;
    for (const PlannedRow& planned : plan.rows) {
        if (!needsLook(planned))
            continue;
        const QDate date = planned.row.date;
        if (!first.isValid() || date < first)
            first = date;
        if (!last.isValid() || date > last)
            last = date;
        amounts.insert(planned.row.amount.kopecks());
    }
    // With no row to look at, first and last are still invalid dates.
    if (amounts.isEmpty())
        return;
    // Wider than the rows' own days, since a row of the first day may repeat an operation dated up
    // to three days before it, and likewise after the last.
    BooksOperations books(db, first.addDays(-kProbableDays), last.addDays(kProbableDays), amounts, taken);
    for (PlannedRow& planned : plan.rows) {
        if (!needsLook(planned))
            continue;
        Candidate* repeated = books.match(planned.row.date, planned.row.amount.kopecks(), textWithNote(planned.row));
        if (!repeated)
            continue;
        repeated->used = true;
        planned.probableOf = QStringLiteral("%1 %2 %3")
                                 .arg(data::dateText(QDate::fromJulianDay(repeated->day)), repeated->name.simplified(),
                                      amountText(planned.row.amount));
        ++plan.probableDuplicates;
    }
}

}  // namespace saldiro::statements
