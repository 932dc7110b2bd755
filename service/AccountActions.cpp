// The account register (Frame2) and moving expenses from one account to another (Frame3).

#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/Accounts.h"
#include "books/Budget.h"
#include "books/Schedules.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"
#include "ui/Choosers.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace saldiro::service {

void ServiceWindow::loadAccount()
{
    if (Combo1A->currentText().isEmpty()) {
        info(texts::kError(), texts::kChooseAccountToEdit());
        return;
    }
    const auto code = ui::chosenCode(Combo1A);
    if (!code)
        return;
    data::runAction([&] {
        data::Opening db;
        T1A->setText(books::accountName(db, *code));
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
        info(texts::kError(), QCoreApplication::translate("AccountActions", "Необходимо задать наименование счета например - Питание"));
        finish();
        return;
    }
    // A name typed by hand while no account is chosen belongs to no account.
    const auto code = ui::chosenCode(Combo1A);
    if (!code) {
        info(texts::kError(), texts::kChooseAccountToEdit());
        finish();
        return;
    }
    const QString name = T1A->text();
    std::optional<books::AccountChange> change;
    const bool ran = data::runAction([&] {
        data::Opening db;
        change = books::renameAccount(db, *code, name);
        db.commit();
    });
    if (ran && change->refusedAs(books::AccountRefusal::Gone)) {
        info(texts::kError(), texts::accountGone(*code));
    } else if (ran) {
        info(texts::kInformation(), QCoreApplication::translate("AccountActions", "Изменеия успешно внесены"));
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
    const auto code = ui::chosenCode(Combo1A);
    if (T1A->text().isEmpty() || !code) {
        info(texts::kError(), QCoreApplication::translate("AccountActions", "Необходимо выбрать счет для удаления"));
        finish();
        return;
    }
    // An account with a budget takes it along and pauses the regular operations charged to it:
    // that is asked first, outside the action.
    bool hasBudget = false;
    QString name;
    QStringList schedules;
    if (!data::runAction([&] {
            data::Opening db;
            hasBudget = books::accountHasBudget(db, *code);
            name = books::accountName(db, *code);
            for (const books::Schedule& one : books::schedulesUsingAccount(db, *code))
                schedules.append(one.fields.name);
        })) {
        finish();
        return;
    }
    if ((hasBudget || !schedules.isEmpty())
        && !ask(texts::deleteAccountQuestion(name, hasBudget, schedules), ui::DefaultAnswer::No)) {
        finish();
        return;
    }
    std::optional<books::AccountChange> change;
    qint64 expenses = 0;
    const bool ran = data::runAction([&] {
        data::Opening db;
        change = books::deleteAccount(db, *code);
        if (change->refusedAs(books::AccountRefusal::HasExpenses))
            expenses = books::accountExpenseCount(db, *code);
        db.commit();
    });
    if (ran && change->refusedAs(books::AccountRefusal::Gone)) {
        info(texts::kError(), texts::accountGone(*code));
    } else if (ran && change->refusedAs(books::AccountRefusal::HasExpenses)) {
        info(texts::kError(), texts::accountHasExpenses(expenses));
    } else if (ran) {
        info(texts::kInformation(), QCoreApplication::translate("AccountActions", "Счет успешно удален"));
        Combo1A->clear();
        T1A->clear();
    }
    finish();
}

void ServiceWindow::newAccount()
{
    const QString name = ui::dialogs().prompt(this, QCoreApplication::translate("AccountActions", "Добавление счета"),
                                              QCoreApplication::translate("AccountActions", "Введите имя нового счета"), ui::PromptEcho::Normal,
                                              data::textLimit("Bills_Dict", 1));
    if (!name.isEmpty()) {
        const bool added = data::runAction([&] {
            data::Opening db;
            books::addAccount(db, name);
            db.commit();
        });
        if (added)
            info(texts::kInformation(), QCoreApplication::translate("AccountActions", "Счет успешно добавлен"));
    }
    BillsRef();
}

void ServiceWindow::moveExpenses()
{
    const QString source = Combo1B->currentText();
    const QString target = Combo1C->currentText();
    const auto sourceCode = ui::chosenCode(Combo1B);
    const auto targetCode = ui::chosenCode(Combo1C);
    if (source.isEmpty() || target.isEmpty() || !sourceCode || !targetCode) {
        info(texts::kError(), QCoreApplication::translate("AccountActions", "Необходимо выбрать счета для переноса расходов!"));
        return;
    }
    // Told before the question: expenses never go to an account that is gone.
    bool exists = false;
    if (!data::runAction([&] {
            data::Opening db;
            exists = books::accountExists(db, *targetCode);
        }))
        return;
    const auto refuseGone = [&] {
        info(texts::kError(), texts::accountGone(*targetCode));
        BillsRef();
    };
    if (!exists) {
        refuseGone();
        return;
    }
    if (!ask(QCoreApplication::translate("AccountActions", "Подтвердите перенос расходов\r\nсо счета: ") + source
             + QCoreApplication::translate("AccountActions", "\r\n на счет: ") + target))
        return;
    std::optional<books::AccountChange> change;
    const bool ran = data::runAction([&] {
        data::Opening db;
        change = books::moveExpenses(db, *sourceCode, *targetCode);
        db.commit();
    });
    if (ran && change->refusedAs(books::AccountRefusal::Gone))
        refuseGone();
    else if (ran)
        info(texts::kInformation(), QCoreApplication::translate("AccountActions", "Перенос расходов выполнен!"));
}

}  // namespace saldiro::service
