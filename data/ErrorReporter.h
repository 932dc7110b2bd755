#pragma once
// How the data layer tells the user about failures without knowing any widget.
// The shell installs its dialog service here at start-up; tests install a recorder.

#include "Sqlite.h"

namespace saldiro::data {

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    // A statement of an action failed: one box per engine error, then the action stops.
    virtual void databaseError(const EngineError& error) = 0;
    // A failure nothing handles: shown, then the program ends.
    virtual void fatalError(const FatalError& error) = 0;
};

void installErrorReporter(ErrorReporter* reporter);
ErrorReporter* errorReporter();

}  // namespace saldiro::data
