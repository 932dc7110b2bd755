#pragma once
// The rows of the statement in the preview: whether each is imported, its date, amount and
// description, what it becomes, its expense account, why it is left out and the regular
// operation's occurrence it is posted as.

#include "books/statements/ImportPlan.h"

#include <QAbstractTableModel>
#include <QHash>

#include <optional>

namespace saldiro::importing {

class ImportRowsModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Regular: the occurrence of a regular operation the row is posted as.
    enum Column { Chosen, Date, Amount, Description, Becomes, Account, Reason, Regular, ColumnCount };

    explicit ImportRowsModel(QObject* parent = nullptr);

    void setPlan(statements::ImportPlan plan);
    const statements::ImportPlan& plan() const { return plan_; }
    statements::ImportPlan& plan() { return plan_; }
    // The purse that pays the expenses; nullopt: money out becomes bank withdrawals.
    void setPurse(std::optional<qint64> purse);
    // The names of the accounts, for the account column ("12 - Продукты").
    void setAccountItems(const QHash<qint64, QString>& items);
    // The user's account for a row of money out (nullopt: a bank withdrawal).
    // A chosen account ends the row's split.
    void setAccount(int row, std::optional<qint64> account);
    // The row of money out becomes one receipt of these parts.
    void setSplit(int row, const QList<statements::PlannedRow::SplitPart>& parts);
    void rowsChangedOutside();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QString becomes(const statements::PlannedRow& row) const;

    statements::ImportPlan plan_;
    std::optional<qint64> purse_;
    QHash<qint64, QString> accountItems_;
};

}  // namespace saldiro::importing
