// The code part of a list item: for any item it is the text before the first " -", and for
// an item built from a code and any name it gives back exactly that code.

#include "FuzzInput.h"

#include "data/Values.h"

#include <cstring>

using namespace saldiro;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 9)
        return 0;
    qint64 code = 0;
    std::memcpy(&code, data + 1, sizeof code);
    const QString text = fuzz::textOf(data[0], data + 9, size - 9);

    // Any text as a chosen item.
    const QString part = data::codePart(text);
    const qsizetype cut = text.indexOf(QStringLiteral(" -"));
    if (part != (cut < 0 ? text : text.left(cut)) && !text.contains(QChar(2)))
        fuzz::broken("the code part is not the text before the first \" -\"", text);
    bool ok = false;
    const qint64 number = part.toLongLong(&ok);
    const std::optional<qint64> parsed = data::codeOf(text);
    if (parsed.has_value() != ok || (ok && *parsed != number))
        fuzz::broken("codeOf disagrees with the code part", text);

    // An item made from a code and any name.
    const QString item = data::codeNameItem(code, text);
    if (data::codePart(item) != QString::number(code) || data::codeOf(item) != code)
        fuzz::broken("the code of an item does not come back", item);
    const QString name = data::namePart(item);
    if (!(QStringLiteral(" ") + text).startsWith(name) && !text.contains(QChar(2)))
        fuzz::broken("the name part is not the start of the name", item);
    return 0;
}
