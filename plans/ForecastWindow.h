#pragma once
// The forecast, "Планы" → "Прогноз…": for today's month and the eleven after it, the remainder,
// each purse and the free money ("В банке") at the month's end (ForecastGrid) and as a chart
// (ForecastChart), and a warning that names the months where the free money goes below zero
// (ForecastWarning); the line under the table says how the budgets count (ForecastBudgets);
// "Отчет…" (ForecastPrint) shows it as a report (print preview, PDF).

#include "books/Forecast.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::plans {

class ForecastChart;

// "В августе 2027 свободных денег не хватит: −3 200,00", one line for each month whose free
// money goes below zero on some day, with its lowest; empty when there is none.
QString forecastWarning(const books::Forecast& forecast);
// The line that says how the budgets are counted, with their sum over the months.
QString forecastBudgetLine(const books::Forecast& forecast);

class ForecastWindow : public QWidget {
    Q_OBJECT
public:
    explicit ForecastWindow(QWidget* parent = nullptr);

    void refresh();
    QSize sizeHint() const override { return {900, 640}; }
    const books::Forecast& shownForecast() const { return forecast_; }

private:
    ui::ChangeFollowing* following_ = nullptr;
    books::Forecast forecast_;
    QStandardItemModel* model_ = nullptr;
    QTableView* ForecastGrid = nullptr;
    ForecastChart* chart_ = nullptr;
    QLabel* ForecastWarning = nullptr;
    QLabel* ForecastBudgets = nullptr;
    QLabel* ForecastNote = nullptr;
    // "Отчет…": the table as a printed report with its preview (print, PDF).
    QPushButton* ForecastPrint = nullptr;
    void showReport();
    QPointer<QWidget> preview_;
};

}  // namespace saldiro::plans
