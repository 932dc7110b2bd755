#pragma once
// The Qt Charts drawing of one expense chart: a bar per account (its own series, colour and
// legend entry) over the period's one category, the X-shaped marker on series 1, the legend
// in the bottom left corner.

#include "ChartData.h"

#include <QChartView>

namespace saldiro::charts {

// A new chart object drawing `data` (the caller owns it) in the colours `palette` asks for
// (charts/ChartColours.h).
QChart* makeExpenseChart(const ChartData& data, const QPalette& palette = QPalette());

// The point marker of series 1: a scatter series of one point at the top of its bar.
inline constexpr const char* kMarkerSeriesName = "marker";
// The budgets of the accounts: a dash over each bar, at the budget's height ("Бюджет").
inline constexpr const char* kBudgetSeriesName = "budget";

class ExpenseChartView : public QChartView {
    Q_OBJECT
public:
    explicit ExpenseChartView(QWidget* parent = nullptr);
    ~ExpenseChartView() override;

    // Replaces the drawn chart; shows the view when the chart has data and hides it otherwise.
    void draw(const ChartData& data);
    const ChartData& data() const { return data_; }
    QSize sizeHint() const override { return {460, 400}; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeLegend();
    ChartData data_;
    bool drawn_ = false;
};

}  // namespace saldiro::charts
