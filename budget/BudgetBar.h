#pragma once
// The bar of the share spent: green, amber past 80 %, red past 100 %. The colours are fixed
// and dark enough for white figures, so they read the same on a light and a dark palette; the
// share's figure stands beside the bar in the palette's own text colour.

#include <QColor>
#include <QStyledItemDelegate>

namespace saldiro::budget {

// The share spent in per cent (rounded down); spent without a budget counts as past 100 %.
int sharePercent(qint64 spentKopecks, qint64 budgetKopecks);
QColor shareColour(int percent);

// Paints a cell whose display value is the share in per cent (an int), or nothing.
class BudgetBar : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace saldiro::budget
