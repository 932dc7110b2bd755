#pragma once
// saldiro-datafile due DATAFILE [--post]: what the regular operations have due today, for a
// cron job; with --post each one of a fixed amount is posted as the window posts it (one
// action each; an occurrence posted meanwhile elsewhere is refused, never posted twice).

#include <QString>

#include <functional>
#include <optional>

class QTextStream;

namespace saldiro::tools {

struct DueCommandOptions {
    bool post = false;
    std::function<std::optional<QString>()> loginPassword;  // asked only for books locked by one
};

// A line per due occurrence and the summary "due N, posted M" to `out`, errors to `err`.
// Returns 0 when it ran, 1 when an error stopped it.
int dueCommand(const QString& dataFile, const DueCommandOptions& options, QTextStream& out, QTextStream& err);

}  // namespace saldiro::tools
