#include "ColumnFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>

#include <algorithm>

namespace saldiro::journal {

ColumnFit::ColumnFit(QTableView* view, int spare, QList<int> capped, int cap)
    : QObject(view), view_(view), viewport_(view->viewport()), spare_(spare), capped_(std::move(capped)), cap_(cap)
{
    QAbstractItemModel* model = view->model();
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    viewport_->installEventFilter(this);
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        widths_.clear();
        measure(0, view_->model()->rowCount() - 1);
        apply();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (parent.isValid())
            return;
        measure(first, last);
        apply();
    });
    measure(0, model->rowCount() - 1);
    apply();
}

void ColumnFit::measure(int first, int last)
{
    // Measured with the fonts and margins the view is painted with.
    view_->ensurePolished();
    view_->horizontalHeader()->ensurePolished();
    const QAbstractItemModel* model = view_->model();
    const int columns = model->columnCount();
    if (widths_.size() != columns) {
        widths_.clear();
        for (int c = 0; c < columns; ++c)
            widths_.append(view_->horizontalHeader()->sectionSizeHint(c));
    }
    const QFontMetrics metrics = view_->fontMetrics();
    // The item's text margins on both sides, and a character to spare, so nothing is elided.
    const int padding = 2 * (view_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view_) + 1)
                        + metrics.averageCharWidth();
    for (int r = first; r <= last; ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = model->index(r, c).data().toString();
            if (text.isEmpty())
                continue;
            int width = metrics.horizontalAdvance(text) + padding;
            if (capped_.contains(c))
                width = std::min(width, cap_);
            widths_[c] = std::max(widths_[c], width);
        }
    }
}

void ColumnFit::apply()
{
    int used = 0;
    for (int c = 0; c < widths_.size(); ++c) {
        view_->setColumnWidth(c, widths_[c]);
        // A hidden column takes no room.
        if (!view_->isColumnHidden(c))
            used += widths_[c];
    }
    const int room = view_->viewport()->width() - used;
    if (spare_ >= 0 && spare_ < widths_.size() && room > 0)
        view_->setColumnWidth(spare_, widths_[spare_] + room);
}

int ColumnFit::neededWidth() const
{
    int width = 2 * view_->frameWidth() + view_->verticalScrollBar()->sizeHint().width();
    if (!view_->verticalHeader()->isHidden())
        width += view_->verticalHeader()->sizeHint().width();
    for (int c = 0; c < widths_.size(); ++c) {
        if (!view_->isColumnHidden(c))
            width += widths_[c];
    }
    return width;
}

bool ColumnFit::eventFilter(QObject* watched, QEvent* event)
{
    // Compared with the viewport kept at the start: the view itself may be half destroyed when
    // its viewport's last events come. A view laid out while hidden is resized before it is
    // shown: fitted again once it shows.
    if (watched == viewport_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
        apply();
    return QObject::eventFilter(watched, event);
}

}  // namespace saldiro::journal
