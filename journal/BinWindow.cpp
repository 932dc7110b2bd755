/*
 * Shows the deleted operations in a grid, read a page at a time, and puts chosen ones back or
 * empties the bin. BinModel reads through data::runAction and passes each page to fresh(), which
 * keeps the set of shown operations, the read offset and the end flag in step. After a restore or
 * an emptying, stored or not, BinWindow calls refresh(), which reloads the model from its first
 * page; the same refresh() is the callback given to ChangeFollowing. Model resets and inserted
 * rows make ColumnFit measure the columns again, and sizeHint() builds on those widths.
 */
#include "BinWindow.h"

#include "ColumnFit.h"
#include "JournalTexts.h"

#include "data/BooksChange.h"
#include "data/Money.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <iterator>

#include <set>

namespace saldiro::journal {
namespace {

// Both the size of one read and the test for the end: a page shorter than this is the last. With
// exactly 200 rows two full pages come, and a third, empty read finds the end.
constexpr int kPage = 100;

// Translated when shown: the table is made before the catalogue is installed.
constexpr const char* kHeaders[]{QT_TRANSLATE_NOOP("BinWindow", "Удалено"), QT_TRANSLATE_NOOP("BinWindow", "Дата"),         QT_TRANSLATE_NOOP("BinWindow", "Вид"),
                           QT_TRANSLATE_NOOP("BinWindow", "Сумма"),   QT_TRANSLATE_NOOP("BinWindow", "Наименование"), QT_TRANSLATE_NOOP("BinWindow", "Примечание"),
                           "N"};

// The time of the deletion as dates are shown elsewhere, to the minute: "10.12.2026 12:00".
QString deletedText(const QString& stored)
{
    const QDateTime at = QDateTime::fromString(stored, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Text in another format is shown as it is stored rather than as an empty cell.
    if (!at.isValid())
        return stored;
    return data::dateText(at.date()) + QLatin1Char(' ') + at.time().toString(QStringLiteral("HH:mm"));
}

}  // namespace

// Keeps the rows of `page` not shown yet. The key is kind and number together, so an expense and a
// bank operation with the same number are two rows. The first row met wins, so the deletion shown
// follows the order in which binRows returns them.
QList<books::BinRow> BinModel::fresh(const QList<books::BinRow>& page)
{
    QList<books::BinRow> rows;
    for (const books::BinRow& row : page) {
        if (!shown_.contains({row.expense, row.number})) {
            shown_.insert({row.expense, row.number});
            rows.append(row);
        }
    }
    // The offset counts the rows read, not those kept. If 3 of 100 are repeats, 97 are returned
    // but read_ grows by 100; counting the shown rows would read some of the page again. The end
    // is likewise judged by the full page.
    read_ += page.size();
    exhausted_ = page.size() < kPage;
    return rows;
}

void BinModel::reload()
{
    QList<books::BinRow> page;
    // Read before the reset begins, so rows_ still matches what the views know during the read. If
    // the action fails, the page stays empty, and the grid becomes empty with nothing more to
    // fetch.
    data::runAction([&] {
        data::Opening db;
        page = books::binRows(db, 0, kPage);
    });
    beginResetModel();
    // shown_ and read_ must be cleared before fresh(): with the old keys left, it would drop the
    // operations already shown, and the next offset would be too far.
    shown_.clear();
    read_ = 0;
    rows_ = fresh(page);
    endResetModel();
}

int BinModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BinModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(std::size(kHeaders));
}

QVariant BinModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const books::BinRow& row = rows_[index.row()];
    // Columns 4 and 5, the name and the note, are the ones ColumnFit caps, so their whole text is
    // given as the tooltip.
    if (role == Qt::ToolTipRole && (index.column() == 4 || index.column() == 5))
        return index.column() == 4 ? row.name : row.note;
    if (role != Qt::DisplayRole)
        return {};
    // The case numbers follow the order of kHeaders; a column moved there must move here and in
    // the tooltip test, and in the ColumnFit arguments if it is the name or the note.
    switch (index.column()) {
    case 0: return deletedText(row.deletedAt);
    case 1: return data::dateText(row.date);
    case 2: return row.expense ? QCoreApplication::translate("BinWindow", "Расход") : QCoreApplication::translate("BinWindow", "Банк");
    case 3: return row.amount.groupedText();
    case 4: return row.name;
    case 5: return row.note;
    case 6: return QString::number(row.number);
    }
    return {};
}

QVariant BinModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= static_cast<int>(std::size(kHeaders)))
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("BinWindow", kHeaders[section]);
}

bool BinModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !exhausted_;
}

void BinModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || exhausted_)
        return;
    QList<books::BinRow> page;
    if (!data::runAction([&] {
            data::Opening db;
            page = books::binRows(db, read_, kPage);
        })) {
        // A failed read ends the fetching, so the views stop asking; reload() works the flag out
        // anew.
        exhausted_ = true;
        return;
    }
    const QList<books::BinRow> more = fresh(page);
    // A page made only of repeats adds no rows, but read_ has moved past it, so the next request
    // reads further.
    if (more.isEmpty())
        return;
    // The last index is inclusive: 97 rows shown and 40 new ones give 97 to 136. ColumnFit
    // measures exactly this range.
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + more.size() - 1));
    rows_.append(more);
    endInsertRows();
}

BinWindow::BinWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form9"));
    setWindowTitle(QCoreApplication::translate("BinWindow", "Сальдиро (корзина)"));
    model_ = new BinModel(this);
    BinGrid = ui::gridView("BinGrid", this);
    // The model must be set before ColumnFit is made, since its constructor takes the view's model
    // and connects to its signals.
    BinGrid->setModel(model_);
    BinGrid->setAccessibleName(QCoreApplication::translate("BinWindow", "Корзина"));
    BinGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    BinGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Opened wide enough for every column; the name takes what is left. A long name or note
    // stops at 36 characters (the rest in its tooltip), so the bin fits the frame.
    fit_ = new ColumnFit(BinGrid, 4, {4, 5}, fontMetrics().averageCharWidth() * 36);
    BinRestore = ui::button("BinRestore", QCoreApplication::translate("BinWindow", "Восстановить"), this);
    BinEmpty = ui::button("BinEmpty", QCoreApplication::translate("BinWindow", "Очистить корзину"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BinRestore);
    buttons->addWidget(BinEmpty);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BinGrid);
    layout->addLayout(buttons);
    connect(BinRestore, &QPushButton::clicked, this, &BinWindow::restoreChosen);
    connect(BinEmpty, &QPushButton::clicked, this, &BinWindow::emptyBin);
    // The bin shows what the history keeps: every change may concern it.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); }, [](const data::BooksChange&) { return true; });
    // Comes last because refresh() uses both following_ and model_, and the reset it causes lets
    // ColumnFit fit the first rows.
    refresh();
}

BinWindow::~BinWindow() = default;

// The larger of the layout's own hint and the room for all columns and twelve rows. With rows of
// 24, a header of 26 and a frame of 1, the grid part is 24 * 12 + 26 + 2 = 316 pixels, to which
// the buttons, the spacing and the margins are added.
QSize BinWindow::sizeHint() const
{
    const QSize laidOut = QWidget::sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int grid = fit_->neededWidth() + margins.left() + margins.right();
    const int rows = BinGrid->verticalHeader()->defaultSectionSize() * 12 + BinGrid->horizontalHeader()->sizeHint().height()
                     + 2 * BinGrid->frameWidth();
    const int height = rows + BinRestore->sizeHint().height() + layout()->spacing() + margins.top() + margins.bottom();
    return {std::max(laidOut.width(), grid), std::max(laidOut.height(), height)};
}

void BinWindow::refresh()
{
    following_->shown();
    model_->reload();
}

void BinWindow::restoreChosen()
{
    // An ordered set, so the operations go to restoreFromBin in the order of the grid, whatever
    // order they were selected in.
    std::set<int> chosenRows;
    for (const QModelIndex& index : BinGrid->selectionModel()->selectedRows())
        chosenRows.insert(index.row());
    if (chosenRows.empty()) {
        ui::dialogs().information(this, texts::kError(), QCoreApplication::translate("BinWindow", "Необходимо выбрать операции для восстановления"));
        return;
    }
    // The rows are copied out because refresh() replaces the model's list to which rowAt() refers.
    QList<books::BinRow> chosen;
    for (int row : chosenRows)
        chosen.append(model_->rowAt(row));
    books::Restoring done;
    const bool stored = data::runAction([&] {
        data::Opening db;
        done = books::restoreFromBin(db, chosen);
        db.commit();
    });
    // Done on failure too, so the grid shows what the bin now holds; the report below needs a
    // stored action.
    refresh();
    if (!stored)
        return;
    following_->settleOthers();
    QString text = QCoreApplication::translate("BinWindow", "Восстановлено операций: %1").arg(done.restored);
    if (done.withoutPurse > 0)
        text += QCoreApplication::translate("BinWindow", "\r\nКошелька уже нет: расходы восстановлены без кошелька (%1)").arg(done.withoutPurse);
    ui::dialogs().information(this, texts::kInformation(), text);
}

void BinWindow::emptyBin()
{
    if (!ui::dialogs().question(this, texts::kDeletion(), QCoreApplication::translate("BinWindow", "Очистить корзину? Операции из нее нельзя будет восстановить."),
                                ui::DefaultAnswer::No))
        return;
    data::runAction([&] {
        data::Opening db;
        books::emptyBin(db);
        db.commit();
    });
    // Reads the bin again whether or not the action went through, so rows disappear from the grid
    // only when they are gone from the books.
    refresh();
}

}  // namespace saldiro::journal
