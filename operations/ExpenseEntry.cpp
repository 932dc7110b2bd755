// "Ввод" of the frame "Расходы": an expense charged to an account and paid from the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Budget.h"
#include "books/Expenses.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Choosers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace saldiro::operations {

void OperationsWindow::enterExpense()
{
    // A failed statement rolls the whole expense back: the window shows what is stored again.
    const auto restore = [this] {
        showStoredPurseBalance();
        refreshMonthStats();
    };
    data::runAction(
        [this] {
            const QString amountText = R1->text();
            const std::optional<data::Money> typed = data::Money::fromText(amountText);
            const std::optional<qint64> account = ui::chosenCode(R2);
            if (T1->text().isEmpty() || R2->currentText().isEmpty() || !account || !typed) {
                info(texts::kError(), QCoreApplication::translate("ExpenseEntry", "Необходимо указать номер счета, сумму расхода и выбрать кошелек!"));
                return;
            }
            const std::optional<QDate> date = data::dateOf(T12->text());
            if (!date) {
                info(texts::kError(), texts::kBadDate());
                return;
            }
            // A name typed by hand with no purse chosen, or a purse without a balance row:
            // there is no balance to lower, so nothing is written.
            const std::optional<qint64> purse = chosenPurse();
            if (!purse) {
                reportNoPurseChosen();
                return;
            }
            // Chosen but not loaded, "Состояние" is empty whatever the purse holds.
            if (Combo1->isEnabled()) {
                info(texts::kError(), texts::kPurseNotLoaded());
                return;
            }
            if (!data::isNumber(T4->text())) {
                info(texts::kError(), texts::kNoPurseBalance());
                return;
            }
            MonthStats stats;
            std::optional<data::Result<books::ExpenseEntered, books::ExpenseRefusal>> outcome;
            std::optional<books::BudgetPassed> passed;
            QString budgetLeft;
            {
                data::Opening db;
                outcome = books::enterExpense(db, {*date, *account, *typed, R3->text(), R4->text(), *purse});
                if (outcome->ok()) {
                    passed = books::budgetPassedBy(db, *account, {date->year(), date->month()},
                                                   (*outcome)->amount);
                }
                // Read before the commit, in this opening: a second opening would read and
                // decrypt the same pages again. Shown below, after the message, as stored.
                stats = readMonthStats();
                budgetLeft = readBudgetLeft();
                db.commit();  // a failing commit shows no success message
            }
            if (!*outcome) {
                info(texts::kError(), texts::kNoPurseBalance());
                return;
            }
            SetPurseBalance(outcome->value());
            QString message = QCoreApplication::translate("ExpenseEntry", "Расход на сумму - ") + amountText + QCoreApplication::translate("ExpenseEntry", "\r\nЗа - ") + R3->text()
                              + QCoreApplication::translate("ExpenseEntry", "\r\nУспешно добавлен!");
            // Only the expense that passes the month's budget says so; the ones after it do not.
            if (passed) {
                message += QStringLiteral("\r\n")
                           + texts::budgetPassed(passed->accountName, books::budgetMonthName(passed->month.month),
                                                 passed->over.groupedText());
            }
            info(texts::kInformation(), message);
            // Emptied for the next expense without an undo step of their own: Ctrl+Z in them
            // takes the expense back, not the emptying.
            R1->setText(QString());
            R3->setText(QString());
            R4->setText(QString());
            showMonthStats(stats);
            BudgetLeft->setText(budgetLeft);
        },
        restore);
}

}  // namespace saldiro::operations
