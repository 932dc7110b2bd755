/*
 * Compares exporting a long report to PDF with exporting one a tenth as long. Bank operations for
 * two months are written to a copy of the pristine file, then the analytics window is operated
 * through its widgets to collect the rows of each month. The collected data is rendered in
 * alternating runs, so neither the database nor the window is part of the timing. If the window or
 * the layout does not deliver, the table gets an "n/a" row in place of a ratio. A second
 * measurement times the page layout alone and goes to stderr.
 */
#include "ReportFigure.h"

#include "Measure.h"

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "analytics/MemoryTable.h"
#include "analytics/AnalyticsWindow.h"
#include "reports/ReportPainter.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <cstdio>
#include <optional>
#include <stdexcept>

namespace saldiro::bench {
namespace {

const QString kName = QStringLiteral("receipts report of 10,000 rows rendered to PDF / of 1,000 rows");
const QString kTarget = QStringLiteral("≤ 12");

// January 2001 holds 10,000 bank operations, February 2001 holds 1,000.
void addBankMonths(const QString& dir)
{
    // Must come before the action, as data::Opening is given no path.
    data::setProgramDirectory(dir);
    const bool done = data::runAction([] {
        data::Opening db;
        data::Statement insert = db.connection().prepare("INSERT INTO Bank (F1, F2, F3) VALUES (?, ?, ?)");
        auto month = [&](int number, int rows) {
            for (int i = 0; i < rows; ++i) {
                // Days run from 1 to 28 and start over, which keeps the dates valid in February: i
                // = 27 gives the 28th, i = 28 the 1st.
                const QDate date(2001, number, 1 + i % 28);
                // One row in four is a withdrawal with a negative amount: i = 0 gives -200, i = 1
                // gives 1501.
                const bool deposit = i % 4 != 0;
                insert.bindAll({date, deposit ? 1500.0 + i % 700 : -(200.0 + i % 90),
                                deposit ? QStringLiteral("Поступление от продажи") : QStringLiteral("Снятие наличных")});
                data::RunStatement(insert);
                // Makes the one prepared insert ready for the next row.
                insert.reset();
            }
        };
        month(1, 10000);
        month(2, 1000);
        // The stored remainder has to equal bank operations minus expenses, so it is worked out
        // again after the inserts and committed together with them.
        db.run("UPDATE Tech SET F2 = (SELECT total(F2) FROM Bank) - (SELECT total(F3) FROM Bills) WHERE F0 = 'OSTATOK'");
        db.commit();
    });
    if (!done)
        throw std::runtime_error("cannot add the report's bank operations");
}

// The receipts details of one month, built by the real analytics window.
std::optional<reports::ReportData> receiptsOf(analytics::AnalyticsWindow& window, int month, int expectedRows)
{
    // The widgets are found by object name. A missing one ends in nullopt, which the caller
    // reports as a row without figures.
    auto* combo1 = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
    auto* combo2 = window.findChild<QComboBox*>(QStringLiteral("Combo2"));
    auto* o1 = window.findChild<QRadioButton*>(QStringLiteral("O1"));
    auto* b1 = window.findChild<QPushButton*>(QStringLiteral("B1"));
    auto* grid = window.findChild<QTableView*>(QStringLiteral("DataGrid2"));
    if (!combo1 || !combo2 || !o1 || !b1 || !grid)
        return std::nullopt;
    // findText gives -1 when the year is not listed.
    const int year = combo2->findText(QStringLiteral("2001"));
    if (combo1->count() < 12 || year < 0)
        return std::nullopt;
    // The list counts from 0, so January is index 0.
    combo1->setCurrentIndex(month - 1);
    combo2->setCurrentIndex(year);
    o1->setChecked(true);
    // The click is delivered at once, and the grid is read straight after it. Comparing the row
    // count makes sure that the month asked for, and all of it, is what gets measured.
    QTest::mouseClick(b1, Qt::LeftButton);
    if (!grid->model() || grid->model()->rowCount() != expectedRows)
        return std::nullopt;
    // Taken now, because the next call loads another month into the same grid.
    reports::ReportData data = reports::copyDetails(grid->model());
    // Month 1 gives the label "01.2001".
    data.labels.insert(QStringLiteral("L6"), QStringLiteral("%1.2001").arg(month, 2, 10, QLatin1Char('0')));
    return data;
}

}  // namespace

void reportFigure(Table& table, const QString& pristine, const QString& work, int runs)
{
    const QString dir = work + QStringLiteral("/report");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    if (!QFile::copy(pristine, dir + QStringLiteral("/sr.mdb")))
        throw std::runtime_error("cannot copy the pristine data file");
    addBankMonths(dir);

    // Created after the bank months are stored, since 2001 has to be among the years it offers.
    analytics::AnalyticsWindow window;
    window.show();
    const auto large = receiptsOf(window, 1, 10000);
    const auto small = receiptsOf(window, 2, 1000);
    const auto layout = reports::builtInLayout(QStringLiteral("DataReport1"));
    if (!large || !small || !layout) {
        table.missing(kName, QStringLiteral("n/a (window not built yet)"), kTarget);
        return;
    }
    const QString pdf = dir + QStringLiteral("/report.pdf");
    // Both reports are written to the same path, one over the other. A failed export throws, so
    // that its time does not enter the median.
    auto render = [&](const reports::ReportData& data) {
        const reports::Report report{*layout, data};
        const data::FileResult written = reports::exportPdf(report, pdf);
        if (!written)
            throw std::runtime_error("the report was not written: " + written.text().toStdString());
    };
    const auto [a, b] = medianPair(
        runs, [&] { render(*large); }, [&] { render(*small); });
    // Ten times the rows would take ten times as long if the cost grew linearly; the target of 12
    // leaves a fifth on top for other growth.
    table.ratio(kName, a, b, 12);
    // Where the time goes: laying the pages out against painting them.
    const auto [pa, pb] = medianPair(
        runs, [&] { (void)reports::paginate(*layout, *large); }, [&] { (void)reports::paginate(*layout, *small); });
    // Written to stderr to keep it out of the table on stdout. The page counts come from extra
    // calls outside the timed runs.
    std::fprintf(stderr, "  (report: laying out 10,000 rows %.1f ms, 1,000 rows %.1f ms, ratio %.2f; "
                         "%lld and %lld pages)\n",
                 pa, pb, pa / pb, static_cast<long long>(reports::paginate(*layout, *large).size()),
                 static_cast<long long>(reports::paginate(*layout, *small).size()));
}

}  // namespace saldiro::bench
