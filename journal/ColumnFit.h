#pragma once
// Columns of a grid sized by what they show: each as wide as its header and the longest text
// of the rows read so far (a long name or note up to a cap, the rest in its tooltip), and the
// room left over given to one column. Follows the model's resets and appended pages.

#include <QObject>

class QTableView;
class QWidget;

namespace saldiro::journal {

class ColumnFit : public QObject {
    Q_OBJECT
public:
    // `spare` takes the room the others leave; `capped` columns grow up to `cap` pixels.
    ColumnFit(QTableView* view, int spare, QList<int> capped, int cap);

    // The width all columns need, with the view's frame and its vertical scroll bar.
    int neededWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure(int first, int last);
    void apply();

    QTableView* view_;
    QWidget* viewport_;
    int spare_;
    QList<int> capped_;
    int cap_;
    QList<int> widths_;  // by content, per column
};

}  // namespace saldiro::journal
