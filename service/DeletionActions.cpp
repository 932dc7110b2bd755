// Deleting single operations (Frame5) and clearing the database (Frame9).

#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/Clearing.h"
#include "books/Deletions.h"
#include "books/Receipts.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/Choosers.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace saldiro::service {
namespace {

QString question(const QString& first, qint64 number, data::Money amount, const QString& name)
{
    return first + QCoreApplication::translate("DeletionActions", "\r\n\r\nОПЕРАЦИЯ N ") + QString::number(number) + QCoreApplication::translate("DeletionActions", ", НА СУММУ: ")
           + amount.text() + QCoreApplication::translate("DeletionActions", "\r\nНАИМЕНОВАНИЕ: ") + name;
}

// The operations' numbers, each its own code; none chosen.
void fill(QComboBox* list, const QList<qint64>& numbers)
{
    QList<data::ListItem> items;
    for (qint64 number : numbers)
        items.append({number, QString::number(number)});
    ui::fillChooser(list, items);
}

}  // namespace

void ServiceWindow::chooseDate()
{
    if (!data::isDate(T12->text())) {
        info(texts::kError(), texts::kBadDate());
        return;
    }
    ForDel();
}

void ServiceWindow::ForDel()
{
    Combo1->clear();
    Combo2->clear();
    const auto date = data::dateOf(T12->text());
    if (!date)
        return;
    data::runAction([&] {
        data::Opening db;
        fill(Combo1, books::bankNumbersOn(db, *date));
        fill(Combo2, books::expenseNumbersOn(db, *date));
    });
    Combo1->setCurrentIndex(-1);
    Combo2->setCurrentIndex(-1);
}

void ServiceWindow::deleteBankOperation()
{
    const std::optional<qint64> number = ui::chosenCode(Combo1);
    if (!number) {
        info(texts::kError(), texts::kChooseOperationToDelete());
        return;
    }
    std::optional<books::StoredBankOperation> row;
    if (!data::runAction([&] {
            data::Opening db;
            row = books::bankRow(db, *number);
        }))
        return;
    // The list may be older than the file (after a clearing or a restore).
    const auto refuseGone = [&] {
        info(texts::kError(),
             QCoreApplication::translate("DeletionActions", "Операции по Банку N %1 больше нет в базе данных! Ничего не удалено.").arg(*number));
        ForDel();
    };
    if (!row) {
        refuseGone();
        return;
    }
    if (!ask(question(QCoreApplication::translate("DeletionActions", "Вы действительно хотите удалить операцию по Банку?"), *number, row->amount,
                      row->comment), ui::DefaultAnswer::No))
        return;
    std::optional<books::Deletion> deletion;
    const bool ran = data::runAction(
        [&] {
            data::Opening db;
            deletion = books::deleteBankOperation(db, *number);
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!ran)
        return;
    if (deletion->refusedAs(books::DeletionRefusal::Gone)) {
        refuseGone();
        return;
    }
    refreshOperations();
    info(texts::kInformation(), QCoreApplication::translate("DeletionActions", "Операция N ") + QString::number(*number) + QCoreApplication::translate("DeletionActions", " удалена!"));
    ForDel();
}

void ServiceWindow::deleteExpense()
{
    const std::optional<qint64> number = ui::chosenCode(Combo2);
    if (!number) {
        info(texts::kError(), texts::kChooseOperationToDelete());
        return;
    }
    std::optional<books::StoredExpense> row;
    // A part of a receipt goes with its whole receipt: the question names it.
    std::optional<qint64> receipt;
    qsizetype parts = 0;
    data::Money receiptTotal;
    if (!data::runAction([&] {
            data::Opening db;
            row = books::expenseRow(db, *number);
            receipt = books::receiptOf(db, *number);
            if (receipt) {
                if (const std::optional<books::Receipt> stored = books::storedReceipt(db, *receipt)) {
                    parts = stored->parts.size();
                    receiptTotal = stored->total;
                }
            }
        }))
        return;
    const auto refuseGone = [&] {
        info(texts::kError(),
             QCoreApplication::translate("DeletionActions", "Операции по Счетам N %1 больше нет в базе данных! Ничего не удалено.").arg(*number));
        ForDel();
    };
    if (!row) {
        refuseGone();
        return;
    }
    QString text = question(QCoreApplication::translate("DeletionActions", "Вы действительно хотите удалить операцию по Счету?"),
                            *number, row->amount, row->name);
    if (receipt) {
        text += QCoreApplication::translate("DeletionActions",
                                            "\r\n\r\nЭто часть чека N %1 из %2 частей на сумму %3; будет удален весь чек.")
                    .arg(*receipt)
                    .arg(parts)
                    .arg(receiptTotal.text());
    }
    if (!ask(text, ui::DefaultAnswer::No))
        return;
    std::optional<books::Deletion> deletion;
    int partsDeleted = 0;
    qint64 deletedReceipt = 0;
    const bool ran = data::runAction(
        [&] {
            data::Opening db;
            // Looked up again inside the action: the receipt goes as it is now, as one action.
            const std::optional<qint64> whole = books::receiptOf(db, *number);
            if (whole && books::expenseRow(db, *number)) {
                deletedReceipt = *whole;
                partsDeleted = books::deleteReceipt(db, *whole);
            } else {
                deletion = books::deleteExpense(db, *number);
            }
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!ran)
        return;
    if (deletion && deletion->refusedAs(books::DeletionRefusal::Gone)) {
        refuseGone();
        return;
    }
    refreshOperations();
    if (partsDeleted > 0)
        info(texts::kInformation(),
             QCoreApplication::translate("DeletionActions", "Чек N %1 удален, частей: %2!").arg(deletedReceipt).arg(partsDeleted));
    else
        info(texts::kInformation(), QCoreApplication::translate("DeletionActions", "Операция N ") + QString::number(*number) + QCoreApplication::translate("DeletionActions", " удалена!"));
    ForDel();
}

void ServiceWindow::clearDatabase()
{
    if (!ask(QCoreApplication::translate("DeletionActions", "Вы действительно хотите ОЧИСТИТЬ базу данных?\r\nВНИМАНИЕ! Все введенные данные будут "
                            "УДАЛЕНЫ!"), ui::DefaultAnswer::No))
        return;
    // One unit: either every statement or none.
    const bool cleared = data::runAction(
        [] {
            data::Opening db;
            books::clearBooks(db);
            db.commit();
        },
        [this] { refreshOperations(); });
    if (!cleared)
        return;
    refreshOperations();
    info(texts::kInformation(), QCoreApplication::translate("DeletionActions", "База данных очищена"));
}

void ServiceWindow::refreshLists()
{
    BillsRef();
    ForDel();
    showStoredRates();
}

}  // namespace saldiro::service
