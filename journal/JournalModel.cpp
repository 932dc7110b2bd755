/*
 * Feeds the journal grid with rows that the books filter and sort, loading them a page at a time.
 * setFilter() and sort() store their choice and call reload(), which replaces everything with the
 * first page; fetchMore() then appends pages read with the same filter and order. Accounts and
 * purses come as codes and are turned into text through two tables that setRegisters() fills. A
 * failed read looks like an empty page, which also ends the fetching until the next reload.
 */
#include "JournalModel.h"

#include "data/Currency.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/Values.h"

#include <QCoreApplication>

#include <iterator>

namespace saldiro::journal {
namespace {

// Translated when shown: the table is made before the catalogue is installed.
constexpr const char* kHeaders[]{QT_TRANSLATE_NOOP("JournalModel", "Дата"),    QT_TRANSLATE_NOOP("JournalModel", "Вид"),          QT_TRANSLATE_NOOP("JournalModel", "Сумма"),
                           QT_TRANSLATE_NOOP("JournalModel", "Счет"),    QT_TRANSLATE_NOOP("JournalModel", "Кошелек"),      QT_TRANSLATE_NOOP("JournalModel", "Наименование"),
                           QT_TRANSLATE_NOOP("JournalModel", "Примечание"), "N",
                           QT_TRANSLATE_NOOP("JournalModel", "Кто")};

// Items without a code are left out, as no row could refer to them. If a code occurs twice, the
// later text replaces the earlier one.
QHash<qint64, QString> byCode(const QList<data::ListItem>& items)
{
    QHash<qint64, QString> codes;
    for (const data::ListItem& item : items) {
        if (item.code)
            codes.insert(*item.code, item.text);
    }
    return codes;
}

}  // namespace

// On the file there is one person: the model has no column "Кто" (the last), so that neither
// the grid nor a copy or an export of it shows one.
JournalModel::JournalModel(QObject* parent)
    : QAbstractTableModel(parent), columns_(static_cast<int>(std::size(kHeaders)) - (data::booksOnServer() ? 0 : 1))
{
}

// The one place where rows are read, so the first page and the later ones share filter_ and sort_.
// When the action fails, the list returned is empty.
QList<books::JournalRow> JournalModel::page(qint64 offset) const
{
    QList<books::JournalRow> rows;
    data::runAction([&] {
        data::Opening db;
        rows = books::journalRows(db, filter_, sort_, offset, kPage);
    });
    return rows;
}

void JournalModel::setFilter(const books::JournalFilter& filter)
{
    filter_ = filter;
    reload();
}

// Changes only how codes are shown: it reads no rows and signals nothing to the views. Call it
// before setFilter() or reload() for the new texts to appear with the rows.
void JournalModel::setRegisters(const QList<data::ListItem>& accounts, const QList<data::ListItem>& purses)
{
    accountItems_ = byCode(accounts);
    purseItems_ = byCode(purses);
}

void JournalModel::reload()
{
    // Read before the reset begins, so that rows_ and the views agree while the books are being
    // read.
    const QList<books::JournalRow> first = page(0);
    beginResetModel();
    rows_ = first;
    // A page that is not full is the last one. If the rows end exactly at a page border, one more
    // read returns nothing and sets the flag.
    exhausted_ = rows_.size() < kPage;
    endResetModel();
}

int JournalModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int JournalModel::columnCount(const QModelIndex& parent) const
{
    // Follows columns_ rather than the header table: of its nine entries, eight are used when the
    // books are in a file, and the views never ask for the ninth.
    return parent.isValid() ? 0 : columns_;
}

QVariant JournalModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const books::JournalRow& row = rows_[index.row()];
    // The cast needs the enumeration to follow the order of kHeaders, since headers are found by
    // index and cells by enumerator.
    const auto column = static_cast<books::JournalColumn>(index.column());
    if (role == Qt::TextAlignmentRole)
        return column == books::JournalColumn::Amount || column == books::JournalColumn::Number
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant();
    // Gives the date, the amount and the number as values instead of formatted text. The other
    // columns fall out of the switch and end at the DisplayRole test with an empty value.
    if (role == ValueRole) {
        switch (column) {
        case books::JournalColumn::Date: return row.date;
        case books::JournalColumn::Amount: return QVariant::fromValue(row.amount.currency());
        case books::JournalColumn::Number: return QVariant::fromValue<qint64>(row.number);
        default: break;
        }
    }
    // A name or a note wider than its column is read whole in its tooltip.
    if (role == Qt::ToolTipRole)
        return column == books::JournalColumn::Name ? row.name : column == books::JournalColumn::Note ? row.note : QVariant();
    if (role != Qt::DisplayRole)
        return {};
    // A code missing from the register is shown as its number, so code 17 without an entry reads
    // "17"; a row without a code gives an empty cell.
    auto itemOf = [](const QHash<qint64, QString>& items, const std::optional<qint64>& code) {
        return code ? items.value(*code, QString::number(*code)) : QString();
    };
    switch (column) {
    case books::JournalColumn::Date: return data::dateText(row.date);
    case books::JournalColumn::Kind:
        // Tested before the expense flag, so a row with three parts reads "Чек (3)" whatever that
        // flag says.
        if (row.parts > 0)
            return QCoreApplication::translate("JournalModel", "Чек (%1)").arg(row.parts);
        return row.expense ? QCoreApplication::translate("JournalModel", "Расход") : QCoreApplication::translate("JournalModel", "Банк");
    case books::JournalColumn::Amount: return row.amount.groupedText();
    case books::JournalColumn::Account: return itemOf(accountItems_, row.account);
    case books::JournalColumn::Purse: return itemOf(purseItems_, row.purse);
    case books::JournalColumn::Name: return row.name;
    case books::JournalColumn::Note: return row.note;
    case books::JournalColumn::Number: return QString::number(row.number);
    case books::JournalColumn::Who: return row.who;
    }
    return {};
}

// The same rule as for the account cells, for callers that have a code but no row.
QString JournalModel::accountText(const std::optional<qint64>& code) const
{
    return code ? accountItems_.value(*code, QString::number(*code)) : QString();
}

QVariant JournalModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Compared with columns_, not with the size of the table, so the header of the left-out last
    // column is not given either.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columns_)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QCoreApplication::translate("JournalModel", kHeaders[section]);
}

bool JournalModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && !exhausted_;
}

void JournalModel::fetchMore(const QModelIndex& parent)
{
    if (parent.isValid() || exhausted_)
        return;
    // No repeats are dropped here, so the number of rows held is also the offset of the next page.
    const QList<books::JournalRow> more = page(rows_.size());
    exhausted_ = more.size() < kPage;
    if (more.isEmpty())
        return;
    // The last index is inclusive: 50 rows held and 20 more give 50 to 69.
    beginInsertRows({}, static_cast<int>(rows_.size()), static_cast<int>(rows_.size() + more.size() - 1));
    rows_.append(more);
    endInsertRows();
}

// The order is applied by the books, not to the rows in memory, which may be only a part of the
// journal. Every new order therefore starts again from the first page.
void JournalModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columns_)
        return;
    const books::JournalSort wanted{static_cast<books::JournalColumn>(column), order == Qt::DescendingOrder};
    // The same order again costs no read while rows are loaded. An empty model reads all the same,
    // so the first call loads the rows even when it asks for the order already set.
    if (wanted.column == sort_.column && wanted.descending == sort_.descending && !rows_.isEmpty())
        return;
    sort_ = wanted;
    reload();
}

}  // namespace saldiro::journal
