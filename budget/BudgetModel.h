#pragma once
// The budget grid's rows: every account of the register with its figures of a month (the
// every-month figure and the month's own, editable; carry-over, a check box; the budget that
// holds, spent, left, the share) or of the year (the twelve months' spent sums, the year's
// budget, spent, left, the share).

#include "books/Budget.h"

#include <QAbstractTableModel>

namespace saldiro::budget {

class BudgetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum MonthColumn { Account, EveryMonth, OwnMonth, CarryOver, Budget, Spent, Left, Share, MonthColumns };
    // The year's columns: the account, the twelve months, then these.
    enum YearColumn { YearBudget = 13, YearSpent, YearLeft, YearShare, YearColumns };

    using QAbstractTableModel::QAbstractTableModel;

    // The lines read for `month` (1..12), or for the year when `month` is 0.
    void show(const QList<books::BudgetLine>& lines, int month);
    int month() const { return month_; }
    const QList<books::BudgetLine>& lines() const { return lines_; }
    int shareColumn() const { return month_ == 0 ? int(YearShare) : int(Share); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Typing and the check box only say what the user asked: the window checks and stores it.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void figureTyped(qint64 account, bool ownMonth, const QString& text);
    void carryOverChosen(qint64 account, bool carryOver);

private:
    QVariant monthData(const books::BudgetLine& line, int column, int role) const;
    QVariant yearData(const books::BudgetLine& line, int column, int role) const;

    QList<books::BudgetLine> lines_;
    int month_ = 1;
};

}  // namespace saldiro::budget
