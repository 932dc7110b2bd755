#pragma once
// The in-memory tables of the analytics window: named, typed columns in a fixed order, rows
// added and set by column name. Bound to a grid, each column shows its name as the header.
// The tables live only in the window; nothing typed here ever reaches the data file.

#include "data/Currency.h"
#include "data/Money.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>
#include <variant>

namespace saldiro::analytics {

enum class ColumnKind { Text, Currency, Date };

struct Column {
    QString name;
    ColumnKind kind = ColumnKind::Text;
    int length = 0;            // declared length of a text column (texts are kept whole)
    bool wholeNumber = false;  // a currency column that holds operation numbers: shown as digits
    int widthTwips = 0;        // the width its grid gives it; 0 leaves the grid's own width
};

// One cell: no value, a text, a currency amount or a date.
using Cell = std::variant<std::monostate, QString, data::Currency, QDate>;

class MemoryTable final : public QAbstractTableModel {
    Q_OBJECT
public:
    // The typed value of a cell: QString, data::Currency or QDate; invalid for no value.
    static constexpr int ValueRole = Qt::UserRole + 1;

    explicit MemoryTable(QList<Column> columns, QObject* parent = nullptr);

    // A row being filled: set its columns by name, then save it into the table.
    class Row {
    public:
        Row& set(const QString& column, Cell value);
        Row& setText(const QString& column, const QVariant& text);       // null gives empty text
        Row& setCurrency(const QString& column, const QVariant& amount); // null gives no value
        Row& setCurrency(const QString& column, std::optional<data::Currency> amount);
        Row& setMoney(const QString& column, std::optional<data::Money> amount);  // nullopt gives no value
        Row& setDate(const QString& column, const QDate& date);           // invalid gives no value

    private:
        friend class MemoryTable;
        explicit Row(const MemoryTable* table);
        const MemoryTable* table_;
        QList<Cell> cells_;
    };

    Row newRow() const;
    void save(Row row);

    const QList<Column>& columns() const { return columns_; }
    int columnOf(const QString& name) const;  // -1 when there is no such column
    const Cell& cell(int row, int column) const;
    const Cell& cell(int row, const QString& column) const;
    // The shown text of a cell: currency with two decimals and digit grouping in the locale's
    // format (operation numbers as plain digits), dates in the locale's short format.
    QString text(int row, int column) const;

    // A copy with the same columns and rows (a report keeps it while its preview is open).
    MemoryTable* copy(QObject* parent) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<Column> columns_;
    QList<QList<Cell>> rows_;
};

}  // namespace saldiro::analytics
