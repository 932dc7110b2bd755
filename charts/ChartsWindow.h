#pragma once
// The charts window Form4: expenses by account for a month and for a year.

#include <QPointer>
#include <QWidget>

namespace saldiro::analytics {
class AnalyticsWindow;
}

namespace saldiro::charts {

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

private:
    QPointer<analytics::AnalyticsWindow> analytics_;
};

}  // namespace saldiro::charts
