#pragma once
// What is due, Form11 "Сальдиро (к проведению)": the occurrences of the regular operations due
// today or before and not yet dealt with (DueGrid), oldest first. "Провести", "Провести с
// другой суммой", "Пропустить" (this occurrence only), "Отложить" (to a date) act on the chosen
// rows, each occurrence one undoable action.

#include "books/DueOperations.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::plans {

class DueWindow : public QWidget {
    Q_OBJECT
public:
    explicit DueWindow(QWidget* parent = nullptr);

    void refresh();
    int dueCount() const;
    QSize sizeHint() const override { return {680, 320}; }

private:
    QList<books::DueOccurrence> chosen() const;
    void postChosen(bool otherAmount);
    void skipChosen();
    void postponeChosen();

    ui::ChangeFollowing* following_ = nullptr;
    QList<books::DueOccurrence> due_;
    QStandardItemModel* model_ = nullptr;
    QTableView* DueGrid = nullptr;
    QLabel* DueCount = nullptr;
    QPushButton* DuePost = nullptr;
    QPushButton* DuePostOther = nullptr;
    QPushButton* DueSkip = nullptr;
    QPushButton* DuePostpone = nullptr;
};

// At the start and when the date changes: posts the due occurrences that post by themselves
// (each one action; one refused stays due) and lists them in one message. Returns how many
// due occurrences wait to be confirmed.
int postThoseThatPostThemselves(QWidget* caller);

}  // namespace saldiro::plans
