#pragma once
// The service window Form2: accounts, login password, currency rates, backup and restore,
// deleting single operations, moving expenses, clearing the database.

#include "data/BooksKey.h"
#include "data/ListItem.h"
#include "ui/DialogService.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>


class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::ui {
class ChangeFollowing;
}

namespace saldiro::service {

// What the window does to the operations window, handed over by the main frame; either may
// be empty (then nothing happens there).
struct OperationsLink {
    // Fills the expense entry's account chooser R2 (by BillsRef).
    std::function<void(const QList<data::ListItem>&)> showAccountItems;
};

class ServiceWindow : public QWidget {
    Q_OBJECT
public:
    // Loads the window.
    explicit ServiceWindow(OperationsLink operations, QWidget* parent = nullptr);
    ~ServiceWindow() override;

    // Fills every list of expense accounts, the operations window's R2 too.
    void BillsRef();
    // Shows the books as stored again (after an undo or redo): the account lists, the numbers
    // of the deletion date, the rates.
    void refreshLists();

signals:
    // A restore replaced the data file: the program ends.
    void programEndRequested();

private:
    void buildControls();
    void buildLayout();
    void connectActions();
    void load();

    // Shared by the actions.
    void info(const QString& title, const QString& text);
    // A question of the window; a destructive one has No as its default answer.
    bool ask(const QString& text, ui::DefaultAnswer defaultAnswer = ui::DefaultAnswer::Yes);
    // After a deletion or a clearing: the other windows show the books now.
    void refreshOperations();
    void showBackupDate(const QDate& date);  // empty for an invalid date

    // Accounts (Frame2).
    void loadAccount();    // VC1A
    void saveAccount();    // VC2A
    void deleteAccount();  // VC3A
    void newAccount();     // VC4A
    // Login password (B2).
    void setPassword();
    // The same on the server: the server user's password (service/SettingsActions.cpp).
    void setServerPassword();
    void reportRekeyed(const data::RekeyResult& rekeyed, const QString& done);
    // Currency rates (B7).
    void storeRates();
    void showStoredRates();
    // Backup and restore (C1, C2).
    void saveBackup();
    void restoreBackup();
    void restoreServerBooks(const QString& backup);  // the books on a server put back from it
    // Deleting single operations (С12, C14, C15).
    void chooseDate();
    void ForDel();
    void deleteBankOperation();
    void deleteExpense();
    // Moving expenses (C3).
    void moveExpenses();
    // Clearing the database (Check1, C16).
    void clearDatabase();
    // B1
    void closeWindow();

    OperationsLink operations_;
    ui::ChangeFollowing* following_ = nullptr;

    // Курсы
    QGroupBox* Frame4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* T7 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* T8 = nullptr;
    QPushButton* B7 = nullptr;
    // Спасение
    QGroupBox* Frame1 = nullptr;
    QPushButton* C1 = nullptr;
    QPushButton* C2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* T1 = nullptr;
    // Счета
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo1A = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* T1A = nullptr;
    QPushButton* VC1A = nullptr;
    QPushButton* VC2A = nullptr;
    QPushButton* VC4A = nullptr;
    QPushButton* VC3A = nullptr;
    // Перенос расходов на другой счет
    QGroupBox* Frame3 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* Combo1B = nullptr;
    QLabel* Label6 = nullptr;
    QComboBox* Combo1C = nullptr;
    QPushButton* C3 = nullptr;
    // Удаление операций
    QGroupBox* Frame5 = nullptr;
    QGroupBox* Frame8 = nullptr;
    QLineEdit* T12 = nullptr;
    QPushButton* С12 = nullptr;  // the Cyrillic С
    QGroupBox* Frame6 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* C14 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLabel* Label8 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* C15 = nullptr;
    // Очистить базу
    QGroupBox* Frame9 = nullptr;
    QCheckBox* Check1 = nullptr;
    QPushButton* C16 = nullptr;
    // Bottom right
    QPushButton* B2 = nullptr;
    QPushButton* B1 = nullptr;
};

}  // namespace saldiro::service
