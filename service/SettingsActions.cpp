// The login password (B2) and the currency rates (Frame4).

#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/Settings.h"
#include "data/Action.h"
#include "data/BooksKey.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/Values.h"
#include "ui/ChangeFollowing.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace saldiro::service {
namespace {

// A missing rate gives an empty box and not 0, which would read as a real rate.
QString rateText(const std::optional<double>& rate)
{
    return rate ? data::numberText(*rate) : QString();
}

// Asks for the new password a second time; when the two differ the typed one is wiped too.
bool typedAgain(QWidget* parent, const QString& title, QString& password)
{
    QString repeated = ui::dialogs().prompt(parent, title, QCoreApplication::translate("SettingsActions", "Повторите пароль"),
                                            ui::PromptEcho::Password);
    // Compared before the wipe, since repeated no longer holds the typed text afterwards. Both
    // callers come with a password that is not empty, so an empty repeat counts as a mismatch.
    const bool same = repeated == password;
    data::wipeSecret(repeated);
    if (!same)
        data::wipeSecret(password);
    // On true the password is still intact, and wiping it is left to the caller.
    return same;
}

}  // namespace

// Takes one of three ways: books on a server go to setServerPassword, a typed password becomes the
// new one, and an empty answer leads to the question whether to remove the present one. A typed
// password is wiped by typedAgain on a mismatch, and here when the user declines or the rekeying
// has ended.
void ServiceWindow::setPassword()
{
    if (data::booksOnServer()) {
        setServerPassword();
        return;
    }
    const QString title = QCoreApplication::translate("SettingsActions", "Изменение пароля");
    QString password = ui::dialogs().prompt(this, title, QCoreApplication::translate("SettingsActions", "Введите новый пароль (если пусто, то вход без пароля)"),
                                            ui::PromptEcho::Password);
    if (!password.isEmpty()) {
        if (!typedAgain(this, title, password)) {
            info(texts::kError(), QCoreApplication::translate("SettingsActions", "Пароли не совпадают! Пароль не изменён."));
            return;
        }
        if (!ask(QCoreApplication::translate("SettingsActions", "Пароль шифрует базу данных. Забытый пароль восстановить нельзя: без него "
                                "данные не открыть.\r\nСначала выполните «Спасти».\r\nЗадать пароль?"))) {
            data::wipeSecret(password);
            return;
        }
        // Only the salted hash reaches the file; the password itself becomes the file's key.
        std::optional<data::RekeyResult> rekeyed;
        // Two kinds of failure are kept apart. When runAction returns false, rekeyed may still be
        // empty and must not be read. When it returns true, rekeyed has been set but may itself
        // hold a refusal, which reportRekeyed shows.
        const bool set = data::runAction([&] {
            const QString stored = data::LoginPasswordStoredForm(password);
            rekeyed = data::rekeyBooks(password, stored);
        });
        data::wipeSecret(password);
        if (set)
            reportRekeyed(*rekeyed, QCoreApplication::translate("SettingsActions", "Новый пароль задан!"));
        return;
    }
    if (!ask(QCoreApplication::translate("SettingsActions", "Хотите удалить пароль?"), ui::DefaultAnswer::No))
        return;
    std::optional<data::RekeyResult> rekeyed;
    if (data::runAction([&] { rekeyed = data::rekeyBooks(QString(), QString()); }))
        reportRekeyed(*rekeyed, QCoreApplication::translate("SettingsActions", "Пароль снят!"));
}

// The password goes to the server as UTF-8 bytes, without the rekeying and the confirming question
// of setPassword. FatalError is caught here because no runAction surrounds the call.
void ServiceWindow::setServerPassword()
{
    // On the server its user's password guards the books; the file's key plays no part.
    const QString title = QCoreApplication::translate("SettingsActions", "Изменение пароля");
    QString password = ui::dialogs().prompt(this, title, QCoreApplication::translate("SettingsActions", "Введите новый пароль пользователя сервера книг"),
                                            ui::PromptEcho::Password);
    if (password.isEmpty()) {
        info(texts::kError(), QCoreApplication::translate("SettingsActions", "На сервере книг вход только с паролем. Пароль не изменён."));
        return;
    }
    if (!typedAgain(this, title, password)) {
        info(texts::kError(), QCoreApplication::translate("SettingsActions", "Пароли не совпадают! Пароль не изменён."));
        return;
    }
    QByteArray secret = password.toUtf8();
    data::wipeSecret(password);
    QString user;
    // Carries the error text out of the try block, so the bytes are wiped before a dialog opens
    // and waits for the user.
    QString refusal;
    try {
        user = data::changeServerPassword(secret);
    } catch (const data::FatalError& e) {
        refusal = e.description;
    }
    data::wipeSecret(secret);
    if (!refusal.isEmpty()) {
        info(texts::kError(), QCoreApplication::translate("SettingsActions", "Пароль не изменён!\r\n") + refusal);
        return;
    }
    info(texts::kInformation(), QCoreApplication::translate("SettingsActions", "Новый пароль пользователя %1 на сервере книг задан!").arg(user));
}

// Serves a new password and a removed one alike. Success can bring two messages: first that the
// change is done, then the list of backup copies that still have the old password.
void ServiceWindow::reportRekeyed(const data::RekeyResult& rekeyed, const QString& done)
{
    if (!rekeyed) {
        info(texts::kError(), QCoreApplication::translate("SettingsActions", "Пароль не изменён!\r\n") + rekeyed.text()
                                + QCoreApplication::translate("SettingsActions", "\r\nБаза данных не изменена."));
        return;
    }
    info(texts::kInformation(), done);
    if (!rekeyed->copiesLeft.isEmpty())
        info(texts::kError(), QCoreApplication::translate("SettingsActions", "Эти резервные копии сохранили прежний пароль:\r\n")
                                + rekeyed->copiesLeft.join(QStringLiteral("\r\n")));
}

void ServiceWindow::showStoredRates()
{
    following_->shown();
    data::Opening db;
    const books::Rates rates = books::storedRates(db);
    T7->setText(rateText(rates.dollar));
    T8->setText(rateText(rates.euro));
}

// Both boxes have to hold numbers: one bad figure stops the action before the books are opened,
// and one commit covers the two rates.
void ServiceWindow::storeRates()
{
    const auto dollar = data::numberOf(T7->text());
    const auto euro = data::numberOf(T8->text());
    if (!dollar || !euro) {
        info(texts::kError(), texts::kNotANumber());
        return;
    }
    const auto showStored = [this] { showStoredRates(); };
    const bool stored = data::runAction(
        [&] {
            {
                // The inner block ends this Opening after the commit, so showStoredRates reads the
                // rates back through a new one and the boxes show what is stored, not what was
                // typed.
                data::Opening db;
                books::storeRates(db, *dollar, *euro);
                db.commit();
            }
            showStoredRates();
        },
        showStored);
    if (stored)
        info(texts::kInformation(), QCoreApplication::translate("SettingsActions", "Курсы валют обновлены"));
}

}  // namespace saldiro::service
