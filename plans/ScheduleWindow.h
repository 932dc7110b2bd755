#pragma once
// The register of regular operations Form10 "Сальдиро (регулярные операции)": the list
// (ScheduleGrid) and the fields of the chosen one below it; "Добавить", "Изменить",
// "Приостановить"/"Возобновить", "Удалить", each one undoable action (docs/schedule.md).

#include "books/Schedules.h"

#include <QWidget>

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QStandardItemModel;
class QTableView;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::plans {

class ScheduleWindow : public QWidget {
    Q_OBJECT
public:
    explicit ScheduleWindow(QWidget* parent = nullptr);

    // Reads the register and the account and purse lists again.
    void refresh();
    // Room for the list's columns and the fields (the frame opens it at this size).
    QSize sizeHint() const override { return {900, 580}; }

private:
    void showChosen();
    void enableFields();
    // The fields as typed; nullopt (after its message) when one cannot be read.
    std::optional<books::ScheduleFields> typedFields();
    std::optional<qint64> chosenCode() const;
    void addOne();
    void changeChosen();
    void pauseChosen();
    void deleteChosen();
    // Stores by `write` (nullopt: stored) and shows the books again; false after its message.
    bool store(const std::function<std::optional<books::ScheduleCheck>(const data::Opening&)>& write);

    ui::ChangeFollowing* following_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QTableView* ScheduleGrid = nullptr;
    QComboBox* ScheduleKind = nullptr;
    QLineEdit* ScheduleName = nullptr;
    QLineEdit* ScheduleAmount = nullptr;
    QCheckBox* ScheduleAsk = nullptr;
    QComboBox* ScheduleAccount = nullptr;
    QComboBox* SchedulePurse = nullptr;
    QLineEdit* ScheduleFirst = nullptr;
    QSpinBox* ScheduleEvery = nullptr;
    QComboBox* ScheduleUnit = nullptr;
    QComboBox* ScheduleWeekend = nullptr;
    QComboBox* ScheduleEnd = nullptr;
    QSpinBox* ScheduleEndCount = nullptr;
    QLineEdit* ScheduleEndDate = nullptr;
    QCheckBox* ScheduleAuto = nullptr;
    QPushButton* ScheduleAdd = nullptr;
    QPushButton* ScheduleChange = nullptr;
    QPushButton* SchedulePause = nullptr;
    QPushButton* ScheduleDelete = nullptr;
};

}  // namespace saldiro::plans
