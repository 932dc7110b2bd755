#pragma once
// The charts window Form4: expenses by account for a month and for a year.

#include "books/Period.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::charts {

class ExpenseChartView;

class ChartsWindow : public QWidget {
    Q_OBJECT
public:
    // The period the charts show, asked afresh at every build.
    using PeriodSource = std::function<books::Period()>;

    // Loads the window and builds both charts. Without a period source, the current month
    // and year.
    explicit ChartsWindow(PeriodSource periodSource = {}, QWidget* parent = nullptr);
    ~ChartsWindow() override;

    // Rebuilds both charts for the period the source gives now.
    void ChartBegin();
    // Writes the period boxes T1 (month item; empty text keeps T1) and T2 (year).
    void setPeriodTexts(const QString& monthItem, const QString& year);

private:
    void closeWindow();

    PeriodSource period_;

    // Controls, named as the window's objects.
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
    QCheckBox* ChartByTags = nullptr;  // one bar per tag instead of one per account
    QPushButton* Command1 = nullptr;
    QPushButton* B1 = nullptr;
};

}  // namespace saldiro::charts
