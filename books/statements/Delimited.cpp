/*
 * Reads separated text as a stream of records. RecordReader keeps its position and line number
 * between calls, so each call to next goes on where the previous one stopped. splitRecords drains
 * such a reader into a list, and detectSeparator scans the text on its own, without a reader.
 */
#include "Delimited.h"

namespace saldiro::statements {

// Looks no further than the twentieth line break outside quotes; text with none of the three
// separators gives a comma.
QChar detectSeparator(const QString& text)
{
    int semicolons = 0, tabs = 0, commas = 0, lines = 0;
    bool quoted = false;
    for (const QChar c : text) {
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
    return semicolons >= tabs ? u';' : u'\t';
}

RecordReader::RecordReader(const QString& text, QChar separator) : text_(text), separator_(separator) {}

std::optional<Record> RecordReader::next()
{
    // The record, the field and the quote state can be local, because a call returns only at a
    // record's end or the text's end.
    Record current;
    current.line = line_;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    // True when the record holds something: empty lines are left out.
    auto finish = [&] {
        // Adds the pending field as well as testing, so it must run just once per record.
        current.fields.append(field);
        return !(current.fields.size() == 1 && current.fields.front().trimmed().isEmpty());
    };
    auto restart = [&] {
        current = Record{};
        current.line = line_;
        field.clear();
        fieldStarted = false;
    };
    const qsizetype n = text_.size();
    while (at_ < n) {
        // at_ is already past c, so text_[at_] below is the character after it.
        const QChar c = text_[at_++];
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one: "5"" pipe" in quotes is read as 5" pipe.
                if (at_ < n && text_[at_] == u'"') {
                    field.append(u'"');
                    ++at_;
                } else {
                    quoted = false;
                }
            } else {
                if (c == u'\n')
                    ++line_;
                if (c != u'\r' || at_ >= n || text_[at_] != u'\n')
                    field.append(c);
            }
            continue;
        }
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
        } else if (c == separator_) {
            current.fields.append(field);
            field.clear();
            fieldStarted = false;
        } else if (c == u'\r' && at_ < n && text_[at_] == u'\n') {
            continue;
        } else if (c == u'\n' || c == u'\r') {
            // Advanced before returning, so that the next call starts its record with the right
            // number.
            ++line_;
            if (finish())
                return current;
            // The skipped line has left an empty field in current, which would otherwise become
            // the first field of the next record.
            restart();
        } else {
            field.append(c);
            if (c != u' ')
                fieldStarted = true;
        }
    }
    if (quoted)
        current.unclosedQuote = true;
    // The pending test comes before finish, which would add an empty field even after a final line
    // break.
    if ((!field.isEmpty() || !current.fields.isEmpty() || quoted) && finish())
        return current;
    return std::nullopt;
}

QList<Record> splitRecords(const QString& text, QChar separator)
{
    QList<Record> records;
    RecordReader reader(text, separator);
    while (std::optional<Record> record = reader.next())
        records.append(std::move(*record));
    return records;
}

}  // namespace saldiro::statements
