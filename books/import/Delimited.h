#pragma once
// Separated text (CSV, semicolons, tabs): records of fields, with quoted fields that hold the
// separator, doubled quotes and line breaks; CRLF or LF line ends.

#include <QList>
#include <QString>
#include <QStringList>

namespace saldiro::statements {

struct Record {
    int line = 0;         // the line it starts on, from 1
    QStringList fields;
    bool unclosedQuote = false;  // the text ended inside a quoted field (a truncated file)
};

// The separator the first lines use most outside quotes: ';', '\t' or ','.
QChar detectSeparator(const QString& text);

// Every record of the text; empty lines are left out.
QList<Record> splitRecords(const QString& text, QChar separator);

}  // namespace saldiro::statements
