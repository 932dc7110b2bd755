#pragma once
// Mnemonics for the buttons of a window whose captions carry none of their own: Alt and the
// underlined letter press the button, so the window is worked without a mouse.

#include <QSet>
#include <QChar>

class QWidget;
class QMenuBar;

namespace saldiro::ui {

// The letters the menus of `bar` take (Alt+Ф opens «&Файл»), in lower case.
QSet<QChar> menuLetters(const QMenuBar* bar);

// Gives each button of `window` (push, check and radio buttons, in their order of creation)
// without a mnemonic one of its own: the first letter of a word of its caption not yet taken
// in the window nor in `taken`, else any other letter of it. A caption with a mnemonic keeps
// it and takes its letter. Only the shown text changes; a caption is never set before.
void giveMnemonics(QWidget* window, QSet<QChar> taken = {});

// The letter after the `&` of `text` in lower case (a doubled `&&` is a shown ampersand);
// a null QChar when it has none.
QChar mnemonicOf(const QString& text);

}  // namespace saldiro::ui
