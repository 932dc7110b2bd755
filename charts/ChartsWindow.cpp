/*
 * Builds the charts window in code and fills its month and year charts from the stored books. The
 * constructor creates and wires the controls and ends with a first ChartBegin; the rebuild button,
 * the tag check box and the change follower lead to the same method later. ChartBegin asks for the
 * period, parses the threshold, reads both data sets in one action and only then touches titles
 * and charts, so a failed read leaves the earlier picture standing. The period boxes are display
 * only: setPeriodTexts writes them and no build reads them.
 */
#include "ChartsWindow.h"

#include "ChartData.h"
#include "ChartsTexts.h"
#include "ExpenseChart.h"

#include "data/Action.h"
#include "data/Opening.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace saldiro::charts {

namespace {

// A chart frame: the "no expenses" label lies under the chart, seen while the chart is hidden.
QGroupBox* chartFrame(const char* name, const QString& caption, ExpenseChartView*& chart,
                      const char* chartName, QLabel*& label, const char* labelName)
{
    auto* frame = ui::named<QGroupBox>(name, caption);
    auto* grid = new QGridLayout(frame);
    label = ui::named<QLabel>(labelName, texts::kNoExpenses());
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    // Scaled from the label's own font, so a 10 point font gives 14 points.
    font.setPointSizeF(font.pointSizeF() * 1.4);
    label->setFont(font);
    chart = new ExpenseChartView;
    chart->setObjectName(QString::fromLatin1(chartName));
    // The frame's title names the chart; the view's surface is what takes the focus.
    chart->setAccessibleName(caption);
    chart->viewport()->setAccessibleName(caption);
    // A hidden chart keeps its room: a window first opened without expenses has its full
    // size when the charts come.
    QSizePolicy policy = chart->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    chart->setSizePolicy(policy);
    grid->addWidget(label, 0, 0);
    // Added second to the same cell, so the chart stacks above the label and covers it while
    // visible. The grid gives both widgets their parent, the frame.
    grid->addWidget(chart, 0, 0);
    return frame;
}

}  // namespace

ChartsWindow::ChartsWindow(PeriodSource periodSource, QWidget* parent)
    : QWidget(parent), period_(std::move(periodSource))
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(texts::kWindowTitle());

    Frame1 = chartFrame("Frame1", QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по счетам ЗА МЕСЯЦ"), MSChart1, "MSChart1",
                        Label4, "Label4");
    Frame3 = chartFrame("Frame3", QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по счетам ЗА ГОД"), MSChart2, "MSChart2",
                        Label3, "Label3");

    Frame2 = ui::named<QGroupBox>("Frame2", QCoreApplication::translate("ChartsWindow", "Параметры"));
    Label1 = ui::named<QLabel>("Label1", QCoreApplication::translate("ChartsWindow", "Месяц"));
    T1 = ui::centredFigureBox("T1");
    // Stands until setPeriodTexts writes a month; an empty month item leaves it in place.
    T1->setText(QStringLiteral("Text1"));
    Label2 = ui::named<QLabel>("Label2", QCoreApplication::translate("ChartsWindow", "Год"));
    T2 = ui::centredFigureBox("T2");
    T2->setText(QStringLiteral("Text2"));
    ui::caption(Label1, T1);
    ui::caption(Label2, T2);
    T1->setMinimumWidth(150);
    T2->setMaximumWidth(90);
    ChartByTags = ui::named<QCheckBox>("ChartByTags", QCoreApplication::translate("ChartsWindow", "По тегам"));
    auto* period = new QHBoxLayout(Frame2);
    period->addWidget(Label1);
    period->addWidget(T1, 2);
    period->addSpacing(12);
    period->addWidget(Label2);
    period->addWidget(T2, 1);
    period->addSpacing(12);
    period->addWidget(ChartByTags);

    Frame4 = ui::named<QGroupBox>("Frame4", QCoreApplication::translate("ChartsWindow", "Исключить"));
    Label5 = ui::named<QLabel>("Label5", QCoreApplication::translate("ChartsWindow", "расходы >"));
    T3 = ui::named<QLineEdit>("T3");
    ui::caption(Label5, T3);
    Command1 = ui::button("Command1", QString());
    Command1->setIcon(QIcon(QStringLiteral(":/resources/chart_bars.png")));
    Command1->setIconSize(QSize(32, 32));
    Command1->setToolTip(texts::kRebuild());
    Command1->setAccessibleName(texts::kRebuild());
    auto* exclusion = new QHBoxLayout(Frame4);
    exclusion->addWidget(Label5);
    exclusion->addWidget(T3, 1);
    exclusion->addWidget(Command1);

    B1 = ui::button("B1", QCoreApplication::translate("ChartsWindow", "Закрыть"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Frame1, 0, 0);
    grid->addWidget(Frame3, 0, 1);
    grid->addWidget(Frame2, 1, 0);
    grid->addWidget(Frame4, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B1);
    grid->addLayout(buttons, 2, 1);
    // Only the chart row stretches, so extra height goes to the charts and the settings keep
    // theirs.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);

    setTabOrder(T3, Command1);
    setTabOrder(Command1, B1);

    connect(Command1, &QPushButton::clicked, this, &ChartsWindow::ChartBegin);
    // toggled also fires when code changes the state, so a switch made by setChecked rebuilds the
    // charts too.
    connect(ChartByTags, &QCheckBox::toggled, this, &ChartsWindow::ChartBegin);
    connect(B1, &QPushButton::clicked, this, &ChartsWindow::closeWindow);

    resize(990, 600);
    new ui::ChangeFollowing(this, [this] { ChartBegin(); });
    // Must stay last: it reads T3 and ChartByTags and draws into both frames and views, which all
    // have to exist by now.
    ChartBegin();
}

ChartsWindow::~ChartsWindow() = default;

void ChartsWindow::ChartBegin()
{
    // No source reads as empty lists: the current month and year.
    const books::Period period = period_ ? period_() : books::analysisPeriod(std::nullopt, std::nullopt);

    // The threshold is read before the data file is opened, so the message never waits with
    // the file held.
    std::optional<data::Currency> threshold = thresholdOf(T3->text());
    // A refused text does not stop the build, which goes on with the default. T3 keeps what was
    // typed, so the message returns at each build until it is corrected.
    if (!threshold) {
        ui::dialogs().information(this, texts::kErrorTitle(), texts::kNumberNeeded());
        threshold = kDefaultThreshold;
    }

    // Declared outside the action so that the results outlive it. With books on a server,
    // runAction may run the body up to five times after clashes, and each complete run assigns
    // both anew.
    ChartData month;
    ChartData year;
    const bool read = data::runAction([&] {
        // Local to the body, so both reads share one opening and it ends before anything is drawn.
        // It also has to be gone before runAction can repeat a clashed body, which it refuses
        // while an Opening is open.
        data::Opening db;
        if (ChartByTags->isChecked()) {
            month = monthTagChartData(db, period, *threshold);
            year = yearTagChartData(db, period, *threshold);
        } else {
            month = monthChartData(db, period, *threshold);
            year = yearChartData(db, period, *threshold);
        }
    });
    // The month may have been filled and the year not, so neither is drawn.
    if (!read)
        return;
    const bool byTags = ChartByTags->isChecked();
    // Titles change together with the bars. After a failed read the check box may already say
    // tags, but the titles still match the bars on show.
    Frame1->setTitle(byTags ? QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по тегам ЗА МЕСЯЦ")
                            : QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по счетам ЗА МЕСЯЦ"));
    Frame3->setTitle(byTags ? QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по тегам ЗА ГОД")
                            : QCoreApplication::translate("ChartsWindow", "Диаграмма расходов по счетам ЗА ГОД"));
    // draw also shows or hides its view, each by its own data: an empty month uncovers its label
    // while the year's chart stays visible.
    MSChart1->draw(month);
    MSChart2->draw(year);
}

void ChartsWindow::setPeriodTexts(const QString& monthItem, const QString& year)
{
    if (!monthItem.isEmpty())
        T1->setText(monthItem);
    // Unlike the month, an empty year is written and clears the box.
    T2->setText(year);
}

void ChartsWindow::closeWindow()
{
    // In an MDI area the enclosing subwindow is what has to close. Without such a parent, or with
    // none, the cast gives null and the widget closes itself.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

}  // namespace saldiro::charts
