#include "PasswordWindow.h"

#include "ui/Controls.h"
#include "ui/DialogService.h"

#include "data/Action.h"
#include "data/LoginPassword.h"
#include "data/LookupField.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace saldiro::shell {

PasswordWindow::PasswordWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Пароль"));

    Label1 = ui::named<QLabel>("Label1", QStringLiteral("Введите пароль"), this);
    T1 = ui::named<QLineEdit>("T1", this);
    T1->setEchoMode(QLineEdit::Password);
    T1->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    Command1 = ui::button("Command1", QStringLiteral("Вход"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(T1);
    layout->addWidget(Command1, 0, Qt::AlignRight);
    setFixedSize(300, 130);
    setTabOrder(T1, Command1);
    T1->setFocus();

    connect(Command1, &QPushButton::clicked, this, &PasswordWindow::check);
    connect(T1, &QLineEdit::returnPressed, this, &PasswordWindow::check);
}

void PasswordWindow::check()
{
    bool match = false;
    const bool read = data::runAction([&] {
        const auto stored = data::LookupField("Tech", "F1", QStringLiteral("PW"));
        match = stored && data::LoginPasswordMatches(T1->text(), *stored);
    });
    if (!read)
        return;  // the failure has been shown; the program is ending
    T1->clear();
    if (match) {
        emit accepted();
        return;
    }
    ui::dialogs().information(this, QStringLiteral("Ошибка"), QStringLiteral("Введен неправильный пароль!"));
    emit rejected();
}

}  // namespace saldiro::shell
