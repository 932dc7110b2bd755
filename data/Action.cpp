#include "Action.h"

#include "ErrorReporter.h"
#include "Opening.h"
#include "ServerBooks.h"
#include "ServerEngine.h"

#include <sqlite3.h>

#include <QRandomGenerator>
#include <QThread>

#include <exception>
#include <new>
#include <QCoreApplication>

namespace saldiro::data {
namespace {

// How often an action that clashed with another program's on the server runs again.
constexpr int kServerAttempts = 5;

// The server's answers that end an action without ending the program: a clash with another
// writer that kept recurring, a lost link (the next action connects again). Shown as a box;
// the action changed nothing.
bool endedByServer(const FatalError& e)
{
    const EngineError error{e.code, e.description};
    if (isConnectionLost(error) || e.code == kConnectionFailure) {
        errorReporter()->databaseError(
            {e.code, QCoreApplication::translate("Action", "Нет связи с сервером книг %1: операция не выполнена (%2)")
                         .arg(serverLinkName(), e.description)});
        return true;
    }
    if (isRetryable(error)) {
        errorReporter()->databaseError(
            {e.code, QCoreApplication::translate("Action", "Книги в это время меняла другая программа, и после %1 попыток операция не "
                                    "выполнена; повторите её")
                         .arg(kServerAttempts)});
        return true;
    }
    return false;
}

template <typename Body>
bool guarded(Body&& body)
{
    try {
        for (int attempt = 1;; ++attempt) {
            try {
                body();
                return true;
            } catch (const FatalError& e) {
                // Nothing of the clashing attempt was stored: its transaction is rolled back.
                if (!booksOnServer() || !isRetryable({e.code, e.description}) || attempt >= kServerAttempts
                    || Opening::isOpen())
                    throw;
                // Run at once, the two clash again: each waits a while of its own choosing
                // first, longer with every attempt.
                QThread::msleep(QRandomGenerator::global()->bounded(5u, 10u << attempt));
            }
        }
    } catch (const ActionAborted&) {
        throw;
    } catch (const FatalError& e) {
        if (booksOnServer() && !Opening::isOpen() && endedByServer(e))
            throw ActionAborted{};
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
