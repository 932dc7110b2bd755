#pragma once
// The analytics window Form3: month and year totals, the yearly table by account, the
// details of one month's operations, and the printed reports.

#include <QWidget>

namespace saldiro::analytics {

class AnalyticsWindow : public QWidget {
    Q_OBJECT
public:
    explicit AnalyticsWindow(QWidget* parent = nullptr);
    ~AnalyticsWindow() override;

    // The texts of the month list Combo1 and the year list Combo2 (empty when none is chosen).
    QString monthText() const;
    QString yearText() const;

signals:
    // "Пересчитать" with "Диаграмма" ticked: the frame opens the charts window (or brings it
    // to the front) and writes its period boxes. An empty month item leaves T1 as it is.
    void chartsRequested(const QString& monthItem, const QString& year);
};

}  // namespace saldiro::analytics
