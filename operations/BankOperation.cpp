// "Операция" of the frame "Банк": a deposit or a withdrawal with its comment.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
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
        T9->clear();
    };
    data::runAction(
        [&] {
            const QString amountText = T9->text();
            const std::optional<double> amount = data::NumberOf(amountText);
            if (!amount) {
                info(texts::kError, texts::kNotANumber);
                finish();
                return;
            }
            const std::optional<QDate> date = data::DateOf(T12->text());
            if (!date) {
                info(texts::kError, texts::kBadDate);
                finish();
                return;
            }
            // A cancelled prompt gives an empty comment, stored as empty text.
            QString comment = ui::dialogs().prompt(this, QStringLiteral("Комментарий"),
                                                      QStringLiteral("Введите комментарий для суммы ") + amountText);
            if (comment.isNull())
                comment = QStringLiteral("");
            const bool deposit = O1->isChecked();
            {
                data::Opening db;
                const double stored = data::RoundAmount(deposit ? *amount : -*amount);
                db.run("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)", {*date, stored, comment});
                const auto old = data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
                const double remainder = old && !old->isNull() ? old->toDouble() : 0.0;
                // The remainder moves by the amount the row keeps, so it stays the bank sum minus
                // the expense sum: the typed amount of 0,145 would move it by a cent more.
                const double updated = data::RoundAmount(remainder + stored);
                db.run("UPDATE Tech SET F2 = ? WHERE F0 = ?", {updated, QStringLiteral("OSTATOK")});
                db.commit();  // a failing commit shows no success message
            }
            info(texts::kInformation, QStringLiteral("Сумма в размере ") + amountText
                                          + (deposit ? QStringLiteral(" добавлена") : QStringLiteral(" снята")));
            finish();
        },
        finish);
}

}  // namespace saldiro::operations
