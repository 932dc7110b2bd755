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
    // `analytics` gives the period; when it is null or closed, the current month and year.
    explicit ChartsWindow(analytics::AnalyticsWindow* analytics, QWidget* parent = nullptr);
    ~ChartsWindow() override;

    void ChartBegin();

private:
    QPointer<analytics::AnalyticsWindow> analytics_;
};

}  // namespace saldiro::charts
