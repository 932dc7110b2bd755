#pragma once
// The recycle bin Form9 "Сальдиро (корзина)": the operations deleted in the last 90 days with
// the time of their deletion (BinGrid); "Восстановить" (BinRestore) puts the chosen ones back,
// "Очистить корзину" (BinEmpty) empties it after a question.

#include "books/RecycleBin.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QWidget>

class QPushButton;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::journal {

class ColumnFit;

// The bin's rows, a page at a time; an operation deleted more than once is shown once, with
// its newest deletion.
class BinModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    void reload();
    const books::BinRow& rowAt(int row) const { return rows_[row]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent = {}) const override;
    void fetchMore(const QModelIndex& parent = {}) override;

private:
    QList<books::BinRow> fresh(const QList<books::BinRow>& page);

    QList<books::BinRow> rows_;
    QSet<QPair<bool, qint64>> shown_;
    qint64 read_ = 0;  // rows of the bin's statement read so far
    bool exhausted_ = false;
};

class BinWindow : public QWidget {
    Q_OBJECT
public:
    explicit BinWindow(QWidget* parent = nullptr);
    ~BinWindow() override;

    void refresh();
    // As wide as every column needs (the frame opens it at this size).
    QSize sizeHint() const override;

private:
    ui::ChangeFollowing* following_ = nullptr;

    void restoreChosen();
    void emptyBin();

    BinModel* model_ = nullptr;
    ColumnFit* fit_ = nullptr;
    QTableView* BinGrid = nullptr;
    QPushButton* BinRestore = nullptr;
    QPushButton* BinEmpty = nullptr;
};

}  // namespace saldiro::journal
