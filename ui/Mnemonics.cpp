/*
 * Finds the Alt letters already in use and hands free ones to buttons without any. Letters are
 * compared in lower case throughout, and the set of taken ones grows with each letter given, so no
 * two buttons receive the same one. The menu letters are collected separately, for the caller to
 * pass in as taken.
 */
#include "Mnemonics.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include <optional>

namespace saldiro::ui {

QChar mnemonicOf(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Both characters of a doubled ampersand are skipped: "A&&B &C" passes over the pair and
        // yields c.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        return text[i + 1].toLower();
    }
    return {};
}

QSet<QChar> menuLetters(const QMenuBar* bar)
{
    QSet<QChar> letters;
    if (!bar)
        return letters;
    for (const QAction* menu : bar->actions()) {
        const QChar letter = mnemonicOf(menu->text());
        if (!letter.isNull())
            letters.insert(letter);
    }
    return letters;
}

namespace {

// Where the `&` goes in `text`: a free first letter of a word, else any free letter.
std::optional<qsizetype> freeLetter(const QString& text, const QSet<QChar>& taken)
{
    auto free = [&](qsizetype i) { return text[i].isLetterOrNumber() && !taken.contains(text[i].toLower()); };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool wordStart = i == 0 || !text[i - 1].isLetterOrNumber();
        if (wordStart && free(i))
            return i;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (free(i))
            return i;
    }
    return std::nullopt;
}

}  // namespace

void giveMnemonics(QWidget* window, QSet<QChar> taken)
{
    const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
    QList<QAbstractButton*> bare;
    // All existing mnemonics are gathered before any is given out; otherwise an early button could
    // get a letter that a later caption already carries.
    for (QAbstractButton* button : buttons) {
        const QChar letter = mnemonicOf(button->text());
        if (!letter.isNull())
            taken.insert(letter);
        else if (!button->text().trimmed().isEmpty())
            bare.append(button);
    }
    // With nothing taken, "Save" and "Stop" become "&Save" and "S&top": s is gone by the second,
    // which has no other word start, so the next free letter serves.
    for (QAbstractButton* button : bare) {
        // A shown ampersand stays one.
        const QString text = button->text();
        // The replacement has the same length as the pair it stands for, so the position found is
        // also valid in the unchanged text.
        const std::optional<qsizetype> at = freeLetter(QString(text).replace(QStringLiteral("&&"), QStringLiteral("\x01\x01")), taken);
        // With every letter taken, the caption stays without a mnemonic.
        if (!at)
            continue;
        taken.insert(text[*at].toLower());
        button->setText(QString(text).insert(*at, u'&'));
    }
}

}  // namespace saldiro::ui
