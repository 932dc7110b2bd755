#pragma once

#include <functional>

namespace saldiro::data {

// Runs one action of a window (a click, a load, a refresh). When a statement fails, its
// boxes have been shown, the action's writes are rolled back and `onAbort` runs: the refresh
// of the action's refused-input path, so the windows show what is stored. Any other failure
// is shown as fatal through the error reporter, which ends the program. No exception leaves.
// Returns true when the action ran to its end.
bool runAction(const std::function<void()>& body, const std::function<void()>& onAbort = {});

}  // namespace saldiro::data
