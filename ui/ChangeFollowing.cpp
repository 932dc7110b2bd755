#include "ChangeFollowing.h"

#include "data/BooksChange.h"

#include <QEvent>
#include <QThread>
#include <QTimer>
#include <QWidget>

namespace saldiro::ui {
namespace {

// How often a change waits for the message box its action shows to close.
constexpr int kNestedLoopWaitMs = 50;

}  // namespace


ChangeFollowing::ChangeFollowing(QWidget* window, std::function<void()> refresh, Concern follows)
    : QObject(window), window_(window), refresh_(std::move(refresh))
{
    data::ChangeNotice* notice = data::ChangeNotice::installed();
    if (!notice)
        return;
    if (!follows)
        follows = [](const data::BooksChange& change) { return change.touchesMoney(); };
    connect(notice, &data::ChangeNotice::changed, this, [this, follows](const data::BooksChange& change) {
        if (!follows(change))
            return;
        behind_ = true;
        // The acting window's own refresh comes first; what it leaves behind is caught up after.
        if (!catchUpQueued_) {
            catchUpQueued_ = true;
            actionLevel_ = QThread::currentThread()->loopLevel();
            catchUpAfterAction();
        }
    });
    connect(notice, &data::ChangeNotice::settling, this, [this] { catchUp(); });
    window_->installEventFilter(this);
}

void ChangeFollowing::catchUpAfterAction()
{
    // A message the action shows after its commit runs an event loop of its own; the action (and
    // the acting window's own refresh) is over only once the loop it was called from runs again.
    // An action outside any loop (before the program's loop starts) waits for no loop.
    const auto insideItsMessage = [this] {
        return actionLevel_ > 0 && QThread::currentThread()->loopLevel() > actionLevel_;
    };
    QTimer::singleShot(insideItsMessage() ? kNestedLoopWaitMs : 0, this, [this, insideItsMessage] {
        if (insideItsMessage()) {
            catchUpAfterAction();
            return;
        }
        catchUpQueued_ = false;
        catchUp();
    });
}

void ChangeFollowing::settleOthers()
{
    shown();
    data::settleChanges();
}

bool ChangeFollowing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Show && behind_)
        QTimer::singleShot(0, this, [this] { catchUp(); });
    return false;
}

void ChangeFollowing::catchUp()
{
    // A hidden window costs nothing now; it catches up when it is shown.
    if (!behind_ || !window_->isVisible())
        return;
    behind_ = false;
    refresh_();
}

}  // namespace saldiro::ui
