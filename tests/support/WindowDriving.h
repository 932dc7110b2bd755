#pragma once
// Driving a window by its controls' object names, as a user would.

#include "support/Typing.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace saldiro::testing {

template <typename W = QWidget>
W* control(QWidget* window, const char* name)
{
    W* w = window->findChild<W*>(QString::fromUtf8(name));
    if (!w)
        qFatal("no control %s", name);
    return w;
}

inline void clickIn(QWidget* window, const char* name)
{
    QTest::mouseClick(control<QAbstractButton>(window, name), Qt::LeftButton);
}

// Types the text key by key.
inline void typeIn(QWidget* window, const char* name, const QString& text)
{
    auto* box = control<QLineEdit>(window, name);
    box->clear();
    typeText(box, text);
}

// Puts the text in the box as a paste would (control characters included).
inline void putIn(QWidget* window, const char* name, const QString& text)
{
    auto* box = control<QLineEdit>(window, name);
    box->clear();
    box->insert(text);
}

// Chooses the item that is `prefix` or starts with `prefix` and " -" (a code-name item's code).
inline void chooseIn(QWidget* window, const char* name, const QString& prefix)
{
    auto* list = control<QComboBox>(window, name);
    for (int i = 0; i < list->count(); ++i) {
        if (list->itemText(i) == prefix || list->itemText(i).startsWith(prefix + QStringLiteral(" -"))) {
            list->setCurrentIndex(i);
            return;
        }
    }
    qFatal("no item %s in %s", qPrintable(prefix), name);
}

// The frame's action of that object name (the menu's items).
inline QAction* action(QWidget& frame, const char* name)
{
    auto* found = frame.findChild<QAction*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// Shortcuts reach an active window only.
inline void activate(QWidget* frame)
{
    frame->activateWindow();
    QApplication::setActiveWindow(frame);
    QVERIFY(QTest::qWaitForWindowActive(frame));
}

// Every entry of a list as "text=code" (the code the entry keeps as its data).
inline QStringList entries(QWidget* window, const char* name)
{
    auto* list = control<QComboBox>(window, name);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->itemText(i) + QStringLiteral("=") + list->itemData(i).toString();
    return shown;
}

}  // namespace saldiro::testing
