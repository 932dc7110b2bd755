#pragma once
// The journal's grid: every bank operation and expense the filter keeps, read from the data
// file a page at a time as the view scrolls (canFetchMore/fetchMore), so that a file of a
// million operations opens and filters without being loaded.

#include "books/Journal.h"
#include "data/ListItem.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

namespace saldiro::journal {

class JournalModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit JournalModel(QObject* parent = nullptr);

    // A cell's typed value (the date, the amount, the number) for copying and export.
    static constexpr int ValueRole = Qt::UserRole + 1;

    // The registers' items ("12 - Продукты") that name the codes of the rows.
    void setRegisters(const QList<data::ListItem>& accounts, const QList<data::ListItem>& purses);
    // Reads the first page anew with this filter.
    void setFilter(const books::JournalFilter& filter);
    const books::JournalFilter& filter() const { return filter_; }
    // Reads the first page anew (after a change of the books).
    void reload();

    const books::JournalRow& rowAt(int row) const { return rows_[row]; }
    // The account's item as the grid shows it ("12 - Продукты", the bare code when it is gone).
    QString accountText(const std::optional<qint64>& code) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    static constexpr int kPage = 100;

private:
    QList<books::JournalRow> page(qint64 offset) const;

    books::JournalFilter filter_;
    books::JournalSort sort_;
    int columns_ = 0;
    QList<books::JournalRow> rows_;
    bool exhausted_ = false;
    QHash<qint64, QString> accountItems_;  // code -> "12 - Продукты"
    QHash<qint64, QString> purseItems_;
};

}  // namespace saldiro::journal
