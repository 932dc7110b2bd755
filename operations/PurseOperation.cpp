// "Операция" of the frame "Кошельки": cash put into or taken from the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QLineEdit>
#include <QRadioButton>

namespace saldiro::operations {

void OperationsWindow::purseOperation()
{
    data::runAction(
        [this] {
            const QString amountText = T14->text();
            const bool put = O3->isChecked();
            {
                data::Opening db;
                if (T1->text().isEmpty()) {
                    info(texts::kError, QStringLiteral("Необходимо вызвать Кошелек на редакцию!"));
                    return;
                }
                const std::optional<qint64> code = chosenPurse();
                if (!code) {
                    reportNoPurseChosen();
                    return;
                }
                const auto stored = data::LookupField("Purse", "F1", *code);
                const double balance = stored && !stored->isNull() ? stored->toDouble() : 0.0;
                const std::optional<double> amount = data::NumberOf(amountText);
                if (!amount) {
                    info(texts::kError, texts::kNotANumber);
                    return;
                }
                const double updated = data::RoundAmount(put ? balance + *amount : balance - *amount);
                db.run("DELETE FROM Purse WHERE F0 = ?", {*code});
                db.run("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {*code, updated});
                db.commit();
            }
            // Confirmed only once the new balance row is stored: a failing write shows its error
            // and no "добавлена".
            info(texts::kInformation, QStringLiteral("Сумма в размере ") + amountText
                                          + (put ? QStringLiteral(" добавлена в кошелек")
                                                 : QStringLiteral(" снята с кошелька")));
            refreshRegisters();
        },
        [this] { refreshRegisters(); });
}

}  // namespace saldiro::operations
