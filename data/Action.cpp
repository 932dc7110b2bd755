#include "Action.h"

#include "ErrorReporter.h"
#include "Opening.h"

#include <sqlite3.h>

#include <exception>
#include <new>

namespace saldiro::data {
namespace {

template <typename Body>
bool guarded(Body&& body)
{
    try {
        body();
        return true;
    } catch (const ActionAborted&) {
        throw;
    } catch (const FatalError& e) {
        errorReporter()->fatalError(e);
    } catch (const std::bad_alloc&) {
        errorReporter()->fatalError({SQLITE_NOMEM, QStringLiteral("out of memory")});
    } catch (const std::exception& e) {
        errorReporter()->fatalError({SQLITE_INTERNAL, QString::fromLocal8Bit(e.what())});
    } catch (...) {
        errorReporter()->fatalError({SQLITE_INTERNAL, QStringLiteral("unknown failure")});
    }
    return false;
}

}  // namespace

bool runAction(const std::function<void()>& body, const std::function<void()>& onAbort)
{
    try {
        return guarded(body);
    } catch (const ActionAborted&) {
        if (onAbort) {
            try {
                guarded(onAbort);
            } catch (const ActionAborted&) {
                // The refresh itself failed; its boxes have been shown.
            }
        }
        return false;
    }
}

}  // namespace saldiro::data
