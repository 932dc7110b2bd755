#include "JournalEditor.h"

#include "JournalTexts.h"

#include "books/OperationEdits.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace saldiro::journal {
namespace {

void choose(QComboBox* list, const QStringList& items, const std::optional<qint64>& code)
{
    list->addItems(items);
    list->setCurrentIndex(-1);
    for (int i = 0; code && i < items.size(); ++i) {
        if (data::CodeOf(items[i]) == code)
            list->setCurrentIndex(i);
    }
}

}  // namespace

JournalEditor::JournalEditor(const books::JournalRow& row, const QStringList& accountItems,
                             const QStringList& purseItems, QWidget* parent)
    : QDialog(parent), row_(row)
{
    setObjectName(QStringLiteral("JournalEditor"));
    setWindowTitle(row.expense ? QStringLiteral("Изменение расхода N %1").arg(row.number)
                               : QStringLiteral("Изменение операции банка N %1").arg(row.number));
    auto* form = new QFormLayout;
    EditDate = ui::named<QLineEdit>("EditDate", data::DateText(row.date), this);
    EditAmount = ui::named<QLineEdit>("EditAmount", data::NumberText(row.amount), this);
    EditName = ui::named<QLineEdit>("EditName", row.name, this);
    form->addRow(QStringLiteral("Дата"), EditDate);
    form->addRow(row.expense ? QStringLiteral("Сумма") : QStringLiteral("Сумма (снятие со знаком минус)"), EditAmount);
    if (row.expense) {
        EditAccount = ui::dropDown("EditAccount", this, 20);
        choose(EditAccount, accountItems, row.account);
        EditPurse = ui::dropDown("EditPurse", this, 20);
        choose(EditPurse, purseItems, row.purse);
        EditNote = ui::named<QLineEdit>("EditNote", row.note, this);
        form->addRow(QStringLiteral("Счет"), EditAccount);
        form->addRow(QStringLiteral("Кошелек"), EditPurse);
        form->addRow(QStringLiteral("Наименование"), EditName);
        form->addRow(QStringLiteral("Примечание"), EditNote);
    } else {
        form->addRow(QStringLiteral("Комментарий"), EditName);
    }
    EditSave = ui::button("EditSave", QStringLiteral("Сохранить"), this);
    EditCancel = ui::button("EditCancel", QStringLiteral("Отмена"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(EditSave);
    buttons->addWidget(EditCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(buttons);
    connect(EditSave, &QPushButton::clicked, this, &JournalEditor::save);
    connect(EditCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void JournalEditor::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

void JournalEditor::save()
{
    const std::optional<double> amount = data::NumberOf(EditAmount->text());
    if (row_.expense) {
        const std::optional<qint64> account = data::CodeOf(EditAccount->currentText());
        const std::optional<qint64> purse = data::CodeOf(EditPurse->currentText());
        if (!amount || !account || !purse) {
            info(texts::kError, texts::kExpenseFields);
            return;
        }
    } else if (!amount) {
        info(texts::kError, texts::kNotANumber);
        return;
    }
    const std::optional<QDate> date = data::DateOf(EditDate->text());
    if (!date) {
        info(texts::kError, texts::kBadDate);
        return;
    }
    std::optional<books::EditRefusal> refusal;
    const bool stored = data::runAction([&] {
        data::Opening db;
        if (row_.expense) {
            refusal = books::editExpense(db, row_.number,
                                         {*date, *data::CodeOf(EditAccount->currentText()), *amount, EditName->text(),
                                          EditNote->text(), *data::CodeOf(EditPurse->currentText())});
        } else {
            refusal = books::editBankOperation(db, row_.number, *date, *amount, EditName->text());
        }
        db.commit();
    });
    if (!stored)
        return;
    if (refusal) {
        info(texts::kError, *refusal == books::EditRefusal::Gone ? texts::kGone : texts::kNoPurseBalance);
        return;
    }
    emit saved();
    accept();
}

}  // namespace saldiro::journal
