#pragma once
// The operations window Form1: money figures, month statistics, bank operations, expenses,
// purse operations and the purse register.

#include <QWidget>

class QComboBox;

namespace saldiro::operations {

class OperationsWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window: registers, month statistics, today's date.
    explicit OperationsWindow(QWidget* parent = nullptr);
    ~OperationsWindow() override;

    // Reloads both lists, the purse and bank figures, and empties the purse edit boxes.
    void RefreshRegisters();
    // Recomputes the statistics of the current and the previous month.
    void RefreshMonthStats();
    // The expense entry's account chooser R2, which the service window's account lists mirror.
    QComboBox* accountChooser() const;

signals:
    void analyticsRequested();
    void serviceRequested();
    void helpRequested();
    void exitRequested();

private:
    QComboBox* R2 = nullptr;
};

}  // namespace saldiro::operations
