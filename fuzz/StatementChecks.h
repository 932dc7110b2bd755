#pragma once
// What holds for every statement a reader returns, whatever the file: each row stands on a
// line of the text, a completed row has a valid date and money, a left-out row says why.

#include "FuzzInput.h"

#include "books/statements/Statement.h"

namespace saldiro::fuzz {

inline void checkStatement(const statements::Statement& statement, const QString& text)
{
    if (!statement.reading)
        return;
    // A line ends with LF, CRLF or a CR alone (old Mac files).
    const qsizetype lines = text.count(u'\n') + text.count(u'\r') - text.count(QStringLiteral("\r\n")) + 1;
    for (const statements::StatementRow& row : statement.rows) {
        if (row.line < 1 || row.line > lines)
            broken("a row outside the text's lines", text);
        if (row.state == statements::RowState::Ready) {
            if (!row.date.isValid())
                broken("a completed row without a valid date", text);
            if (row.amount.isZero())
                broken("a completed row of no money", text);
        } else if (row.reason.isEmpty()) {
            broken("a left-out row without a reason", text);
        }
    }
}

}  // namespace saldiro::fuzz
