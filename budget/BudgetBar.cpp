/*
 * Draws a budget's spent share in a table cell as a bar with the percentage beside it. The model
 * gives the whole percent as the display value; sharePercent computes such a figure and
 * shareColour picks the bar's colour from it.
 */
#include "BudgetBar.h"

#include <QApplication>
#include <QPainter>

namespace saldiro::budget {

int sharePercent(qint64 spentKopecks, qint64 budgetKopecks)
{
    if (spentKopecks <= 0)
        return 0;
    // Money spent without a budget counts as just over it: 101 is the lowest figure shareColour
    // paints red.
    if (budgetKopecks <= 0)
        return 101;
    // The cap keeps the figure within the "9999 %" that paint() and sizeHint() leave room for.
    return static_cast<int>(std::min<qint64>(spentKopecks * 100 / budgetKopecks, 9999));
}

QColor shareColour(int percent)
{
    if (percent > 100)
        return QColor(0xc6, 0x28, 0x28);  // red
    if (percent > 80)
        return QColor(0xb2, 0x6a, 0x00);  // amber, dark enough for white
    return QColor(0x2e, 0x7d, 0x32);      // green
}

void BudgetBar::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem plain = option;
    initStyleOption(&plain, index);
    const QVariant share = index.data(Qt::DisplayRole);
    // Cleared after initStyleOption, which fills it in: the style then draws only the background
    // and selection, and the figure is not drawn twice.
    plain.text.clear();
    QStyle* style = plain.widget ? plain.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &plain, painter, plain.widget);
    if (!share.isValid())
        return;
    const int percent = share.toInt();
    const QString figure = QStringLiteral("%1 %").arg(percent);
    // Measured on the widest figure and not on this one, so the bars of all rows have the same
    // length.
    const int figureWidth = option.fontMetrics.horizontalAdvance(QStringLiteral("9999 %")) + 6;
    const QRect cell = option.rect.adjusted(3, 4, -3, -4);
    const QRect track(cell.left(), cell.top(), std::max(cell.width() - figureWidth, 10), cell.height());
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel outline reaches one pixel past its rectangle on the right and below.
    painter->drawRect(track.adjusted(0, 0, -1, -1));
    // The bar is full at 100: on a track of 200 pixels, 75 % fills 150 and 250 % fills 200.
    const int filled = track.width() * std::min(percent, 100) / 100;
    painter->fillRect(QRect(track.left(), track.top(), filled, track.height()), shareColour(percent));
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRect(track.right() + 4, option.rect.top(), figureWidth, option.rect.height()),
                      Qt::AlignVCenter | Qt::AlignLeft, figure);
    painter->restore();
}

QSize BudgetBar::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // Of the 90 pixels paint() takes 6 for the side margins and 6 beside the figure, which leaves
    // a track of 78.
    return {option.fontMetrics.horizontalAdvance(QStringLiteral("9999 %")) + 90, base.height()};
}

}  // namespace saldiro::budget
