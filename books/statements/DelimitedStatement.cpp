// Separated statements: the header row found by a column map, then one row per record.

#include "BankValues.h"
#include "Delimited.h"
#include "StatementReader.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>

namespace saldiro::statements {
namespace {

// Records before the header (the bank's name, the account, the period) are looked through
// this far for it.
constexpr int kHeaderSearch = 40;

// The column map that fitted, the field positions it gave, and the header's index among the
// records read first, which is not its line in the text.
struct Layout {
    ColumnMap map;
    ColumnMap::Positions at;
    int headerRecord = -1;
};

// The maps to try, in order: an explicit map alone, otherwise the user's presets before the
// built-in ones, narrowed to the preset name if there is one. An unknown name gives an empty list,
// which readDelimited then refuses with NoMapColumns.
QList<ColumnMap> candidates(const ReadOptions& options)
{
    QList<ColumnMap> maps;
    if (options.columnMap)
        return {*options.columnMap};
    QList<ColumnMap> all = options.userPresets;
    all.append(builtInPresets());
    for (const ColumnMap& map : all) {
        if (options.presetName.isEmpty() || map.name == options.presetName)
            maps.append(map);
    }
    return maps;
}

// The earliest record wins, not the earliest map: every map is tried on one record before the next
// record is looked at. The order of the maps matters only when several fit the same record.
std::optional<Layout> findLayout(const QList<Record>& records, const QList<ColumnMap>& maps)
{
    const int last = std::min<int>(kHeaderSearch, records.size());
    for (int i = 0; i < last; ++i) {
        for (const ColumnMap& map : maps) {
            if (auto at = map.positionsIn(records[i].fields))
                return Layout{map, *at, i};
        }
    }
    return std::nullopt;
}

// Compares field by field, ignoring case and outer blanks; a different number of fields is a
// difference.
bool sameFields(const QStringList& a, const QStringList& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].trimmed().compare(b[i].trimmed(), Qt::CaseInsensitive) != 0)
            return false;
    }
    return true;
}

// Matches a total word at the start of one of the first three fields, since the leading cells of a
// total line may be empty. Only the beginning has to match, so "Итого за период" counts.
bool isTotalLine(const QStringList& fields)
{
    static const QRegularExpression total(
        QStringLiteral("^\\s*(итого|всего|обороты|остаток|сальдо|баланс|total|balance)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    for (qsizetype i = 0; i < std::min<qsizetype>(fields.size(), 3); ++i) {
        if (total.match(fields[i]).hasMatch())
            return true;
    }
    return false;
}

// A negative position (no such column) and a record too short for it both give an empty string.
QString field(const QStringList& fields, int at)
{
    return at >= 0 && at < fields.size() ? fields[at].trimmed() : QString();
}

QString quoted(const QString& text)
{
    return QStringLiteral("«%1»").arg(text);
}

// The first check that fails decides the state and the reason, so their order matters. A refused
// row keeps what was filled in before: its line, description, mcc and bank id, and later the date
// and the amount.
StatementRow readRow(const Record& record, const Layout& layout)
{
    const ColumnMap::Positions& at = layout.at;
    const QStringList& f = record.fields;
    StatementRow row;
    row.line = record.line;
    row.description = field(f, at.description).simplified();
    row.mcc = field(f, at.mcc);
    row.bankId = field(f, at.bankId);
    // With the date at 0, the amount at 3 and the description at 5, a record needs 6 fields. Mcc,
    // bank id and status are left out, so a record may end before them.
    const int needed = 1 + std::max({at.date, at.amount, at.income, at.expense, at.description});
    auto refuse = [&](RowState state, const QString& reason) {
        row.state = state;
        row.reason = reason;
        return row;
    };
    if (record.unclosedQuote)
        return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "запись оборвана: не закрыты кавычки"));
    const QString dateText = field(f, at.date);
    const std::optional<QDate> date = dateOf(dateText, layout.map.dateFormats);
    // Tested only when no date was read, so a dated operation whose description starts with
    // "Баланс" stays an operation. It comes before the column count because a total line may be
    // shorter than the others.
    if (!date && isTotalLine(f))
        return refuse(RowState::HeaderOrTotal, QCoreApplication::translate("DelimitedStatement", "итоговая строка"));
    if (f.size() < needed)
        return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "не хватает столбцов: %1 из %2").arg(f.size()).arg(needed));
    if (!date)
        return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "дата не прочитана: %1").arg(quoted(dateText)));
    row.date = *date;
    // One signed column when the map has it, otherwise an income and an expense column.
    if (at.amount >= 0) {
        const QString amountText = field(f, at.amount);
        const std::optional<data::Money> amount = amountOf(amountText);
        if (!amount)
            return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "сумма не прочитана: %1").arg(quoted(amountText)));
        row.amount = *amount;
    } else {
        const QString in = field(f, at.income);
        const QString out = field(f, at.expense);
        // An empty cell counts as zero, as a row may fill just one of the two; text that can't be
        // read still refuses the row.
        const std::optional<data::Money> income = in.isEmpty() ? std::optional(data::Money()) : amountOf(in);
        const std::optional<data::Money> expense = out.isEmpty() ? std::optional(data::Money()) : amountOf(out);
        if (!income)
            return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "приход не прочитан: %1").arg(quoted(in)));
        if (!expense)
            return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "расход не прочитан: %1").arg(quoted(out)));
        // The column gives the sign, not the text: an expense written "500" or "-500" gives 0 -
        // 50000 = -50000 kopecks.
        row.amount = data::Money::fromKopecks(std::abs(income->kopecks()) - std::abs(expense->kopecks()));
    }
    // Also catches a pair whose cells are both empty.
    if (row.amount.isZero())
        return refuse(RowState::Unreadable, QCoreApplication::translate("DelimitedStatement", "нулевая сумма"));
    // Comes last so that a row that isn't completed already has its date and amount, which its
    // fingerprint is built from. Without a status column or a list of statuses the check is
    // skipped.
    if (!layout.map.doneStatuses.isEmpty() && at.status >= 0) {
        const QString status = field(f, at.status);
        const bool done = std::any_of(layout.map.doneStatuses.begin(), layout.map.doneStatuses.end(),
                                      [&](const QString& s) { return s.compare(status, Qt::CaseInsensitive) == 0; });
        if (!done)
            return refuse(RowState::NotCompleted, QCoreApplication::translate("DelimitedStatement", "операция не проведена (статус %1)").arg(quoted(status)));
    }
    return row;
}

}  // namespace

// Hands the rows to take one by one in the order of the text and leaves statement.rows alone. When
// no header is found, take is not called and statement.reading holds the refusal.
Statement readDelimited(const QString& text, const ReadOptions& options, const RowSink& take)
{
    Statement statement;
    statement.format = QStringLiteral("CSV");
    const QList<ColumnMap> maps = candidates(options);
    QChar separator = detectSeparator(text);
    // The text is split just once, so a map can impose its separator only when it is the sole
    // candidate; otherwise the detected one serves them all.
    if (maps.size() == 1 && !maps.front().separator.isNull())
        separator = maps.front().separator;
    // The header is looked for among the first records; the rest are read one at a time.
    RecordReader reader(text, separator);
    QList<Record> records;
    while (records.size() < kHeaderSearch) {
        std::optional<Record> record = reader.next();
        if (!record)
            break;
        records.append(std::move(*record));
    }
    const std::optional<Layout> layout = findLayout(records, maps);
    if (!layout) {
        // With no header found, the first record is handed back in its place.
        if (!records.isEmpty())
            statement.header = records.front().fields;
        // NoLayout when the search was open to all presets, NoMapColumns when a map or a preset
        // was asked for.
        statement.reading = options.presetName.isEmpty() && !options.columnMap
            ? data::refused(StatementRefusal::NoLayout,
                            QCoreApplication::translate("DelimitedStatement", "Раскладка выписки не распознана: в строке заголовка нет столбцов даты, суммы и "
                                           "описания. Укажите их в окне импорта."))
            : data::refused(StatementRefusal::NoMapColumns,
                            QCoreApplication::translate("DelimitedStatement", "В строке заголовка нет столбцов раскладки «%1».")
                                .arg(options.columnMap ? options.columnMap->name : options.presetName));
        return statement;
    }
    statement.presetName = layout->map.name;
    statement.header = records[layout->headerRecord].fields;
    const auto rowOf = [&](const Record& record) {
        // A header repeated further down has no date and would otherwise be reported as
        // unreadable.
        if (sameFields(record.fields, statement.header)) {
            StatementRow row;
            row.line = record.line;
            row.state = RowState::HeaderOrTotal;
            row.reason = QCoreApplication::translate("DelimitedStatement", "повтор строки заголовка");
            return row;
        }
        return readRow(record, *layout);
    };
    // The records already read go first, to keep the order. Those before the header are dropped:
    // with the header at index 3, rows start at 4.
    for (qsizetype i = layout->headerRecord + 1; i < records.size(); ++i)
        take(rowOf(records[i]));
    // Nothing refers to these records any more: the header and the layout are copies.
    records.clear();
    while (const std::optional<Record> record = reader.next())
        take(rowOf(*record));
    return statement;
}

// Collects the rows of the streaming version into the statement.
Statement readDelimited(const QString& text, const ReadOptions& options)
{
    QList<StatementRow> rows;
    // About a row a line: the list is not grown (and copied) again and again.
    rows.reserve(text.count(u'\n') + 1);
    Statement statement = readDelimited(text, options, [&rows](StatementRow&& row) { rows.append(std::move(row)); });
    // A refused statement keeps its own empty list of rows.
    if (statement.reading)
        statement.rows = std::move(rows);
    return statement;
}

}  // namespace saldiro::statements
