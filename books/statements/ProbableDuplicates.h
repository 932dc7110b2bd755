#pragma once
// Rows that are in the books already although their fingerprint is new: the same purchase
// from another format of the same account (a card's CSV without the bank's id, then the bank's
// OFX with it), often dated by the operation in one file and by the posting in the other, or
// typed by hand before the statement came. Such a row is offered unticked with the operation
// it may repeat; the user decides.

#include "Fingerprints.h"

#include <QHash>
#include <QString>

namespace saldiro::data {
class Opening;
}

namespace saldiro::statements {

struct ImportPlan;

// How many days apart the operation date of one file and the posting date of another may be.
inline constexpr int kProbableDays = 3;

// Two descriptions name the same thing: at least half of the words of the shorter one are in
// the other. A word is a run of letters and digits of three or more, case-folded, "ё" read as
// "е", numbers alone left out (card and shop numbers differ from file to file); two words of
// five letters or more are one when one begins the other ("ПЯТЕРОЧ" and "Пятёрочка").
bool similarDescriptions(const QString& a, const QString& b);

// Marks the completed new rows of `plan` whose amount an operation of the books has within
// kProbableDays days under a similar description; each operation stands for one row at most.
// `taken`: the operations the plan's duplicates became, which stand for those rows.
void markProbableDuplicates(const data::Opening& db, ImportPlan& plan, const QHash<QString, ImportedRow>& taken);

}  // namespace saldiro::statements
