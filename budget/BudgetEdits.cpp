// A figure typed into the budget grid, and the carry-over switched: one undoable action each.

#include "BudgetWindow.h"
#include "BudgetTexts.h"

#include "books/Budget.h"
#include "data/Action.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "ui/ChangeFollowing.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QSpinBox>

namespace saldiro::budget {

// Text that is no number, or a negative one, is reported and nothing is stored. An empty text
// skips the checks and leaves amount unset, which below means removing the figure; a typed zero is
// stored as a budget of zero.
void BudgetWindow::storeFigure(qint64 account, bool ownMonth, const QString& text)
{
    std::optional<data::Money> amount;
    if (!text.isEmpty()) {
        amount = data::Money::fromText(text);
        if (!amount) {
            info(texts::kError(), texts::kNotANumber());
            return;
        }
        if (amount->isNegative()) {
            info(texts::kError(), texts::kNegative());
            return;
        }
    }
    // A slot without a month is the every-month figure; one with a month is that month's own.
    books::BudgetSlot slot{account, std::nullopt};
    if (ownMonth)
        slot.month = books::BudgetMonth{BudgetYear->value(), BudgetMonth->currentData().toInt()};
    books::BudgetChange change = books::BudgetChange::Done;
    const bool ran = data::runAction([&] {
        data::Opening db;
        change = amount ? books::setBudget(db, slot, *amount) : books::removeBudget(db, slot);
        db.commit();
    });
    refresh();
    // change still holds its initial Done if the action stopped before the store call, so this
    // message needs both a completed action and the answer Gone.
    if (ran && change == books::BudgetChange::Gone)
        info(texts::kError(), texts::kAccountGone());
    following_->settleOthers();
}

// Takes the same course as storeFigure, with no text to check first.
void BudgetWindow::storeCarryOver(qint64 account, bool carryOver)
{
    books::BudgetChange change = books::BudgetChange::Done;
    const bool ran = data::runAction([&] {
        data::Opening db;
        change = books::setCarryOver(db, account, carryOver);
        db.commit();
    });
    refresh();
    if (ran && change == books::BudgetChange::Gone)
        info(texts::kError(), texts::kAccountGone());
    following_->settleOthers();
}

}  // namespace saldiro::budget
