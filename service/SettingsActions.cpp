// The login password (B2) and the currency rates (Frame4).

#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/Settings.h"
#include "data/Action.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QLineEdit>

namespace saldiro::service {
namespace {

// Overwrites the characters of a password that is no longer needed.
void wipe(QString& secret)
{
    secret.fill(QChar(u'\0'));
    secret.clear();
}

QString rateText(const std::optional<double>& rate)
{
    return rate ? data::NumberText(*rate) : QString();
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
            books::storeLoginPassword(db, stored);
            db.commit();
        });
        wipe(password);
        if (set)
            info(texts::kInformation, QStringLiteral("Новый пароль задан!"));
        return;
    }
    if (!ask(QStringLiteral("Хотите удалить пароль?")))
        return;
    const bool removed = data::runAction([] {
        data::Opening db;
        books::removeLoginPassword(db);
        db.commit();
    });
    if (removed)
        info(texts::kInformation, QStringLiteral("Пароль снят!"));
}

void ServiceWindow::showStoredRates()
{
    data::Opening db;
    const books::Rates rates = books::storedRates(db);
    T7->setText(rateText(rates.dollar));
    T8->setText(rateText(rates.euro));
}

void ServiceWindow::storeRates()
{
    const auto dollar = data::NumberOf(T7->text());
    const auto euro = data::NumberOf(T8->text());
    if (!dollar || !euro) {
        info(texts::kError, texts::kNotANumber);
        return;
    }
    const auto showStored = [this] { showStoredRates(); };
    const bool stored = data::runAction(
        [&] {
            {
                data::Opening db;
                books::storeRates(db, *dollar, *euro);
                db.commit();
            }
            showStoredRates();
        },
        showStored);
    if (stored)
        info(texts::kInformation, QStringLiteral("Курсы валют обновлены"));
}

}  // namespace saldiro::service
