#include "AnalyticsWindow.h"

namespace saldiro::analytics {

AnalyticsWindow::AnalyticsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Сальдиро (аналитика)"));
}

AnalyticsWindow::~AnalyticsWindow() = default;

QString AnalyticsWindow::monthText() const
{
    return {};
}

QString AnalyticsWindow::yearText() const
{
    return {};
}

}  // namespace saldiro::analytics
