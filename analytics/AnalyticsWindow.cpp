#include "AnalyticsWindow.h"

#include "MemoryTable.h"
#include "books/Period.h"
#include "Statistics.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "reports/ReportPreview.h"
#include "ui/DialogService.h"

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
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::analytics {
namespace {

// Fits the frame's client area (1100 x 760) at the window's place (60, 24) with its border.
constexpr QSize kWindowSize{1020, 690};

const QString kErrorTitle = QStringLiteral("Ошибка");
const QString kChooseAccount = QStringLiteral("Необходимо выбрать счет!");

template <typename T>
T* named(T* widget, const char* name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLineEdit* totalBox(const char* name)
{
    auto* box = named(new QLineEdit, name);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAlignment(Qt::AlignCenter);
    return box;
}

QComboBox* dropDown(const char* name)
{
    auto* list = named(new QComboBox, name);
    list->setEditable(false);
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

QTableView* grid(const char* name)
{
    auto* view = named(new QTableView, name);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setAlternatingRowColors(true);
    view->setTabKeyNavigation(false);  // Tab moves on to the next control; arrows move between cells
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

// A captioned pair of label and box in a frame's grid.
void addRow(QGridLayout* layout, int row, QLabel* label, QWidget* box)
{
    label->setBuddy(box);
    layout->addWidget(label, row, 0);
    layout->addWidget(box, row, 1);
}

}  // namespace

AnalyticsWindow::AnalyticsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Сальдиро (аналитика)"));
    buildControls();
    setFocusOrder();
    setFixedSize(kWindowSize);
    load();
}

AnalyticsWindow::~AnalyticsWindow() = default;

void AnalyticsWindow::buildControls()
{
    // Period, receipts and expense totals.
    Frame2 = named(new QGroupBox(QStringLiteral("Параметры (если пусто - текущие)")), "Frame2");
    Label1 = named(new QLabel(QStringLiteral("Месяц")), "Label1");
    Combo1 = dropDown("Combo1");
    Label2 = named(new QLabel(QStringLiteral("Год")), "Label2");
    Combo2 = dropDown("Combo2");
    auto* periodLayout = new QGridLayout(Frame2);
    addRow(periodLayout, 0, Label1, Combo1);
    addRow(periodLayout, 1, Label2, Combo2);
    periodLayout->setColumnStretch(1, 1);

    Frame3 = named(new QGroupBox(QStringLiteral("Поступления")), "Frame3");
    Label3 = named(new QLabel(QStringLiteral("За месяц")), "Label3");
    T3 = totalBox("T3");
    Label4 = named(new QLabel(QStringLiteral("За год")), "Label4");
    T4 = totalBox("T4");
    auto* receiptsLayout = new QGridLayout(Frame3);
    addRow(receiptsLayout, 0, Label3, T3);
    addRow(receiptsLayout, 1, Label4, T4);
    receiptsLayout->setColumnStretch(1, 1);

    Frame4 = named(new QGroupBox(QStringLiteral("Расходы")), "Frame4");
    Label5 = named(new QLabel(QStringLiteral("За месяц")), "Label5");
    T5 = totalBox("T5");
    Label6 = named(new QLabel(QStringLiteral("За год")), "Label6");
    T6 = totalBox("T6");
    auto* expensesLayout = new QGridLayout(Frame4);
    addRow(expensesLayout, 0, Label5, T5);
    addRow(expensesLayout, 1, Label6, T6);
    expensesLayout->setColumnStretch(1, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(Frame2, 4);
    top->addWidget(Frame3, 3);
    top->addWidget(Frame4, 3);

    // The yearly table.
    Frame1 = named(new QGroupBox(QStringLiteral("Статистика по счетам за год")), "Frame1");
    DataGrid1 = grid("DataGrid1");
    auto* yearlyLayout = new QVBoxLayout(Frame1);
    yearlyLayout->addWidget(DataGrid1);

    // The details and their choices.
    Frame5 = named(new QGroupBox(QStringLiteral("Детали")), "Frame5");
    Label7 = named(new QLabel(QStringLiteral("По счету")), "Label7");
    R2 = dropDown("R2");
    R2->setMinimumContentsLength(24);
    Label7->setBuddy(R2);
    O2 = named(new QRadioButton(QStringLiteral("Расходы")), "O2");
    O1 = named(new QRadioButton(QStringLiteral("Поступления")), "O1");
    O1->setChecked(true);
    C1 = named(new QCheckBox(QStringLiteral("Диаграмма")), "C1");
    DataGrid2Caption = named(new QLabel(QStringLiteral("Приход")), "DataGrid2Caption");
    DataGrid2Caption->setAlignment(Qt::AlignCenter);
    DataGrid2Caption->setFrameShape(QFrame::StyledPanel);
    DataGrid2Caption->setAutoFillBackground(true);
    DataGrid2Caption->setBackgroundRole(QPalette::Button);
    DataGrid2 = grid("DataGrid2");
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
    Frame6 = named(new QGroupBox(QStringLiteral("Отчеты")), "Frame6");
    B2 = named(new QPushButton(QStringLiteral("Приход")), "B2");
    B3 = named(new QPushButton(QStringLiteral("Расход")), "B3");
    B3->setEnabled(false);
    auto* reportsLayout = new QVBoxLayout(Frame6);
    reportsLayout->addWidget(B2);
    reportsLayout->addWidget(B3);
    B1 = named(new QPushButton(QStringLiteral("Пересчитать")), "B1");
    B4 = named(new QPushButton(QStringLiteral("Закрыть")), "B4");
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
    const QList<QWidget*> order{Combo1, Combo2, DataGrid1, B1, O1, O2, R2, DataGrid2, B2, B3, B4, C1};
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void AnalyticsWindow::load()
{
    data::runAction([this] {
        data::Opening db;
        data::Statement accounts = db.select("SELECT * FROM Bills_Dict ORDER By F0");
        while (accounts.next())
            R2->addItem(data::CodeNameItem(accounts.value("F0"), accounts.value("F1")));
        data::Statement months = db.select("SELECT * FROM Mon ORDER By F0");
        while (months.next())
            Combo1->addItem(data::CodeNameItem(months.value("F0"), months.value("F1")));
        data::Statement years = db.select(
            "SELECT DatePart ('yyyy', F1) As Yer FROM Bank GROUP BY DatePart ('yyyy', F1) "
            "ORDER By DatePart ('yyyy', F1)");
        while (years.next()) {
            const QVariant year = years.value("Yer");
            const QString text = year.isNull() ? QString() : year.toString();
            // Bank operations without a date are listed as "2005" (they come first).
            Combo2->addItem(text.isEmpty() ? QStringLiteral("2005") : text);
        }
        for (QComboBox* list : {R2, Combo1, Combo2})
            list->setCurrentIndex(-1);
        StatS();
        StatMY();
        StatDet();
    });
}

QString AnalyticsWindow::monthText() const
{
    return Combo1->currentText();
}

QString AnalyticsWindow::yearText() const
{
    return Combo2->currentText();
}

QString AnalyticsWindow::detailsCaption() const
{
    return DataGrid2Caption->text();
}

int AnalyticsWindow::twipsToPixels(int twips) const
{
    return qRound(twips / 1440.0 * logicalDpiX());
}

void AnalyticsWindow::StatMY()
{
    const Totals totals = monthAndYearTotals(books::analysisPeriod(monthText(), yearText()));
    T5->setText(totals.expensesMonth);
    T6->setText(totals.expensesYear);
    T3->setText(totals.receiptsMonth);
    T4->setText(totals.receiptsYear);
}

void AnalyticsWindow::StatS()
{
    auto table = analytics::yearlyTable(books::analysisPeriod(monthText(), yearText()).year);
    bind(DataGrid1, table.release(), yearly_);
    setColumnWidth(DataGrid1, 0, 2000);
    setColumnWidth(DataGrid1, 13, 2000);
    DataGrid1->setCurrentIndex(yearly_->index(0, 0));
}

void AnalyticsWindow::StatDet()
{
    const books::Period period = books::analysisPeriod(monthText(), yearText());
    if (O1->isChecked()) {
        bind(DataGrid2, receiptsDetails(period).release(), details_);
        DataGrid2Caption->setText(QStringLiteral("Приход"));
        setColumnWidth(DataGrid2, 2, 3500);
        setColumnWidth(DataGrid2, 3, 1200);
    } else {
        const auto account = data::CodeOf(R2->currentText());
        if (!account) {
            // The grid keeps its table and caption.
            ui::dialogs().information(this, kErrorTitle, kChooseAccount);
            return;
        }
        bind(DataGrid2, expenseDetails(period, *account).release(), details_);
        DataGrid2Caption->setText(QStringLiteral("Расход"));
        setColumnWidth(DataGrid2, 2, 3500);
        setColumnWidth(DataGrid2, 3, 1500);
        setColumnWidth(DataGrid2, 5, 3500);
        setColumnWidth(DataGrid2, 4, 1200);
    }
    if (details_->rowCount() > 0)
        DataGrid2->setCurrentIndex(details_->index(0, 0));
}

bool AnalyticsWindow::refresh()
{
    return data::runAction([this] {
        StatS();
        StatMY();
        StatDet();
    });
}

void AnalyticsWindow::recompute()
{
    if (!refresh() || !C1->isChecked())
        return;
    const books::Period period = books::analysisPeriod(monthText(), yearText());
    QString monthItem;
    const bool read = data::runAction([&] {
        if (const auto name = data::LookupField("Mon", "F1", period.month))
            monthItem = data::CodeNameItem(period.month, *name);
    });
    if (read)
        emit chartsRequested(monthItem, QString::number(period.year));
}

void AnalyticsWindow::receiptsReport()
{
    if (!refresh())
        return;
    const books::Period period = books::analysisPeriod(monthText(), yearText());
    showReport(QStringLiteral("DataReport1"), QStringLiteral("Статистика поступлений за месяц"),
               {{QStringLiteral("L6"), books::reportPeriodText(period)}});
}

void AnalyticsWindow::expensesReport()
{
    if (R2->currentText().isEmpty()) {
        ui::dialogs().information(this, kErrorTitle, kChooseAccount);
        return;
    }
    if (!refresh())
        return;
    const books::Period period = books::analysisPeriod(monthText(), yearText());
    showReport(QStringLiteral("DataReport2"), QStringLiteral("Статистика расходов за месяц"),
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
    QWidget* preview = reports::showReportPreview(this, request);
    if (!preview)
        return;
    // A second press replaces the earlier preview of the same report.
    if (QPointer<QWidget> earlier = previews_.value(layout); earlier && earlier != preview)
        earlier->close();
    previews_[layout] = preview;
}

void AnalyticsWindow::closeWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void AnalyticsWindow::bind(QTableView* grid, MemoryTable* table, QPointer<MemoryTable>& bound)
{
    table->setParent(this);
    QItemSelectionModel* oldSelection = grid->selectionModel();
    grid->setModel(table);
    delete oldSelection;
    delete bound.data();
    bound = table;
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &AnalyticsWindow::simulateEnter);
}

void AnalyticsWindow::setColumnWidth(QTableView* grid, int column, int twips)
{
    grid->setColumnWidth(column, twipsToPixels(twips));
}

// The grids' Enter-key handler: a change of the current cell (current and previous index)
// queues one press of Enter to the window and returns at once.
void AnalyticsWindow::simulateEnter(const QModelIndex&, const QModelIndex&)
{
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
    QCoreApplication::postEvent(this, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
}

}  // namespace saldiro::analytics
