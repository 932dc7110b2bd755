/*
 * Draws a forecast as two lines, the remainder and the free money, over the names of the months.
 * Each call of show builds a new chart from the forecast it is given, fits the money axis to the
 * figures and replaces the chart shown before; the forecast itself is not kept. The month names
 * made here also serve the grid and the report of the forecast window.
 */
#include "ForecastChart.h"

#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>

#include <QCoreApplication>

namespace saldiro::plans {

// QDate counts months from 1, the list from 0: January 2027 takes names[0] and gives "янв 2027".
// The date must be valid, since an invalid one has month 0.
QString shortMonthText(const QDate& month)
{
    const QStringList names{QCoreApplication::translate("ForecastChart", "янв"), QCoreApplication::translate("ForecastChart", "фев"), QCoreApplication::translate("ForecastChart", "мар"), QCoreApplication::translate("ForecastChart", "апр"),
                                   QCoreApplication::translate("ForecastChart", "май"), QCoreApplication::translate("ForecastChart", "июн"), QCoreApplication::translate("ForecastChart", "июл"), QCoreApplication::translate("ForecastChart", "авг"),
                                   QCoreApplication::translate("ForecastChart", "сен"), QCoreApplication::translate("ForecastChart", "окт"), QCoreApplication::translate("ForecastChart", "ноя"), QCoreApplication::translate("ForecastChart", "дек")};
    return names[month.month() - 1] + QLatin1Char(' ') + QString::number(month.year());
}

ForecastChart::ForecastChart(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("ForecastChart"));
    setAccessibleName(QCoreApplication::translate("ForecastChart", "График прогноза"));
    viewport()->setAccessibleName(accessibleName());
    setRenderHint(QPainter::Antialiasing);
    setMinimumHeight(220);
}

void ForecastChart::show(const books::Forecast& forecast)
{
    auto* chart = new QChart;
    auto* remainder = new QLineSeries;
    remainder->setName(QCoreApplication::translate("ForecastChart", "Остаток"));
    auto* free = new QLineSeries;
    free->setName(QCoreApplication::translate("ForecastChart", "Свободные деньги"));
    QStringList months;
    // Both limits start at 0, so the zero line is always in view: figures from 500 to 900 give an
    // axis from 0 to 900.
    double low = 0;
    double high = 0;
    for (int i = 0; i < forecast.months.size(); ++i) {
        const books::ForecastMonth& m = forecast.months[i];
        remainder->append(i, m.remainder.roubles());
        free->append(i, m.free.roubles());
        // Twelve months from any month are twelve names: the axis needs no year to tell them apart.
        months.append(shortMonthText(m.month).section(QLatin1Char(' '), 0, 0));
        // lowestFree has no line of its own but still stretches the axis downwards.
        low = std::min({low, m.remainder.roubles(), m.free.roubles(), m.lowestFree.roubles()});
        high = std::max({high, m.remainder.roubles(), m.free.roubles()});
    }
    chart->addSeries(remainder);
    chart->addSeries(free);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(months);
    auto* axisY = new QValueAxis;
    // When every figure is 0 the limits are equal; the axis then runs from 0 to 1 instead of
    // having no height.
    axisY->setRange(low, high > low ? high : low + 1);
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Comes after addSeries and addAxis: a series can only be attached to an axis of the same
    // chart.
    for (QLineSeries* series : {remainder, free}) {
        series->attachAxis(axisX);
        series->attachAxis(axisY);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    if (!forecast.months.isEmpty())
        chart->setTitle(shortMonthText(forecast.months.first().month) + QStringLiteral(" — ")
                        + shortMonthText(forecast.months.last().month));
    // setChart does not delete the chart it replaces, so the old one is remembered first and
    // deleted once the view has let go of it.
    QChart* old = this->chart();
    setChart(chart);
    delete old;
}

}  // namespace saldiro::plans
