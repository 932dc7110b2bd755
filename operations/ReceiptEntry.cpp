// "Разделить…" of the frame "Расходы": one receipt paid from the loaded purse and charged to
// several accounts, its parts typed in the split grid and entered by its "Ввод".

#include "OperationsWindow.h"
#include "OperationsTexts.h"
#include "ui/ReceiptSplitDialog.h"

#include "books/Receipts.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Choosers.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>

namespace saldiro::operations {
namespace {

// Turns a refusal into its message. The two sums are used only for NotTheTotal: parts of 300 and
// 450 against a receipt of 800 give a text with 750 and 800.
QString refusalText(books::ReceiptRefusal refusal, data::Money parts, data::Money total)
{
    switch (refusal) {
    case books::ReceiptRefusal::TooFewParts: return texts::kTooFewParts();
    case books::ReceiptRefusal::ZeroPart: return texts::kZeroPart();
    case books::ReceiptRefusal::NotTheTotal:
        return QCoreApplication::translate("ReceiptEntry", "Сумма частей (%1) не равна сумме чека (%2)!").arg(parts.groupedText(), total.groupedText());
    case books::ReceiptRefusal::AccountGone: return texts::kPartAccountGone();
    case books::ReceiptRefusal::NoPurseBalance: return texts::kNoPurseBalance();
    // Gone leaves the switch and takes the return below, as would a value outside the enumeration.
    // There is no default label, so a compiler can warn when a new refusal has no case.
    case books::ReceiptRefusal::Gone: break;
    }
    return texts::kReceiptGone();
}

// Copies the chooser's items in their order, so the dialog offers the same accounts as R2 without
// opening the data file.
QList<data::ListItem> itemsOf(const QComboBox* chooser)
{
    QList<data::ListItem> items;
    for (int i = 0; i < chooser->count(); ++i) {
        const QVariant code = chooser->itemData(i);
        // Item data that is missing must become nullopt: toLongLong would turn it into 0, which
        // looks like a code.
        items.append({code.isValid() && !code.isNull() ? std::optional<qint64>(code.toLongLong()) : std::nullopt,
                      chooser->itemText(i)});
    }
    return items;
}

}  // namespace

// Checks the date, the chosen purse, its being loaded and its balance, in that order, and reports
// the first that fails. splitReceipt uses it only as a gate; enterReceipt calls it again and takes
// the date and purse as they stand then.
std::optional<OperationsWindow::ReceiptPlace> OperationsWindow::receiptPlace()
{
    const std::optional<QDate> date = data::dateOf(T12->text());
    if (!date) {
        info(texts::kError(), texts::kBadDate());
        return std::nullopt;
    }
    const std::optional<qint64> purse = chosenPurse();
    if (!purse) {
        reportNoPurseChosen();
        return std::nullopt;
    }
    // An enabled Combo1 means no purse is loaded: loadPurse disables it, refreshRegisters enables
    // it.
    if (Combo1->isEnabled()) {
        info(texts::kError(), texts::kPurseNotLoaded());
        return std::nullopt;
    }
    if (!data::isNumber(T4->text())) {
        info(texts::kError(), texts::kNoPurseBalance());
        return std::nullopt;
    }
    return ReceiptPlace{*date, *purse};
}

void OperationsWindow::splitReceipt()
{
    // The receipt's total is the expense's amount; the purse as for an expense.
    const std::optional<data::Money> total = data::Money::fromText(R1->text());
    // fromText gives no value for text that is not money, so an empty R1 and a mistyped one are
    // refused alike.
    if (T1->text().isEmpty() || !total) {
        info(texts::kError(), texts::kNoReceiptTotal());
        return;
    }
    if (!receiptPlace())
        return;
    // Made at the first use and kept, with the window as its parent; start hands it the new
    // receipt each time.
    if (!split_)
        split_ = new ui::ReceiptSplitDialog(this);
    // This line runs at every opening. Without UniqueConnection the second opening would connect
    // again, and one request would then enter the receipt twice.
    connect(split_, &ui::ReceiptSplitDialog::enterRequested, this, &OperationsWindow::enterReceipt, Qt::UniqueConnection);
    split_->start(*total, itemsOf(R2), ui::chosenCode(R2), R3->text(), R4->text());
    split_->open();
}

// Builds the receipt from the dialog's parts, stores it in one action and then updates the window.
// Every early return leaves the dialog open with what was typed, because only accept closes it.
void OperationsWindow::enterReceipt()
{
    const std::optional<ReceiptPlace> place = receiptPlace();
    if (!place)
        return;
    books::Receipt receipt{place->date, place->purse, split_->total(), {}};
    for (const ui::ReceiptSplitDialog::TypedPart& typed : split_->typedParts()) {
        const std::optional<data::Money> amount = data::Money::fromText(typed.amount);
        // One incomplete part stops the whole entry before the data file is opened, so the other
        // parts are not stored without it.
        if (!typed.account || !amount) {
            info(texts::kError(), texts::kPartIncomplete());
            return;
        }
        // A part without a name or a note takes the expense's.
        receipt.parts.append({*typed.account, *amount, typed.name.isEmpty() ? R3->text() : typed.name,
                              typed.note.isEmpty() ? R4->text() : typed.note});
    }
    // Needed only for the refusal's text; whether the parts match the total is decided in
    // books::enterReceipt.
    data::Money sum;
    for (const books::ReceiptPart& part : receipt.parts)
        sum += part.amount;
    const auto restore = [this] {
        showStoredPurseBalance();
        refreshMonthStats();
    };
    data::runAction(
        [&] {
            // Both are declared outside the block because they are used after db is gone.
            MonthStats stats;
            std::optional<data::Result<books::ReceiptEntered, books::ReceiptRefusal>> outcome;
            {
                data::Opening db;
                outcome = books::enterReceipt(db, receipt);
                // Read before the commit: if the statistics fail, the commit is not reached.
                stats = readMonthStats();
                db.commit();
            }
            // The star matters: without it the test would ask whether the optional is filled, not
            // whether the receipt was refused.
            if (!*outcome) {
                info(texts::kError(), refusalText(outcome->kind(), sum, receipt.total));
                return;
            }
            const books::ReceiptEntered& entered = outcome->value();
            T4->setText(entered.purseBalance.text());
            T10->setText(entered.purseTotal.text());
            split_->accept();
            info(texts::kInformation(), QCoreApplication::translate("ReceiptEntry", "Чек на сумму - %1\r\nЧастей - %2\r\nУспешно добавлен!")
                                              .arg(receipt.total.text())
                                              .arg(receipt.parts.size()));
            // Only the expense's own boxes are emptied. Combo1 stays disabled and T4 holds the new
            // balance, so another receipt can be entered from the same purse.
            R1->setText(QString());
            R3->setText(QString());
            R4->setText(QString());
            showMonthStats(stats);
        },
        restore);
}

}  // namespace saldiro::operations
