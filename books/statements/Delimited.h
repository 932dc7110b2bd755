#pragma once
// Separated text (CSV, semicolons, tabs): records of fields, with quoted fields that hold the
// separator, doubled quotes and line breaks; CRLF or LF line ends.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace saldiro::statements {

struct Record {
    int line = 0;         // the line it starts on, from 1
    QStringList fields;
    bool unclosedQuote = false;  // the text ended inside a quoted field (a truncated file)
};

// The separator the first lines use most outside quotes: ';', '\t' or ','.
QChar detectSeparator(const QString& text);

// The records of the text one at a time, so that a large statement is never held twice;
// empty lines are left out. `text` must outlive the reader.
class RecordReader {
public:
    RecordReader(const QString& text, QChar separator);
    std::optional<Record> next();  // nullopt at the end of the text

private:
    const QString& text_;
    QChar separator_;
    qsizetype at_ = 0;
    int line_ = 1;
};

// Every record of the text; empty lines are left out.
QList<Record> splitRecords(const QString& text, QChar separator);

}  // namespace saldiro::statements
