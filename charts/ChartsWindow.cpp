#include "ChartsWindow.h"

#include "analytics/AnalyticsWindow.h"

namespace saldiro::charts {

ChartsWindow::ChartsWindow(analytics::AnalyticsWindow* analytics, QWidget* parent)
    : QWidget(parent), analytics_(analytics)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Сальдиро (диаграммы)"));
}

ChartsWindow::~ChartsWindow() = default;

void ChartsWindow::ChartBegin() {}

void ChartsWindow::setPeriodTexts(const QString&, const QString&) {}

}  // namespace saldiro::charts
