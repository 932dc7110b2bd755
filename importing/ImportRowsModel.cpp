/*
 * Holds the import plan and shows it as a flat table, one line per statement row. setPlan() swaps
 * the whole plan, while a tick, an account or a split is written into its PlannedRow and announced
 * for the full width of the row, because one edit can alter several columns. The purse and the
 * account names are kept beside the plan and shape its texts, so changing either repaints all
 * rows. Code that edits the plan through the non-const plan() has to call rowsChangedOutside()
 * itself.
 */
#include "ImportRowsModel.h"

#include "books/statements/BankValues.h"
#include "data/Values.h"
#include <QCoreApplication>

namespace saldiro::importing {

using statements::Fate;
using statements::PlannedRow;

ImportRowsModel::ImportRowsModel(QObject* parent) : QAbstractTableModel(parent) {}

// The reset makes attached views drop their current index and selection, so the caller has to pick
// a current row again afterwards.
void ImportRowsModel::setPlan(statements::ImportPlan plan)
{
    beginResetModel();
    plan_ = std::move(plan);
    endResetModel();
}

void ImportRowsModel::setPurse(std::optional<qint64> purse)
{
    purse_ = purse;
    rowsChangedOutside();
}

void ImportRowsModel::setAccountItems(const QHash<qint64, QString>& items)
{
    accountItems_ = items;
    rowsChangedOutside();
}

// Ignores a row outside the plan, such as the -1 of a grid with no current row, and money that
// came in. The choice is marked as the user's even for nullopt, so a withdrawal picked by hand
// counts as chosen too.
void ImportRowsModel::setAccount(int row, std::optional<qint64> account)
{
    if (row < 0 || row >= plan_.rows.size() || !plan_.rows[row].row.amount.isNegative())
        return;
    plan_.rows[row].account = account;
    plan_.rows[row].accountChosen = true;
    plan_.rows[row].split.clear();
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// Stores the parts as given: their sum is checked by the caller. The row's single account stays,
// but the split is shown in its place while it has parts.
void ImportRowsModel::setSplit(int row, const QList<statements::PlannedRow::SplitPart>& parts)
{
    if (row < 0 || row >= plan_.rows.size() || !plan_.rows[row].row.amount.isNegative())
        return;
    plan_.rows[row].split = parts;
    emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

void ImportRowsModel::rowsChangedOutside()
{
    // With no rows the last index would be row -1, so nothing is announced.
    if (!plan_.rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table has no children, so a valid parent gets 0, as Qt expects of table models.
    return parent.isValid() ? 0 : static_cast<int>(plan_.rows.size());
}

int ImportRowsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportRowsModel::becomes(const PlannedRow& row) const
{
    // A not-completed row or a probable duplicate becomes something only once the user ticks it.
    if (!row.importable() || (!row.chosen && (row.row.state == statements::RowState::NotCompleted || row.probableDuplicate())))
        return {};
    // The purse takes part in the decision, so the same row can read differently after setPurse().
    // A split of three parts reads "Чек (3)".
    switch (statements::fateOf(row, purse_)) {
    case Fate::Deposit:
        return QCoreApplication::translate("ImportRowsModel", "Поступление в банк");
    case Fate::Expense:
        return row.split.isEmpty() ? QCoreApplication::translate("ImportRowsModel", "Расход") : QStringLiteral("Чек (%1)").arg(row.split.size());
    case Fate::Withdrawal:
        return QCoreApplication::translate("ImportRowsModel", "Снятие из банка");
    }
    return {};
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const
{
    // Also rejects a row or column outside the table, so the lookup below stays in range.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const PlannedRow& row = plan_.rows[index.row()];
    if (role == Qt::CheckStateRole && index.column() == Chosen)
        return row.chosen ? Qt::Checked : Qt::Unchecked;
    if (role == Qt::TextAlignmentRole && index.column() == Amount)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    // The tip gets the same text as the cell, which lets a description cut short by the column be
    // read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    // For these two states the amount cell stays blank rather than showing a figure that was not
    // read from an operation.
    const bool readable = row.row.state != statements::RowState::Unreadable
        && row.row.state != statements::RowState::HeaderOrTotal;
    switch (index.column()) {
    case Date:
        return row.row.date.isValid() ? data::dateText(row.row.date) : QString();
    case Amount:
        return readable ? statements::amountText(row.row.amount) : QString();
    case Description:
        return statements::textWithNote(row.row);
    case Becomes:
        return becomes(row);
    case Account:
        // An account belongs to an expense, and without a purse money out is a withdrawal, so the
        // cell is blank.
        if (!row.row.amount.isNegative() || !row.importable() || !purse_)
            return QString();
        if (!row.split.isEmpty()) {
            // An account without a known name appears as its number: parts on 12 and 40, with just
            // 12 named, give "12 - Продукты; 40".
            QStringList accounts;
            for (const statements::PlannedRow::SplitPart& part : row.split)
                accounts << accountItems_.value(part.account, QString::number(part.account));
            return accounts.join(QStringLiteral("; "));
        }
        return row.account ? accountItems_.value(*row.account, QString::number(*row.account)) : QString();
    case Reason:
        return statements::leftOutReason(row);
    case Regular:
        return row.occurrenceSchedule != 0 ? row.occurrenceOf : QString();
    default:
        return {};
    }
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || index.column() != Chosen || role != Qt::CheckStateRole)
        return false;
    // The same condition as in flags(), repeated because setData() can be called without asking
    // for the flags.
    PlannedRow& row = plan_.rows[index.row()];
    if (!row.importable())
        return false;
    row.chosen = value.toInt() == Qt::Checked;
    // The whole row is announced, since the tick also decides whether "Станет" has a text for a
    // probable duplicate.
    emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
    return true;
}

QVariant ImportRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The order must follow enum Column, as the section number picks the name.
    const QStringList names{QCoreApplication::translate("ImportRowsModel", "Импорт"), QCoreApplication::translate("ImportRowsModel", "Дата"), QCoreApplication::translate("ImportRowsModel", "Сумма"),
                                   QCoreApplication::translate("ImportRowsModel", "Описание"), QCoreApplication::translate("ImportRowsModel", "Станет"), QCoreApplication::translate("ImportRowsModel", "Счет"),
                                   QCoreApplication::translate("ImportRowsModel", "Причина пропуска"),
                                   QCoreApplication::translate("ImportRowsModel", "Регулярная операция")};
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < names.size())
        return names[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Rows that cannot be imported still show an empty box, because data() returns a check state
    // for them, but it cannot be ticked.
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() == Chosen && plan_.rows[index.row()].importable())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace saldiro::importing
