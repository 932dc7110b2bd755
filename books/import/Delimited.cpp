/*
 * Splits separated text in one pass over its characters, with a quote flag that decides whether
 * separators and line ends count. detectSeparator can supply the separator that splitRecords
 * needs. A record closes at a line end or at the end of the text.
 */
#include "Delimited.h"

namespace saldiro::statements {

QChar detectSeparator(const QString& text)
{
    int semicolons = 0, tabs = 0, commas = 0, lines = 0;
    bool quoted = false;
    for (const QChar c : text) {
        // A doubled quote flips the flag twice and so leaves it as it was.
        if (c == u'"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == u';')
            ++semicolons;
        else if (c == u'\t')
            ++tabs;
        else if (c == u',')
            ++commas;
        else if (c == u'\n' && ++lines >= 20)
            break;
    }
    // Commas also stand in amounts ("12,50"), so they count only when nothing else separates.
    if (semicolons == 0 && tabs == 0)
        return u',';
    // A tie goes to the semicolon.
    return semicolons >= tabs ? u';' : u'\t';
}

QList<Record> splitRecords(const QString& text, QChar separator)
{
    QList<Record> records;
    Record current;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    int line = 1;
    current.line = 1;
    auto endRecord = [&] {
        current.fields.append(field);
        // Only a single blank field makes a line empty: ";" gives two empty fields and is kept.
        const bool empty = current.fields.size() == 1 && current.fields.front().trimmed().isEmpty();
        if (!empty)
            records.append(current);
        current = Record{};
        current.line = line;
        field.clear();
        fieldStarted = false;
    };
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < n && text[i + 1] == u'"') {
                    field.append(u'"');
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line;
                // A CRLF inside quotes is stored as a plain LF; a lone CR is kept.
                if (c != u'\r' || i + 1 >= n || text[i + 1] != u'\n')
                    field.append(c);
            }
            continue;
        }
        // A quote opens a quoted field only at its start, leading spaces aside; later on, as in 5"
        // pipe, it is an ordinary character.
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator) {
            current.fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
            continue;
        } else if (c == u'\n' || c == u'\r') {
            // Counted before endRecord, which gives the next record its line number.
            ++line;
            endRecord();
        } else {
            field.append(c);
            if (c != u' ')
                fieldStarted = true;
        }
    }
    if (quoted)
        current.unclosedQuote = true;
    // Catches a last record that has no line break after it.
    if (!field.isEmpty() || !current.fields.isEmpty() || quoted)
        endRecord();
    return records;
}

}  // namespace saldiro::statements
