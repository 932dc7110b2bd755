#pragma once
// The details of one month, newest first: the bank operations, or one account's expenses.

#include "Period.h"

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

struct ReceiptRow {
    QDate date;                            // invalid for none
    std::optional<data::Money> amount;  // no value for none
    QString comment;
    qint64 number = 0;                     // the operation's number
};
// Every bank operation of the period's month, by date, newest first.
QList<ReceiptRow> receiptsDetails(const data::Opening& db, const Period& period);

struct ExpenseRow {
    QDate date;
    std::optional<data::Money> amount;
    QString comment;  // what was bought
    QString purse;    // the purse's name
    qint64 number = 0;
    QString note;
};
// The account's expenses of the period's month paid from a purse that still exists, by date,
// newest first.
QList<ExpenseRow> expenseDetails(const data::Opening& db, const Period& period, qint64 account);

}  // namespace saldiro::books
