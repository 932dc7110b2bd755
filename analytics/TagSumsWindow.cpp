/*
 * Shows the expense sums by tag for a month or a year and opens a report on them. Everything
 * passes through refresh(), which asks the period function anew, reads the sums inside an action
 * and puts a fresh MemoryTable under the grid. The constructor, the month and year choice, the
 * change follower and the report button all lead to it, so the grid, the caption and the report
 * share one reading.
 */
#include "TagSumsWindow.h"

#include "FigureTables.h"
#include "MemoryTable.h"

#include "books/Tags.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "reports/ReportPreview.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::analytics {

TagSumsWindow::TagSumsWindow(std::function<books::Period()> period, QWidget* parent)
    : QDialog(parent), period_(std::move(period))
{
    setObjectName(QStringLiteral("TagSums"));
    setWindowTitle(QCoreApplication::translate("TagSumsWindow", "Сальдиро (расходы по тегам)"));
    TagMonth = ui::named<QRadioButton>("TagMonth", QCoreApplication::translate("TagSumsWindow", "За месяц"), this);
    TagYear = ui::named<QRadioButton>("TagYear", QCoreApplication::translate("TagSumsWindow", "За год"), this);
    TagMonth->setChecked(true);
    TagPeriod = ui::named<QLabel>("TagPeriod", this);
    TagSumsGrid = ui::gridView("TagSumsGrid", this);
    TagSumsGrid->setAccessibleName(QCoreApplication::translate("TagSumsWindow", "Расходы по тегам"));
    TagSumsGrid->verticalHeader()->hide();
    TagSumsGrid->horizontalHeader()->setStretchLastSection(true);
    TagReport = ui::button("TagReport", QCoreApplication::translate("TagSumsWindow", "Отчет"), this);
    TagClose = ui::button("TagClose", QCoreApplication::translate("TagSumsWindow", "Закрыть"), this);

    auto* choices = new QHBoxLayout;
    choices->addWidget(TagMonth);
    choices->addWidget(TagYear);
    choices->addSpacing(12);
    choices->addWidget(TagPeriod, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(TagReport);
    buttons->addWidget(TagClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(TagSumsGrid, 1);
    layout->addLayout(buttons);
    resize(460, 380);

    // Radio buttons with the same parent exclude each other, so choosing the year also toggles
    // TagMonth, and one connection covers both directions. It is made after setChecked above,
    // which therefore does not call refresh() too early.
    connect(TagMonth, &QRadioButton::toggled, this, &TagSumsWindow::refresh);
    connect(TagReport, &QPushButton::clicked, this, &TagSumsWindow::showReport);
    connect(TagClose, &QPushButton::clicked, this, &QDialog::close);
    // Must exist before the first refresh(), which uses following_ straight away.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

TagSumsWindow::~TagSumsWindow() = default;

void TagSumsWindow::refresh()
{
    following_->shown();
    const books::Period period = period_();
    const bool month = TagMonth->isChecked();
    QList<books::TagSum> sums;
    // If the reading fails, the former table and caption stay as they were, still matching each
    // other.
    if (!data::runAction([&] {
            data::Opening db;
            sums = books::tagSums(db, month ? books::monthRange(period) : books::yearRange(period.year));
        }))
        return;
    auto table = makeTagSumsTable(sums);
    table->setParent(this);
    // setModel gives the view a new selection model but does not delete the earlier one, so it is
    // kept here and deleted afterwards. The former table goes only once the grid has let go of it.
    QItemSelectionModel* oldSelection = TagSumsGrid->selectionModel();
    TagSumsGrid->setModel(table.get());
    delete oldSelection;
    delete table_.data();
    // The window already owns the table as its parent, so the unique_ptr must give it up;
    // otherwise the table would be deleted at the end of this method while the grid still shows
    // it.
    table_ = table.release();
    TagSumsGrid->resizeColumnsToContents();
    TagPeriod->setText(month ? books::reportPeriodText(period) : QString::number(period.year));
}

void TagSumsWindow::showReport()
{
    // Reads the sums again so that the report shows the current books. The label below is taken
    // from TagPeriod after this, so it names the period of the table that is printed.
    refresh();
    reports::ReportRequest request;
    request.layout = QStringLiteral("DataReport3");
    request.windowTitle = QCoreApplication::translate("TagSumsWindow", "Расходы по тегам");
    request.labels = {{QStringLiteral("L6"), TagPeriod->text()}};
    request.details = table_;
    QWidget* preview = reports::showReportPreview(this, request);
    // A second press replaces the earlier preview.
    if (preview_ && preview_ != preview)
        preview_->close();
    preview_ = preview;
}

}  // namespace saldiro::analytics
