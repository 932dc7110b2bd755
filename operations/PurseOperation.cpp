// "Операция" of the frame "Кошельки": cash put into or taken from the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Purses.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>

namespace saldiro::operations {

// Checks for a loaded name, a chosen purse and a numeric amount, in that order. Each failed check
// shows one message and returns before the data is opened, and the typed amount stays in T14.
void OperationsWindow::purseOperation()
{
    data::runAction(
        [this] {
            const QString amountText = T14->text();
            const bool put = O3->isChecked();
            if (T1->text().isEmpty()) {
                info(texts::kError(), QCoreApplication::translate("PurseOperation", "Необходимо вызвать Кошелек на редакцию!"));
                return;
            }
            const std::optional<qint64> code = chosenPurse();
            if (!code) {
                reportNoPurseChosen();
                return;
            }
            const std::optional<double> amount = data::numberOf(amountText);
            if (!amount) {
                info(texts::kError(), texts::kNotANumber());
                return;
            }
            {
                // The block ends the opening before the message box waits for the user and before
                // refreshRegisters reads again.
                data::Opening db;
                // The direction enters twice, in the conversion and as PurseDirection; both follow
                // the same put, read once at the start, so they agree.
                const data::Money money = put ? data::Money::fromRoubles(*amount) : data::Money::fromRoublesOut(*amount);
                books::purseOperation(db, *code, put ? books::PurseDirection::Put : books::PurseDirection::Take, money);
                db.commit();
            }
            // Confirmed only once the new balance row is stored: a failing write shows its error
            // and no "добавлена".
            info(texts::kInformation(), QCoreApplication::translate("PurseOperation", "Сумма в размере ") + amountText
                                          + (put ? QCoreApplication::translate("PurseOperation", " добавлена в кошелек")
                                                 : QCoreApplication::translate("PurseOperation", " снята с кошелька")));
            // Empties the purse boxes too, so the purse must be loaded again before another
            // operation. The second callback does the same after a failure.
            refreshRegisters();
        },
        [this] { refreshRegisters(); });
}

}  // namespace saldiro::operations
