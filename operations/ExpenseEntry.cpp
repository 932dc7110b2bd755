// "Ввод" of the frame "Расходы": an expense charged to an account and paid from the loaded purse.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QComboBox>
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
            const std::optional<double> typed = data::NumberOf(amountText);
            const std::optional<qint64> account = data::CodeOf(R2->currentText());
            if (T1->text().isEmpty() || R2->currentText().isEmpty() || !account || !typed) {
                info(texts::kError, QStringLiteral("Необходимо указать номер счета, сумму расхода и выбрать кошелек!"));
                return;
            }
            const std::optional<QDate> date = data::DateOf(T12->text());
            if (!date) {
                info(texts::kError, texts::kBadDate);
                return;
            }
            // A name typed by hand with no purse chosen, or a purse without a balance row:
            // there is no balance to lower, so nothing is written.
            const std::optional<qint64> purse = chosenPurse();
            if (!purse) {
                reportNoPurseChosen();
                return;
            }
            const std::optional<double> balance = data::NumberOf(T4->text());
            if (!balance) {
                info(texts::kError, texts::kNoPurseBalance);
                return;
            }
            MonthStats stats;
            {
                data::Opening db;
                const double amount = data::RoundAmount(*typed);
                db.run("INSERT INTO Bills (F1, F2, F3, F4, F5, F6) VALUES (?, ?, ?, ?, ?, ?)",
                       {*date, *account, amount, R3->text(), R4->text(), *purse});
                const auto old = data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
                const double remainder = old && !old->isNull() ? old->toDouble() : 0.0;
                db.run("UPDATE Tech SET F2 = ? WHERE F0 = ?",
                       {data::RoundAmount(remainder - amount), QStringLiteral("OSTATOK")});
                T4->setText(data::NumberText(*balance - amount));
                SetPurseBalance();
                // Read before the commit, in this opening: a second opening would read and
                // decrypt the same pages again. Shown below, after the message, as stored.
                stats = readMonthStats();
                db.commit();  // a failing commit shows no success message
            }
            info(texts::kInformation, QStringLiteral("Расход на сумму - ") + amountText + QStringLiteral("\r\nЗа - ")
                                          + R3->text() + QStringLiteral("\r\nУспешно добавлен!"));
            R1->clear();
            R3->clear();
            R4->clear();
            showMonthStats(stats);
        },
        restore);
}

}  // namespace saldiro::operations
