/*
 * Lets the user divide a receipt's total into two or more rows of typed parts and shows what is
 * left. The constructor leaves the grid empty, so one of the start() overloads has to fill it
 * before use. The widgets in the grid's cells are the only store of the parts: typedParts() reads
 * them back row by row, and showRest() recalculates from that on each change of an amount. Adding
 * and removing rows keeps the controls' object names in step with their row numbers. Enter only
 * emits a signal, and the receiver fetches the parts itself.
 */
#include "ReceiptSplitDialog.h"

#include "data/Schema.h"
#include "Choosers.h"
#include "Controls.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace saldiro::ui {
namespace {

// The order must match the header labels set in the constructor and the grid's column count of 4.
enum Column { AccountColumn, AmountColumn, NameColumn, NoteColumn };

// The controls of a part are named by its row, from 1: SplitAccount1, SplitAmount1, SplitName1,
// SplitNote1.
QString partName(const char* control, int row)
{
    // Row 0 of "SplitAmount" gives "SplitAmount1".
    return QString::fromLatin1(control) + QString::number(row + 1);
}

}  // namespace

ReceiptSplitDialog::ReceiptSplitDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ReceiptSplit"));
    setWindowTitle(QCoreApplication::translate("ReceiptSplitDialog", "Разделить чек"));
    setWindowModality(Qt::WindowModal);

    SplitTotal = named<QLabel>("SplitTotal", this);
    SplitRest = named<QLabel>("SplitRest", this);
    // No rows yet: start() adds them, as the choosers need its list of accounts.
    SplitGrid = named<QTableWidget>("SplitGrid", 0, 4, this);
    SplitGrid->setHorizontalHeaderLabels({QCoreApplication::translate("ReceiptSplitDialog", "Счет"), QCoreApplication::translate("ReceiptSplitDialog", "Сумма"), QCoreApplication::translate("ReceiptSplitDialog", "Наименование"),
                                          QCoreApplication::translate("ReceiptSplitDialog", "Примечание")});
    SplitGrid->verticalHeader()->setVisible(false);
    SplitGrid->horizontalHeader()->setSectionResizeMode(AccountColumn, QHeaderView::ResizeToContents);
    SplitGrid->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    SplitGrid->horizontalHeader()->setSectionResizeMode(NoteColumn, QHeaderView::Stretch);
    SplitGrid->setColumnWidth(AmountColumn, 110);
    SplitGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    SplitGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    SplitAddPart = button("SplitAddPart", QCoreApplication::translate("ReceiptSplitDialog", "Добавить часть"), this);
    SplitRemovePart = button("SplitRemovePart", QCoreApplication::translate("ReceiptSplitDialog", "Удалить часть"), this);
    SplitEnter = button("SplitEnter", QCoreApplication::translate("ReceiptSplitDialog", "Ввод"), this);
    SplitCancel = button("SplitCancel", QCoreApplication::translate("ReceiptSplitDialog", "Отмена"), this);

    auto* figures = new QHBoxLayout;
    figures->addWidget(SplitTotal);
    figures->addStretch(1);
    figures->addWidget(SplitRest);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SplitAddPart);
    buttons->addWidget(SplitRemovePart);
    buttons->addStretch(1);
    buttons->addWidget(SplitEnter);
    buttons->addWidget(SplitCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addWidget(SplitGrid, 1);
    layout->addLayout(buttons);
    resize(720, 260);

    connect(SplitAddPart, &QPushButton::clicked, this, &ReceiptSplitDialog::addPart);
    connect(SplitRemovePart, &QPushButton::clicked, this, &ReceiptSplitDialog::removePart);
    // Signal to signal: the dialog stays open and checks nothing, so whoever receives it must read
    // typedParts() and close the window.
    connect(SplitEnter, &QPushButton::clicked, this, &ReceiptSplitDialog::enterRequested);
    connect(SplitCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ReceiptSplitDialog::start(data::Money total, const QList<data::ListItem>& accounts,
                               std::optional<qint64> account, const QString& name, const QString& note)
{
    // Both fields are set before any row is added, since addPart() fills its chooser from
    // accounts_ and showRest() subtracts from total_.
    total_ = total;
    accounts_ = accounts;
    // Runs from the last row up so that the remaining indexes stay valid. It calls dropPart()
    // because removePart() would stop at two rows.
    for (int row = SplitGrid->rowCount() - 1; row >= 0; --row)
        dropPart(row);
    addPart();
    addPart();
    if (account) {
        auto* chooser = static_cast<QComboBox*>(SplitGrid->cellWidget(0, AccountColumn));
        // An account that is not in the list gives findData() == -1, which leaves the chooser with
        // nothing chosen.
        chooser->setCurrentIndex(chooser->findData(*account));
    }
    static_cast<QLineEdit*>(SplitGrid->cellWidget(0, NameColumn))->setText(name);
    static_cast<QLineEdit*>(SplitGrid->cellWidget(0, NoteColumn))->setText(note);
    SplitTotal->setText(QCoreApplication::translate("ReceiptSplitDialog", "Сумма чека: %1").arg(total.groupedText()));
    showRest();
}

void ReceiptSplitDialog::start(data::Money total, const QList<data::ListItem>& accounts, const QList<TypedPart>& parts)
{
    // Resets the grid to two rows with blank texts first, so nothing of an earlier split remains.
    // Three parts then need one more row, while a single part leaves the second row's texts blank.
    start(total, accounts, std::nullopt, QString(), QString());
    while (SplitGrid->rowCount() < parts.size())
        addPart();
    for (int row = 0; row < parts.size(); ++row) {
        auto* chooser = static_cast<QComboBox*>(SplitGrid->cellWidget(row, AccountColumn));
        // -1 clears the choice, so a part saved without an account comes back without one.
        chooser->setCurrentIndex(parts[row].account ? chooser->findData(*parts[row].account) : -1);
        static_cast<QLineEdit*>(SplitGrid->cellWidget(row, AmountColumn))->setText(parts[row].amount);
        static_cast<QLineEdit*>(SplitGrid->cellWidget(row, NameColumn))->setText(parts[row].name);
        static_cast<QLineEdit*>(SplitGrid->cellWidget(row, NoteColumn))->setText(parts[row].note);
    }
    showRest();
}

// Returns the parts in grid order with the texts untouched: amounts are not parsed and blank rows
// are not left out, so a caller has to check both. It relies on every row having its four cell
// widgets, which addPart() sees to.
QList<ReceiptSplitDialog::TypedPart> ReceiptSplitDialog::typedParts() const
{
    QList<TypedPart> parts;
    for (int row = 0; row < SplitGrid->rowCount(); ++row) {
        parts.append({chosenCode(static_cast<QComboBox*>(SplitGrid->cellWidget(row, AccountColumn))),
                      static_cast<QLineEdit*>(SplitGrid->cellWidget(row, AmountColumn))->text(),
                      static_cast<QLineEdit*>(SplitGrid->cellWidget(row, NameColumn))->text(),
                      static_cast<QLineEdit*>(SplitGrid->cellWidget(row, NoteColumn))->text()});
    }
    return parts;
}

void ReceiptSplitDialog::addPart()
{
    // The count before the insertion is the index of the new last row.
    const int row = SplitGrid->rowCount();
    SplitGrid->insertRow(row);
    // Created without a parent; setCellWidget() below hands this and the other three controls to
    // the grid, which then owns them.
    QComboBox* account = dropDown(partName("SplitAccount", row), nullptr, 12);
    fillChooser(account, accounts_);
    auto* amount = new QLineEdit;
    amount->setObjectName(partName("SplitAmount", row));
    auto* name = new QLineEdit;
    name->setObjectName(partName("SplitName", row));
    // Name and note take their length limits from the data schema; the amount box has none and
    // accepts any text.
    name->setMaxLength(data::textLimit("Bills", 4));
    auto* note = new QLineEdit;
    note->setObjectName(partName("SplitNote", row));
    note->setMaxLength(data::textLimit("Bills", 5));
    SplitGrid->setCellWidget(row, AccountColumn, account);
    SplitGrid->setCellWidget(row, AmountColumn, amount);
    SplitGrid->setCellWidget(row, NameColumn, name);
    SplitGrid->setCellWidget(row, NoteColumn, note);
    connect(amount, &QLineEdit::textChanged, this, &ReceiptSplitDialog::showRest);
    // Enabled from the third row on, matching the check in removePart().
    SplitRemovePart->setEnabled(SplitGrid->rowCount() > 2);
    // Has to wait until all four widgets are in place, because showRest() goes through
    // typedParts(), which dereferences the cells of each row, the new one included.
    showRest();
}

void ReceiptSplitDialog::removePart()
{
    // The chosen part, or the last one; two parts stay at least.
    if (SplitGrid->rowCount() <= 2)
        return;
    // currentRow() is -1 when the grid has no current cell, and then the last row goes.
    const int chosen = SplitGrid->currentRow();
    dropPart(chosen >= 0 ? chosen : SplitGrid->rowCount() - 1);
    // The rows below the removed one have moved up and need new names: with row 2 of 3 gone,
    // "SplitAmount3" becomes "SplitAmount2". Without this the next addPart() would create a second
    // "SplitAmount3".
    for (int row = 0; row < SplitGrid->rowCount(); ++row) {
        SplitGrid->cellWidget(row, AccountColumn)->setObjectName(partName("SplitAccount", row));
        SplitGrid->cellWidget(row, AmountColumn)->setObjectName(partName("SplitAmount", row));
        SplitGrid->cellWidget(row, NameColumn)->setObjectName(partName("SplitName", row));
        SplitGrid->cellWidget(row, NoteColumn)->setObjectName(partName("SplitNote", row));
    }
    SplitRemovePart->setEnabled(SplitGrid->rowCount() > 2);
    showRest();
}

// Removes a row without checking the two-row minimum or updating the button and the remainder;
// both callers do that afterwards, start() by way of addPart().
void ReceiptSplitDialog::dropPart(int row)
{
    // The grid deletes a row's controls later: unnamed now, they are never taken for the
    // controls of the row that comes in their place.
    for (int column : {AccountColumn, AmountColumn, NameColumn, NoteColumn})
        SplitGrid->cellWidget(row, column)->setObjectName(QString());
    SplitGrid->removeRow(row);
}

// A total of 1000 with the amounts 300, 250 and "abc" leaves 450. Parts that exceed the total are
// not refused here; the label just shows the result.
void ReceiptSplitDialog::showRest()
{
    // What the typed amounts leave of the total; a box that holds no number counts as empty.
    data::Money rest = total_;
    for (const TypedPart& part : typedParts())
        rest -= data::Money::fromText(part.amount).value_or(data::Money());
    SplitRest->setText(QCoreApplication::translate("ReceiptSplitDialog", "Осталось: %1").arg(rest.groupedText()));
}

}  // namespace saldiro::ui
