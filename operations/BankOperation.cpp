// "Операция" of the frame "Банк": a deposit or a withdrawal with its comment.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/BankOperations.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace saldiro::operations {

void OperationsWindow::bankOperation()
{
    // Runs after every click, also after a refused input or a failed statement.
    const auto finish = [this] {
        refreshRegisters();
        refreshMonthStats();
        Combo1->setEnabled(true);
        T9->setText(QString());  // no undo step of its own: Ctrl+Z takes the operation back
    };
    data::runAction(
        [&] {
            const QString amountText = T9->text();
            const std::optional<double> amount = data::numberOf(amountText);
            if (!amount) {
                info(texts::kError(), texts::kNotANumber());
                finish();
                return;
            }
            const std::optional<QDate> date = data::dateOf(T12->text());
            if (!date) {
                info(texts::kError(), texts::kBadDate());
                finish();
                return;
            }
            // A cancelled prompt gives an empty comment, stored as empty text.
            QString comment = ui::dialogs().prompt(this, QCoreApplication::translate("BankOperation", "Комментарий"),
                                                      QCoreApplication::translate("BankOperation", "Введите комментарий для суммы ") + amountText,
                                                      ui::PromptEcho::Normal, data::textLimit("Bank", 3));
            if (comment.isNull())
                comment = QStringLiteral("");
            const bool deposit = O1->isChecked();
            {
                data::Opening db;
                const auto direction = deposit ? books::BankDirection::Deposit : books::BankDirection::Withdrawal;
                const data::Money money = deposit ? data::Money::fromRoubles(*amount) : data::Money::fromRoublesOut(*amount);
                books::enterBankOperation(db, *date, direction, money, comment);
                db.commit();  // a failing commit shows no success message
            }
            info(texts::kInformation(), QCoreApplication::translate("BankOperation", "Сумма в размере ") + amountText
                                          + (deposit ? QCoreApplication::translate("BankOperation", " добавлена") : QCoreApplication::translate("BankOperation", " снята")));
            finish();
        },
        finish);
}

}  // namespace saldiro::operations
