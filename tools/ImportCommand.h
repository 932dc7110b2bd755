#pragma once
// saldiro-datafile import: a statement imported into a data file without windows, as the
// import window does it (the same reading, fingerprints, rules and one action through books/).

#include <QCommandLineOption>
#include <QString>

#include <functional>
#include <optional>

class QCommandLineParser;
#include <QStringList>
class QTextStream;

namespace saldiro::tools {

struct ImportCommandOptions {
    QString preset;                 // the column map by name (built in or the user's); empty: told by the header
    std::optional<qint64> purse;    // pays the expenses; nullopt: money out becomes withdrawals
    std::optional<qint64> account;  // charges the money out that no rule maps
    bool dryRun = false;            // says what it would do and writes nothing
    bool keepProbable = false;      // imports the probable duplicates too (they are skipped otherwise)
    // The login password of books locked by one (nullopt: none given); asked only then.
    std::function<std::optional<QString>()> loginPassword;
};

// Prints a line per row and the summary "imported N, skipped M" to `out`, errors to `err`.
// Returns 0 when it ran (even if every row was a duplicate), 1 when an error stopped it
// (nothing imported).
int importStatement(const QString& dataFile, const QString& statementPath, const ImportCommandOptions& options,
                    QTextStream& out, QTextStream& err);

// The same on the books of the PostgreSQL server `conninfo` (libpq's connection string or URI).
// The password comes from libpq's own sources only (the string, PGPASSWORD, ~/.pgpass, a
// service file): a command line shows no password window, so a server that wants one that none
// of them gives is a clear refusal.
int importStatementOnServer(const QString& conninfo, const QString& statementPath, const ImportCommandOptions& options,
                            QTextStream& out, QTextStream& err);

// The command's options on the tool's command line, and its run: exit 0, 1 (an error, nothing
// imported) or 2 (usage).
class ImportCommandLine {
public:
    explicit ImportCommandLine(QCommandLineParser& parser);
    int run(const QCommandLineParser& parser, const QStringList& positional) const;

private:
    QCommandLineOption preset_, purse_, account_, dryRun_, keepProbable_, server_;
};

}  // namespace saldiro::tools
