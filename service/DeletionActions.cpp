// Deleting single operations (Frame5) and clearing the database (Frame9).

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

QVariant field(std::string_view table, std::string_view column, qint64 key)
{
    const auto value = data::LookupField(table, column, key);
    return value ? *value : QVariant();
}

// An amount or balance read as empty (no row, null) counts as 0.
double amountOf(const QVariant& value)
{
    return value.isNull() || !value.isValid() ? 0.0 : value.toDouble();
}

double remainder()
{
    const auto value = data::LookupField("Tech", "F2", QStringLiteral("OSTATOK"));
    return value ? amountOf(*value) : 0.0;
}

QString question(const QString& first, qint64 number, const QVariant& amount, const QVariant& name)
{
    return first + QStringLiteral("\r\n\r\nОПЕРАЦИЯ N ") + QString::number(number) + QStringLiteral(", НА СУММУ: ")
           + data::NumberText(amount) + QStringLiteral("\r\nНАИМЕНОВАНИЕ: ") + (name.isNull() ? QString() : name.toString());
}

}  // namespace

void ServiceWindow::chooseDate()
{
    if (!data::IsDate(T12->text())) {
        info(kError, QStringLiteral("Необходимо задать правильную дату операции!"));
        return;
    }
    ForDel();
}

void ServiceWindow::ForDel()
{
    Combo1->clear();
    Combo2->clear();
    const auto date = data::DateOf(T12->text());
    if (!date)
        return;
    data::runAction([&] {
        data::Opening db;
        data::Statement bank = db.select("SELECT F0 FROM Bank WHERE F1 = ? ORDER BY F0 DESC", {*date});
        while (bank.next())
            Combo1->addItem(QString::number(bank.value(0).toLongLong()));
        data::Statement bills = db.select("SELECT F0 FROM Bills WHERE F1 = ? ORDER BY F0 DESC", {*date});
        while (bills.next())
            Combo2->addItem(QString::number(bills.value(0).toLongLong()));
    });
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
}

void ServiceWindow::deleteBankOperation()
{
    bool ok = false;
    const qint64 number = Combo1->currentText().toLongLong(&ok);
    if (Combo1->currentText().isEmpty() || !ok) {
        info(kError, QStringLiteral("Необходимо выбрать номер операции для удаления!"));
        return;
    }
    QVariant amount, comment;
    bool exists = false;
    if (!data::runAction([&] {
            exists = data::LookupField("Bank", "F0", number).has_value();
            comment = field("Bank", "F3", number);
            amount = field("Bank", "F2", number);
        }))
        return;
    // The list may be older than the file (after a clearing or a restore).
    if (!exists) {
        info(kError, QStringLiteral("Операции по Банку N %1 больше нет в базе данных! Ничего не удалено.").arg(number));
        ForDel();
        return;
    }
    if (!ask(question(QStringLiteral("Вы действительно хотите удалить операцию по Банку?"), number, amount, comment)))
        return;
    const bool deleted = data::runAction(
        [&] {
            data::Opening db;
            const double newRemainder = data::RoundAmount(remainder() - amountOf(amount));
            db.run("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {newRemainder});
            db.run("DELETE FROM Bank WHERE F0 = ?", {number});
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!deleted)
        return;
    refreshOperations();
    info(kInformation, QStringLiteral("Операция N ") + QString::number(number) + QStringLiteral(" удалена!"));
    ForDel();
}

void ServiceWindow::deleteExpense()
{
    bool ok = false;
    const qint64 number = Combo2->currentText().toLongLong(&ok);
    if (Combo2->currentText().isEmpty() || !ok) {
        info(kError, QStringLiteral("Необходимо выбрать номер операции для удаления!"));
        return;
    }
    QVariant name, amount, purse;
    bool exists = false;
    if (!data::runAction([&] {
            exists = data::LookupField("Bills", "F0", number).has_value();
            name = field("Bills", "F4", number);
            amount = field("Bills", "F3", number);
            purse = field("Bills", "F6", number);
        }))
        return;
    if (!exists) {
        info(kError, QStringLiteral("Операции по Счетам N %1 больше нет в базе данных! Ничего не удалено.").arg(number));
        ForDel();
        return;
    }
    if (!ask(question(QStringLiteral("Вы действительно хотите удалить операцию по Счету?"), number, amount, name)))
        return;
    const bool deleted = data::runAction(
        [&] {
            data::Opening db;
            const double back = amountOf(amount);
            db.run("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {data::RoundAmount(remainder() + back)});
            db.run("DELETE FROM Bills WHERE F0 = ?", {number});
            const QVariant balance = purse.isNull() ? QVariant() : field("Purse", "F1", purse.toLongLong());
            db.run("UPDATE Purse SET F1 = ? WHERE F0 = ?", {data::RoundAmount(amountOf(balance) + back), purse});
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!deleted)
        return;
    refreshOperations();
    info(kInformation, QStringLiteral("Операция N ") + QString::number(number) + QStringLiteral(" удалена!"));
    ForDel();
}

void ServiceWindow::clearDatabase()
{
    if (!ask(QStringLiteral("Вы действительно хотите ОЧИСТИТЬ базу данных?\r\nВНИМАНИЕ! Все введенные данные будут "
                            "УДАЛЕНЫ!")))
        return;
    // One unit: either every statement or none.
    const bool cleared = data::runAction(
        [] {
            data::Opening db;
            db.run("DELETE FROM Bills");
            db.run("DELETE FROM Bills_Dict");
            db.run("DELETE FROM Bank");
            db.run("DELETE FROM Purse");
            db.run("DELETE FROM Purse_Dict");
            db.run("UPDATE Tech SET F3 = Null WHERE F0 = 'BACKUP'");
            db.run("UPDATE Tech SET F2 = 0 WHERE F0 = 'OSTATOK'");
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!cleared)
        return;
    refreshOperations();
    info(kInformation, QStringLiteral("База данных очищена"));
}

}  // namespace saldiro::service
