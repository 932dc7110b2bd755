#pragma once
// How a window follows the books: a stored change marks it behind, and it shows the books
// again once, when the action that changed them is over (or at once when that action settles
// the changes, or when it is shown again if it was hidden). A window that shows the books again
// by itself after its own action is not behind any more and is not refreshed a second time.

#include <QObject>

#include <functional>

class QWidget;

namespace saldiro::data {
struct BooksChange;
}

namespace saldiro::ui {

class ChangeFollowing final : public QObject {
public:
    // `refresh` shows the books as stored in `window`; both outlive nothing of the other (the
    // following is a child of the window). Follows the installed notice, if any.
    // `follows` says which changes concern the window (by default those of the money).
    using Concern = std::function<bool(const data::BooksChange&)>;
    ChangeFollowing(QWidget* window, std::function<void()> refresh, Concern follows = {});

    // The window has just shown the books as stored.
    void shown() { behind_ = false; }
    // After the window's own action and refresh: every other follower catches up now.
    void settleOthers();
    bool isBehind() const { return behind_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void catchUp();
    void catchUpAfterAction();

    QWidget* window_;
    std::function<void()> refresh_;
    bool behind_ = false;
    bool catchUpQueued_ = false;
    int actionLevel_ = 0;  // the event loop the changing action was called from
};

}  // namespace saldiro::ui
