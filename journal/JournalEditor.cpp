/*
 * Edits one journal row in a dialog and can turn a withdrawal into an expense or back. The
 * constructor fills the fields from a copy of the row; a change of kind rewrites the amount and
 * the note, then kindChanged() adapts the labels and the enabled fields. save() checks the input,
 * then picks one of four calls in books by the row's old kind and the chosen one, all inside one
 * data::runAction. The dialog closes as accepted only after that action is stored and not refused;
 * any other outcome of saving leaves it open with the input kept.
 */
#include "JournalEditor.h"

#include "JournalTexts.h"

#include "books/Conversions.h"
#include "books/OperationEdits.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/Mnemonics.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace saldiro::journal {
namespace {

// The row's own entry chosen by its code; none when the row has none or the register lost it.
void choose(QComboBox* list, const QList<data::ListItem>& items, const std::optional<qint64>& code)
{
    ui::fillChooser(list, items);
    // findData gives -1 for a code the list lacks, and index -1 leaves the combo box with nothing
    // chosen.
    if (code)
        list->setCurrentIndex(list->findData(*code));
}

// A function rather than a constant, so the text is translated when the dialog is built.
QString kBankKind()
{
    return QCoreApplication::translate("JournalEditor", "Банк");
}
QString kExpenseKind()
{
    return QCoreApplication::translate("JournalEditor", "Расход");
}

}  // namespace

JournalEditor::JournalEditor(const books::JournalRow& row, const QList<data::ListItem>& accounts,
                             const QList<data::ListItem>& purses, QWidget* parent)
    : QDialog(parent), row_(row)
{
    setObjectName(QStringLiteral("JournalEditor"));
    setWindowTitle(row.expense ? QCoreApplication::translate("JournalEditor", "Изменение расхода N %1").arg(row.number)
                               : QCoreApplication::translate("JournalEditor", "Изменение операции банка N %1").arg(row.number));
    auto* form = new QFormLayout;
    EditKind = ui::dropDown("EditKind", this, 10);
    // The order matters: expenseChosen() takes index 1 for an expense.
    EditKind->addItems({kBankKind(), kExpenseKind()});
    EditKind->setCurrentIndex(row.expense ? 1 : 0);
    // Money out changes kind: a withdrawal becomes the expense it was, an expense a withdrawal.
    EditKind->setEnabled(row.expense || row.amount.isNegative());
    EditDate = ui::named<QLineEdit>("EditDate", data::dateText(row.date), this);
    EditAmount = ui::named<QLineEdit>("EditAmount", row.amount.text(), this);
    EditAccount = ui::dropDown("EditAccount", this, 20);
    choose(EditAccount, accounts, row.account);
    EditPurse = ui::dropDown("EditPurse", this, 20);
    choose(EditPurse, purses, row.purse);
    EditName = ui::named<QLineEdit>("EditName", row.name, this);
    EditNote = ui::named<QLineEdit>("EditNote", row.note, this);
    amountLabel_ = new QLabel(this);
    nameLabel_ = new QLabel(this);
    form->addRow(QCoreApplication::translate("JournalEditor", "Вид"), EditKind);
    form->addRow(QCoreApplication::translate("JournalEditor", "Дата"), EditDate);
    form->addRow(amountLabel_, EditAmount);
    form->addRow(QCoreApplication::translate("JournalEditor", "Счет"), EditAccount);
    form->addRow(QCoreApplication::translate("JournalEditor", "Кошелек"), EditPurse);
    form->addRow(nameLabel_, EditName);
    form->addRow(QCoreApplication::translate("JournalEditor", "Примечание"), EditNote);
    EditSave = ui::button("EditSave", QCoreApplication::translate("JournalEditor", "Сохранить"), this);
    EditCancel = ui::button("EditCancel", QCoreApplication::translate("JournalEditor", "Отмена"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(EditSave);
    buttons->addWidget(EditCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // Called by hand because the signal is not connected yet. The connection is made only after
    // the fields are filled; otherwise choosing the row's own kind above would already turn the
    // sign of its amount and could move its note.
    kindChanged();
    connect(EditKind, &QComboBox::currentIndexChanged, this, [this] {
        // The same money shown as the other kind keeps it: a withdrawal of −85 is an expense of 85.
        if (const std::optional<double> amount = data::numberOf(EditAmount->text()))
            EditAmount->setText(data::numberText(-*amount));
        // A withdrawal has only its comment: the note goes into it, where the user sees it.
        if (!expenseChosen() && !EditNote->text().isEmpty()) {
            // Name "Хлеб" and note "белый" become "Хлеб — белый"; with an empty name the note
            // stands alone. Clearing the note afterwards keeps it from being added twice when the
            // kind is switched again. Switching back to an expense does not split the text.
            EditName->setText(EditName->text().isEmpty() ? EditNote->text()
                                                         : EditName->text() + QStringLiteral(" — ") + EditNote->text());
            EditNote->clear();
        }
        // Runs after the texts are moved, and only sets the labels and the enabled fields.
        kindChanged();
    });
    connect(EditSave, &QPushButton::clicked, this, &JournalEditor::save);
    connect(EditCancel, &QPushButton::clicked, this, &QDialog::reject);
    ui::giveMnemonics(this);
}

bool JournalEditor::expenseChosen() const
{
    return EditKind->currentIndex() == 1;
}

// Makes the form fit the chosen kind without touching any value. The account and the purse keep
// their choice while disabled, so it is there again when the user returns to an expense.
void JournalEditor::kindChanged()
{
    const bool expense = expenseChosen();
    amountLabel_->setText(expense ? QCoreApplication::translate("JournalEditor", "Сумма") : QCoreApplication::translate("JournalEditor", "Сумма (снятие со знаком минус)"));
    nameLabel_->setText(expense ? QCoreApplication::translate("JournalEditor", "Наименование") : QCoreApplication::translate("JournalEditor", "Комментарий"));
    // The list type is spelled out because the fields are of different widget classes, from which
    // no common type would be deduced.
    for (QWidget* field : std::initializer_list<QWidget*>{EditAccount, EditPurse, EditNote})
        field->setEnabled(expense);
}

void JournalEditor::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

// Checks the amount and the choices first, then the date, and shows one message at a time. No
// action is opened until all of them pass.
void JournalEditor::save()
{
    const bool expense = expenseChosen();
    const std::optional<data::Money> amount = data::Money::fromText(EditAmount->text());
    const std::optional<qint64> account = ui::chosenCode(EditAccount);
    const std::optional<qint64> purse = ui::chosenCode(EditPurse);
    // An expense needs an account and a purse as well, so one message covers all three fields; a
    // bank operation needs only the amount here, and its account and purse are not looked at.
    if (expense) {
        if (!amount || !account || !purse) {
            info(texts::kError(), texts::kExpenseFields());
            return;
        }
    } else if (!amount) {
        info(texts::kError(), texts::kNotANumber());
        return;
    }
    const std::optional<QDate> date = data::dateOf(EditDate->text());
    if (!date) {
        info(texts::kError(), texts::kBadDate());
        return;
    }
    // Carries a refusal by the books out of the lambda, apart from the bool of runAction. It
    // starts as done, so a branch that succeeds in converting need not set it.
    data::Result<void, books::EditRefusal> edited = data::done;
    const bool stored = data::runAction([&] {
        data::Opening db;
        if (expense) {
            const books::Expense fields{*date, *account, *amount, EditName->text(), EditNote->text(), *purse};
            // The same kind is edited in place and a changed kind is converted; either way
            // row_.number names the operation as it was when the dialog opened. A conversion
            // returns another result type, so only its refusal is copied.
            if (row_.expense) {
                edited = books::editExpense(db, row_.number, fields);
            } else if (const auto converted = books::convertToExpense(db, row_.number, fields); !converted) {
                edited = converted.refusal();
            }
        } else if (!row_.expense) {
            edited = books::editBankOperation(db, row_.number, *date, *amount, EditName->text());
        } else if (const auto converted = books::convertToBankOperation(db, row_.number, *date, *amount, EditName->text());
                   !converted) {
            edited = converted.refusal();
        }
        db.commit();
    });
    // Tested before `edited`, which may still say done when the action failed; the other order
    // would take that failure for a success.
    if (!stored)
        return;
    if (!edited) {
        // Every refusal other than Gone is reported with the purse balance text.
        info(texts::kError(), edited.kind() == books::EditRefusal::Gone ? texts::kGone() : texts::kNoPurseBalance());
        return;
    }
    // Emitted before accept(), so directly connected receivers run while the dialog is still open.
    emit saved();
    accept();
}

}  // namespace saldiro::journal
