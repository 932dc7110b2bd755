#pragma once
// The grid of "Разделить…": the parts of one receipt (account, amount, name, note), the receipt's
// total and what is left of it as the parts are typed. It only collects the parts: what "Ввод"
// of the grid does is its window's (the operations window enters the receipt, the import
// window keeps the parts for the row).

#include "data/ListItem.h"
#include "data/Money.h"

#include <QDialog>
#include <QList>

#include <optional>

class QLabel;
class QPushButton;
class QTableWidget;

namespace saldiro::ui {

class ReceiptSplitDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReceiptSplitDialog(QWidget* parent);

    // A new split of `total` in two empty parts over `accounts`; the first part is charged to
    // `account` under `name` with `note` (what the expense boxes hold).
    void start(data::Money total, const QList<data::ListItem>& accounts, std::optional<qint64> account,
               const QString& name, const QString& note);
    struct TypedPart;
    // The same with these parts in the grid (a split made before); two parts at least.
    void start(data::Money total, const QList<data::ListItem>& accounts, const QList<TypedPart>& parts);

    struct TypedPart {
        std::optional<qint64> account;  // nullopt: none chosen
        QString amount;                 // as typed
        QString name;
        QString note;
    };
    QList<TypedPart> typedParts() const;
    data::Money total() const { return total_; }

signals:
    void enterRequested();

private:
    void addPart();
    void removePart();
    void dropPart(int row);
    void showRest();

    QTableWidget* SplitGrid = nullptr;
    QLabel* SplitTotal = nullptr;
    QLabel* SplitRest = nullptr;
    QPushButton* SplitAddPart = nullptr;
    QPushButton* SplitRemovePart = nullptr;
    QPushButton* SplitEnter = nullptr;
    QPushButton* SplitCancel = nullptr;
    data::Money total_;
    QList<data::ListItem> accounts_;
};

}  // namespace saldiro::ui
