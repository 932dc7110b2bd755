// The separated-text reader: any text under the header detection or a chosen built-in map.
// Never a crash; the statement's rows keep the readers' properties (StatementChecks.h); the
// fingerprints counted row by row, as the command's dry run counts them, are those of the
// whole statement.

#include "StatementChecks.h"

#include "books/statements/Fingerprints.h"
#include "books/statements/Presets.h"
#include "books/statements/StatementReader.h"

#include <algorithm>

using namespace saldiro;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    if (statements::builtInPresets().isEmpty())
        fuzz::broken("the built-in column maps are not compiled in", QString());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QString text = fuzz::textOf(data[0], data + 1, size - 1);
    statements::ReadOptions options;
    // Bits 3 and up pick the map: none (told by the header) or one of the built-in ones.
    const QList<statements::ColumnMap>& presets = statements::builtInPresets();
    const int chosen = (data[0] >> 3) % (presets.size() + 1);
    if (chosen > 0)
        options.presetName = presets[chosen - 1].name;
    const statements::Statement statement = statements::readDelimited(text, options);
    fuzz::checkStatement(statement, text);
    // The completed rows are counted through first when any row is not completed.
    statements::FingerprintCounter streamed;
    const bool anyNotCompleted = std::any_of(statement.rows.begin(), statement.rows.end(), [](const auto& row) {
        return row.state == statements::RowState::NotCompleted;
    });
    if (anyNotCompleted) {
        for (const statements::StatementRow& any : statement.rows)
            streamed.countCompleted(any);
    }
    QStringList oneByOne;
    for (const statements::StatementRow& row : statement.rows)
        oneByOne.append(streamed.next(row));
    if (oneByOne != statements::fingerprintsOf(statement.rows))
        fuzz::broken("the fingerprints counted row by row differ from the whole statement's", text);
    return 0;
}
