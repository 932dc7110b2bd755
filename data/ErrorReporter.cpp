#include "ErrorReporter.h"

#include <QDebug>

namespace saldiro::data {
namespace {

// Used until the shell installs its own: the program's windows are not there yet.
class StandardErrorReporter final : public ErrorReporter {
public:
    void databaseError(const EngineError& error) override
    {
        qWarning().noquote() << "Error number:" << error.code << error.description;
    }
    void fatalError(const FatalError& error) override
    {
        qCritical().noquote() << "Error number:" << error.code << error.description;
    }
};

StandardErrorReporter standardReporter;
ErrorReporter* installed = &standardReporter;

}  // namespace

void installErrorReporter(ErrorReporter* reporter)
{
    installed = reporter ? reporter : &standardReporter;
}

ErrorReporter* errorReporter()
{
    return installed;
}

}  // namespace saldiro::data
