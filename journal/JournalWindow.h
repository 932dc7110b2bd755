#pragma once
// The operations journal Form7 "Сальдиро (журнал операций)": every bank operation and
// expense in one grid (JournalGrid), newest first, filtered as the user types; below it the
// count and the sums of what the filter keeps; a row edited (double-click, Enter or
// "Изменить") or several deleted (Delete or "Удалить"), each one undoable action. A receipt is
// one row; its parts are listed below the grid while it is the current row, and "Изменить"
// opens them in the split grid.

#include "books/Journal.h"
#include "books/Receipts.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QTimer;

namespace saldiro::ui {
class ChangeFollowing;
class ReceiptSplitDialog;
}

namespace saldiro::journal {

class JournalModel;

class JournalWindow : public QWidget {
    Q_OBJECT
public:
    explicit JournalWindow(QWidget* parent = nullptr);
    ~JournalWindow() override;

    // Reads the registers, the rows and the totals anew (after a change of the books).
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::ChangeFollowing* following_ = nullptr;

    void buildControls();
    void applyFilter();
    void fillPeople(const QStringList& people);
    void showTotals();
    void editCurrent();
    void deleteSelected();
    void openEditor(const books::JournalRow& row);
    // The parts of the receipt in the current row (JournalReceiptParts), hidden for an operation.
    void showReceiptParts();
    void editPart(int row);
    // A receipt's row: its parts in the split grid, saved as one edit of the receipt.
    void editReceipt(qint64 receipt);
    void saveReceipt();

    JournalModel* model_ = nullptr;
    QTimer* totals_ = nullptr;  // the totals follow the first page of rows

    QLineEdit* JournalFrom = nullptr;
    QLineEdit* JournalTo = nullptr;
    QLineEdit* JournalText = nullptr;
    QLineEdit* JournalAmountFrom = nullptr;
    QLineEdit* JournalAmountTo = nullptr;
    QComboBox* JournalAccount = nullptr;
    QComboBox* JournalPurse = nullptr;
    QComboBox* JournalKind = nullptr;
    // Who entered the operations: on the server only (the file has one person).
    QComboBox* JournalWho = nullptr;
    QWidget* whoCaption_ = nullptr;
    QLineEdit* JournalTag = nullptr;
    QTableWidget* JournalReceiptParts = nullptr;
    QList<books::JournalRow> parts_;  // what JournalReceiptParts shows
    ui::ReceiptSplitDialog* receiptEditor_ = nullptr;
    qint64 editedReceipt_ = 0;
    books::Receipt editedStored_;  // the receipt as it was when its grid opened
    QTableView* JournalGrid = nullptr;
    QLabel* JournalCount = nullptr;
    QLabel* JournalSums = nullptr;
    QPushButton* JournalEdit = nullptr;
    QPushButton* JournalDelete = nullptr;
};

}  // namespace saldiro::journal
