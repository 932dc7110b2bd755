#include "PasswordWindow.h"

#include "Startup.h"

#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Texts.h"

#include "books/Settings.h"
#include "data/Action.h"
#include "data/BooksKey.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/KeyDerivation.h"
#include "data/LoginPassword.h"
#include "data/LookupField.h"
#include "data/Opening.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>

namespace saldiro::shell {
namespace {

// The key's derivation takes half a second.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

QString kWrongPassword()
{
    return QCoreApplication::translate("PasswordWindow", "Введен неправильный пароль!");
}
QString kBooksDoNotOpen()
{
    return QCoreApplication::translate("PasswordWindow", "Введен неправильный пароль!\r\nФайл данных не открывается с этим паролем: пароль неверен, "
    "файл защищён другим паролем или повреждён.");
}

}  // namespace

PasswordWindow::PasswordWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QCoreApplication::translate("PasswordWindow", "Пароль"));

    Label1 = ui::named<QLabel>("Label1", QCoreApplication::translate("PasswordWindow", "Введите пароль"), this);
    T1 = ui::named<QLineEdit>("T1", this);
    Label1->setBuddy(T1);
    T1->setEchoMode(QLineEdit::Password);
    T1->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase);
    Command1 = ui::button("Command1", QCoreApplication::translate("PasswordWindow", "Вход"), this);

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
    QString typed = T1->text();
    T1->clear();
    const QString dataFile = data::dataFilePath();
    const bool locked = data::keyFits(dataFile, data::keyOfFile(dataFile)) == data::KeyFit::WrongKey;
    const bool opened = locked ? openLockedBooks(typed) : checkStoredPassword(typed);
    data::wipeSecret(typed);
    if (opened)
        emit accepted();
}

bool PasswordWindow::openLockedBooks(const QString& typed)
{
    const QString dataFile = data::dataFilePath();
    QByteArray key;
    {
        const WaitCursor waiting;
        key = data::loginPasswordKeyOf(dataFile, typed);
    }
    const bool opens = !key.isEmpty() && data::keyFits(dataFile, key) == data::KeyFit::Opens;
    if (opens)
        data::useDataFileKey(dataFile, key);
    data::wipeSecret(key);
    if (!opens) {
        // Nothing was written: the file stays as it was for the right password.
        ui::dialogs().information(this, ui::texts::kError(), kBooksDoNotOpen());
        emit rejected();
        return false;
    }
    // The key proves the password; the start-up's checks follow, then today's copy, then the
    // stored form is renewed when it is in the clear or weaker than today's, then copies left
    // open by a re-key cut off by a crash are locked.
    QString stored;
    if (!data::runAction([&] {
            data::VerifyDataFileWritable();
            data::VerifyDataFile();
            const auto value = data::LookupField("Tech", "F1", QStringLiteral("PW"));
            if (value && !value->isNull())
                stored = value->toString();
        }))
        return false;  // the failure has been shown; the program is ending
    if (!makeTodaysCopy(this))
        return false;  // damaged books: said, nothing written, the program is ending
    if (data::LoginPasswordNeedsNewForm(stored)) {
        const QString renewed = data::LoginPasswordStoredForm(typed);
        if (!data::runAction([&] {
                data::Opening db;
                books::storeLoginPassword(db, renewed);
                db.commit();
            }))
            return false;
    }
    {
        const WaitCursor waiting;  // a copy to lock is written anew, which takes a while
        lockCopiesLeftOpen(typed);
    }
    return true;
}

bool PasswordWindow::checkStoredPassword(const QString& typed)
{
    bool match = false;
    QString stored;
    const bool read = data::runAction([&] {
        const auto value = data::LookupField("Tech", "F1", QStringLiteral("PW"));
        match = value && data::LoginPasswordMatches(typed, *value);
        if (match)
            stored = value->toString();
    });
    if (!read)
        return false;  // the failure has been shown; the program is ending
    if (!match) {
        ui::dialogs().information(this, ui::texts::kError(), kWrongPassword());
        emit rejected();
        return false;
    }
    if (!makeTodaysCopy(this))
        return false;  // damaged books: said, nothing written, the program is ending
    // Books of an older version, guarded by the password row only: from now on the password
    // encrypts them (the data file, the backup, the dated copies).
    const QString storedForm = data::LoginPasswordNeedsNewForm(stored) ? data::LoginPasswordStoredForm(typed) : stored;
    const data::RekeyResult rekeyed = [&] {
        const WaitCursor waiting;
        return data::rekeyBooks(typed, storedForm);
    }();
    if (!rekeyed) {
        std::fprintf(stderr, "saldiro: the books were not locked with the password: %s\n",
                     rekeyed.text().toLocal8Bit().constData());
        return true;
    }
    for (const QString& left : rekeyed->copiesLeft)
        std::fprintf(stderr, "saldiro: a copy keeps its old key: %s\n", left.toLocal8Bit().constData());
    return true;
}

}  // namespace saldiro::shell
