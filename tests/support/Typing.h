#pragma once
// Typing any text, Cyrillic too, into a widget as key presses (QTest::keyClicks takes only Latin-1).

#include <QKeyEvent>
#include <QTest>

namespace saldiro::testing {

inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

}  // namespace saldiro::testing
