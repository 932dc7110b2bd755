#pragma once
// The operations journal: every bank operation and expense in one list, filtered and sorted,
// read a page at a time, and the count and sums of what the filter keeps.

#include "data/Money.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace saldiro::data {
class Opening;
}

namespace saldiro::books {

enum class JournalKind { All, Bank, Expense };

struct JournalFilter {
    QDate from;  // invalid: no bound; both ends count
    QDate to;
    QString text;  // in the name, the comment or the note, whatever the case
    std::optional<data::Money> amountFrom;  // the stored amount (a withdrawal is negative)
    std::optional<data::Money> amountTo;
    std::optional<qint64> account;  // an account, a purse or a tag keeps expenses only
    std::optional<qint64> purse;
    QString tag;  // case-folded with its '#' (data::typedTag): expenses with the tag only; empty: any
    JournalKind kind = JournalKind::All;
    std::optional<QString> who;  // operations that person entered (the server's user name); none: anybody's
};

// The grid's columns, in order.
enum class JournalColumn { Date, Kind, Amount, Account, Purse, Name, Note, Number, Who };

struct JournalSort {
    JournalColumn column = JournalColumn::Date;
    bool descending = true;  // the newest first
};

struct JournalRow {
    bool expense = false;
    qint64 number = 0;
    QDate date;
    data::Money amount;
    std::optional<qint64> account;
    std::optional<qint64> purse;
    QString name;  // the expense's name or the bank operation's comment
    QString note;
    // A receipt's row (expense, `number` the receipt's): how many of its parts the filter
    // keeps, `amount` their sum; `account` and `purse` only when its parts share them. 0 for
    // an operation.
    int parts = 0;
    QString who;  // who entered it (a receipt: its first part); empty on the file
};

// `limit` rows from `offset` on; the parts of a receipt are one row.
QList<JournalRow> journalRows(const data::Opening& db, const JournalFilter& filter, const JournalSort& sort,
                              qint64 offset, int limit);

struct JournalTotals {
    qint64 bankCount = 0;
    qint64 expenseCount = 0;
    data::Money bankSum;
    data::Money expenseSum;
};
// Each part of a receipt counts as the expense it is.
JournalTotals journalTotals(const data::Opening& db, const JournalFilter& filter);

// Everybody who entered an operation, in order (on the file only the empty name).
QStringList journalPeople(const data::Opening& db);

}  // namespace saldiro::books
