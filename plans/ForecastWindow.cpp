/*
 * Shows the forecast as a grid, a chart and a few lines of text, and opens it as a report. refresh
 * is the one place that reads the forecast; it keeps it in forecast_ and fills the grid, the chart
 * and the labels from that copy, so they agree with each other. The warning and the budget line
 * are worked out by free functions from a forecast alone, and the window and the report both use
 * them. The report takes its rows from the grid's own model.
 */
#include "ForecastWindow.h"

#include "ForecastChart.h"
#include "PlansTexts.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "reports/ReportPreview.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::plans {
namespace {

// "В августе": the month in the prepositional case.
QString inMonth(const QDate& month)
{
    const QStringList names{QCoreApplication::translate("ForecastWindow", "январе"), QCoreApplication::translate("ForecastWindow", "феврале"), QCoreApplication::translate("ForecastWindow", "марте"),
                                   QCoreApplication::translate("ForecastWindow", "апреле"), QCoreApplication::translate("ForecastWindow", "мае"),     QCoreApplication::translate("ForecastWindow", "июне"),
                                   QCoreApplication::translate("ForecastWindow", "июле"),   QCoreApplication::translate("ForecastWindow", "августе"), QCoreApplication::translate("ForecastWindow", "сентябре"),
                                   QCoreApplication::translate("ForecastWindow", "октябре"), QCoreApplication::translate("ForecastWindow", "ноябре"), QCoreApplication::translate("ForecastWindow", "декабре")};
    // August is month 8 and takes names[7], so August 2026 becomes "В августе 2026".
    const QString name = names[month.month() - 1];
    return QCoreApplication::translate("ForecastWindow", "В %1 %2").arg(name).arg(month.year());
}

// Money with the minus sign of print, as the warning writes it: "−3 200,00".
QString signedText(data::Money money)
{
    // Only a leading hyphen is exchanged, one character for one: "-3 200,00" becomes "−3 200,00",
    // and a sum without a minus comes back unchanged.
    QString text = money.groupedText();
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

// Makes a read-only cell, aligned to the right unless money is false, as for the month's name. The
// item belongs to the model once its row is appended.
QStandardItem* cell(const QString& text, bool money = true)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (money)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

// Gives one line for each month whose free money falls below zero, and an empty string when there
// is none. No line break follows the last line; showReport counts the breaks and depends on that.
QString forecastWarning(const books::Forecast& forecast)
{
    QStringList lines;
    for (const books::ForecastMonth& m : forecast.months) {
        // The lowest point is tested, not m.free: a month can have free money left and still run
        // short on the way. A lowest point of exactly zero gives no warning.
        if (m.lowestFree.isNegative())
            lines.append(QCoreApplication::translate("ForecastWindow", "%1 свободных денег не хватит: %2").arg(inMonth(m.month), signedText(m.lowestFree)));
    }
    return lines.join(QLatin1Char('\n'));
}

QString forecastBudgetLine(const books::Forecast& forecast)
{
    data::Money total;
    for (const books::ForecastMonth& m : forecast.months)
        total += m.budgetRest;
    // A default Money is zero, so a forecast without months and one whose rests add up to nothing
    // get the same sentence.
    if (total == data::Money())
        return QCoreApplication::translate("ForecastWindow", "Остатков бюджетов в эти месяцы нет.");
    return QCoreApplication::translate("ForecastWindow",
                                       "Остаток бюджетов каждого месяца (сверх регулярных расходов по их счетам) "
                                       "считается расходом в начале месяца: всего %1.")
        .arg(total.groupedText());
}

ForecastWindow::ForecastWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(texts::kForecastTitle());
    // Has no columns yet: their number depends on the purses and is settled in refresh.
    model_ = new QStandardItemModel(this);
    ForecastGrid = ui::gridView("ForecastGrid", this);
    ForecastGrid->setModel(model_);
    ForecastGrid->setAccessibleName(QCoreApplication::translate("ForecastWindow", "Прогноз по месяцам"));
    chart_ = new ForecastChart(this);
    ForecastWarning = ui::named<QLabel>("ForecastWarning", this);
    ForecastWarning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    ForecastWarning->setWordWrap(true);
    ForecastBudgets = ui::named<QLabel>("ForecastBudgets", this);
    ForecastBudgets->setWordWrap(true);
    ForecastNote = ui::named<QLabel>("ForecastNote", this);
    ForecastNote->setWordWrap(true);
    ForecastPrint = ui::button("ForecastPrint", QCoreApplication::translate("ForecastWindow", "Отчет…"), this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ForecastWarning);
    // The grid and the chart have the same stretch, so they share the spare height equally.
    layout->addWidget(ForecastGrid, 1);
    layout->addWidget(ForecastBudgets);
    layout->addWidget(chart_, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(ForecastNote, 1);
    bottom->addWidget(ForecastPrint);
    layout->addLayout(bottom);
    connect(ForecastPrint, &QPushButton::clicked, this, &ForecastWindow::showReport);
    // Created before the first refresh, which already uses following_.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

void ForecastWindow::refresh()
{
    following_->shown();
    data::runAction([&] {
        data::Opening db;
        // If the action fails before this assignment, forecast_ keeps its earlier value and
        // everything below is drawn from that.
        forecast_ = books::forecast(db, data::today());
    });
    // Unlike removeRows, clear drops the columns and headers too, which is needed because the
    // number of purses may have changed since the last refresh.
    model_->clear();
    QStringList headers{QCoreApplication::translate("FigureTables", "Месяц"), QCoreApplication::translate("FigureTables", "Остаток")};
    // One column per purse stands between the two leading columns and the three closing ones, so
    // two purses make seven columns.
    for (const data::ListItem& purse : forecast_.purses)
        headers.append(purse.text);
    headers.append({QCoreApplication::translate("FigureTables", "В банке"), QCoreApplication::translate("FigureTables", "Меньше всего в банке"),
                    QCoreApplication::translate("ForecastWindow", "Остаток бюджетов")});
    model_->setHorizontalHeaderLabels(headers);
    for (const books::ForecastMonth& m : forecast_.months) {
        QList<QStandardItem*> row{cell(shortMonthText(m.month), false), cell(m.remainder.groupedText())};
        // The sums go in by position: m.purses must follow the order and length of
        // forecast_.purses, or they land under the wrong headers.
        for (data::Money purse : m.purses)
            row.append(cell(purse.groupedText()));
        row.append({cell(m.free.groupedText()), cell(m.lowestFree.groupedText()), cell(m.budgetRest.groupedText())});
        model_->appendRow(row);
    }
    ForecastGrid->resizeColumnsToContents();
    chart_->show(forecast_);
    const QString warning = forecastWarning(forecast_);
    ForecastWarning->setText(warning);
    // A hidden label takes no room in the layout, so without a warning the grid moves up to the
    // top.
    ForecastWarning->setVisible(!warning.isEmpty());
    ForecastBudgets->setText(forecastBudgetLine(forecast_));
    // Lists the operations whose amount is asked only at posting; with none the note is empty.
    ForecastNote->setText(forecast_.askedAmounts.isEmpty()
                              ? QString()
                              : QCoreApplication::translate("ForecastWindow", "Не учтены суммы, которые спрашиваются при проведении: ")
                                    + forecast_.askedAmounts.join(QStringLiteral(", ")));
}

// Refreshes first, so that the labels worked out here and the rows in model_ come from the same
// forecast, then opens the preview.
void ForecastWindow::showReport()
{
    refresh();
    reports::ReportRequest request;
    request.layout = QStringLiteral("ForecastReport");
    request.windowTitle = QCoreApplication::translate("ForecastWindow", "Прогноз на 12 месяцев");
    // The report has one label for the first warning and one for the number of others. Three
    // warnings contain two line breaks: L7 shows the first and L8 says 2 more; a single warning
    // leaves L8 empty.
    const QString warning = forecastWarning(forecast_);
    // The period runs from the first month to the last, as in "авг 2026 — июл 2027"; first() and
    // last() need a list that is not empty, hence the test.
    request.labels = {{QStringLiteral("L6"), forecast_.months.isEmpty()
                                                 ? QString()
                                                 : shortMonthText(forecast_.months.first().month) + QStringLiteral(" — ")
                                                       + shortMonthText(forecast_.months.last().month)},
                      {QStringLiteral("L7"), warning.section(QLatin1Char('\n'), 0, 0)},
                      {QStringLiteral("L8"), warning.count(QLatin1Char('\n')) > 0
                                                 ? QCoreApplication::translate("ForecastWindow", "и еще месяцев без денег: %1").arg(warning.count(QLatin1Char('\n')))
                                                 : QString()},
                      {QStringLiteral("L9"), forecastBudgetLine(forecast_)}};
    request.details = model_;  // the preview copies the rows it prints
    if (QWidget* preview = reports::showReportPreview(this, request)) {
        // The earlier preview is closed only if a different one came back; when the same widget is
        // returned, closing it would take away the report just asked for. With no preview
        // returned, the earlier one stays.
        if (preview_ && preview_ != preview)
            preview_->close();
        preview_ = preview;
    }
}

}  // namespace saldiro::plans
