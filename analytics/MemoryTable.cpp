/*
 * Holds a table in memory as a Qt model. A row is made by newRow(), filled by column name and
 * appended by save(); no method here changes it afterwards. A cell is a text, an amount, a date or
 * nothing, and the setters turn a null or invalid amount or date into nothing, while setText()
 * turns null into an empty text. Readers get a cell as formatted text or, through ValueRole, as
 * the typed value.
 */
#include "MemoryTable.h"

#include "data/Values.h"

#include <QLocale>
#include <QMetaType>

#include <cstdlib>

namespace saldiro::analytics {
namespace {

// Needs static lifetime, because cell() returns a reference to it for a position outside the
// table.
const Cell kNoValue{};


}  // namespace

MemoryTable::MemoryTable(QList<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns))
{
}

MemoryTable::Row::Row(const MemoryTable* table) : table_(table), cells_(table->columns_.size()) {}

MemoryTable::Row& MemoryTable::Row::set(const QString& column, Cell value)
{
    // An unknown name stops a debug build; otherwise the value is dropped and the row returned, so
    // a chain of setters goes on.
    const int index = table_->columnOf(column);
    Q_ASSERT_X(index >= 0, "MemoryTable::Row::set", qPrintable(column));
    if (index >= 0)
        cells_[index] = std::move(value);
    return *this;
}

MemoryTable::Row& MemoryTable::Row::setText(const QString& column, const QVariant& text)
{
    return set(column, text.isNull() ? QString() : text.toString());
}

MemoryTable::Row& MemoryTable::Row::setCurrency(const QString& column, const QVariant& amount)
{
    if (amount.isNull() || !amount.isValid())
        return set(column, std::monostate{});
    // Whole numbers are scaled as integers and so avoid the rounding of a double: 25 becomes
    // 250000 ten-thousandths.
    if (amount.typeId() == QMetaType::LongLong || amount.typeId() == QMetaType::Int)
        return set(column, data::Currency::fromTenThousandths(amount.toLongLong() * 10000));
    return set(column, data::Currency::fromDouble(amount.toDouble()));
}

MemoryTable::Row& MemoryTable::Row::setCurrency(const QString& column, std::optional<data::Currency> amount)
{
    return amount ? set(column, *amount) : set(column, std::monostate{});
}

MemoryTable::Row& MemoryTable::Row::setMoney(const QString& column, std::optional<data::Money> amount)
{
    // The one place where money of the books becomes a figure of the tables.
    return setCurrency(column, amount ? std::optional(amount->currency()) : std::nullopt);
}

MemoryTable::Row& MemoryTable::Row::setDate(const QString& column, const QDate& date)
{
    return date.isValid() ? set(column, date) : set(column, std::monostate{});
}

MemoryTable::Row MemoryTable::newRow() const
{
    return Row(this);
}

void MemoryTable::save(Row row)
{
    // A row of another table could have a different number of cells, and cell() checks the column
    // only against columns_.
    Q_ASSERT(row.table_ == this);
    const int at = static_cast<int>(rows_.size());
    // Attached views learn of the new row through the begin and end calls, so the append has to
    // stand between them. With 3 rows present, the new one is announced at position 3.
    beginInsertRows({}, at, at);
    rows_.append(std::move(row.cells_));
    endInsertRows();
}

int MemoryTable::columnOf(const QString& name) const
{
    for (int i = 0; i < columns_.size(); ++i) {
        if (columns_[i].name == name)
            return i;
    }
    return -1;
}

const Cell& MemoryTable::cell(int row, int column) const
{
    if (row < 0 || row >= rows_.size() || column < 0 || column >= columns_.size())
        return kNoValue;
    return rows_[row][column];
}

const Cell& MemoryTable::cell(int row, const QString& column) const
{
    // An unknown name gives -1, which the range check in the other overload answers with the empty
    // value.
    return cell(row, columnOf(column));
}

QString MemoryTable::text(int row, int column) const
{
    const Cell& value = cell(row, column);
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    if (const auto* amount = std::get_if<data::Currency>(&value)) {
        // With wholeNumber set, 1520000 shows as 152, while 1525000 has a remainder and goes to
        // moneyText(). The column is in range here, because cell() has found an amount in it.
        if (columns_[column].wholeNumber && amount->tenThousandths() % 10000 == 0)
            return QString::number(amount->tenThousandths() / 10000);
        return amount->moneyText();
    }
    if (const auto* date = std::get_if<QDate>(&value))
        return data::dateText(*date);
    return {};
}

MemoryTable* MemoryTable::copy(QObject* parent) const
{
    auto* table = new MemoryTable(columns_, parent);
    // Set without row signals, as nothing can be attached to the new table yet. Rows saved later
    // in either table do not reach the other.
    table->rows_ = rows_;
    return table;
}

int MemoryTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MemoryTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant MemoryTable::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        if (columns_[index.column()].kind == ColumnKind::Currency)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter));
    case ValueRole: {
        const Cell& value = cell(index.row(), index.column());
        if (const auto* text = std::get_if<QString>(&value))
            return *text;
        if (const auto* amount = std::get_if<data::Currency>(&value))
            return QVariant::fromValue(*amount);
        if (const auto* date = std::get_if<QDate>(&value))
            return *date;
        return {};
    }
    default:
        return {};
    }
}

QVariant MemoryTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns_.size())
        return columns_[section].name;
    // Row headings come from the base class, which numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags MemoryTable::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace saldiro::analytics
