/*
 * Builds the budget window and keeps its grid, bar and totals in step with the books. A change of
 * month, year or view leads to refresh(), which reads the lines in one data action, gives them to
 * the model and totals the same lines. Edits travel the other way: the model's signals reach
 * storeFigure and storeCarryOver, which store and then refresh again. The chosen period is kept in
 * the controls alone and read from them each time.
 */
#include "BudgetWindow.h"

#include "BudgetBar.h"
#include "BudgetModel.h"
#include "BudgetTexts.h"

#include "books/Budget.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/Opening.h"
#include "ui/ChangeFollowing.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

namespace saldiro::budget {

BudgetWindow::BudgetWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form12"));
    setWindowTitle(texts::kTitle());
    const QDate today = data::today();

    BudgetMonth = ui::dropDown("BudgetMonth", this, 9);
    for (int month = 1; month <= 12; ++month) {
        QString name = books::budgetMonthName(month);
        name[0] = name[0].toUpper();
        // The month number travels as item data, so chosenMonth reads 1 to 12 and not the list
        // position, which is one less.
        BudgetMonth->addItem(name, month);
    }
    BudgetMonth->setCurrentIndex(today.month() - 1);
    BudgetYear = ui::named<QSpinBox>("BudgetYear", this);
    // The range must come before the value: a spin box starts with a maximum of 99 and would cut
    // the year down to it.
    BudgetYear->setRange(1900, 9999);
    BudgetYear->setValue(today.year());
    BudgetYearView = ui::named<QCheckBox>("BudgetYearView", texts::kYearView(), this);
    BudgetReport = ui::button("BudgetReport", QCoreApplication::translate("BudgetWindow", "Отчет"), this);

    model_ = new BudgetModel(this);
    BudgetGrid = ui::named<QTableView>("BudgetGrid", this);
    BudgetGrid->setModel(model_);
    BudgetGrid->setAccessibleName(QCoreApplication::translate("BudgetWindow", "Бюджет по счетам"));
    // A view does not own its delegates, so the grid is made the bar's parent to have it deleted
    // along with the grid.
    bar_ = new BudgetBar(BudgetGrid);
    BudgetGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                | QAbstractItemView::AnyKeyPressed);
    BudgetGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    BudgetGrid->verticalHeader()->hide();
    BudgetGrid->horizontalHeader()->setStretchLastSection(true);
    BudgetTotals = ui::named<QLabel>("BudgetTotals", this);
    BudgetTotals->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    BudgetRule = ui::named<QLabel>("BudgetRule", texts::kRule(), this);
    BudgetRule->setWordWrap(true);

    auto* period = new QHBoxLayout;
    period->addWidget(ui::caption(QCoreApplication::translate("BudgetWindow", "Месяц:"), BudgetMonth, this));
    period->addWidget(BudgetMonth);
    period->addWidget(ui::caption(QCoreApplication::translate("BudgetWindow", "Год:"), BudgetYear, this));
    period->addWidget(BudgetYear);
    period->addWidget(BudgetYearView);
    period->addStretch();
    period->addWidget(BudgetReport);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(period);
    layout->addWidget(BudgetGrid, 1);
    layout->addWidget(BudgetTotals);
    layout->addWidget(BudgetRule);

    // Connected only after the controls have their first values, so setting those cannot call
    // refresh() before the model and labels exist.
    connect(BudgetMonth, &QComboBox::currentIndexChanged, this, [this] { refresh(); });
    connect(BudgetYear, &QSpinBox::valueChanged, this, [this] { refresh(); });
    connect(BudgetYearView, &QCheckBox::toggled, this, [this](bool year) {
        // The month is disabled, not changed, so leaving the year view returns to the month chosen
        // before.
        BudgetMonth->setEnabled(!year);
        refresh();
    });
    connect(BudgetReport, &QPushButton::clicked, this, &BudgetWindow::showReport);
    // Queued, so that setData has returned to the grid's editor before storing begins. A direct
    // call would reset the model through refresh() in the middle of the edit.
    connect(model_, &BudgetModel::figureTyped, this, &BudgetWindow::storeFigure, Qt::QueuedConnection);
    connect(model_, &BudgetModel::carryOverChosen, this, &BudgetWindow::storeCarryOver, Qt::QueuedConnection);
    // Must exist before the first refresh(), which calls it at its end.
    following_ = new ui::ChangeFollowing(this, [this] { refresh(); });
    refresh();
}

BudgetWindow::~BudgetWindow() = default;

QSize BudgetWindow::sizeHint() const
{
    // Wide enough for every column of a month; the year scrolls sideways.
    return {900, 460};
}

int BudgetWindow::chosenMonth() const
{
    return BudgetYearView->isChecked() ? 0 : BudgetMonth->currentData().toInt();
}

void BudgetWindow::refresh()
{
    const int month = chosenMonth();
    const int year = BudgetYear->value();
    QList<books::BudgetLine> lines;
    data::runAction([&] {
        data::Opening db;
        // Month 0 marks the year only within the window and the model; the books are asked for
        // lines up to month 12 instead. The model and the totals below still receive the 0.
        lines = books::budgetLines(db, year, month == 0 ? 12 : month);
    });
    // Taken before show(), whose reset clears the grid's current cell.
    const QModelIndex current = BudgetGrid->currentIndex();
    model_->show(lines, month);
    // The bar stands in the share's column of the month or of the year, nowhere else.
    for (int column = 0; column < BudgetModel::YearColumns; ++column)
        BudgetGrid->setItemDelegateForColumn(column, column == model_->shareColumn() ? bar_ : nullptr);
    // The cell is restored by position, not by account. A position the new layout lacks, such as
    // column 15 of the year in a month's eight columns, gives an invalid index and leaves no
    // current cell.
    if (current.isValid())
        BudgetGrid->setCurrentIndex(model_->index(current.row(), current.column()));
    const books::BudgetTotals totals = books::budgetTotals(lines, month);
    BudgetTotals->setText(QCoreApplication::translate("BudgetWindow", "Итого: бюджет %1, потрачено %2, осталось %3")
                              .arg(totals.budget.groupedText(), totals.spent.groupedText(), totals.left().groupedText()));
    BudgetGrid->resizeColumnsToContents();
    following_->shown();
}

void BudgetWindow::info(const QString& title, const QString& text)
{
    ui::dialogs().information(this, title, text);
}

}  // namespace saldiro::budget
