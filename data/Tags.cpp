/*
 * Finds '#' tags by one scan that hands each raw tag to a callback; collecting, testing and
 * checking typed input all build on it, so they agree on what a tag is.
 */
#include "Tags.h"

namespace saldiro::data {
namespace {

bool isTagCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Calls `found` with each tag of `text` as it stands (not folded) until it returns true.
template <typename Found>
void eachTag(const QString& text, Found found)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        // An underscore before '#' also blocks a tag, so "a_#b" has none.
        if (text[i] != QLatin1Char('#') || (i > 0 && isTagCharacter(text[i - 1])))
            continue;
        qsizetype end = i + 1;
        while (end < size && isTagCharacter(text[end]))
            ++end;
        if (end > i + 1 && found(QStringView(text).mid(i, end - i)))
            return;
        // The loop's ++i then lands on `end`, so in "##a" the second '#' is still examined and
        // gives "#a".
        i = end - 1;
    }
}

}  // namespace

QStringList tagsIn(const QString& text)
{
    QStringList tags;
    if (!text.contains(QLatin1Char('#')))
        return tags;
    eachTag(text, [&tags](QStringView tag) {
        const QString folded = tag.toString().toCaseFolded();
        // Compared after folding, so "#A #a" leaves one entry.
        if (!tags.contains(folded))
            tags.append(folded);
        return false;
    });
    return tags;
}

// `foldedTag` must come folded and with its '#', since only the text's side is folded here.
bool hasTag(const QString& text, const QString& foldedTag)
{
    bool has = false;
    if (!text.contains(QLatin1Char('#')))
        return false;
    eachTag(text, [&](QStringView tag) {
        has = tag.toString().toCaseFolded() == foldedTag;
        return has;
    });
    return has;
}

std::optional<QString> typedTag(const QString& text)
{
    const QString trimmed = text.trimmed();
    const QString tag = trimmed.startsWith(QLatin1Char('#')) ? trimmed : QLatin1Char('#') + trimmed;
    const QStringList tags = tagsIn(tag);
    // "a b" becomes "#a b", whose only tag "#a" has 2 characters against 4, so it is refused.
    if (tags.size() != 1 || tags.first().size() != tag.size())
        return std::nullopt;
    return tags.first();
}

}  // namespace saldiro::data
