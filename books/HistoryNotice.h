#pragma once
// Who is told that the history changed: an action opened its entry, or an entry was undone or
// redone. The frame keeps its edit menu with it. Told inside the action's transaction, so
// that what it reads there is the entry just made; a rolled-back action tells nothing later,
// so the listener also reads again once the action is over.

#include <functional>

namespace saldiro::books {

void tellHistoryChanged();

// Installs `listener` for its lifetime; the one installed before comes back after it.
class HistoryListening {
public:
    explicit HistoryListening(std::function<void()> listener);
    ~HistoryListening();
    HistoryListening(const HistoryListening&) = delete;
    HistoryListening& operator=(const HistoryListening&) = delete;

private:
    friend void tellHistoryChanged();
    std::function<void()> listener_;
    HistoryListening* previous_ = nullptr;
};

// Tells the installed listener, if any.
void tellHistoryChanged();

}  // namespace saldiro::books
