/*
 * Describes how the columns of a bank's table are recognised, and converts such descriptions from
 * and to JSON. Built-in layouts are read from the program's resources through the same parser as
 * any other JSON layout, then kept in a static list. A layout holds column names rather than
 * numbers; positionsIn resolves them against the header of an actual file, and an empty result
 * means the layout does not fit it.
 */
#include "Presets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace saldiro::statements {
namespace {

// Accepts a single string or an array of strings. A missing key gives an empty list, because
// toArray returns an empty array for anything else.
QStringList texts(const QJsonValue& value)
{
    QStringList list;
    if (value.isString())
        list << value.toString();
    for (const QJsonValue& item : value.toArray())
        list << item.toString();
    return list;
}

QJsonValue array(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

// The order of names decides, not the order of columns: for the names "B", "A" and the header
// "A;B" the result is 1. Returns -1 when none is found or the list is empty.
int positionOf(const QStringList& header, const QStringList& names)
{
    for (const QString& name : names) {
        for (int i = 0; i < header.size(); ++i) {
            if (header[i].trimmed().compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    return -1;
}

QList<ColumnMap> readBuiltIn()
{
    QList<std::pair<int, ColumnMap>> ordered;
    const QDir folder(QStringLiteral(":/import"));
    for (const QString& leaf : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(leaf));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray json = file.readAll();
        // A layout that does not parse is left out and the others still load. The document is
        // parsed a second time for "order", which ColumnMap does not carry; without that key it
        // counts as 0.
        if (const auto map = presetFromJson(json))
            ordered.append({QJsonDocument::fromJson(json).object().value(QStringLiteral("order")).toInt(), *map});
    }
    // Stable, so layouts with the same order number keep the file name order of the listing.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<ColumnMap> maps;
    for (auto& [order, map] : ordered)
        maps.append(std::move(map));
    return maps;
}

}  // namespace

std::optional<ColumnMap::Positions> ColumnMap::positionsIn(const QStringList& header) const
{
    Positions p;
    p.date = positionOf(header, date);
    p.amount = positionOf(header, amount);
    p.income = positionOf(header, income);
    p.expense = positionOf(header, expense);
    p.description = positionOf(header, description);
    p.mcc = positionOf(header, mcc);
    p.status = positionOf(header, status);
    p.bankId = positionOf(header, bankId);
    // Either one signed amount column or both an income and an expense column will do; one of the
    // pair alone is not enough.
    const bool hasAmount = p.amount >= 0 || (p.income >= 0 && p.expense >= 0);
    if (p.date < 0 || !hasAmount || p.description < 0)
        return std::nullopt;
    if (!status.isEmpty() && !doneStatuses.isEmpty() && p.status < 0)
        return std::nullopt;  // a map with a status needs it
    return p;
}

const QList<ColumnMap>& builtInPresets()
{
    // Read on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<ColumnMap> maps = readBuiltIn();
    return maps;
}

// Unknown keys are ignored and missing optional ones leave their lists empty. Success means that a
// name, a date, a description and some form of amount are given, not that the columns exist in a
// particular file.
data::Result<ColumnMap, PresetRefusal> presetFromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (!document.isObject())
        return data::refused(PresetRefusal::NotJson, parseError.errorString());
    const QJsonObject o = document.object();
    const QJsonObject columns = o.value(QStringLiteral("columns")).toObject();
    ColumnMap map;
    map.name = o.value(QStringLiteral("name")).toString();
    map.date = texts(columns.value(QStringLiteral("date")));
    map.amount = texts(columns.value(QStringLiteral("amount")));
    map.income = texts(columns.value(QStringLiteral("income")));
    map.expense = texts(columns.value(QStringLiteral("expense")));
    map.description = texts(columns.value(QStringLiteral("description")));
    map.mcc = texts(columns.value(QStringLiteral("mcc")));
    map.status = texts(columns.value(QStringLiteral("status")));
    map.bankId = texts(columns.value(QStringLiteral("id")));
    map.doneStatuses = texts(o.value(QStringLiteral("done")));
    map.dateFormats = texts(o.value(QStringLiteral("dateFormats")));
    // A separator of any other length than one character is ignored, and the map keeps its
    // default.
    const QString separator = o.value(QStringLiteral("separator")).toString();
    if (separator.size() == 1)
        map.separator = separator.front();
    if (map.name.isEmpty() || map.date.isEmpty() || map.description.isEmpty()
        || (map.amount.isEmpty() && (map.income.isEmpty() || map.expense.isEmpty())))
        return data::refused(PresetRefusal::Incomplete, QCoreApplication::translate("Presets", "в раскладке нет имени или столбцов даты, суммы и описания"));
    return map;
}

// Writes the keys presetFromJson reads, so the two must change together. Empty lists are left out,
// which reads back as the same empty lists.
QByteArray presetToJson(const ColumnMap& map)
{
    QJsonObject columns;
    auto put = [&](const char* key, const QStringList& list) {
        if (!list.isEmpty())
            columns.insert(QLatin1String(key), array(list));
    };
    put("date", map.date);
    put("amount", map.amount);
    put("income", map.income);
    put("expense", map.expense);
    put("description", map.description);
    put("mcc", map.mcc);
    put("status", map.status);
    put("id", map.bankId);
    QJsonObject o;
    o.insert(QStringLiteral("name"), map.name);
    o.insert(QStringLiteral("columns"), columns);
    if (!map.doneStatuses.isEmpty())
        o.insert(QStringLiteral("done"), array(map.doneStatuses));
    if (!map.dateFormats.isEmpty())
        o.insert(QStringLiteral("dateFormats"), array(map.dateFormats));
    if (!map.separator.isNull())
        o.insert(QStringLiteral("separator"), QString(map.separator));
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Each column gets a single accepted name. With no status column or done statuses set here,
// positionsIn asks for just the date, the amount and the description.
ColumnMap userColumnMap(const QString& name, const QString& dateColumn, const QString& amountColumn,
                        const QString& descriptionColumn)
{
    ColumnMap map;
    map.name = name;
    map.date = {dateColumn};
    map.amount = {amountColumn};
    map.description = {descriptionColumn};
    return map;
}

}  // namespace saldiro::statements
