#pragma once
// A bank statement as read: its rows with what each holds, and why a row cannot be taken.

#include "TextDecoding.h"

#include "data/Money.h"
#include "data/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace saldiro::statements {

// What a row of the file is, as read (a duplicate is told later, against the data file).
enum class RowState {
    Ready,         // a completed operation
    NotCompleted,  // the statement marks it as not done (a status other than done)
    HeaderOrTotal, // a repeated header line, a total or balance line
    Unreadable,    // its date, amount or columns cannot be read
};

struct StatementRow {
    int line = 0;          // where it starts in the file, from 1
    QDate date;
    data::Money amount;    // money in above 0, money out below
    QString description;   // what the operation was: the payee, the purchase (OFX NAME)
    QString note;          // what the bank adds to it (OFX MEMO: the card, the purpose); often empty
    QString mcc;           // the card operation's merchant category code, when the statement has it
    QString bankId;        // the bank's own operation id (OFX FITID), when it has one
    RowState state = RowState::Ready;
    QString reason;        // why it is left out, in the user's words
};

// The description with the bank's note, for a text that has room for only one ("Пятёрочка
// (Карта *4417)"): a bank operation's comment, the preview's column.
inline QString textWithNote(const StatementRow& row)
{
    if (row.note.isEmpty())
        return row.description;
    return row.description.isEmpty() ? row.note : row.description + QStringLiteral(" (") + row.note + u')';
}

// Why a file is no statement that can be read.
enum class StatementRefusal {
    FileRefused,      // missing, too large or not to be opened (readStatementText's reason)
    Empty,            // no text at all
    Binary,           // bytes that are no text
    Cut,              // an OFX file without its end
    NoOperationList,  // an OFX file without a list of operations
    NoLayout,         // separated text whose header holds no known columns
    NoMapColumns,     // separated text whose header lacks the chosen map's columns
};

struct Statement {
    QString format;        // "CSV", "OFX", "QIF"
    Encoding encoding = Encoding::Utf8;
    QString presetName;    // the column map used (CSV)
    QStringList header;    // the header row's columns (CSV), for a column map of the user's
    QList<StatementRow> rows;
    // Refused: the file is no statement that can be read, and why. What it told of itself
    // (format, encoding, header) is kept, so a map of the user's can be made from its header.
    data::Result<void, StatementRefusal> reading = data::done;
};

}  // namespace saldiro::statements
