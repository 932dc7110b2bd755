/*
 * Shows the regular operations in a grid with a form under it, and adds, changes, pauses and
 * deletes them. Choosing a row makes showChosen load that record into the form; typedFields goes
 * the other way and reads the form into a ScheduleFields. The writes pass through store, which
 * commits or reports the refusal and rebuilds the grid with refresh. The schedule's code, kept in
 * the grid's items, ties a row to its record. The indexes of the kind, unit and weekend boxes are
 * cast to and from the books' enums, so the order of their entries matters.
 */
#include "ScheduleWindow.h"

#include "PlansTexts.h"
#include "ScheduleDescriptions.h"

#include "books/DueOperations.h"
#include "books/Lists.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::plans {
namespace {

// The role under which the grid's items hold the schedule's code. It identifies the record across
// rebuilds, when row numbers may shift.
constexpr int kCodeRole = Qt::UserRole;
// The values are the positions in the ScheduleEnd box, so they must keep the order of the texts
// the constructor puts there.
enum EndChoice { kNever = 0, kAfterTimes = 1, kOnDate = 2 };

// The grid's headers, asked after the catalogue is in.
QStringList headers()
{
    // Their number sets the model's column count, and their order must match the cells that
    // refresh builds.
    return {QCoreApplication::translate("ScheduleWindow", "Наименование"), QCoreApplication::translate("ScheduleWindow", "Вид"),       QCoreApplication::translate("ScheduleWindow", "Сумма"),
                           QCoreApplication::translate("ScheduleWindow", "Повтор"),       QCoreApplication::translate("ScheduleWindow", "Следующая"), QCoreApplication::translate("ScheduleWindow", "Проведение"),
                           QCoreApplication::translate("ScheduleWindow", "Состояние")};
}

void fillTexts(QComboBox* box, const QStringList& texts)
{
    box->clear();
    box->addItems(texts);
    box->setCurrentIndex(0);
}

// The lower bound of 1 means the form can't deliver a step or a number of times below one.
QSpinBox* spinBox(QAnyStringView name, int maximum, QWidget* parent)
{
    auto* box = ui::named<QSpinBox>(name, parent);
    box->setRange(1, maximum);
    return box;
}

}  // namespace

// Builds the controls, lays them out, connects them and then loads the data. The order matters:
// the boxes are filled before their signals are connected, and following_ exists before refresh
// uses it.
ScheduleWindow::ScheduleWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form10"));
    setWindowTitle(texts::kScheduleTitle());
    model_ = new QStandardItemModel(0, headers().size(), this);
    model_->setHorizontalHeaderLabels(headers());
    ScheduleGrid = ui::gridView("ScheduleGrid", this);
    ScheduleGrid->setModel(model_);
    ScheduleGrid->setAccessibleName(QCoreApplication::translate("ScheduleWindow", "Регулярные операции"));
    ScheduleGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    ScheduleGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    ScheduleGrid->horizontalHeader()->setStretchLastSection(true);

    ScheduleKind = ui::dropDown("ScheduleKind", this, 18);
    fillTexts(ScheduleKind, kindNames());
    ScheduleName = ui::named<QLineEdit>("ScheduleName", this);
    ScheduleName->setMaxLength(255);
    ScheduleAmount = ui::named<QLineEdit>("ScheduleAmount", this);
    ScheduleAsk = ui::named<QCheckBox>("ScheduleAsk", texts::kAsk(), this);
    ScheduleAccount = ui::dropDown("ScheduleAccount", this, 20);
    SchedulePurse = ui::dropDown("SchedulePurse", this, 20);
    ScheduleFirst = ui::named<QLineEdit>("ScheduleFirst", this);
    ScheduleEvery = spinBox("ScheduleEvery", 36525, this);
    ScheduleUnit = ui::dropDown("ScheduleUnit", this, 16);
    // In the order of RepeatUnit, which counts from 1: typedFields stores the index plus 1 and
    // showChosen subtracts it again.
    fillTexts(ScheduleUnit, {QCoreApplication::translate("ScheduleWindow", "дней"), QCoreApplication::translate("ScheduleWindow", "недель"), QCoreApplication::translate("ScheduleWindow", "месяцев"), QCoreApplication::translate("ScheduleWindow", "лет"),
                             QCoreApplication::translate("ScheduleWindow", "последний день месяца")});
    // Index 2 is months, so a new operation starts out as monthly.
    ScheduleUnit->setCurrentIndex(2);
    ScheduleWeekend = ui::dropDown("ScheduleWeekend", this, 16);
    // Here the index is the WeekendRule value itself, with no shift, unlike the kind and the unit.
    fillTexts(ScheduleWeekend, {QCoreApplication::translate("ScheduleWindow", "оставить"), QCoreApplication::translate("ScheduleWindow", "на пятницу перед ним"),
                                QCoreApplication::translate("ScheduleWindow", "на понедельник после него")});
    ScheduleEnd = ui::dropDown("ScheduleEnd", this, 12);
    fillTexts(ScheduleEnd, {QCoreApplication::translate("ScheduleWindow", "никогда"), QCoreApplication::translate("ScheduleWindow", "после N раз"), QCoreApplication::translate("ScheduleWindow", "в дату")});
    ScheduleEndCount = spinBox("ScheduleEndCount", 100000, this);
    ScheduleEndDate = ui::named<QLineEdit>("ScheduleEndDate", this);
    ScheduleAuto = ui::named<QCheckBox>("ScheduleAuto", QCoreApplication::translate("ScheduleWindow", "проводить без подтверждения"), this);
    ScheduleAdd = ui::button("ScheduleAdd", QCoreApplication::translate("ScheduleWindow", "Добавить"), this);
    ScheduleChange = ui::button("ScheduleChange", QCoreApplication::translate("ScheduleWindow", "Изменить"), this);
    SchedulePause = ui::button("SchedulePause", QCoreApplication::translate("ScheduleWindow", "Приостановить"), this);
    ScheduleDelete = ui::button("ScheduleDelete", QCoreApplication::translate("ScheduleWindow", "Удалить"), this);

    auto* form = new QFormLayout;
    // Adds a form row; a second control, when given, stands to the right of the first. The caption
    // belongs to the first control alone, which is why some of the others get an accessible name
    // below.
    const auto row = [&](const QString& text, QWidget* control, QWidget* more = nullptr) {
        if (!more) {
            form->addRow(ui::caption(text, control, this), control);
            return;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(control, 1);
        line->addWidget(more);
        form->addRow(ui::caption(text, control, this), line);
    };
    row(QCoreApplication::translate("ScheduleWindow", "Вид"), ScheduleKind);
    row(QCoreApplication::translate("ScheduleWindow", "Наименование"), ScheduleName);
    row(QCoreApplication::translate("ScheduleWindow", "Сумма"), ScheduleAmount, ScheduleAsk);
    row(QCoreApplication::translate("ScheduleWindow", "Счет расхода"), ScheduleAccount);
    row(QCoreApplication::translate("ScheduleWindow", "Кошелек"), SchedulePurse);
    row(QCoreApplication::translate("ScheduleWindow", "Первая дата"), ScheduleFirst);
    row(QCoreApplication::translate("ScheduleWindow", "Каждые"), ScheduleEvery, ScheduleUnit);
    row(QCoreApplication::translate("ScheduleWindow", "В субботу, воскресенье"), ScheduleWeekend);
    auto* end = new QHBoxLayout;
    end->addWidget(ScheduleEnd);
    end->addWidget(ScheduleEndCount);
    end->addWidget(ScheduleEndDate);
    form->addRow(ui::caption(QCoreApplication::translate("ScheduleWindow", "Окончание"), ScheduleEnd, this), end);
    // The controls beside another's caption say what they hold themselves.
    ScheduleUnit->setAccessibleName(QCoreApplication::translate("ScheduleWindow", "Единица повторения"));
    ScheduleEndCount->setAccessibleName(QCoreApplication::translate("ScheduleWindow", "Число раз"));
    ScheduleEndDate->setAccessibleName(QCoreApplication::translate("ScheduleWindow", "Дата окончания"));
    form->addRow(QString(), ScheduleAuto);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* button : {ScheduleAdd, ScheduleChange, SchedulePause, ScheduleDelete})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ScheduleGrid, 1);
    layout->addLayout(form);
    layout->addLayout(buttons);

    // A view gets a new selection model in setModel, so this connection has to come after that
    // call; another setModel later would leave it attached to the old one.
    connect(ScheduleGrid->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { showChosen(); });
    // A click on the row already chosen shows it again (over what was typed since).
    connect(ScheduleGrid, &QAbstractItemView::clicked, this, [this] { showChosen(); });
    for (QComboBox* box : {ScheduleKind, ScheduleEnd})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { enableFields(); });
    connect(ScheduleAsk, &QCheckBox::toggled, this, [this] { enableFields(); });
    connect(ScheduleAdd, &QPushButton::clicked, this, &ScheduleWindow::addOne);
    connect(ScheduleChange, &QPushButton::clicked, this, &ScheduleWindow::changeChosen);
    connect(SchedulePause, &QPushButton::clicked, this, &ScheduleWindow::pauseChosen);
    connect(ScheduleDelete, &QPushButton::clicked, this, &ScheduleWindow::deleteChosen);
    // refresh calls following_ straight away, so it must be created before the first refresh
    // below.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    ScheduleFirst->setText(data::dateText(data::today()));
    refresh();
    // The boxes got their first values before their signals were connected, so the starting state
    // of the fields is set by hand.
    enableFields();
}

// Reads the schedules and both directories anew and rebuilds the grid and the two choosers,
// keeping what was chosen by code. Selecting the row again at the end fires selectionChanged, so
// showChosen also reloads the form from the stored record.
void ScheduleWindow::refresh()
{
    following_->shown();
    // Taken before the rows are removed, as the selection goes with them.
    const std::optional<qint64> chosen = chosenCode();
    QList<books::Schedule> all;
    QList<std::optional<books::Occurrence>> next;
    QList<data::ListItem> accounts;
    QList<data::ListItem> purses;
    data::runAction([&] {
        data::Opening db;
        all = books::schedules(db);
        // The next occurrences are appended in the order of the schedules, so next[i] below
        // belongs to all[i].
        for (const books::Schedule& s : all)
            next.append(books::nextOccurrence(db, s));
        accounts = books::accountList(db);
        purses = books::purseList(db);
    });
    // The choices are remembered as codes before the lists are replaced, since an entry's index
    // can change when the directory does.
    const std::optional<qint64> account = ui::chosenCode(ScheduleAccount);
    const std::optional<qint64> purse = ui::chosenCode(SchedulePurse);
    ui::fillChooser(ScheduleAccount, accounts);
    ui::fillChooser(SchedulePurse, purses);
    for (auto [box, code] : {std::pair{ScheduleAccount, account}, std::pair{SchedulePurse, purse}}) {
        // findData gives -1 for a code that is no longer in the list, and index -1 leaves the box
        // without a choice rather than on a neighbouring entry.
        const int index = code ? box->findData(QVariant(*code)) : -1;
        box->setCurrentIndex(index);
    }
    model_->removeRows(0, model_->rowCount());
    int chosenRow = -1;
    for (int i = 0; i < all.size(); ++i) {
        const books::Schedule& s = all[i];
        // In the order of headers(). A schedule with no next occurrence shows a dash for its date.
        const QStringList cells{s.fields.name,
                                kindName(s.fields.kind),
                                amountText(s.fields),
                                repeatText(s.fields.rule),
                                next[i] ? data::dateText(next[i]->due) : QStringLiteral("—"),
                                s.fields.postsItself ? QCoreApplication::translate("ScheduleWindow", "сама") : QCoreApplication::translate("ScheduleWindow", "с подтверждением"),
                                s.fields.paused ? QCoreApplication::translate("ScheduleWindow", "приостановлена") : QCoreApplication::translate("ScheduleWindow", "действует")};
        QList<QStandardItem*> items;
        for (const QString& cell : cells) {
            auto* item = new QStandardItem(cell);
            item->setData(s.code, kCodeRole);
            item->setEditable(false);
            items.append(item);
        }
        model_->appendRow(items);
        // An empty optional never equals a code, so with nothing chosen chosenRow stays at -1 and
        // no row gets selected.
        if (chosen == s.code)
            chosenRow = i;
    }
    ScheduleGrid->resizeColumnsToContents();
    if (chosenRow >= 0)
        ScheduleGrid->selectRow(chosenRow);
}

// The code of the selected row, or nullopt when none is selected. The grid allows a single
// selected row, so the first one is the one.
std::optional<qint64> ScheduleWindow::chosenCode() const
{
    const QModelIndexList rows = ScheduleGrid->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().data(kCodeRole).toLongLong();
}

// Loads the chosen record into the form, replacing what was typed there. It reads the database
// rather than the cells, which hold finished wording and not the values behind it. With no row
// selected, or no record read, the form stays as it was.
void ScheduleWindow::showChosen()
{
    const std::optional<qint64> code = chosenCode();
    if (!code)
        return;
    std::optional<books::Schedule> s;
    data::runAction([&] {
        data::Opening db;
        s = books::schedule(db, *code);
    });
    if (!s)
        return;
    const books::ScheduleFields& f = s->fields;
    ScheduleKind->setCurrentIndex(static_cast<int>(f.kind) - 1);
    ScheduleName->setText(f.name);
    // A missing amount and the ticked box are the same state; typedFields turns the tick back into
    // a missing amount.
    ScheduleAsk->setChecked(!f.amount);
    ScheduleAmount->setText(f.amount ? f.amount->text() : QString());
    // A kind without an account gets -1, so the account of the schedule shown before doesn't
    // linger in the box; the purse below works alike.
    ScheduleAccount->setCurrentIndex(books::hasAccount(f.kind) ? ScheduleAccount->findData(QVariant(f.account)) : -1);
    SchedulePurse->setCurrentIndex(books::hasPurse(f.kind) ? SchedulePurse->findData(QVariant(f.purse)) : -1);
    ScheduleFirst->setText(data::dateText(f.rule.first));
    ScheduleEvery->setValue(f.rule.every);
    ScheduleUnit->setCurrentIndex(static_cast<int>(f.rule.unit) - 1);
    ScheduleWeekend->setCurrentIndex(static_cast<int>(f.rule.weekend));
    // The count is looked at first, so it decides the choice if a date is set as well; with
    // neither, the end is "never".
    ScheduleEnd->setCurrentIndex(f.rule.endCount > 0 ? kAfterTimes : f.rule.endDate.isValid() ? kOnDate : kNever);
    // A stored 0 means no limit by number, but the spin box starts at 1; it shows 1 then and is
    // disabled.
    ScheduleEndCount->setValue(std::max(1, f.rule.endCount));
    ScheduleEndDate->setText(f.rule.endDate.isValid() ? data::dateText(f.rule.endDate) : QString());
    ScheduleAuto->setChecked(f.postsItself);
    // The button names what the next press does, not the present state.
    SchedulePause->setText(f.paused ? QCoreApplication::translate("ScheduleWindow", "Возобновить") : QCoreApplication::translate("ScheduleWindow", "Приостановить"));
    enableFields();
}

// Enables the fields that the kind, the "ask" box and the end choice call for. A disabled field
// keeps its content, and typedFields skips it by the same conditions, so a change to one side
// needs the same change on the other.
void ScheduleWindow::enableFields()
{
    // The books:: prefix is needed, because inside this class ScheduleKind is the combo box.
    const auto kind = static_cast<books::ScheduleKind>(ScheduleKind->currentIndex() + 1);
    ScheduleAccount->setEnabled(books::hasAccount(kind));
    SchedulePurse->setEnabled(books::hasPurse(kind));
    ScheduleAmount->setEnabled(!ScheduleAsk->isChecked());
    ScheduleEndCount->setEnabled(ScheduleEnd->currentIndex() == kAfterTimes);
    ScheduleEndDate->setEnabled(ScheduleEnd->currentIndex() == kOnDate);
}

// Reads the form into fields, or shows one message and returns nullopt at the first entry it can't
// read. It doesn't judge the values themselves: an empty name or an unchosen account passes here
// and is left to the call that stores the record.
std::optional<books::ScheduleFields> ScheduleWindow::typedFields()
{
    // Shows the message and yields nullopt, so "return refuse(…)" both reports and ends the
    // reading.
    const auto refuse = [this](const QString& text) {
        ui::dialogs().information(this, texts::kError(), text);
        return std::nullopt;
    };
    books::ScheduleFields f;
    f.kind = static_cast<books::ScheduleKind>(ScheduleKind->currentIndex() + 1);
    f.name = ScheduleName->text().trimmed();
    if (!ScheduleAsk->isChecked()) {
        // An empty field gets its own message, which mentions the "ask" box as the other way; text
        // that can't be read as an amount is reported as not a number.
        if (ScheduleAmount->text().trimmed().isEmpty())
            return refuse(texts::kNoAmount());
        const std::optional<data::Money> amount = data::Money::fromText(ScheduleAmount->text());
        if (!amount)
            return refuse(texts::kNotANumber());
        f.amount = amount;
    }
    // No choice is passed on as 0. A kind that has no account leaves the field untouched, whatever
    // the disabled box still holds.
    if (books::hasAccount(f.kind))
        f.account = ui::chosenCode(ScheduleAccount).value_or(0);
    if (books::hasPurse(f.kind))
        f.purse = ui::chosenCode(SchedulePurse).value_or(0);
    const std::optional<QDate> first = data::dateOf(ScheduleFirst->text());
    if (!first)
        return refuse(texts::kBadFirstDate());
    f.rule.first = *first;
    f.rule.every = ScheduleEvery->value();
    f.rule.unit = static_cast<books::RepeatUnit>(ScheduleUnit->currentIndex() + 1);
    f.rule.weekend = static_cast<books::WeekendRule>(ScheduleWeekend->currentIndex());
    // At most one of the two limits is set, by the end choice; with "never" neither is, even if a
    // number or a date still stands in the disabled fields.
    if (ScheduleEnd->currentIndex() == kAfterTimes)
        f.rule.endCount = ScheduleEndCount->value();
    if (ScheduleEnd->currentIndex() == kOnDate) {
        const std::optional<QDate> end = data::dateOf(ScheduleEndDate->text());
        if (!end)
            return refuse(texts::kBadEndDate());
        f.rule.endDate = *end;
    }
    f.postsItself = ScheduleAuto->isChecked();
    return f;
}

// Runs one write in its own opening of the database and commits it when it succeeds. It returns
// true only after a commit; callers rely on this, as addOne looks for the new row only then. The
// write must hand back its refusal as the result, since that is what gets worded for the user.
bool ScheduleWindow::store(const std::function<data::Result<void, books::ScheduleCheck>(const data::Opening&)>& write)
{
    // Carried out of the action so that the message box appears after the opening has ended, not
    // while the database is held open behind a modal dialog.
    std::optional<books::ScheduleCheck> refused;
    const bool ran = data::runAction([&] {
        data::Opening db;
        const data::Result<void, books::ScheduleCheck> result = write(db);
        if (result.ok())
            db.commit();
        else
            refused = result.kind();
    });
    // The action didn't run through: the grid is read again to show what is really stored.
    if (!ran) {
        refresh();
        return false;
    }
    // Refused, nothing changed: the fields keep what was typed.
    if (refused) {
        ui::dialogs().information(this, texts::kError(), refusalText(*refused));
        return false;
    }
    refresh();
    following_->settleOthers();
    return true;
}

// Stores the form as a new schedule and selects its row. The selection in the grid plays no part,
// so a chosen record can serve as the pattern for another.
void ScheduleWindow::addOne()
{
    const std::optional<books::ScheduleFields> fields = typedFields();
    if (!fields)
        return;
    qint64 added = 0;
    const bool stored = store([&](const data::Opening& db) -> data::Result<void, books::ScheduleCheck> {
        const auto result = books::addSchedule(db, *fields);
        if (!result)
            return result.refusal();
        // The code leaves the write through this variable, because store passes on nothing but
        // success or failure.
        added = result.value();
        return data::done;
    });
    if (!stored)
        return;
    // By now store has rebuilt the grid, and the new row is found by its code, since its place
    // depends on the order in which the books list the schedules.
    for (int row = 0; row < model_->rowCount(); ++row) {
        if (model_->index(row, 0).data(kCodeRole).toLongLong() == added)
            ScheduleGrid->selectRow(row);
    }
}

// Overwrites the chosen schedule with the whole form, not just the fields that were edited. The
// code is taken before the form is read, so a message shown meanwhile can't change which record is
// written.
void ScheduleWindow::changeChosen()
{
    const std::optional<qint64> code = chosenCode();
    if (!code) {
        ui::dialogs().information(this, texts::kError(), texts::kChooseSchedule());
        return;
    }
    std::optional<books::ScheduleFields> fields = typedFields();
    if (!fields)
        return;
    store([&](const data::Opening& db) {
        // Pausing is its own button: a change keeps the stored state.
        if (const std::optional<books::Schedule> stored = books::schedule(db, *code))
            fields->paused = stored->fields.paused;
        // If the record is gone, the copy above is skipped and the answer of changeSchedule
        // decides the outcome.
        return books::changeSchedule(db, *code, *fields);
    });
}

// Flips the paused state as it is stored at that moment; neither the button's caption nor the
// unsaved contents of the form take part.
void ScheduleWindow::pauseChosen()
{
    const std::optional<qint64> code = chosenCode();
    if (!code) {
        ui::dialogs().information(this, texts::kError(), texts::kChooseSchedule());
        return;
    }
    store([&](const data::Opening& db) -> data::Result<void, books::ScheduleCheck> {
        const std::optional<books::Schedule> stored = books::schedule(db, *code);
        // The stored state is needed before it can be flipped, so a vanished record is refused
        // here, in the same form as the books' own refusals.
        if (!stored)
            return data::refused(books::ScheduleCheck{books::ScheduleRefusal::Gone, {}});
        return books::pauseSchedule(db, *code, !stored->fields.paused);
    });
    // Also done after a refusal, when store doesn't rebuild the grid: the form and the button's
    // caption then follow the stored record again.
    showChosen();
}

// Deletes the chosen schedule after a question whose default answer is No. Afterwards refresh no
// longer finds the code, so no row is selected, and the form keeps the deleted record's values.
void ScheduleWindow::deleteChosen()
{
    const std::optional<qint64> code = chosenCode();
    if (!code) {
        ui::dialogs().information(this, texts::kError(), texts::kChooseSchedule());
        return;
    }
    // selectedRows() gives the index in column 0, which holds the name.
    const QString name = ScheduleGrid->selectionModel()->selectedRows().first().data().toString();
    if (!ui::dialogs().question(this, texts::kDeletion(), texts::kDeleteQuestion().arg(name), ui::DefaultAnswer::No))
        return;
    // Uses the code taken before the question, so the record deleted is the one the question
    // named.
    store([&](const data::Opening& db) { return books::deleteSchedule(db, *code); });
}

}  // namespace saldiro::plans
