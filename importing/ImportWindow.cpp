/*
 * Reads a bank statement, previews what its rows will become in the books and lets the user
 * correct them before the import. openStatement() clears the choices made for the previous file
 * and calls reread(), which reads the file with readOptions(), plans it and hands the plan to the
 * model. Edits of rows go through the model, whose signals refresh the summary and the import
 * button. The flag syncing_ is shared by the code that fills lists and the handlers of those
 * lists: while it is raised, most changes are not treated as the user's.
 */
#include "ImportWindow.h"

#include "ImportRowsModel.h"
#include "ImportTexts.h"

#include "books/Lists.h"
#include "books/Receipts.h"
#include "books/statements/UserPresets.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ReceiptSplitDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::importing {

using statements::RowState;

// The order matters: the layout and the connections use widgets that buildControls() creates, and
// fillLists() passes the account names to the model made there as well.
ImportWindow::ImportWindow(ui::FileChooser chooser, QWidget* parent)
    : QWidget(parent), chooser_(std::move(chooser))
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(texts::kCaption());
    buildControls();
    buildLayout();
    connectActions();
    fillLists();
    resize(sizeHint());
}

QSize ImportWindow::sizeHint() const
{
    // As much of the frame's client area as it leaves beside the window's place: the grid's
    // columns are read whole at this width.
    return QWidget::sizeHint().expandedTo(QSize(1050, 660));
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::buildControls()
{
    FileBox = ui::figureBox("FileBox", this);
    ChooseFileButton = ui::button("ChooseFileButton", QCoreApplication::translate("ImportWindow", "Выбрать файл…"), this);
    FormatLabel = ui::named<QLabel>("FormatLabel", this);
    EncodingCombo = ui::dropDown("EncodingCombo", this, 16);
    // This entry carries no data; the ones after it hold their encoding as a number, which
    // readOptions() casts back.
    EncodingCombo->addItem(texts::kAutomatic());
    for (const auto encoding : {statements::Encoding::Utf8, statements::Encoding::Utf16LE,
                                statements::Encoding::Utf16BE, statements::Encoding::Windows1251})
        EncodingCombo->addItem(statements::encodingName(encoding), static_cast<int>(encoding));
    PresetCombo = ui::dropDown("PresetCombo", this, 28);
    DateColumnCombo = ui::dropDown("DateColumnCombo", this, 12);
    AmountColumnCombo = ui::dropDown("AmountColumnCombo", this, 12);
    DescriptionColumnCombo = ui::dropDown("DescriptionColumnCombo", this, 12);
    ApplyColumnsButton = ui::button("ApplyColumnsButton", QCoreApplication::translate("ImportWindow", "Применить столбцы"), this);
    SavePresetButton = ui::button("SavePresetButton", QCoreApplication::translate("ImportWindow", "Сохранить раскладку…"), this);
    PurseCombo = ui::dropDown("PurseCombo", this, 24);
    rows_ = new ImportRowsModel(this);
    RowsGrid = ui::gridView("RowsGrid", this);
    // Setting the model gives the grid a new selection model, so connectActions() may attach to it
    // only after this. The header also has no sections to size before the model is there.
    RowsGrid->setModel(rows_);
    RowsGrid->setAccessibleName(QCoreApplication::translate("ImportWindow", "Операции выписки"));
    // Every column is as wide as its texts; the description takes the room that is left (and
    // shows a long one whole in its tip).
    RowsGrid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call for the whole header, which would otherwise set this column back to
    // ResizeToContents.
    RowsGrid->horizontalHeader()->setSectionResizeMode(ImportRowsModel::Description, QHeaderView::Stretch);
    RowAccountCombo = ui::dropDown("RowAccountCombo", this, 24);
    ImportSplitButton = ui::button("ImportSplitButton", QCoreApplication::translate("ImportWindow", "Разделить…"), this);
    // No row is current yet; currentRowChanged() enables the button for a row that can be split.
    ImportSplitButton->setEnabled(false);
    RulePatternBox = ui::named<QLineEdit>("RulePatternBox", this);
    RulePatternBox->setMaxLength(255);
    RuleMccBox = ui::named<QLineEdit>("RuleMccBox", this);
    // A merchant category code has four digits.
    RuleMccBox->setMaxLength(4);
    SaveRuleButton = ui::button("SaveRuleButton", QCoreApplication::translate("ImportWindow", "Запомнить правило"), this);
    SummaryLabel = ui::named<QLabel>("SummaryLabel", this);
    SummaryLabel->setWordWrap(true);
    ImportOccurrences = ui::named<QLabel>("ImportOccurrences", this);
    ImportOccurrences->setWordWrap(true);
    // The lists are as wide as their longest choice: "Определить автоматически", "(нет: расходы
    // станут снятием из банка)", the names of presets, purses and accounts are read whole.
    for (QComboBox* list : {EncodingCombo, PresetCombo, DateColumnCombo, AmountColumnCombo, DescriptionColumnCombo,
                            PurseCombo, RowAccountCombo})
        list->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ImportButton = ui::button("ImportButton", QCoreApplication::translate("ImportWindow", "Импортировать"), this);
    CloseButton = ui::button("CloseButton", QCoreApplication::translate("ImportWindow", "Закрыть"), this);
}

// Builds the window as lines stacked from top to bottom. Each line is a separate layout without an
// owner until addLayout() hands it to the vertical one, so a line left out there would neither
// show nor be freed.
void ImportWindow::buildLayout()
{
    auto* file = new QHBoxLayout;
    file->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Файл:"), FileBox, this));
    file->addWidget(FileBox, 1);
    file->addWidget(ChooseFileButton);
    // The format and the map found take what the lists leave of the line.
    auto* reading = new QHBoxLayout;
    reading->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Кодировка:"), EncodingCombo, this));
    reading->addWidget(EncodingCombo);
    reading->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Раскладка:"), PresetCombo, this));
    reading->addWidget(PresetCombo);
    reading->addWidget(FormatLabel, 1);
    auto* columns = new QHBoxLayout;
    columns->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Дата:"), DateColumnCombo, this));
    columns->addWidget(DateColumnCombo);
    columns->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Сумма:"), AmountColumnCombo, this));
    columns->addWidget(AmountColumnCombo);
    columns->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Описание:"), DescriptionColumnCombo, this));
    columns->addWidget(DescriptionColumnCombo);
    // Takes the spare width, so the three lists stay together at the left.
    columns->addStretch();
    // The column lists are as wide as the file's headers: their buttons share the purse's line.
    auto* purse = new QHBoxLayout;
    purse->addWidget(ApplyColumnsButton);
    purse->addWidget(SavePresetButton);
    purse->addStretch();
    purse->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Расходы оплачены из кошелька:"), PurseCombo, this));
    purse->addWidget(PurseCombo);
    auto* rule = new QHBoxLayout;
    rule->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Счет операции:"), RowAccountCombo, this));
    rule->addWidget(RowAccountCombo);
    rule->addWidget(ImportSplitButton);
    rule->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "Правило: описание содержит"), RulePatternBox, this));
    rule->addWidget(RulePatternBox, 1);
    rule->addWidget(ui::caption(QCoreApplication::translate("ImportWindow", "или MCC"), RuleMccBox, this));
    rule->addWidget(RuleMccBox);
    rule->addWidget(SaveRuleButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(SummaryLabel, 1);
    bottom->addWidget(ImportButton);
    bottom->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(file);
    layout->addLayout(reading);
    layout->addLayout(columns);
    layout->addLayout(purse);
    // The grid is the one entry with a stretch factor, so extra height goes to the rows.
    layout->addWidget(RowsGrid, 1);
    layout->addLayout(rule);
    // showOccurrences() hides this label when there is nothing to name, and a hidden widget takes
    // no room in the layout.
    layout->addWidget(ImportOccurrences);
    layout->addLayout(bottom);
}

void ImportWindow::connectActions()
{
    connect(ChooseFileButton, &QPushButton::clicked, this, [this] { chooseFile(); });
    connect(ApplyColumnsButton, &QPushButton::clicked, this, [this] { applyColumns(); });
    connect(SavePresetButton, &QPushButton::clicked, this, [this] { savePreset(); });
    connect(SaveRuleButton, &QPushButton::clicked, this, [this] { saveRule(); });
    connect(ImportButton, &QPushButton::clicked, this, [this] { importRows(); });
    connect(ImportSplitButton, &QPushButton::clicked, this, [this] { splitRow(); });
    connect(CloseButton, &QPushButton::clicked, this, [this] { close(); });
    // Another encoding keeps the own columns, unlike another preset below. Before a file is opened
    // there is nothing to read, and the choice simply waits in the list.
    connect(EncodingCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!syncing_ && !path_.isEmpty())
            reread(true);
    });
    connect(PresetCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (syncing_ || path_.isEmpty())
            return;
        // The own columns would otherwise still be passed to the reader along with the preset just
        // chosen.
        ownColumns_.reset();
        reread(true);
    });
    // Does not look at syncing_, so the model also learns the purse when fillLists() changes the
    // selection. The file is not read again, because the purse affects what rows become and not
    // how they are read. With an empty plan the model announces nothing, so the summary is
    // refreshed directly.
    connect(PurseCombo, &QComboBox::currentIndexChanged, this, [this] {
        rows_->setPurse(chosenPurse());
        showSummary();
    });
    // Without the check, moving to another row would count as choosing its account: setAccount()
    // would mark it as the user's and clear its split.
    connect(RowAccountCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!syncing_)
            rowAccountChosen();
    });
    connect(RowsGrid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { currentRowChanged(); });
    // Every announced edit ends in showSummary(), so the code that ticks, assigns or splits a row
    // need not call it. A new plan arrives as a reset instead, hence the second connection.
    connect(rows_, &QAbstractItemModel::dataChanged, this, [this] { showSummary(); });
    connect(rows_, &QAbstractItemModel::modelReset, this, [this] { showSummary(); });
}

// Runs at the start and again after a preset is saved, so it puts back the chosen purse and
// preset. The row account returns to its first entry, and currentRowChanged() has to set it again
// for the current row.
void ImportWindow::fillLists()
{
    QList<data::ListItem> purses, accounts;
    data::runAction([&] {
        data::Opening db;
        purses = books::purseList(db);
        accounts = books::accountList(db);
        userPresets_ = statements::userPresets(db);
    });
    // Clearing and filling the lists changes their current index several times; the flag keeps the
    // preset handler from reading the file and the account handler from writing to a row.
    syncing_ = true;
    // The first entry of each list has no code: no purse, a withdrawal. The purse chosen stays
    // chosen when the lists are read again (after a layout is saved).
    const std::optional<qint64> purse = chosenPurse();
    ui::fillChooser(PurseCombo, purses);
    PurseCombo->insertItem(0, texts::kNoPurse());
    // Must come after the insertion, which moves each purse down by one. A purse no longer in the
    // list makes findData() return -1, and max() turns that into 0, the entry for no purse.
    PurseCombo->setCurrentIndex(purse ? std::max(0, PurseCombo->findData(*purse)) : 0);
    ui::fillChooser(RowAccountCombo, accounts);
    RowAccountCombo->insertItem(0, texts::kWithdrawal());
    RowAccountCombo->setCurrentIndex(0);
    QHash<qint64, QString> names;
    for (const data::ListItem& item : accounts) {
        // Names are looked up by code, so an item without one has no key to be stored under.
        if (item.code)
            names.insert(*item.code, item.text);
    }
    rows_->setAccountItems(names);
    // Read before clear() empties the list; the preset is found again by its name.
    const QString preset = PresetCombo->currentText();
    PresetCombo->clear();
    PresetCombo->addItem(texts::kByHeader());
    // User presets stand before the built-in ones, and findText() returns the first match, so of
    // two equal names the user's is selected again.
    for (const statements::ColumnMap& map : userPresets_)
        PresetCombo->addItem(map.name);
    for (const statements::ColumnMap& map : statements::builtInPresets())
        PresetCombo->addItem(map.name);
    PresetCombo->setCurrentIndex(std::max(0, PresetCombo->findText(preset)));
    // Lowered without regard to its earlier value: a caller that needs the flag afterwards has to
    // raise it again, as savePreset() does.
    syncing_ = false;
}

std::optional<qint64> ImportWindow::chosenPurse() const
{
    return ui::chosenCode(PurseCombo);
}

// Gathers what the window currently asks of the reader. Index 0 of either list sets nothing, so
// that option keeps its default, and columnMap is empty unless the user has applied own columns.
statements::ReadOptions ImportWindow::readOptions() const
{
    statements::ReadOptions options;
    if (EncodingCombo->currentIndex() > 0)
        options.encoding = static_cast<statements::Encoding>(EncodingCombo->currentData().toInt());
    if (PresetCombo->currentIndex() > 0)
        options.presetName = PresetCombo->currentText();
    options.columnMap = ownColumns_;
    options.userPresets = userPresets_;
    return options;
}

// Starts a new file from automatic encoding and no preset, and drops the own columns, which named
// headers of the previous file. The purse stays as chosen. Returns whether the file could be read.
bool ImportWindow::openStatement(const QString& path)
{
    path_ = path;
    FileBox->setText(QFileInfo(path).fileName());
    FileBox->setToolTip(path);
    ownColumns_.reset();
    // path_ is already set, so without the flag each of the two lists could start a reread() of
    // its own, with the options only half reset.
    syncing_ = true;
    EncodingCombo->setCurrentIndex(0);
    PresetCombo->setCurrentIndex(0);
    syncing_ = false;
    return reread(true);
}

// The common path for a new file, changed options and a finished import. The plan is built anew,
// so ticks, accounts and splits set by hand are lost. With tellErrors false a failure shows in the
// emptied grid and the return value, but not in a message.
bool ImportWindow::reread(bool tellErrors)
{
    statement_ = statements::readStatementFile(path_, readOptions());
    FormatLabel->setText(statement_.format.isEmpty()
                             ? QString()
                             : QStringLiteral("%1, %2%3").arg(statement_.format, statements::encodingName(statement_.encoding),
                                                              statement_.presetName.isEmpty() ? QString()
                                                                                              : QStringLiteral(", ") + statement_.presetName));
    // Done whether or not the reading succeeded, so that any header that was found can be used to
    // choose the columns.
    fillColumnChoosers(statement_.header);
    // Stays empty when the reading fails, and setPlan() then clears the rows of the previous
    // reading from the grid.
    statements::ImportPlan plan;
    if (statement_.reading) {
        data::runAction([&] {
            data::Opening db;
            plan = statements::planImport(db, statement_);
        });
    }
    rows_->setPlan(std::move(plan));
    rows_->setPurse(chosenPurse());
    // The reset in setPlan() left the grid without a current row, so the first one is taken.
    if (rows_->rowCount() > 0)
        RowsGrid->setCurrentIndex(rows_->index(0, ImportRowsModel::Description));
    // Needed for an empty plan, where no index is set and no signal would clear the editors of the
    // former row.
    currentRowChanged();
    if (!statement_.reading && tellErrors)
        ui::dialogs().information(this, texts::kTitle(), statement_.reading.text());
    return statement_.reading.ok();
}

// Keeps each choice by name when the new header still has it. If "Дата" was chosen and the new
// header lacks it, findText() gives -1 and the list falls back to the blank entry at 0.
// connectActions() attaches nothing to these lists, so syncing_ is not needed.
void ImportWindow::fillColumnChoosers(const QStringList& header)
{
    for (QComboBox* box : {DateColumnCombo, AmountColumnCombo, DescriptionColumnCombo}) {
        const QString kept = box->currentText();
        box->clear();
        box->addItem(QString());
        for (const QString& column : header)
            box->addItem(column.trimmed());
        box->setCurrentIndex(std::max(0, box->findText(kept)));
    }
}

// Names the regular operations that the ticked rows will be posted as. An unticked row is left out
// even if it matches one, so the text changes with each tick.
void ImportWindow::showOccurrences()
{
    QStringList names;
    for (const statements::PlannedRow& row : rows_->plan().rows) {
        if (row.chosen && row.occurrenceSchedule != 0)
            names.append(row.occurrenceOf);
    }
    ImportOccurrences->setText(names.isEmpty() ? QString()
                                               : QCoreApplication::translate("ImportWindow", "Будут проведены как регулярные операции: %1").arg(names.join(QStringLiteral("; "))));
    ImportOccurrences->setVisible(!names.isEmpty());
}

// Counts a row at most once, with the tick deciding first: a probable duplicate that the user
// ticked counts as chosen. An ordinary row that was unticked falls into no group, so the figures
// need not add up: of 10 rows with 6 ticked, 2 duplicates, 1 unreadable and 1 unticked by hand,
// the groups give 9.
void ImportWindow::showSummary()
{
    const statements::ImportPlan& plan = rows_->plan();
    int chosen = 0, probable = 0, notCompleted = 0, unreadable = 0, other = 0;
    for (const statements::PlannedRow& row : plan.rows) {
        if (row.chosen)
            ++chosen;
        else if (row.duplicate)
            continue;  // counted among the duplicates
        else if (row.probableDuplicate())
            ++probable;
        else if (row.row.state == RowState::NotCompleted)
            ++notCompleted;
        else if (row.row.state == RowState::Unreadable)
            ++unreadable;
        else if (row.row.state == RowState::HeaderOrTotal)
            ++other;
    }
    // The arg() calls fill %1 to %7 in turn, so their order has to match the numbers in the text.
    // The duplicates come from the plan itself, not from the loop.
    SummaryLabel->setText(QCoreApplication::translate("ImportWindow", "Строк: %1. К импорту: %2. Повторов пропущено: %3. Не проведено: %4. "
                                         "Не прочитано: %5. Заголовков и итогов: %6. Возможных повторов: %7.")
                              .arg(plan.rows.size())
                              .arg(chosen)
                              .arg(plan.duplicates)
                              .arg(notCompleted)
                              .arg(unreadable)
                              .arg(other)
                              .arg(probable));
    ImportButton->setEnabled(chosen > 0);
    showOccurrences();
}

// Loads the current row into the editors under the grid, or empties and disables them when there
// is none. It copies from the row to the editors; the way back is rowAccountChosen() and
// splitRow().
void ImportWindow::currentRowChanged()
{
    const int row = RowsGrid->currentIndex().row();
    const bool has = row >= 0 && row < rows_->plan().rows.size();
    // Setting the list below would otherwise run its handler and write the account straight back
    // as the user's own choice.
    syncing_ = true;
    if (has) {
        const statements::PlannedRow& planned = rows_->plan().rows[row];
        RulePatternBox->setText(planned.row.description);
        RuleMccBox->setText(planned.row.mcc);
        // A row without an account shows the withdrawal entry at 0. An account missing from the
        // list gives -1, which the next line also turns into 0.
        const int at = planned.account ? RowAccountCombo->findData(*planned.account) : 0;
        RowAccountCombo->setCurrentIndex(std::max(0, at));
        // setAccount() ignores money that came in, so the list is closed for such rows instead of
        // accepting a choice without effect.
        RowAccountCombo->setEnabled(planned.row.amount.isNegative() && planned.importable());
        ImportSplitButton->setEnabled(RowAccountCombo->isEnabled());
    } else {
        ImportSplitButton->setEnabled(false);
        RulePatternBox->clear();
        RuleMccBox->clear();
        RowAccountCombo->setCurrentIndex(0);
        RowAccountCombo->setEnabled(false);
    }
    syncing_ = false;
}

// Opens the split dialog for the current row, either from its single account or from the parts it
// already has. open() returns at once, so the result comes later through keepSplit().
void ImportWindow::splitRow()
{
    const int row = RowsGrid->currentIndex().row();
    if (row < 0 || row >= rows_->plan().rows.size())
        return;
    // Without a purse money out becomes a withdrawal, and there would be no expense to divide.
    if (!chosenPurse()) {
        ui::dialogs().information(this, texts::kError(), texts::kSplitNeedsPurse());
        return;
    }
    const statements::PlannedRow& planned = rows_->plan().rows[row];
    QList<data::ListItem> accounts;
    for (int i = 0; i < RowAccountCombo->count(); ++i) {
        const QVariant code = RowAccountCombo->itemData(i);
        // Drops the withdrawal entry, which has no code: a part has to go to an account.
        if (code.isValid() && !code.isNull())
            accounts.append({code.toLongLong(), RowAccountCombo->itemText(i)});
    }
    // The dialog is created once and reused. The connection belongs inside this block, since
    // repeating it at each opening would run keepSplit() several times for one confirmation.
    if (!split_) {
        split_ = new ui::ReceiptSplitDialog(this);
        connect(split_, &ui::ReceiptSplitDialog::enterRequested, this, [this] { keepSplit(); });
    }
    // Remembered because keepSplit() runs later and must write to the row the dialog was opened
    // for, whatever row is current by then.
    splitRow_ = row;
    // Money out is negative in the statement, while the dialog divides a positive total: -1500
    // becomes 1500.
    const data::Money total = -planned.row.amount;
    if (planned.split.isEmpty()) {
        split_->start(total, accounts, planned.account, planned.row.description, planned.row.note);
    } else {
        // The dialog works with amounts as typed text, so the stored kopecks are turned back into
        // text.
        QList<ui::ReceiptSplitDialog::TypedPart> parts;
        for (const statements::PlannedRow::SplitPart& part : planned.split)
            parts.append({part.account, data::Money::fromKopecks(part.kopecks).text(), part.name, part.note});
        split_->start(total, accounts, parts);
    }
    split_->open();
}

// Runs when the user confirms the dialog. Nothing is stored until all parts have passed, and each
// refusal returns before accept(), so the dialog stays open with what was typed.
void ImportWindow::keepSplit()
{
    QList<statements::PlannedRow::SplitPart> parts;
    QList<data::Money> amounts;
    for (const ui::ReceiptSplitDialog::TypedPart& typed : split_->typedParts()) {
        // An amount that cannot be read as money gives no value and is reported together with a
        // missing account.
        const std::optional<data::Money> amount = data::Money::fromText(typed.amount);
        if (!typed.account || !amount) {
            ui::dialogs().information(this, texts::kError(), texts::kPartIncomplete());
            return;
        }
        amounts.append(*amount);
        parts.append({*typed.account, amount->kopecks(), typed.name, typed.note});
    }
    // An empty result means the amounts are accepted; the sum below is worked out just for the
    // message.
    if (const std::optional<books::ReceiptRefusal> refusal = books::amountsRefusal(amounts, split_->total())) {
        data::Money sum;
        for (data::Money amount : amounts)
            sum += amount;
        ui::dialogs().information(this, texts::kError(),
                                  *refusal == books::ReceiptRefusal::TooFewParts ? texts::kTooFewParts()
                                  : *refusal == books::ReceiptRefusal::ZeroPart
                                      ? texts::kZeroPart()
                                      : texts::kPartsNotTheAmount().arg(sum.groupedText(), split_->total().groupedText()));
        return;
    }
    // setSplit() checks the row number again and announces the change, which also refreshes the
    // summary.
    rows_->setSplit(splitRow_, parts);
    split_->accept();
}

// Reached when the user picks from the list, not when currentRowChanged() sets it. The first entry
// gives nullopt, a withdrawal, and any split of the row is dropped. With no current row the number
// is -1, which setAccount() ignores.
void ImportWindow::rowAccountChosen()
{
    const int row = RowsGrid->currentIndex().row();
    rows_->setAccount(row, ui::chosenCode(RowAccountCombo));
}

}  // namespace saldiro::importing
