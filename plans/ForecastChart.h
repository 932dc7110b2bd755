#pragma once
// The forecast as a chart (ForecastChart): the remainder and the free money month by month.

#include "books/Forecast.h"

#include <QtCharts/QChartView>

namespace saldiro::plans {

class ForecastChart : public QChartView {
    Q_OBJECT
public:
    explicit ForecastChart(QWidget* parent = nullptr);
    void show(const books::Forecast& forecast);
};

// "янв 2027": a month as the chart's axis and the grid name it.
QString shortMonthText(const QDate& month);

}  // namespace saldiro::plans
