#pragma once
// "Теги…" of the analytics window: every tag of the expenses of the analysis period's month or
// year, across every account, with its sum and the count of its expenses, and their report.
// A tool window of the analytics window, shown beside it; it follows the books' changes.

#include "books/Period.h"

#include <QDialog>
#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::analytics {

class MemoryTable;

class TagSumsWindow : public QDialog {
    Q_OBJECT
public:
    // `period` gives the analysis period chosen in the analytics window.
    TagSumsWindow(std::function<books::Period()> period, QWidget* parent);
    ~TagSumsWindow() override;
    // Reads the sums of the chosen period anew.
    void refresh();
    const MemoryTable* table() const { return table_; }

private:
    void showReport();

    std::function<books::Period()> period_;
    ui::ChangeFollowing* following_ = nullptr;
    QPointer<MemoryTable> table_;
    QPointer<QWidget> preview_;
    QRadioButton* TagMonth = nullptr;
    QRadioButton* TagYear = nullptr;
    QLabel* TagPeriod = nullptr;
    QTableView* TagSumsGrid = nullptr;
    QPushButton* TagReport = nullptr;
    QPushButton* TagClose = nullptr;
};

}  // namespace saldiro::analytics
