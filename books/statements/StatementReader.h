#pragma once
// Reading a statement file: the format told from its text (OFX 1.x SGML or 2.x XML, QIF,
// separated text), the encoding from its bytes, the column map from the header row.

#include "Presets.h"
#include "Statement.h"

#include "data/Result.h"

#include <functional>
#include <optional>

namespace saldiro::statements {

// Files above this are refused before they are read: no bank statement is that large.
inline constexpr qint64 kMaxStatementBytes = 10 * 1024 * 1024;

struct ReadOptions {
    std::optional<Encoding> encoding;  // nullopt: detected
    QString presetName;                // empty: the map whose columns the header holds
    std::optional<ColumnMap> columnMap;  // the user's own map, used before any other
    QList<ColumnMap> userPresets;      // the maps the user saved, tried before the built-in ones
};

Statement readStatement(const QByteArray& bytes, const ReadOptions& options = {});
Statement readStatementFile(const QString& path, const ReadOptions& options = {});

// The same for a statement too large to hold twice: the file's text (refused with the reason
// when it cannot be read), then its rows handed one at a time in the file's order, the
// statement returned without them. Separated text is read record by record; OFX and QIF whole.
using RowSink = std::function<void(StatementRow&&)>;
enum class StatementFileRefusal { Missing, TooLarge, Unreadable };
data::Result<DecodedText, StatementFileRefusal> readStatementText(const QString& path, std::optional<Encoding> encoding);
Statement readStatementRows(const DecodedText& decoded, const ReadOptions& options, const RowSink& take);

// Kept apart for the tests of each format.
Statement readDelimited(const QString& text, const ReadOptions& options);
Statement readDelimited(const QString& text, const ReadOptions& options, const RowSink& take);
Statement readOfx(const QString& text);
Statement readQif(const QString& text);

}  // namespace saldiro::statements
