#include "Centring.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cmath>

namespace saldiro::ui {
namespace {

// The pending centring: an application-wide filter that waits for the next dialog.
class MessageBoxHookProc final : public QObject {
public:
    explicit MessageBoxHookProc(QWidget* frame) : QObject(qApp), frame_(frame) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> frame_;
};

QPointer<MessageBoxHookProc> pending;

bool MessageBoxHookProc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (!dialog || !dialog->isWindow())
        return false;
    // The dialog settles its size while it is shown; move it once that is done.
    QPointer<QWidget> frame = frame_;
    QPointer<QDialog> box = dialog;
    QTimer::singleShot(0, dialog, [frame, box] {
        if (frame && box)
            box->move(CentredPosition(frame->frameGeometry(), box->frameGeometry().size()));
    });
    qApp->removeEventFilter(this);
    // Done now, though deleted only when the event loop that showed the dialog gets back to it
    // (after a modal dialog's own loop has ended).
    pending.clear();
    deleteLater();
    return false;
}

}  // namespace

QPoint CentredPosition(const QRect& frame, const QSize& box)
{
    const double x = frame.x() + frame.width() / 2.0 - box.width() / 2.0;
    const double y = frame.y() + frame.height() / 2.0 - box.height() / 2.0;
    return {static_cast<int>(std::nearbyint(x)), static_cast<int>(std::nearbyint(y))};
}

void CenterNextMessageBox(QWidget* window)
{
    if (pending) {
        qApp->removeEventFilter(pending);
        delete pending.data();
    }
    QWidget* frame = window ? window->window() : QApplication::activeWindow();
    if (!frame || !qApp)
        return;
    pending = new MessageBoxHookProc(frame);
    qApp->installEventFilter(pending);
}

bool centringPending()
{
    return !pending.isNull();
}

}  // namespace saldiro::ui
