// TextPiece against the procedure written out step by step: replace the first character of
// the first occurrence of the separator by a marker until none is left, then cut at the
// markers. Any text, separator and piece number; never a crash.

#include "FuzzInput.h"

#include "data/TextPiece.h"

#include <QStringList>

using namespace saldiro;

namespace {

// The procedure as the program's conventions describe it. Ends because every round turns a
// character that is not the marker into the marker (the separator does not begin with it).
QString reference(const QString& text, const QString& separator, int n)
{
    const QChar marker = separator == QStringLiteral("\x02") ? QChar(3) : QChar(2);
    QString marked = text;
    for (qsizetype at = marked.indexOf(separator); at >= 0; at = marked.indexOf(separator))
        marked[at] = marker;
    const QStringList pieces = marked.split(marker);
    return n >= 1 && n <= pieces.size() ? pieces[n - 1] : QString();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::initialise();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const int n = static_cast<int>(data[1] % 16) - 2;  // -2 .. 13
    const qsizetype separatorLength = data[2] % 4 + 1;
    const QString all = fuzz::textOf(data[0], data + 3, size - 3);
    const QString separator = all.left(separatorLength);
    const QString text = all.mid(separatorLength);

    const QString piece = data::TextPiece(text, separator, n);
    if (separator.isEmpty() || n < 0)
        return 0;  // no caller asks for these; only "no crash" holds
    const QChar marker = separator == QStringLiteral("\x02") ? QChar(3) : QChar(2);
    if (separator.front() == marker)
        return 0;  // the written-out procedure would never end
    if (piece != reference(text, separator, n))
        fuzz::broken("TextPiece differs from the written-out procedure", separator + QChar(0x2016) + text);
    return 0;
}
