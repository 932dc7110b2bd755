/*
 * Builds the analytics window and carries figures from the data file to its controls. A refresh
 * takes the period from the month and year lists, reads the figures through one opening inside one
 * action, and only then changes the screen: refresh() calls readFigures(), then showFigures(),
 * which hands the parts to StatS, StatMY and StatDet. Both grids get their tables through bind(),
 * after which yearly_ and details_ point at the tables shown. The report handlers refresh first
 * and then print what details_ holds.
 */
#include "AnalyticsWindow.h"
#include "TagSumsWindow.h"

#include "AnalyticsTexts.h"
#include "FigureTables.h"
#include "MemoryTable.h"

#include "books/ChartFigures.h"
#include "books/Details.h"
#include "books/Lists.h"
#include "books/YearlyTable.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "reports/ReportPreview.h"
#include "ui/ChangeFollowing.h"
#include "ui/Choosers.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/TableExport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::analytics {
namespace {

// Fits the frame's client area (1100 x 760) at the window's place (60, 24) with its border.
constexpr QSize kWindowSize{1020, 690};

// A captioned pair of label and box in a frame's grid.
void addRow(QGridLayout* layout, int row, QLabel* label, QWidget* box)
{
    ui::caption(label, box);
    layout->addWidget(label, row, 0);
    layout->addWidget(box, row, 1);
}

}  // namespace

// The order matters: setFocusOrder() and load() use controls that buildControls() makes, and the
// callback given last reads the lists that load() fills.
AnalyticsWindow::AnalyticsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(texts::kWindowTitle());
    buildControls();
    setFocusOrder();
    setFixedSize(kWindowSize);
    load();
    new ui::ChangeFollowing(this, [this] { refreshFigures(); });
}

AnalyticsWindow::~AnalyticsWindow() = default;

void AnalyticsWindow::buildControls()
{
    // Period, receipts and expense totals.
    Frame2 = ui::named<QGroupBox>("Frame2", QCoreApplication::translate("AnalyticsWindow", "Параметры (если пусто - текущие)"));
    Label1 = ui::named<QLabel>("Label1", QCoreApplication::translate("AnalyticsWindow", "Месяц"));
    Combo1 = ui::dropDown("Combo1");
    Label2 = ui::named<QLabel>("Label2", QCoreApplication::translate("AnalyticsWindow", "Год"));
    Combo2 = ui::dropDown("Combo2");
    auto* periodLayout = new QGridLayout(Frame2);
    addRow(periodLayout, 0, Label1, Combo1);
    addRow(periodLayout, 1, Label2, Combo2);
    periodLayout->setColumnStretch(1, 1);

    Frame3 = ui::named<QGroupBox>("Frame3", QCoreApplication::translate("AnalyticsWindow", "Поступления"));
    Label3 = ui::named<QLabel>("Label3", QCoreApplication::translate("AnalyticsWindow", "За месяц"));
    T3 = ui::centredFigureBox("T3");
    Label4 = ui::named<QLabel>("Label4", QCoreApplication::translate("AnalyticsWindow", "За год"));
    T4 = ui::centredFigureBox("T4");
    auto* receiptsLayout = new QGridLayout(Frame3);
    addRow(receiptsLayout, 0, Label3, T3);
    addRow(receiptsLayout, 1, Label4, T4);
    receiptsLayout->setColumnStretch(1, 1);

    Frame4 = ui::named<QGroupBox>("Frame4", QCoreApplication::translate("AnalyticsWindow", "Расходы"));
    Label5 = ui::named<QLabel>("Label5", QCoreApplication::translate("AnalyticsWindow", "За месяц"));
    T5 = ui::centredFigureBox("T5");
    Label6 = ui::named<QLabel>("Label6", QCoreApplication::translate("AnalyticsWindow", "За год"));
    T6 = ui::centredFigureBox("T6");
    auto* expensesLayout = new QGridLayout(Frame4);
    addRow(expensesLayout, 0, Label5, T5);
    addRow(expensesLayout, 1, Label6, T6);
    expensesLayout->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame2, 4);
    top->addWidget(Frame3, 3);
    top->addWidget(Frame4, 3);

    // The yearly table.
    Frame1 = ui::named<QGroupBox>("Frame1", QCoreApplication::translate("AnalyticsWindow", "Статистика по счетам за год"));
    DataGrid1 = ui::gridView("DataGrid1");
    // The frame's title is the grid's name; a screen reader does not read a frame's title.
    DataGrid1->setAccessibleName(Frame1->title());
    ui::attachTableExport(DataGrid1, QCoreApplication::translate("AnalyticsWindow", "Годовая таблица"), MemoryTable::ValueRole);
    // The room for the columns is known only once the grid is laid out, and changes with it;
    // scrolled after the grid has finished its own layout.
    connect(DataGrid1->horizontalScrollBar(), &QScrollBar::rangeChanged, this, &AnalyticsWindow::showMonthAndTotal,
            Qt::QueuedConnection);
    auto* yearlyLayout = new QVBoxLayout(Frame1);
    yearlyLayout->addWidget(DataGrid1);

    // The details and their choices.
    Frame5 = ui::named<QGroupBox>("Frame5", QCoreApplication::translate("AnalyticsWindow", "Детали"));
    Label7 = ui::named<QLabel>("Label7", QCoreApplication::translate("AnalyticsWindow", "По счету"));
    R2 = ui::dropDown("R2");
    R2->setMinimumContentsLength(24);
    ui::caption(Label7, R2);
    O2 = ui::named<QRadioButton>("O2", QCoreApplication::translate("AnalyticsWindow", "Расходы"));
    O1 = ui::named<QRadioButton>("O1", QCoreApplication::translate("AnalyticsWindow", "Поступления"));
    // Receipts are the starting choice, so the first load needs no account in R2. The two radio
    // buttons exclude each other because both end up as children of Frame5.
    O1->setChecked(true);
    C1 = ui::named<QCheckBox>("C1", QCoreApplication::translate("AnalyticsWindow", "Диаграмма"));
    DataGrid2Caption = ui::named<QLabel>("DataGrid2Caption", texts::kReceipts());
    DataGrid2Caption->setAlignment(Qt::AlignCenter);
    DataGrid2Caption->setFrameShape(QFrame::StyledPanel);
    DataGrid2Caption->setAutoFillBackground(true);
    DataGrid2Caption->setBackgroundRole(QPalette::Button);
    DataGrid2Caption->setForegroundRole(QPalette::ButtonText);  // the text of the same role as its ground
    DataGrid2 = ui::gridView("DataGrid2");
    // Its caption, receipts or expenses as chosen, names it (a table does not take its name
    // from a label, so the name follows the caption).
    DataGrid2->setAccessibleName(DataGrid2Caption->text());
    ui::attachTableExport(DataGrid2, QCoreApplication::translate("AnalyticsWindow", "Детализация"), MemoryTable::ValueRole);
    auto* choices = new QHBoxLayout;
    choices->addWidget(Label7);
    choices->addWidget(R2, 1);
    choices->addSpacing(12);
    choices->addWidget(O1);
    choices->addWidget(O2);
    choices->addSpacing(12);
    choices->addWidget(C1);
    auto* detailsLayout = new QVBoxLayout(Frame5);
    detailsLayout->addLayout(choices);
    detailsLayout->addSpacing(2);
    detailsLayout->setSpacing(0);
    detailsLayout->addWidget(DataGrid2Caption);
    detailsLayout->addWidget(DataGrid2, 1);

    // Reports, and the buttons under them.
    Frame6 = ui::named<QGroupBox>("Frame6", QCoreApplication::translate("AnalyticsWindow", "Отчеты"));
    B2 = ui::button("B2", texts::kReceipts());
    B3 = ui::button("B3", texts::kExpenses());
    // Matches O1 being checked above. It is set by hand because the handlers below answer clicked,
    // which setChecked() does not emit.
    B3->setEnabled(false);
    B5 = ui::button("B5", QCoreApplication::translate("AnalyticsWindow", "Теги…"));
    // Outside the window's own order of the Tab key, which stays as it is.
    B5->setFocusPolicy(Qt::ClickFocus);
    auto* reportsLayout = new QVBoxLayout(Frame6);
    reportsLayout->addWidget(B2);
    reportsLayout->addWidget(B3);
    reportsLayout->addWidget(B5);
    B1 = ui::button("B1", QCoreApplication::translate("AnalyticsWindow", "Пересчитать"));
    B4 = ui::button("B4", QCoreApplication::translate("AnalyticsWindow", "Закрыть"));
    auto* side = new QVBoxLayout;
    side->addWidget(Frame6);
    side->addStretch(1);
    side->addWidget(B1);
    side->addWidget(B4);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Frame5, 1);
    bottom->addLayout(side);
    Frame6->setFixedWidth(150);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1, 5);
    layout->addLayout(bottom, 6);

    connect(B1, &QPushButton::clicked, this, &AnalyticsWindow::recompute);
    connect(B2, &QPushButton::clicked, this, &AnalyticsWindow::receiptsReport);
    connect(B5, &QPushButton::clicked, this, &AnalyticsWindow::showTagSums);
    connect(B3, &QPushButton::clicked, this, &AnalyticsWindow::expensesReport);
    connect(B4, &QPushButton::clicked, this, &AnalyticsWindow::closeWindow);
    // The enabled report button follows the kind of details; nothing is recomputed.
    connect(O1, &QRadioButton::clicked, this, [this] {
        B2->setEnabled(true);
        B3->setEnabled(false);
    });
    connect(O2, &QRadioButton::clicked, this, [this] {
        B3->setEnabled(true);
        B2->setEnabled(false);
    });
}

void AnalyticsWindow::setFocusOrder()
{
    // Qt links only widgets of the same window, so this runs after the layouts have placed them.
    // With i = 1, Combo1 leads to Combo2; the last pass leads from B4 to C1.
    const QList<QWidget*> order{Combo1, Combo2, T3, T4, T5, T6, DataGrid1, B1, O1, O2, R2, DataGrid2, B2, B3, B4, C1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AnalyticsWindow::load()
{
    // The lists are filled before period() and readFigures() use their choices, all through one
    // opening that ends with the lambda. If the action does not complete, yearly_ and details_
    // stay null, which showMonthAndTotal() and showReport() check for.
    Figures figures;
    const bool read = data::runAction([&] {
        data::Opening db;
        ui::fillChooser(R2, books::accountList(db));
        ui::fillChooser(Combo1, books::monthList(db));
        ui::fillChooser(Combo2, books::yearList(db));
        figures = readFigures(db, period(), false);
    });
    if (read)
        showFigures(std::move(figures));
}

QString AnalyticsWindow::monthText() const
{
    return Combo1->currentText();
}

QString AnalyticsWindow::yearText() const
{
    return Combo2->currentText();
}

books::Period AnalyticsWindow::period() const
{
    return books::analysisPeriod(ui::chosenCode(Combo1), ui::chosenCode(Combo2));
}

QString AnalyticsWindow::detailsCaption() const
{
    return DataGrid2Caption->text();
}

int AnalyticsWindow::twipsToPixels(int twips) const
{
    // Dividing by 1440.0 keeps the fraction until qRound: at 96 dots per inch, 2000 twips give
    // 133.33 and so 133 pixels.
    return qRound(twips / 1440.0 * logicalDpiX());
}

AnalyticsWindow::Figures AnalyticsWindow::readFigures(const data::Opening& db, const books::Period& period,
                                                      bool withMonthItem) const
{
    Figures figures;
    figures.yearly = makeYearlyTable(books::yearlyTable(db, period.year));
    figures.totals = books::monthAndYearTotals(db, period);
    // R2 matters only for expenses. With no account chosen there, neither branch runs, details
    // stays null, and StatDet() answers with its message.
    if (O1->isChecked())
        figures.details = makeReceiptsTable(books::receiptsDetails(db, period));
    else if (const auto account = ui::chosenCode(R2))
        figures.details = makeExpensesTable(books::expenseDetails(db, period, *account));
    if (withMonthItem)
        figures.monthItem = books::monthItem(db, period.month);
    return figures;
}

void AnalyticsWindow::StatMY(const books::Totals& totals)
{
    T5->setText(totals.expensesMonth.text());
    T6->setText(totals.expensesYear.text());
    T3->setText(totals.receiptsMonth.text());
    T4->setText(totals.receiptsYear.text());
}

void AnalyticsWindow::StatS(std::unique_ptr<MemoryTable> yearly)
{
    bind(DataGrid1, std::move(yearly), yearly_);
    // Made current without scrolling to it: a grid not yet shown would scroll back to the
    // first column when it is.
    DataGrid1->setAutoScroll(false);
    // Row 0 exists even without accounts, because makeYearlyTable() always adds the totals row.
    DataGrid1->setCurrentIndex(yearly_->index(0, 0));
    DataGrid1->setAutoScroll(true);
    showMonthAndTotal();
}

// Late in the year the filled columns lie far right: the period's month and "ИТОГО" are
// scrolled into view together when they fit, else the month (the first columns show an early
// month with the account's name).
void AnalyticsWindow::showMonthAndTotal()
{
    if (!yearly_ || yearly_->rowCount() == 0)
        return;
    // Months count from 1 and the list from 0: month 3 looks up entry 2 and lands in column 3,
    // after the account column. For a position outside the list value() returns an empty text.
    const int month = yearly_->columnOf(data::monthNames().value(period().month - 1));
    const int total = yearly_->columnCount() - 1;
    if (month < 0)
        return;
    const QHeaderView* header = DataGrid1->horizontalHeader();
    // Runs from the left edge of the month to the right edge of the total. With the total at 1500
    // and 80 wide, and the month at 900, the span is 1500 + 80 - 900 = 680.
    const int span = header->sectionPosition(total) + header->sectionSize(total) - header->sectionPosition(month);
    // Starting from the left makes the outcome independent of earlier scrolling: scrollTo() then
    // moves right only as far as the target needs, keeping the columns just before it in view.
    DataGrid1->horizontalScrollBar()->setValue(0);
    // Using the top visible row keeps the grid from jumping back to its first row; rowAt() gives
    // -1 when there is no row there.
    const int row = DataGrid1->rowAt(0) < 0 ? 0 : DataGrid1->rowAt(0);
    DataGrid1->scrollTo(yearly_->index(row, span <= DataGrid1->viewport()->width() ? total : month));
}

void AnalyticsWindow::StatDet(std::unique_ptr<MemoryTable> details)
{
    if (!details) {
        // Shown with the data file closed; the grid keeps its table and caption.
        ui::dialogs().information(this, texts::kErrorTitle(), texts::kChooseAccount());
        return;
    }
    // Caption and table change together. Clicking O1 or O2 alone changes neither, so the caption
    // still describes the rows shown until the next refresh.
    DataGrid2Caption->setText(O1->isChecked() ? texts::kReceipts() : texts::kExpenses());
    DataGrid2->setAccessibleName(DataGrid2Caption->text());
    bind(DataGrid2, std::move(details), details_);
    if (details_->rowCount() > 0)
        DataGrid2->setCurrentIndex(details_->index(0, 0));
}

void AnalyticsWindow::showFigures(Figures figures)
{
    // StatDet() goes last because it may show a message instead of a table; the yearly table and
    // the totals are set by then.
    StatS(std::move(figures.yearly));
    StatMY(figures.totals);
    StatDet(std::move(figures.details));
}

// True means that the reading completed, not that details arrived: for expenses without an account
// the message appears, the old details stay and the result is still true. On false the figures on
// screen are unchanged.
bool AnalyticsWindow::refresh(const books::Period& period, QString* monthItem)
{
    Figures figures;
    const bool read = data::runAction([&] {
        data::Opening db;
        figures = readFigures(db, period, monthItem != nullptr);
    });
    if (!read)
        return false;
    // Copied out first, because showFigures() takes the figures over by move.
    if (monthItem)
        *monthItem = figures.monthItem;
    showFigures(std::move(figures));
    return true;
}

void AnalyticsWindow::refreshFigures()
{
    refresh(period());
}

void AnalyticsWindow::recompute()
{
    // Period and tick are taken once, before the refresh, so the signal carries the year that the
    // figures were read for.
    const books::Period period = this->period();
    const bool charts = C1->isChecked();
    QString monthItem;
    if (!refresh(period, charts ? &monthItem : nullptr) || !charts)
        return;
    emit chartsRequested(monthItem, QString::number(period.year));
}

void AnalyticsWindow::receiptsReport()
{
    // B2 is enabled only while O1 is chosen, so the refresh binds receipts to details_. Keeping
    // the period makes the label and the rows agree.
    const books::Period period = this->period();
    if (!refresh(period))
        return;
    showReport(texts::kReceiptsLayout, texts::kReceiptsReportTitle(),
               {{QStringLiteral("L6"), books::reportPeriodText(period)}});
}

void AnalyticsWindow::expensesReport()
{
    // Checked before the refresh, because refresh() returns true without an account and details_
    // would still hold the previous table, perhaps one of receipts.
    if (R2->currentText().isEmpty()) {
        ui::dialogs().information(this, texts::kErrorTitle(), texts::kChooseAccount());
        return;
    }
    const books::Period period = this->period();
    if (!refresh(period))
        return;
    showReport(texts::kExpensesLayout, texts::kExpensesReportTitle(),
               {{QStringLiteral("L6"), books::reportPeriodText(period)}, {QStringLiteral("L7"), R2->currentText()}});
}

void AnalyticsWindow::showReport(const QString& layout, const QString& title, const QMap<QString, QString>& labels)
{
    if (!details_)
        return;
    reports::ReportRequest request;
    request.layout = layout;
    request.windowTitle = title;
    request.labels = labels;
    request.details = details_;  // the preview copies the rows it prints
    // The earlier preview is closed only once a new one exists; when none is returned, it stays
    // open.
    QWidget* preview = reports::showReportPreview(this, request);
    if (!preview)
        return;
    // A second press replaces the earlier preview of the same report.
    if (QPointer<QWidget> earlier = previews_.value(layout); earlier && earlier != preview)
        earlier->close();
    // Keyed by layout, so a receipts preview and an expenses preview can be open side by side.
    previews_[layout] = preview;
}

void AnalyticsWindow::showTagSums()
{
    // Made on the first press and reused later. The function passed in reads the lists at each
    // call, so it gives the period chosen then.
    if (!tagSums_)
        tagSums_ = new TagSumsWindow([this] { return period(); }, this);
    else
        tagSums_->refresh();
    tagSums_->show();
    tagSums_->raise();
}

void AnalyticsWindow::closeWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void AnalyticsWindow::bind(QTableView* grid, std::unique_ptr<MemoryTable> table, QPointer<MemoryTable>& bound)
{
    // The parent link makes the window the owner, so release() below can let go without losing the
    // table.
    table->setParent(this);
    // setModel() gives the grid a new selection model and does not delete the old one, so it is
    // remembered here and deleted after the switch. The old table also goes only when the grid has
    // left it; on the first call bound is null and deleting it does nothing.
    QItemSelectionModel* oldSelection = grid->selectionModel();
    grid->setModel(table.get());
    delete oldSelection;
    delete bound.data();
    bound = table.release();
    const QList<Column>& columns = bound->columns();
    for (int c = 0; c < columns.size(); ++c) {
        // A width of 0 leaves the grid's default. Widths follow setModel(), because they apply to
        // the new table's columns.
        if (columns[c].widthTwips > 0)
            grid->setColumnWidth(c, twipsToPixels(columns[c].widthTwips));
    }
    // The connection belongs to the selection model, so each bind makes it anew. It is in place
    // before StatS() and StatDet() set the current cell, so showing a table with rows also queues
    // an Enter.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &AnalyticsWindow::simulateEnter);
}

// The grids' Enter-key handler: a change of the current cell (current and previous index)
// queues one press of Enter to the window and returns at once.
void AnalyticsWindow::simulateEnter(const QModelIndex&, const QModelIndex&)
{
    // The events go to the window, not to the grid, and arrive in this order once the event loop
    // runs. postEvent() takes ownership, so they are allocated with new and not deleted here.
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

}  // namespace saldiro::analytics
