/*
 * Turns the budget lines into table cells and turns edits into signals. show() replaces the lines
 * and the month together, and month 0 switches the table to the year's columns, so column numbers
 * above 0 mean different things in the two layouts. data() picks the layout and hands the cell to
 * monthData or yearData. setData changes no line: it emits what the user asked and returns false,
 * and a new figure appears when the lines are next handed to show().
 */
#include "BudgetModel.h"

#include "BudgetBar.h"

#include <QCoreApplication>
#include <QLocale>

namespace saldiro::budget {
namespace {

QString accountText(const books::BudgetLine& line)
{
    return QStringLiteral("%1 - %2").arg(line.account).arg(line.name);
}

// An invalid QVariant leaves the cell blank, which keeps a missing figure apart from a figure of
// zero.
QVariant moneyOrNothing(bool shown, data::Money money)
{
    return shown ? QVariant(money.groupedText()) : QVariant();
}

// The share stays blank without a budget, because sharePercent would count such spending as past
// 100 %.
QVariant shareOf(bool hasBudget, data::Money spent, data::Money budget)
{
    return hasBudget ? QVariant(sharePercent(spent.kopecks(), budget.kopecks())) : QVariant();
}

// The Russian locale is named outright, so the headers do not follow the system's language.
QString monthHeader(int month)
{
    return QLocale(QLocale::Russian).standaloneMonthName(month, QLocale::ShortFormat);
}

}  // namespace

void BudgetModel::show(const QList<books::BudgetLine>& lines, int month)
{
    // The month decides the column count, so lines and month must change inside one reset;
    // otherwise a view could ask for cells of the old layout. The reset also drops the view's
    // current cell.
    beginResetModel();
    lines_ = lines;
    month_ = month;
    endResetModel();
}

int BudgetModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent has no rows; the same holds for columns.
    return parent.isValid() ? 0 : static_cast<int>(lines_.size());
}

int BudgetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : (month_ == 0 ? int(YearColumns) : int(MonthColumns));
}

QVariant BudgetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= lines_.size())
        return {};
    const books::BudgetLine& line = lines_[index.row()];
    // Answered before the layouts part, since column 0 is the account in both and the other
    // columns hold figures or the check box.
    if (role == Qt::TextAlignmentRole && index.column() != Account)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return month_ == 0 ? yearData(line, index.column(), role) : monthData(line, index.column(), role);
}

QVariant BudgetModel::monthData(const books::BudgetLine& line, int column, int role) const
{
    // Needs a month from 1 to 12; data() calls this method only while month_ is not 0.
    const books::MonthFigure& figure = line.in(month_);
    // The carry-over column has no case in the switch below, so its cell shows the box without any
    // text.
    if (role == Qt::CheckStateRole && column == CarryOver)
        return line.carryOver ? Qt::Checked : Qt::Unchecked;
    // The budget cell shows one sum; when something was carried over, the tooltip splits it into
    // the month's figure and the carried part.
    if (role == Qt::ToolTipRole && column == Budget && figure.hasBudget && !figure.carried.isZero())
        return QCoreApplication::translate("BudgetModel", "%1 и перенос %2").arg(figure.figure.groupedText(), figure.carried.groupedText());
    // The editor opens on text(), not on the groupedText() the cell displays, and setData compares
    // the typed text with this same string. A month without its own figure opens empty, even when
    // the every-month figure applies to it.
    if (role == Qt::EditRole) {
        if (column == EveryMonth)
            return line.everyMonth ? line.everyMonth->text() : QString();
        if (column == OwnMonth)
            return figure.ownFigure ? figure.figure.text() : QString();
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (column) {
    case Account:
        return accountText(line);
    case EveryMonth:
        // value_or only keeps the argument valid when there is no figure; the zero it supplies is
        // never shown.
        return moneyOrNothing(line.everyMonth.has_value(), line.everyMonth.value_or(data::Money()));
    case OwnMonth:
        return moneyOrNothing(figure.ownFigure, figure.figure);
    case Budget:
        return moneyOrNothing(figure.hasBudget, figure.budget());
    case Spent:
        return figure.spent.groupedText();
    case Left:
        return moneyOrNothing(figure.hasBudget, figure.left());
    case Share:
        return shareOf(figure.hasBudget, figure.spent, figure.budget());
    default:
        return {};
    }
}

QVariant BudgetModel::yearData(const books::BudgetLine& line, int column, int role) const
{
    // Columns 1 to 12 are the months themselves, so the column number serves directly as the
    // month.
    if (column >= 1 && column <= 12) {
        const books::MonthFigure& figure = line.in(column);
        if (role == Qt::DisplayRole)
            return figure.spent.groupedText();
        if (role == Qt::ToolTipRole && figure.hasBudget)
            return QCoreApplication::translate("BudgetModel", "Бюджет %1, осталось %2").arg(figure.budget().groupedText(), figure.left().groupedText());
        // Amounts are compared rather than the rounded share: 1005 spent of 1000 is 100.5 %, which
        // rounds down to 100, yet it is overspent. The 101 simply asks shareColour for the colour
        // past 100 %.
        if (role == Qt::ForegroundRole && figure.hasBudget && figure.spent > figure.budget())
            return shareColour(101);
        return {};
    }
    if (role != Qt::DisplayRole)
        return {};
    const bool has = line.hasYearBudget();
    switch (column) {
    case Account:
        return accountText(line);
    case YearBudget:
        return moneyOrNothing(has, line.yearBudget());
    case YearSpent:
        return line.yearSpent().groupedText();
    case YearLeft:
        return moneyOrNothing(has, line.yearBudget() - line.yearSpent());
    case YearShare:
        return shareOf(has, line.yearSpent(), line.yearBudget());
    default:
        return {};
    }
}

QVariant BudgetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and the other roles keep Qt's default answers.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section == Account)
        return QCoreApplication::translate("BudgetModel", "Счет");
    if (month_ == 0) {
        if (section >= 1 && section <= 12)
            return monthHeader(section);
        const QStringList year{QCoreApplication::translate("BudgetModel", "Бюджет"), QCoreApplication::translate("BudgetModel", "Потрачено"), QCoreApplication::translate("BudgetModel", "Осталось"),
                                      QCoreApplication::translate("BudgetModel", "Доля")};
        // The list starts at YearBudget, so section 15 (YearLeft) reads entry 2.
        return section >= YearBudget && section < YearColumns ? year[section - YearBudget] : QVariant();
    }
    // The order must follow MonthColumn from EveryMonth on, because the section is turned into a
    // list position by subtraction: Spent is 5 and reads entry 4. A column added to the enum needs
    // its title at the same place here.
    const QStringList month{QCoreApplication::translate("BudgetModel", "Каждый месяц"), QCoreApplication::translate("BudgetModel", "Этот месяц"),
                                   QCoreApplication::translate("BudgetModel", "Перенос"),      QCoreApplication::translate("BudgetModel", "Бюджет"),
                                   QCoreApplication::translate("BudgetModel", "Потрачено"),    QCoreApplication::translate("BudgetModel", "Осталось"),
                                   QCoreApplication::translate("BudgetModel", "Доля")};
    return section >= EveryMonth && section < MonthColumns ? month[section - EveryMonth] : QVariant();
}

Qt::ItemFlags BudgetModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // The year's layout has no editable cells; there columns 1 and 2 are January and February.
    if (month_ != 0 && (index.column() == EveryMonth || index.column() == OwnMonth))
        flags |= Qt::ItemIsEditable;
    // Carry-over lives on the account's figures: without one there is nothing to carry.
    if (month_ != 0 && index.column() == CarryOver && index.row() < lines_.size()) {
        const books::BudgetLine& line = lines_[index.row()];
        // Leaving out the checkable flag alone would keep the cell enabled, as the base class
        // enables it, so that flag is cleared too.
        if (line.everyMonth || line.hasYearBudget())
            flags |= Qt::ItemIsUserCheckable;
        else
            flags &= ~Qt::ItemIsEnabled;
    }
    return flags;
}

bool BudgetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Month 0 is refused because the column tests below use the month layout's numbers, which in
    // the year's layout belong to months.
    if (!index.isValid() || month_ == 0 || index.row() >= lines_.size())
        return false;
    const books::BudgetLine& line = lines_[index.row()];
    if (role == Qt::EditRole && (index.column() == EveryMonth || index.column() == OwnMonth)) {
        // Closing the editor without a change emits nothing, so no action is run for it;
        // surrounding spaces do not count as a change. Clearing a cell that held a figure does
        // differ, and sends the empty text that storeFigure takes as a removal.
        const QString stored = data(index, Qt::EditRole).toString();
        if (value.toString().trimmed() != stored)
            emit figureTyped(line.account, index.column() == OwnMonth, value.toString().trimmed());
        // False is the true answer here: lines_ is untouched, and the cell keeps its old value
        // until show() brings the stored one.
        return false;
    }
    if (role == Qt::CheckStateRole && index.column() == CarryOver) {
        emit carryOverChosen(line.account, value.toInt() == Qt::Checked);
        return false;
    }
    return false;
}

}  // namespace saldiro::budget
