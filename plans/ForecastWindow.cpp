#include "ForecastWindow.h"

#include "ForecastChart.h"
#include "PlansTexts.h"

#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"

#include <QHeaderView>
#include <QLabel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::plans {
namespace {

// "В августе": the month in the prepositional case.
QString inMonth(const QDate& month)
{
    static const QStringList names{QStringLiteral("январе"), QStringLiteral("феврале"), QStringLiteral("марте"),
                                   QStringLiteral("апреле"), QStringLiteral("мае"),     QStringLiteral("июне"),
                                   QStringLiteral("июле"),   QStringLiteral("августе"), QStringLiteral("сентябре"),
                                   QStringLiteral("октябре"), QStringLiteral("ноябре"), QStringLiteral("декабре")};
    const QString name = names[month.month() - 1];
    return QStringLiteral("В ") + name + QLatin1Char(' ') + QString::number(month.year());
}

// Money with the minus sign of print, as the warning writes it: "−3 200,00".
QString signedText(data::Money money)
{
    QString text = money.groupedText();
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QStandardItem* cell(const QString& text, bool money = true)
{
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    if (money)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

QString forecastWarning(const books::Forecast& forecast)
{
    QStringList lines;
    for (const books::ForecastMonth& m : forecast.months) {
        if (m.lowestFree.isNegative())
            lines.append(QStringLiteral("%1 свободных денег не хватит: %2").arg(inMonth(m.month), signedText(m.lowestFree)));
    }
    return lines.join(QLatin1Char('\n'));
}

ForecastWindow::ForecastWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form13"));
    setWindowTitle(texts::kForecastTitle);
    model_ = new QStandardItemModel(this);
    ForecastGrid = ui::gridView("ForecastGrid", this);
    ForecastGrid->setModel(model_);
    ForecastGrid->setAccessibleName(QStringLiteral("Прогноз по месяцам"));
    chart_ = new ForecastChart(this);
    ForecastWarning = ui::named<QLabel>("ForecastWarning", this);
    ForecastWarning->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold"));
    ForecastWarning->setWordWrap(true);
    ForecastNote = ui::named<QLabel>("ForecastNote", this);
    ForecastNote->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ForecastWarning);
    layout->addWidget(ForecastGrid, 1);
    layout->addWidget(chart_, 1);
    layout->addWidget(ForecastNote);
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

void ForecastWindow::refresh()
{
    following_->shown();
    data::runAction([&] {
        data::Opening db;
        forecast_ = books::forecast(db, data::today());
    });
    model_->clear();
    QStringList headers{QStringLiteral("Месяц"), QStringLiteral("Остаток")};
    for (const data::ListItem& purse : forecast_.purses)
        headers.append(purse.text);
    headers.append({QStringLiteral("В банке"), QStringLiteral("Меньше всего в банке")});
    model_->setHorizontalHeaderLabels(headers);
    for (const books::ForecastMonth& m : forecast_.months) {
        QList<QStandardItem*> row{cell(shortMonthText(m.month), false), cell(m.remainder.groupedText())};
        for (data::Money purse : m.purses)
            row.append(cell(purse.groupedText()));
        row.append({cell(m.free.groupedText()), cell(m.lowestFree.groupedText())});
        model_->appendRow(row);
    }
    ForecastGrid->resizeColumnsToContents();
    chart_->show(forecast_);
    const QString warning = forecastWarning(forecast_);
    ForecastWarning->setText(warning);
    ForecastWarning->setVisible(!warning.isEmpty());
    ForecastNote->setText(forecast_.askedAmounts.isEmpty()
                              ? QString()
                              : QStringLiteral("Не учтены суммы, которые спрашиваются при проведении: ")
                                    + forecast_.askedAmounts.join(QStringLiteral(", ")));
}

}  // namespace saldiro::plans
