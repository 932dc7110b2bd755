#pragma once
// The charts window Form4: expenses by account for a month and for a year.

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::analytics {
class AnalyticsWindow;
}

namespace saldiro::charts {

class ExpenseChartView;

class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window and builds both charts. `analytics` gives the period; when it is null
    // or closed, the current month and year.
    explicit ChartsWindow(analytics::AnalyticsWindow* analytics, QWidget* parent = nullptr);
    ~ChartsWindow() override;

    // Rebuilds both charts from the analytics window's period.
    void ChartBegin();
    // Writes the period boxes T1 (month item; empty text keeps T1) and T2 (year).
    void setPeriodTexts(const QString& monthItem, const QString& year);

    QGroupBox* Frame1 = nullptr;
    ExpenseChartView* MSChart1 = nullptr;
    QLabel* Label4 = nullptr;
    QGroupBox* Frame3 = nullptr;
    ExpenseChartView* MSChart2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* T1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* T2 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* T3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* B1 = nullptr;

private:
    void closeWindow();

    QPointer<analytics::AnalyticsWindow> analytics_;
};

}  // namespace saldiro::charts
