#pragma once
// Timing and the one table the benchmarks print.

#include <QElapsedTimer>
#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace saldiro::bench {

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename F>
double millisecondsOf(F&& f)
{
    QElapsedTimer timer;
    timer.start();
    f();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The medians of `runs` runs of a figure and of its baseline, taken in turns so that drift
// of the machine falls on both alike. One untimed warm-up run of each comes first.
template <typename A, typename B>
std::pair<double, double> medianPair(int runs, A&& measured, B&& baseline)
{
    measured();
    baseline();
    std::vector<double> a, b;
    for (int i = 0; i < runs; ++i) {
        if (i % 2) {
            b.push_back(millisecondsOf(baseline));
            a.push_back(millisecondsOf(measured));
        } else {
            a.push_back(millisecondsOf(measured));
            b.push_back(millisecondsOf(baseline));
        }
    }
    return {median(a), median(b)};
}

template <typename A>
double medianOf(int runs, A&& measured)
{
    measured();
    std::vector<double> a;
    for (int i = 0; i < runs; ++i)
        a.push_back(millisecondsOf(measured));
    return median(a);
}

struct Row {
    QString figure;
    QString measured;  // "12.3 ms"
    QString baseline;  // "10.1 ms" or "—"
    QString ratio;     // "1.22" or "n/a (...)"
    QString target;    // "≤ 2.0"
    QString verdict;   // "met", "missed", ""
};

class Table {
public:
    // A ratio figure: measured against its baseline (both in ms), with a target (0: none).
    void ratio(const QString& figure, double measured, double baseline, double target, const QString& unit = "ms");
    // A figure without a baseline: its value and a limit (e.g. megabytes).
    void value(const QString& figure, double value, const QString& unit, double limit);
    void missing(const QString& figure, const QString& why, const QString& target);
    void print() const;
    QString markdown() const;

private:
    std::vector<Row> rows_;
};

}  // namespace saldiro::bench
