#pragma once
// Tags: the words beginning with '#' in an expense's name or note ("#отпуск", "#ремонт").
// A tag is kept case-folded, so "#Отпуск" and "#отпуск" are one. The books' sums by tag and the
// statement function HasTag (the journal's filter) share this one rule.

#include <QString>
#include <QStringList>

#include <optional>

namespace saldiro::data {

// The tags of a text, case-folded, each once, in the order they first appear. A '#' starts a
// tag at the start of the text or after a character that is no letter or digit; the tag runs
// over the letters, digits and '_' that follow ("#отпуск," gives "#отпуск"; "a#b" and a lone
// '#' give none).
QStringList tagsIn(const QString& text);
bool hasTag(const QString& text, const QString& foldedTag);
// A tag as typed in a filter ("Отпуск" or "#Отпуск"), case-folded with its '#'; nullopt when it
// is not one tag (empty, blanks, several words, a sign).
std::optional<QString> typedTag(const QString& text);

}  // namespace saldiro::data
