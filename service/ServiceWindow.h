#pragma once
// The service window Form2: accounts, login password, currency rates, backup and restore,
// deleting single operations, moving expenses, clearing the database.

#include <QPointer>
#include <QWidget>

namespace saldiro::operations {
class OperationsWindow;
}

namespace saldiro::service {

class ServiceWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window. `operations` is refreshed by the window's changes and its account
    // chooser R2 is filled by BillsRef.
    explicit ServiceWindow(operations::OperationsWindow* operations, QWidget* parent = nullptr);
    ~ServiceWindow() override;

    // Fills every list of expense accounts, the operations window's R2 too.
    void BillsRef();

signals:
    // A restore replaced the data file: the program ends.
    void programEndRequested();

private:
    QPointer<operations::OperationsWindow> operations_;
};

}  // namespace saldiro::service
