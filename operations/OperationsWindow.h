#pragma once
// The operations window Form1: money figures, month statistics, bank operations, expenses,
// purse operations and the purse register.

#include "data/ListItem.h"

#include <QDate>
#include <QList>
#include <QWidget>

#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace saldiro::books {
struct ExpenseEntered;
}

namespace saldiro::ui {
class ChangeFollowing;
class ReceiptSplitDialog;
}

namespace saldiro::operations {

class OperationsWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window: registers, month statistics, today's date.
    explicit OperationsWindow(QWidget* parent = nullptr);
    ~OperationsWindow() override;

    // Reloads both lists, the purse and bank figures, and empties the purse edit boxes.
    void RefreshRegisters();
    // Recomputes the statistics of the current and the previous month.
    void RefreshMonthStats();
    // Fills the expense entry's account chooser R2 with these items (as the service window's
    // BillsRef does), none of them chosen.
    void setAccountItems(const QList<data::ListItem>& items);

    // The window's fixed size; with its frame it fits the main frame's client area.
    static QSize fixedSize();

signals:
    void analyticsRequested();
    void serviceRequested();
    void helpRequested();
    void exitRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ui::ChangeFollowing* following_ = nullptr;

    void buildControls();
    void buildLayout();
    void connectActions();

    // The refreshes inside an action (they share the caller's opening when there is one).
    void refreshRegisters();
    void refreshMonthStats();
    // The month statistics as number texts (S1..S4), read and shown apart, so that an action
    // can read them inside its own opening and show them when its messages have been shown.
    struct MonthStats {
        QString bankOfMonth, expensesOfMonth, bankOfPrevious, expensesOfPrevious;
    };
    MonthStats readMonthStats() const;
    void showMonthStats(const MonthStats& stats);
    // Shows the purse balance an expense stored (books::enterExpense) and the new purse total.
    void SetPurseBalance(const books::ExpenseEntered& entered);
    void showStoredPurseBalance();
    // BudgetLeft: what is left of the budget of the account chosen in R2 for the month of the
    // date in T12 (today's month while it is no date); empty without a budget.
    QString readBudgetLeft() const;
    void showBudgetLeft();

    // The code of the purse chosen in Combo1; nullopt when none is chosen.
    std::optional<qint64> chosenPurse() const;
    // Tells the user that the name box holds a name but no purse is chosen.
    void reportNoPurseChosen();

    // Click handlers.
    void bankOperation();        // Command1
    void enterExpense();         // B3
    void splitReceipt();         // SplitReceipt: opens the split grid
    void enterReceipt();         // "Ввод" of the split grid
    // The date and the loaded purse a receipt is entered on; nullopt after telling what is wrong.
    struct ReceiptPlace {
        QDate date;
        qint64 purse = 0;
    };
    std::optional<ReceiptPlace> receiptPlace();
    void purseOperation();       // Command2
    void loadPurse();            // VC1
    void savePurse();            // VC2
    void deletePurse();          // VC3
    void newPurse();             // VC4

    void info(const QString& title, const QString& text);

    // Дата операций, В кошельках, В банке
    QLineEdit* T12 = nullptr;
    QLineEdit* T10 = nullptr;
    QLineEdit* T11 = nullptr;
    // Банк
    QLabel* Label5 = nullptr;
    QLineEdit* T9 = nullptr;
    QRadioButton* O1 = nullptr;
    QRadioButton* O2 = nullptr;
    QPushButton* Command1 = nullptr;
    // Дополнительно
    QPushButton* B7 = nullptr;
    QPushButton* B4 = nullptr;
    QPushButton* B1 = nullptr;
    QPushButton* B2 = nullptr;
    // Расходы
    QLabel* Label7 = nullptr;
    QLineEdit* R1 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* R2 = nullptr;
    QLabel* BudgetLeft = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* R3 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* R4 = nullptr;
    QPushButton* B3 = nullptr;
    QPushButton* SplitReceipt = nullptr;
    ui::ReceiptSplitDialog* split_ = nullptr;
    // Статистика
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* S1 = nullptr;
    QLabel* Label11 = nullptr;
    QLineEdit* S2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label12 = nullptr;
    QLineEdit* S3 = nullptr;
    QLabel* Label13 = nullptr;
    QLineEdit* S4 = nullptr;
    // Кошельки
    QGroupBox* Frame1 = nullptr;
    QLabel* L5 = nullptr;
    QComboBox* Combo1 = nullptr;
    QLabel* L1 = nullptr;
    QLineEdit* T1 = nullptr;
    QLabel* L3 = nullptr;
    QLineEdit* T3 = nullptr;
    QPushButton* VC1 = nullptr;
    QPushButton* VC3 = nullptr;
    QPushButton* VC4 = nullptr;
    QPushButton* VC2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QLineEdit* T4 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* T14 = nullptr;
    QRadioButton* O3 = nullptr;
    QRadioButton* O4 = nullptr;
    QPushButton* Command2 = nullptr;
    // The product line.
    QLabel* Label4 = nullptr;
};

}  // namespace saldiro::operations
