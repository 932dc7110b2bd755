#pragma once
// The budget window Form12 "Сальдиро (бюджет)": for the month chosen in BudgetMonth and
// BudgetYear, every account with its budget, spent, left and the bar of the share spent
// (BudgetGrid), the figures editable in place; the totals (BudgetTotals); BudgetYearView shows
// the year instead: the twelve months by account with the year's totals.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::budget {

class BudgetBar;
class BudgetModel;

class BudgetWindow : public QWidget {
    Q_OBJECT
public:
    explicit BudgetWindow(QWidget* parent = nullptr);
    ~BudgetWindow() override;

    // Shows the books as stored for the chosen month or year.
    void refresh();
    QSize sizeHint() const override;

private:
    int chosenMonth() const;  // 0: the year
    void info(const QString& title, const QString& text);
    // The figure typed into a cell: empty removes it (a month's own gives way to every month's).
    void storeFigure(qint64 account, bool ownMonth, const QString& text);
    void storeCarryOver(qint64 account, bool carryOver);
    // "Отчет": the budgets shown, against the spent sums, in the report preview.
    void showReport();

    ui::ChangeFollowing* following_ = nullptr;
    BudgetModel* model_ = nullptr;
    BudgetBar* bar_ = nullptr;
    QComboBox* BudgetMonth = nullptr;
    QSpinBox* BudgetYear = nullptr;
    QCheckBox* BudgetYearView = nullptr;
    QPushButton* BudgetReport = nullptr;
    QTableView* BudgetGrid = nullptr;
    QLabel* BudgetTotals = nullptr;
    QLabel* BudgetRule = nullptr;
};

}  // namespace saldiro::budget
