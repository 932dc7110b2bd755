#pragma once
// Column maps of separated statements: which header column holds the date, the amount (or
// money in and money out apart), the description, the MCC code, the status and the bank's
// operation id. The built-in ones are data files (resources/import/*.json); a map the user
// sets in the preview is kept in the data file under its name.

#include "data/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace saldiro::statements {

struct ColumnMap {
    QString name;
    // Each role lists the header texts it may have (compared case-insensitively, trimmed).
    QStringList date, amount, income, expense, description, mcc, status, bankId;
    QStringList doneStatuses;  // the statuses of completed operations; empty: no status check
    QStringList dateFormats;   // Qt date formats tried first ("dd.MM.yyyy HH:mm:ss")
    QChar separator;           // null: detected

    // Where each role stands in `header`; -1 when it is not there.
    struct Positions {
        int date = -1, amount = -1, income = -1, expense = -1, description = -1, mcc = -1, status = -1, bankId = -1;
    };
    // The positions when the header holds a date, an amount (or income and expense) and a
    // description column of this map; nullopt otherwise.
    std::optional<Positions> positionsIn(const QStringList& header) const;
};

// The maps built into the program, the most specific first (the generic one last).
const QList<ColumnMap>& builtInPresets();

// A map as its data file holds it, and back. Refused with the reason for text that is no
// map (not JSON, or without a name or the date, amount and description columns).
enum class PresetRefusal { NotJson, Incomplete };
data::Result<ColumnMap, PresetRefusal> presetFromJson(const QByteArray& json);
QByteArray presetToJson(const ColumnMap& map);

// A map of the user's: the date, amount and description columns by their header texts.
ColumnMap userColumnMap(const QString& name, const QString& dateColumn, const QString& amountColumn,
                        const QString& descriptionColumn);

}  // namespace saldiro::statements
