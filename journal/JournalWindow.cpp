/*
 * Shows the journal's rows under a filter and lets the user edit or delete them. Changes of the
 * filter controls lead to applyFilter, which hands a newly built filter to the model and starts a
 * timer; showTotals then counts with the filter the model holds. Database work runs inside
 * data::runAction with a short-lived data::Opening, closed before an editor or a question appears,
 * and a write takes effect with its commit. After a write, refresh rereads lists, rows and totals,
 * and following_->settleOthers() comes after it. The parts table follows the grid's current row,
 * with parts_ holding the rows behind it.
 */
#include "JournalWindow.h"

#include "ColumnFit.h"
#include "JournalEditor.h"
#include "JournalModel.h"
#include "JournalTexts.h"

#include "books/Lists.h"
#include "books/OperationEdits.h"
#include "books/Receipts.h"
#include "data/Action.h"
#include "data/Money.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/Tags.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/TableExport.h"
#include "ui/DialogService.h"
#include "ui/ReceiptSplitDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <set>

namespace saldiro::journal {
namespace {

// A list of the register's items with an empty first item: no choice, every one. The chosen
// code stays chosen when the list is read again, whatever its text became meanwhile.
void fillFilterChooser(QComboBox* list, const QList<data::ListItem>& items)
{
    // Has to be read before fillChooser replaces the items and the old choice with them.
    const std::optional<qint64> chosen = ui::chosenCode(list);
    ui::fillChooser(list, items);
    list->insertItem(0, QString());
    // The search runs after the empty item is inserted, so the index already counts it: with codes
    // 12, 15 and 20, a chosen 15 is found at index 2. A code that has left the register gives -1,
    // which max turns into 0, the empty item.
    list->setCurrentIndex(chosen ? std::max(0, list->findData(*chosen)) : 0);
}

// Text that is not an amount gives an empty optional, which applyFilter stores as it is, so that
// side of the range stays open.
std::optional<data::Money> boundOf(const QLineEdit* box)
{
    return data::Money::fromText(box->text());
}

}  // namespace

// The order matters: buildControls attaches the model to the grid, and refresh uses the controls,
// the timer and following_, so it comes last.
JournalWindow::JournalWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QCoreApplication::translate("JournalWindow", "Сальдиро (журнал операций)"));
    model_ = new JournalModel(this);
    totals_ = new QTimer(this);
    // A single shot with interval 0 fires once when control returns to the event loop. Several
    // calls of applyFilter within one event therefore end in one run of showTotals, after the rows
    // have been read.
    totals_->setSingleShot(true);
    totals_->setInterval(0);
    connect(totals_, &QTimer::timeout, this, &JournalWindow::showTotals);
    buildControls();
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

JournalWindow::~JournalWindow() = default;

// Creates the controls, lays them out and connects the signals last, so that filling a list here
// does not start applyFilter before the window is complete. The layout's rows are 0 for captions,
// 1 for filter controls, 2 for the grid, 3 for the totals and buttons, and 4 for the parts of a
// receipt.
void JournalWindow::buildControls()
{
    JournalFrom = ui::named<QLineEdit>("JournalFrom", this);
    JournalTo = ui::named<QLineEdit>("JournalTo", this);
    JournalText = ui::named<QLineEdit>("JournalText", this);
    JournalAmountFrom = ui::named<QLineEdit>("JournalAmountFrom", this);
    JournalAmountTo = ui::named<QLineEdit>("JournalAmountTo", this);
    JournalAccount = ui::dropDown("JournalAccount", this, 12);
    JournalPurse = ui::dropDown("JournalPurse", this, 12);
    JournalKind = ui::dropDown("JournalKind", this, 6);
    // applyFilter casts the index of the chosen item to books::JournalKind, so the order of these
    // items must follow the values of that enum.
    JournalKind->addItems({QCoreApplication::translate("JournalWindow", "Все"), QCoreApplication::translate("JournalWindow", "Банк"), QCoreApplication::translate("JournalWindow", "Расход")});
    JournalWho = ui::dropDown("JournalWho", this, 10);
    JournalTag = ui::named<QLineEdit>("JournalTag", this);
    // A tag is a word of a name: it is never longer than a name.
    JournalTag->setMaxLength(data::textLimit("Bills", 4));
    JournalTag->setPlaceholderText(QCoreApplication::translate("JournalWindow", "#тег"));
    JournalGrid = ui::gridView("JournalGrid", this);
    JournalGrid->setModel(model_);
    JournalGrid->setAccessibleName(QCoreApplication::translate("JournalWindow", "Журнал операций"));
    ui::attachTableExport(JournalGrid, QCoreApplication::translate("JournalWindow", "Журнал операций"), JournalModel::ValueRole);
    JournalGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    JournalGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Only sets the indicator; the rows are sorted by it when refresh switches sorting on.
    JournalGrid->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // Every column as wide as what it shows (a long name or note up to a cap, the whole text in
    // its tooltip); the name takes the room left over.
    new ColumnFit(JournalGrid, static_cast<int>(books::JournalColumn::Name),
                  {static_cast<int>(books::JournalColumn::Name), static_cast<int>(books::JournalColumn::Note)},
                  fontMetrics().averageCharWidth() * 60);
    // A row is named by its "N"; the header's running numbers would name nothing.
    JournalGrid->verticalHeader()->hide();
    JournalCount = ui::named<QLabel>("JournalCount", this);
    JournalSums = ui::named<QLabel>("JournalSums", this);
    JournalEdit = ui::button("JournalEdit", QCoreApplication::translate("JournalWindow", "Изменить"), this);
    JournalDelete = ui::button("JournalDelete", QCoreApplication::translate("JournalWindow", "Удалить"), this);

    auto* layout = new QGridLayout(this);
    int column = 0;
    // Puts a caption in row 0 and its control beneath it in row 1, then moves on. The counter is
    // captured by reference, so after the nine calls below it is 9, the number of columns that the
    // grid and the rows under it span.
    auto add = [&](const QString& label, QWidget* control) {
        layout->addWidget(ui::caption(label, control, this), 0, column);
        layout->addWidget(control, 1, column++);
    };
    add(QCoreApplication::translate("JournalWindow", "С даты"), JournalFrom);
    add(QCoreApplication::translate("JournalWindow", "По дату"), JournalTo);
    add(QCoreApplication::translate("JournalWindow", "Текст"), JournalText);
    add(QCoreApplication::translate("JournalWindow", "Сумма от"), JournalAmountFrom);
    add(QCoreApplication::translate("JournalWindow", "Сумма до"), JournalAmountTo);
    add(QCoreApplication::translate("JournalWindow", "Счет"), JournalAccount);
    add(QCoreApplication::translate("JournalWindow", "Кошелек"), JournalPurse);
    add(QCoreApplication::translate("JournalWindow", "Вид"), JournalKind);
    add(QCoreApplication::translate("JournalWindow", "Кто"), JournalWho);
    // The counter already stands one past the last control, so column - 1 is the caption of
    // JournalWho. This works only while the JournalWho call is the last add before it; the caption
    // is kept so that it can be hidden together with its list.
    whoCaption_ = layout->itemAtPosition(0, column - 1)->widget();
    // On the file every operation is its one person's: no column (the model has none) and no
    // choice of people.
    const bool severalPeople = data::booksOnServer();
    whoCaption_->setVisible(severalPeople);
    JournalWho->setVisible(severalPeople);
    layout->addWidget(JournalGrid, 2, 0, 1, column);
    JournalReceiptParts = ui::named<QTableWidget>("JournalReceiptParts", 0, 5, this);
    JournalReceiptParts->setHorizontalHeaderLabels({QCoreApplication::translate("JournalWindow", "Счет"), QCoreApplication::translate("JournalWindow", "Сумма"),
                                                    QCoreApplication::translate("JournalWindow", "Наименование"), QCoreApplication::translate("JournalWindow", "Примечание"),
                                                    QStringLiteral("N")});
    JournalReceiptParts->setAccessibleName(QCoreApplication::translate("JournalWindow", "Части чека"));
    JournalReceiptParts->setEditTriggers(QAbstractItemView::NoEditTriggers);
    JournalReceiptParts->setSelectionBehavior(QAbstractItemView::SelectRows);
    JournalReceiptParts->verticalHeader()->hide();
    JournalReceiptParts->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    JournalReceiptParts->horizontalHeader()->setStretchLastSection(true);
    JournalReceiptParts->setMaximumHeight(JournalReceiptParts->verticalHeader()->defaultSectionSize() * 6);
    JournalReceiptParts->hide();
    layout->addWidget(JournalReceiptParts, 4, 0, 1, column);
    // The totals take the room they need (the sums of a large file are long), the buttons the rest.
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(JournalCount);
    bottom->addSpacing(fontMetrics().horizontalAdvance(QStringLiteral("00")));
    bottom->addWidget(JournalSums);
    bottom->addStretch(1);
    bottom->addWidget(ui::caption(QCoreApplication::translate("JournalWindow", "Тег"), JournalTag, this));
    bottom->addWidget(JournalTag);
    bottom->addSpacing(fontMetrics().horizontalAdvance(QStringLiteral("00")));
    bottom->addWidget(JournalEdit);
    bottom->addWidget(JournalDelete);
    layout->addLayout(bottom, 3, 0, 1, column);
    // The pattern has eleven characters, one more than a date such as 01.02.2024, and the 16
    // pixels leave room for the frame and margins.
    for (QLineEdit* narrow : {JournalFrom, JournalTo, JournalAmountFrom, JournalAmountTo, JournalTag})
        narrow->setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 16);
    layout->setColumnStretch(2, 1);  // the text filter takes the room left over
    JournalGrid->setMinimumHeight(JournalGrid->verticalHeader()->defaultSectionSize() * 16);
    resize(980, 560);

    // textChanged reports changes made by code as well as typing, so setting one of these boxes
    // from code refilters the grid too.
    for (QLineEdit* box : {JournalFrom, JournalTo, JournalText, JournalAmountFrom, JournalAmountTo, JournalTag})
        connect(box, &QLineEdit::textChanged, this, &JournalWindow::applyFilter);
    for (QComboBox* list : {JournalAccount, JournalPurse, JournalKind, JournalWho})
        connect(list, &QComboBox::currentIndexChanged, this, &JournalWindow::applyFilter);
    connect(JournalGrid, &QTableView::activated, this, &JournalWindow::editCurrent);
    // The selection model belongs to the model set above, so this connection has to come after
    // setModel; giving the grid another model would bring a new selection model without it.
    connect(JournalGrid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &JournalWindow::showReceiptParts);
    // When a model is reset, Qt's selection model drops its current index without emitting
    // currentRowChanged, so the parts of the former row would stay on view without this
    // connection.
    connect(model_, &QAbstractItemModel::modelReset, this, &JournalWindow::showReceiptParts);
    connect(JournalReceiptParts, &QTableWidget::cellActivated, this, [this](int row, int) { editPart(row); });
    connect(JournalEdit, &QPushButton::clicked, this, &JournalWindow::editCurrent);
    connect(JournalDelete, &QPushButton::clicked, this, &JournalWindow::deleteSelected);
}

// Refills the choosers before applyFilter, because the filter is read from them: a purse that has
// just been removed must first fall back to the empty item. The registers reach the model before
// its rows are read, so that their codes can be named.
void JournalWindow::refresh()
{
    following_->shown();
    // One opening for the lists and the first page: the model's reading shares it.
    data::runAction([&] {
        data::Opening db;
        const QList<data::ListItem> accounts = books::accountList(db);
        const QList<data::ListItem> purses = books::purseList(db);
        // Clearing and refilling a list changes its current index several times. With signals
        // blocked this starts no reading of rows; the single applyFilter below does it once for
        // both lists.
        for (QComboBox* list : {JournalAccount, JournalPurse})
            list->blockSignals(true);
        fillFilterChooser(JournalAccount, accounts);
        fillFilterChooser(JournalPurse, purses);
        for (QComboBox* list : {JournalAccount, JournalPurse})
            list->blockSignals(false);
        fillPeople(books::journalPeople(db));
        model_->setRegisters(accounts, purses);
        applyFilter();
    });
    // Switching sorting on makes Qt sort at once by the header's indicator. On the first refresh
    // that is column 0 descending, as buildControls set it; later it is the column the user last
    // clicked, so a refresh keeps the chosen order.
    JournalGrid->setSortingEnabled(true);
}

// The first item carries no data, and applyFilter takes that as no restriction. The other items
// carry the name as data too, which is what the earlier choice is looked up by.
void JournalWindow::fillPeople(const QStringList& people)
{
    // The chosen person stays chosen; one no longer among them falls back to everybody.
    const QVariant chosen = JournalWho->currentData();
    JournalWho->blockSignals(true);
    JournalWho->clear();
    JournalWho->addItem(QString());
    for (const QString& name : people) {
        // Operations entered before the books knew who have no name to choose.
        if (!name.isEmpty())
            JournalWho->addItem(name, name);
    }
    JournalWho->setCurrentIndex(chosen.isValid() ? std::max(0, JournalWho->findData(chosen)) : 0);
    JournalWho->blockSignals(false);
}

// Builds the filter from nothing on each call, so a control that has been emptied leaves its field
// at the default and no earlier restriction lingers.
void JournalWindow::applyFilter()
{
    books::JournalFilter filter;
    // A bound that is no date or number yet (while it is typed) bounds nothing.
    filter.from = data::dateOf(JournalFrom->text()).value_or(QDate());
    filter.to = data::dateOf(JournalTo->text()).value_or(QDate());
    filter.text = JournalText->text();
    filter.amountFrom = boundOf(JournalAmountFrom);
    filter.amountTo = boundOf(JournalAmountTo);
    filter.account = ui::chosenCode(JournalAccount);
    filter.purse = ui::chosenCode(JournalPurse);
    // A list with no current item reports -1; max makes it 0, the first item, before the cast.
    filter.kind = static_cast<books::JournalKind>(std::max(0, JournalKind->currentIndex()));
    if (const QVariant who = JournalWho->currentData(); who.isValid())
        filter.who = who.toString();
    // Not one tag (two words, a sign) names no tag of any expense: the grid shows none.
    if (!JournalTag->text().trimmed().isEmpty())
        filter.tag = data::typedTag(JournalTag->text()).value_or(QLatin1Char('#') + JournalTag->text().toCaseFolded());
    // The filter is set before the timer starts, since showTotals takes it back from the model
    // instead of reading the controls. The totals thus describe the same filter as the rows.
    model_->setFilter(filter);
    totals_->start();
}

// Counts in the database, not over the rows in the grid, because the model holds just the pages
// scrolled to so far. If the reading fails, the labels keep their former text.
void JournalWindow::showTotals()
{
    books::JournalTotals totals;
    if (!data::runAction([&] {
            data::Opening db;
            totals = books::journalTotals(db, model_->filter());
        }))
        return;
    // The first number is the sum of the other two: 3 bank operations and 5 expenses show as 8, 3
    // and 5.
    JournalCount->setText(QCoreApplication::translate("JournalWindow", "Операций: %1 (банк: %2, расходы: %3)")
                              .arg(totals.bankCount + totals.expenseCount)
                              .arg(totals.bankCount)
                              .arg(totals.expenseCount));
    // In the grid's form: digit groups and two decimals.
    JournalSums->setText(QCoreApplication::translate("JournalWindow", "Сумма банка: %1; сумма расходов: %2")
                             .arg(totals.bankSum.groupedText(), totals.expenseSum.groupedText()));
}

// A key comes here when the focused child leaves it unhandled. A line edit uses Delete for its own
// text, so pressing it in a filter box removes a character and no operation.
void JournalWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete) {
        deleteSelected();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Works on the current row even when several are selected. A row with parts is a receipt and goes
// to the split grid by its number; the others go to the editor of a single operation.
void JournalWindow::editCurrent()
{
    const QModelIndex current = JournalGrid->currentIndex();
    if (!current.isValid())
        return;
    // This refers to an element of the model's own list, so it must not be used after the rows
    // have been reread.
    const books::JournalRow& row = model_->rowAt(current.row());
    if (row.parts > 0) {
        editReceipt(row.number);
        return;
    }
    openEditor(row);
}

// Reads the receipt afresh by its number instead of trusting the row, which may be older than the
// books; one deleted meanwhile is reported and no dialog opens.
void JournalWindow::editReceipt(qint64 receipt)
{
    std::optional<books::Receipt> stored;
    QList<data::ListItem> accounts;
    if (!data::runAction([&] {
            data::Opening db;
            stored = books::storedReceipt(db, receipt);
            accounts = books::accountList(db);
        }))
        return;
    if (!stored) {
        ui::dialogs().information(this, texts::kError(), texts::kGone());
        return;
    }
    // The dialog is created once and reused, and it is connected in the same branch. Connecting at
    // each opening would make one request run saveReceipt several times.
    if (!receiptEditor_) {
        receiptEditor_ = new ui::ReceiptSplitDialog(this);
        connect(receiptEditor_, &ui::ReceiptSplitDialog::enterRequested, this, &JournalWindow::saveReceipt);
    }
    // open() returns at once, so saveReceipt runs later, from the dialog's signal. These two
    // fields carry over which receipt is being edited and what it held.
    editedReceipt_ = receipt;
    editedStored_ = *stored;
    // Amounts go in as text, since the dialog hands back what was typed; saveReceipt turns them
    // into money again.
    QList<ui::ReceiptSplitDialog::TypedPart> parts;
    for (const books::ReceiptPart& part : stored->parts)
        parts.append({part.account, part.amount.text(), part.name, part.note});
    // Window-modal and not blocking: no transaction is open while it is shown.
    receiptEditor_->start(stored->total, accounts, parts);
    receiptEditor_->open();
}

// Parses the typed parts, has books::editReceipt check and write them, and closes the dialog only
// on success. After an incomplete part, a refusal or a failed action it returns before accept(),
// so the typed parts stay on screen to be corrected.
void JournalWindow::saveReceipt()
{
    // Starting from the stored receipt keeps its total and the other fields that the split grid
    // does not return; the parts alone are replaced.
    books::Receipt fields = editedStored_;
    fields.parts.clear();
    const QList<ui::ReceiptSplitDialog::TypedPart> typed = receiptEditor_->typedParts();
    data::Money sum;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const std::optional<data::Money> amount = data::Money::fromText(typed[i].amount);
        // Both optionals are tested before they are dereferenced below. The first incomplete part
        // ends the attempt before the database is opened.
        if (!typed[i].account || !amount) {
            ui::dialogs().information(this, texts::kError(), texts::kPartIncomplete());
            return;
        }
        // Kept for the message about a wrong sum; the comparison with the total is left to
        // books::editReceipt.
        sum += *amount;
        fields.parts.append({*typed[i].account, *amount, typed[i].name, typed[i].note});
    }
    std::optional<books::ReceiptRefusal> refusal;
    if (!data::runAction([&] {
            data::Opening db;
            const auto result = books::editReceipt(db, editedReceipt_, fields);
            // A refusal is carried out of the action and shown after the opening is gone, so the
            // message box does not hold the database. Without a commit nothing of the edit is
            // meant to stay.
            if (result.ok())
                db.commit();
            else
                refusal = result.kind();
        }))
        return;
    if (refusal) {
        QString text;
        // There is no default branch, so a compiler that warns about unhandled enum values can
        // point here when a new refusal is added; without a case of its own it would show an empty
        // message.
        switch (*refusal) {
        case books::ReceiptRefusal::TooFewParts: text = texts::kTooFewParts(); break;
        case books::ReceiptRefusal::ZeroPart: text = texts::kZeroPart(); break;
        case books::ReceiptRefusal::NotTheTotal:
            // Parts of 300 and 150 in a receipt of 500 are reported as 450 against 500.
            text = texts::kPartsNotTheTotal().arg(sum.groupedText(), fields.total.groupedText());
            break;
        case books::ReceiptRefusal::AccountGone: text = texts::kPartAccountGone(); break;
        case books::ReceiptRefusal::NoPurseBalance: text = texts::kNoPurseBalance(); break;
        case books::ReceiptRefusal::Gone: text = texts::kGone(); break;
        }
        ui::dialogs().information(this, texts::kError(), text);
        return;
    }
    receiptEditor_->accept();
    refresh();
    following_->settleOthers();
}

// The table's row is also the index in parts_, because showReceiptParts fills both in the same
// order and sorting is not switched on for this table. Enabling it would open the wrong part.
void JournalWindow::editPart(int row)
{
    if (row >= 0 && row < parts_.size())
        openEditor(parts_[row]);
}

// Serves both a row of the grid and a part of a receipt. The registers are read anew for each
// editor, so it offers the accounts and purses of this moment.
void JournalWindow::openEditor(const books::JournalRow& row)
{
    QList<data::ListItem> accounts;
    QList<data::ListItem> purses;
    if (!data::runAction([&] {
            data::Opening db;
            accounts = books::accountList(db);
            purses = books::purseList(db);
        }))
        return;
    // Window-modal and not blocking: no transaction is open while it is shown.
    auto* editor = new JournalEditor(row, accounts, purses, this);
    // A new editor is made for each call, unlike the reused receipt dialog, so it has to delete
    // itself on closing; otherwise they would pile up as children of the window.
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &JournalEditor::saved, this, [this] {
        refresh();
        following_->settleOthers();
    });
    editor->open();
}

void JournalWindow::showReceiptParts()
{
    // Emptied first, so an ordinary operation, a vanished receipt or a failed reading ends with no
    // rows and a hidden table instead of the parts of the previous receipt.
    parts_.clear();
    const QModelIndex current = JournalGrid->currentIndex();
    // rowAt does not check its index, so the row is compared with the count before it is used; the
    // order of these conditions matters.
    const bool receipt = current.isValid() && current.row() < model_->rowCount() && model_->rowAt(current.row()).parts > 0;
    if (receipt) {
        const qint64 number = model_->rowAt(current.row()).number;
        data::runAction([&] {
            data::Opening db;
            const QList<qint64> numbers = books::receiptParts(db, number);
            const std::optional<books::Receipt> stored = books::storedReceipt(db, number);
            if (!stored)
                return;
            // Numbers and parts come from two readings and are paired by position, so both must
            // list the parts in the same order. The loop stops at the shorter list: 3 numbers and
            // 2 parts give 2 rows.
            for (qsizetype i = 0; i < numbers.size() && i < stored->parts.size(); ++i) {
                const books::ReceiptPart& part = stored->parts[i];
                // The values are given by position, so a change in the order of the fields of
                // books::JournalRow has to be repeated here.
                parts_.append({true, numbers[i], stored->date, part.amount, part.account, stored->purse,
                               part.name, part.note, 0, QString()});
            }
        });
    }
    JournalReceiptParts->setRowCount(static_cast<int>(parts_.size()));
    for (int i = 0; i < parts_.size(); ++i) {
        const books::JournalRow& part = parts_[i];
        // The order of the cells matches the header labels set in buildControls. Columns 1 and 4,
        // the amount and the number, are aligned to the right below.
        const QStringList cells{model_->accountText(part.account), part.amount.groupedText(),
                                part.name, part.note, QString::number(part.number)};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            if (column == 1 || column == 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one that was in this cell.
            JournalReceiptParts->setItem(i, column, item);
        }
    }
    JournalReceiptParts->setVisible(!parts_.isEmpty());
}

void JournalWindow::deleteSelected()
{
    // A set holds each row once and in ascending order, whatever order the selection reports.
    std::set<int> chosenRows;
    for (const QModelIndex& index : JournalGrid->selectionModel()->selectedRows())
        chosenRows.insert(index.row());
    // With nothing selected, the current row alone is meant.
    if (chosenRows.empty() && JournalGrid->currentIndex().isValid())
        chosenRows.insert(JournalGrid->currentIndex().row());
    if (chosenRows.empty())
        return;
    // Operations are remembered by kind and number, not by row, so the deletion does not depend on
    // the positions in the grid once the question has been answered.
    QList<books::OperationRef> chosen;
    data::Money sum;
    for (int row : chosenRows) {
        const books::JournalRow& operation = model_->rowAt(row);
        chosen.append({operation.expense, operation.number});
        sum += operation.amount;
    }
    // A receipt goes whole, whatever parts the filter shows: the question names its whole sum.
    data::runAction([&] {
        data::Opening db;
        for (int row : chosenRows) {
            const books::JournalRow& operation = model_->rowAt(row);
            if (operation.parts > 0) {
                // The row's amount is already in the sum, so just the difference is added: a row
                // showing 300 of a receipt of 500 adds 200, giving 500. A receipt no longer found
                // keeps the amount of its row.
                if (const std::optional<books::Receipt> stored = books::storedReceipt(db, operation.number))
                    sum += stored->total - operation.amount;
            }
        }
    });
    if (!ui::dialogs().question(this, texts::kDeletion(),
                                QCoreApplication::translate("JournalWindow", "Удалить выбранные операции (%1) на сумму %2?")
                                    .arg(chosen.size())
                                    .arg(sum.text()),
                                ui::DefaultAnswer::No))
        return;
    // The chosen operations go in one call with one commit, which makes them a single action.
    data::runAction([&] {
        data::Opening db;
        books::deleteOperations(db, chosen);
        db.commit();
    });
    // Runs after a failed deletion too, so the grid shows what the books really hold.
    refresh();
    following_->settleOthers();
}

}  // namespace saldiro::journal
