/*
 * Keeps the installed listeners as a chain through previous_, with one static pointer to the
 * newest; a notice reaches that one alone.
 */
#include "HistoryNotice.h"

namespace saldiro::books {
namespace {

HistoryListening*& current()
{
    static HistoryListening* listening = nullptr;
    return listening;
}

}  // namespace

HistoryListening::HistoryListening(std::function<void()> listener) : listener_(std::move(listener))
{
    previous_ = current();
    current() = this;
}

HistoryListening::~HistoryListening()
{
    if (current() == this)
        current() = previous_;
}

void tellHistoryChanged()
{
    // Calling an empty std::function would throw, so one is skipped.
    if (HistoryListening* listening = current(); listening && listening->listener_)
        listening->listener_();
}

}  // namespace saldiro::books
