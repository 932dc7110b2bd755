// The login password (B2) and the currency rates (Frame4).

#include "ServiceWindow.h"

#include "data/Action.h"
#include "data/LoginPassword.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QLineEdit>

namespace saldiro::service {
namespace {

const QString kInformation = QStringLiteral("Информация");

// Overwrites the characters of a password that is no longer needed.
void wipe(QString& secret)
{
    secret.fill(QChar(u'\0'));
    secret.clear();
}

QString rateText(qint64 row)
{
    const auto rate = data::LookupField("Cur", "F1", row);
    if (!rate || rate->isNull())
        return {};
    return data::NumberText(*rate);
}

}  // namespace

void ServiceWindow::setPassword()
{
    QString password = ui::dialogs().prompt(this, QStringLiteral("Изменение пароля"),
                                               QStringLiteral("Введите новый пароль (если пусто, то вход без пароля)"),
                                               ui::PromptEcho::Password);
    if (!password.isEmpty()) {
        // Only the salted hash reaches the file.
        QString stored;
        const bool set = data::runAction([&] {
            stored = data::LoginPasswordStoredForm(password);
            wipe(password);
            data::Opening db;
            db.run("DELETE FROM Tech WHERE F0 = 'PW'");
            db.run("INSERT INTO Tech (F0, F1) VALUES ('PW', ?)", {stored});
            db.commit();
        });
        wipe(password);
        if (set)
            info(kInformation, QStringLiteral("Новый пароль задан!"));
        return;
    }
    if (!ask(QStringLiteral("Хотите удалить пароль?")))
        return;
    const bool removed = data::runAction([] {
        data::Opening db;
        db.run("DELETE FROM Tech WHERE F0 = 'PW'");
        db.commit();
    });
    if (removed)
        info(kInformation, QStringLiteral("Пароль снят!"));
}

void ServiceWindow::showStoredRates()
{
    T7->setText(rateText(2));
    T8->setText(rateText(3));
}

void ServiceWindow::storeRates()
{
    const auto dollar = data::NumberOf(T7->text());
    const auto euro = data::NumberOf(T8->text());
    if (!dollar || !euro) {
        info(QStringLiteral("Ошибка"), QStringLiteral("Необходимо вводить число!"));
        return;
    }
    const auto showStored = [this] { showStoredRates(); };
    const bool stored = data::runAction(
        [&] {
            {
                data::Opening db;
                db.run("UPDATE Cur SET F1 = ? WHERE F0 = 2", {data::RoundAmount(*dollar)});
                db.run("UPDATE Cur SET F1 = ? WHERE F0 = 3", {data::RoundAmount(*euro)});
                db.commit();
            }
            showStoredRates();
        },
        showStored);
    if (stored)
        info(kInformation, QStringLiteral("Курсы валют обновлены"));
}

}  // namespace saldiro::service
