#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::shell {

// The password window Form5: one attempt at the login password.
class PasswordWindow : public QWidget {
    Q_OBJECT
public:
    explicit PasswordWindow(QWidget* parent = nullptr);

signals:
    void accepted();  // the right password: the operations window opens
    void rejected();  // a wrong one: the program ends

private:
    void check();

    QLabel* Label1 = nullptr;
    QLineEdit* T1 = nullptr;
    QPushButton* Command1 = nullptr;
};

}  // namespace saldiro::shell
