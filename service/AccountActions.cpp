// The account register (Frame2) and moving expenses from one account to another (Frame3).

#include "ServiceWindow.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QLineEdit>

namespace saldiro::service {
namespace {

const QString kError = QStringLiteral("Ошибка");
const QString kInformation = QStringLiteral("Информация");

}  // namespace

bool ServiceWindow::accountStillExists(qint64 code)
{
    bool exists = false;
    data::runAction([&] { exists = data::LookupField("Bills_Dict", "F0", code).has_value(); });
    if (!exists)
        info(kError, QStringLiteral("Счета %1 больше нет в базе данных! Выберите счет заново.").arg(code));
    return exists;
}

void ServiceWindow::loadAccount()
{
    if (Combo1A->currentText().isEmpty()) {
        info(kError, QStringLiteral("Необходимо выбрать счет для редакции"));
        return;
    }
    const auto code = data::CodeOf(Combo1A->currentText());
    if (!code)
        return;
    data::runAction([&] {
        const auto name = data::LookupField("Bills_Dict", "F1", *code);
        T1A->setText(name && !name->isNull() ? name->toString() : QString());
        Combo1A->setEnabled(false);
    });
}

void ServiceWindow::saveAccount()
{
    // Every path ends with the lists refilled and no account loaded.
    const auto finish = [this] {
        BillsRef();
        Combo1A->setEnabled(true);
    };
    if (T1A->text().isEmpty()) {
        info(kError, QStringLiteral("Необходимо задать наименование счета например - Питание"));
        finish();
        return;
    }
    // A name typed by hand while no account is chosen belongs to no account.
    const auto code = data::CodeOf(Combo1A->currentText());
    if (!code) {
        info(kError, QStringLiteral("Необходимо выбрать счет для редакции"));
        finish();
        return;
    }
    if (!accountStillExists(*code)) {
        finish();
        return;
    }
    const QString name = T1A->text();
    const bool saved = data::runAction([&] {
        data::Opening db;
        db.run("DELETE FROM Bills_Dict WHERE F0 = ?", {*code});
        db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {*code, name});
        db.commit();
    });
    if (saved) {
        info(kInformation, QStringLiteral("Изменеия успешно внесены"));
        T1A->clear();
    }
    finish();
}

void ServiceWindow::deleteAccount()
{
    const auto finish = [this] {
        BillsRef();
        Combo1A->setEnabled(true);
    };
    const auto code = data::CodeOf(Combo1A->currentText());
    if (T1A->text().isEmpty() || !code) {
        info(kError, QStringLiteral("Необходимо выбрать счет для удаления"));
        finish();
        return;
    }
    if (!accountStillExists(*code)) {
        finish();
        return;
    }
    const bool deleted = data::runAction([&] {
        data::Opening db;
        db.run("DELETE FROM Bills_Dict WHERE F0 = ?", {*code});
        db.commit();
    });
    if (deleted) {
        info(kInformation, QStringLiteral("Счет успешно удален"));
        Combo1A->clear();
        T1A->clear();
    }
    finish();
}

void ServiceWindow::newAccount()
{
    const QString name = ui::dialogs().prompt(this, QStringLiteral("Добавление счета"),
                                                 QStringLiteral("Введите имя нового счета"));
    if (!name.isEmpty()) {
        const bool added = data::runAction([&] {
            data::Opening db;
            // Above every code still in use, the codes carried by expenses of deleted accounts
            // too, so that a new account never inherits somebody else's expenses.
            data::Statement highest = db.select(
                "SELECT Max(NCod) AS NCod FROM (SELECT Max(F0) AS NCod FROM Bills_Dict "
                "UNION ALL SELECT Max(F2) AS NCod FROM Bills)");
            qint64 code = 1;
            if (highest.next() && !highest.value("NCod").isNull())
                code = highest.value("NCod").toLongLong() + 1;
            db.run("INSERT INTO Bills_Dict (F0, F1) VALUES (?, ?)", {code, name});
            db.commit();
        });
        if (added)
            info(kInformation, QStringLiteral("Счет успешно добавлен"));
    }
    BillsRef();
}

void ServiceWindow::moveExpenses()
{
    const QString source = Combo1B->currentText();
    const QString target = Combo1C->currentText();
    const auto sourceCode = data::CodeOf(source);
    const auto targetCode = data::CodeOf(target);
    if (source.isEmpty() || target.isEmpty() || !sourceCode || !targetCode) {
        info(kError, QStringLiteral("Необходимо выбрать счета для переноса расходов!"));
        return;
    }
    // Expenses moved to an account that is gone would drop out of every table.
    if (!accountStillExists(*targetCode)) {
        BillsRef();
        return;
    }
    if (!ask(QStringLiteral("Подтвердите перенос расходов\r\nсо счета: ") + source
             + QStringLiteral("\r\n на счет: ") + target))
        return;
    const bool moved = data::runAction([&] {
        data::Opening db;
        db.run("UPDATE Bills SET F2 = ? WHERE F2 = ?", {*targetCode, *sourceCode});
        db.commit();
    });
    if (moved)
        info(kInformation, QStringLiteral("Перенос расходов выполнен!"));
}

}  // namespace saldiro::service
