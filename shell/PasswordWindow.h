#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::shell {

// The password window Form5: one attempt at the login password. Books locked by the password
// open with the key derived from it; books of an older version, guarded by the password row
// only, are checked against the row and then locked with the password.
class PasswordWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordWindow(QWidget* parent = nullptr);

signals:
    void accepted();  // the right password: the operations window opens
    void rejected();  // a wrong one: the program ends

private:
    void check();
    bool openLockedBooks(const QString& typed);
    bool checkStoredPassword(const QString& typed);

    QLabel* Label1 = nullptr;
    QLineEdit* T1 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace saldiro::shell
