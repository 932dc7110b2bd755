/*
 * Lists the due occurrences in a grid and posts, skips or postpones the selected ones. refresh
 * reads them into due_ and builds one grid row for each in the same order, and chosen relies on
 * that order to turn selected rows back into occurrences. The button handlers take their copies
 * first, run a separate action per occurrence, then refresh the grid and call settleOthers. A free
 * function posts the occurrences that need no confirmation and counts the rest; it shares the
 * reading and posting helpers with the window.
 */
#include "DueWindow.h"

#include "PlansTexts.h"
#include "ScheduleDescriptions.h"

#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <set>

namespace saldiro::plans {
namespace {

// The grid's headers, asked after the catalogue is in.
QStringList headers()
{
    // The constructor takes the number of columns from this list, and the cells built in refresh
    // must keep its order.
    return {QCoreApplication::translate("DueWindow", "Дата"), QCoreApplication::translate("DueWindow", "Наименование"), QCoreApplication::translate("DueWindow", "Вид"),
                           QCoreApplication::translate("DueWindow", "Сумма"), QCoreApplication::translate("DueWindow", "Примечание")};
}

QList<books::DueOccurrence> readDue()
{
    // Declared outside the action, so the list is simply empty when the action fails before the
    // assignment.
    QList<books::DueOccurrence> due;
    data::runAction([&] {
        data::Opening db;
        due = books::dueOccurrences(db, data::today());
    });
    return due;
}

// Posts one occurrence as its own action; the refusal's message when refused.
std::optional<QString> post(const books::DueOccurrence& one, std::optional<data::Money> amount, bool* stored = nullptr)
{
    // Starts as a refusal because the action can fail before postOccurrence returns; the result
    // then must not look like a posting.
    data::Result<books::Posted, books::PostRefusal> result = data::refused(books::PostRefusal::Gone);
    const bool ran = data::runAction([&] {
        data::Opening db;
        result = books::postOccurrence(db, one.schedule, one.date, amount);
        // A refused posting leaves the action without a commit.
        if (result.ok())
            db.commit();
    });
    // For a caller that needs only the outcome and drops the message.
    if (stored)
        *stored = ran && result.ok();
    // Three answers are possible: nullopt for a posted occurrence, a text for a refusal, and this
    // empty string for a failed action, which postChosen leaves out of its list.
    if (!ran)
        return QString();
    if (!result)
        return refusalText(result.kind(), one);
    return std::nullopt;
}

}  // namespace

DueWindow::DueWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form11"));
    setWindowTitle(texts::kDueTitle());
    model_ = new QStandardItemModel(0, headers().size(), this);
    model_->setHorizontalHeaderLabels(headers());
    DueGrid = ui::gridView("DueGrid", this);
    DueGrid->setModel(model_);
    DueGrid->setAccessibleName(QCoreApplication::translate("DueWindow", "К проведению"));
    DueGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be selected; the handlers work through them one by one.
    DueGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DueGrid->horizontalHeader()->setStretchLastSection(true);
    DueCount = ui::named<QLabel>("DueCount", this);
    DuePost = ui::button("DuePost", QCoreApplication::translate("DueWindow", "Провести"), this);
    DuePostOther = ui::button("DuePostOther", QCoreApplication::translate("DueWindow", "Провести с другой суммой"), this);
    DueSkip = ui::button("DueSkip", QCoreApplication::translate("DueWindow", "Пропустить"), this);
    DuePostpone = ui::button("DuePostpone", QCoreApplication::translate("DueWindow", "Отложить"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(DueCount);
    buttons->addStretch();
    for (QPushButton* button : {DuePost, DuePostOther, DueSkip, DuePostpone})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DueGrid);
    layout->addLayout(buttons);
    connect(DuePost, &QPushButton::clicked, this, [this] { postChosen(false); });
    connect(DuePostOther, &QPushButton::clicked, this, [this] { postChosen(true); });
    connect(DueSkip, &QPushButton::clicked, this, &DueWindow::skipChosen);
    connect(DuePostpone, &QPushButton::clicked, this, &DueWindow::postponeChosen);
    // Has to exist before the refresh below, which calls following_->shown() at once.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

int DueWindow::dueCount() const
{
    return static_cast<int>(due_.size());
}

// Replaces due_ and the grid's rows together, so that row i always shows due_[i]. Sorting or
// filtering the grid alone would make the buttons act on the wrong occurrences.
void DueWindow::refresh()
{
    following_->shown();
    due_ = readDue();
    // Removes the rows only; clear() would also drop the header labels set in the constructor.
    model_->removeRows(0, model_->rowCount());
    for (const books::DueOccurrence& one : due_) {
        // The first column shows the day the occurrence is due now, the last one its original date
        // if it was postponed. One of 5 March put off to 12 March stands under 12 March, with 5
        // March in the note.
        const QStringList cells{data::dateText(one.due), one.fields.name, kindName(one.fields.kind), amountText(one.fields),
                                one.postponed ? QCoreApplication::translate("DueWindow", "отложена, за %1").arg(data::dateText(one.date)) : QString()};
        QList<QStandardItem*> items;
        for (const QString& cell : cells) {
            auto* item = new QStandardItem(cell);
            item->setEditable(false);
            items.append(item);
        }
        model_->appendRow(items);
    }
    DueGrid->resizeColumnsToContents();
    DueCount->setText(QCoreApplication::translate("DueWindow", "К проведению: %1").arg(due_.size()));
}

// Returns copies, which stay valid when refresh replaces due_. With nothing selected it tells the
// user and returns an empty list, so the callers' loops do nothing.
QList<books::DueOccurrence> DueWindow::chosen() const
{
    // The set sorts the rows: selecting 4, 1 and 3 in that order still gives 1, 3, 4, so
    // occurrences are handled from the top of the grid down.
    std::set<int> rows;
    for (const QModelIndex& index : DueGrid->selectionModel()->selectedRows())
        rows.insert(index.row());
    QList<books::DueOccurrence> list;
    for (int row : rows) {
        if (row < due_.size())
            list.append(due_[row]);
    }
    if (list.isEmpty())
        ui::dialogs().information(const_cast<DueWindow*>(this), texts::kError(), texts::kChooseDue());
    return list;
}

// Posts the chosen occurrences one after another. A refusal does not stop the rest; the messages
// are gathered and shown together at the end.
void DueWindow::postChosen(bool otherAmount)
{
    const QList<books::DueOccurrence> list = chosen();
    QStringList refusals;
    for (const books::DueOccurrence& one : list) {
        std::optional<data::Money> amount;
        // An occurrence without an amount of its own needs the prompt under either button.
        // Otherwise amount stays empty and postOccurrence is given no replacement.
        if (otherAmount || !one.fields.amount) {
            // Asked before the action: no transaction stays open over a prompt.
            const QString typed = ui::dialogs().prompt(this, texts::kInformation(),
                                                       texts::kAmountPrompt().arg(one.fields.name, data::dateText(one.due)));
            // A blank answer passes over this occurrence only, without a message.
            if (typed.trimmed().isEmpty())
                continue;
            amount = data::Money::fromText(typed);
            if (!amount) {
                refusals.append(texts::kNotANumber());
                continue;
            }
        }
        if (const std::optional<QString> refused = post(one, amount); refused && !refused->isEmpty())
            refusals.append(*refused);
    }
    // Comes before the message, so the grid behind it already shows what is left.
    refresh();
    following_->settleOthers();
    if (!refusals.isEmpty())
        ui::dialogs().information(this, texts::kError(), refusals.join(QStringLiteral("\r\n")));
}

void DueWindow::skipChosen()
{
    const QList<books::DueOccurrence> list = chosen();
    for (const books::DueOccurrence& one : list) {
        data::runAction([&] {
            data::Opening db;
            // The occurrence is named by its schedule and its original date, not by the day it is
            // due now, so a postponed one is found as well. A refused skip is not committed.
            if (books::skipOccurrence(db, one.schedule, one.date).ok())
                db.commit();
        });
    }
    refresh();
    following_->settleOthers();
}

// Asks a new date for each chosen occurrence and stores each in its own action, so a bad date or a
// refusal affects that one alone.
void DueWindow::postponeChosen()
{
    const QList<books::DueOccurrence> list = chosen();
    for (const books::DueOccurrence& one : list) {
        const QString typed = ui::dialogs().prompt(this, texts::kInformation(), texts::kPostponePrompt().arg(one.fields.name));
        if (typed.trimmed().isEmpty())
            continue;
        const std::optional<QDate> to = data::dateOf(typed);
        if (!to) {
            ui::dialogs().information(this, texts::kError(), ui::texts::kBadDate());
            continue;
        }
        // Set inside the action and read after it, so the message does not appear while the data
        // file is open. It stays empty when the action itself fails.
        std::optional<books::PostponeRefusal> refused;
        data::runAction([&] {
            data::Opening db;
            const auto result = books::postponeOccurrence(db, one.schedule, one.date, *to, data::today());
            if (result.ok())
                db.commit();
            else
                refused = result.kind();
        });
        if (refused)
            ui::dialogs().information(this, texts::kError(),
                                      *refused == books::PostponeRefusal::NotAfterToday
                                          ? texts::kNotAfterToday()
                                          : texts::kNotOpen().arg(one.fields.name, data::dateText(one.date)));
    }
    refresh();
    following_->settleOthers();
}

// Returns the number of occurrences not posted here. With five due, three of them posting
// themselves and one of those three refused, the message lists two and the result is 3.
int postThoseThatPostThemselves(QWidget* caller)
{
    QStringList posted;
    int waiting = 0;
    for (const books::DueOccurrence& one : readDue()) {
        bool stored = false;
        // Nobody is asked for a sum here, so one that posts itself but has no amount counts as
        // waiting.
        if (one.fields.postsItself && one.fields.amount)
            post(one, std::nullopt, &stored);
        // stored can be true only if the amount was present, which is why it can be dereferenced
        // here.
        if (stored)
            posted.append(QStringLiteral("%1 %2 %3").arg(data::dateText(one.due), one.fields.name, one.fields.amount->groupedText()));
        else
            ++waiting;
    }
    if (!posted.isEmpty()) {
        data::settleChanges();
        ui::dialogs().information(caller, texts::kInformation(),
                                  texts::kPostedThemselves() + QStringLiteral("\r\n") + posted.join(QStringLiteral("\r\n")));
    }
    return waiting;
}

}  // namespace saldiro::plans
