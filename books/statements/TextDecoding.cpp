/*
 * Turns the bytes of a statement file into text. The encoding is the caller's or is detected from
 * the bytes, its byte order mark is cut off, and the rest is decoded by Qt or, for Windows-1251,
 * through the table here. Decoding does not fail: bytes that do not fit the encoding become
 * replacement characters. The two name functions turn an encoding into text and back.
 */
#include "TextDecoding.h"

#include <QStringDecoder>

#include <array>

namespace saldiro::statements {
namespace {

// Windows-1251 bytes 0x80..0xFF as Unicode; 0x98 is unassigned.
constexpr std::array<char16_t, 128> kWindows1251{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,
};

// Each byte gives exactly one UTF-16 unit, so the text is allocated at its final size and filled
// in place.
QString fromWindows1251(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // Where char is signed, byte 0xC0 would be negative and pass for ASCII; as unsigned it
        // gives index 0xC0 - 0x80 = 64 in the table.
        const auto byte = static_cast<unsigned char>(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(kWindows1251[byte - 0x80]);
    }
    return text;
}

bool isValidUtf8(const QByteArray& bytes)
{
    // Stateless, so a character cut off at the end of the bytes counts as an error and is not held
    // back for a next portion.
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() only returns a lazy object; making a QString of it runs the decoder, and hasError()
    // means nothing before that.
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

// Counts only the mark of the given encoding. When the user chooses another one than the mark
// tells, the mark's bytes stay and are decoded as text.
int bomLength(const QByteArray& bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    case Encoding::Utf16LE:
        return bytes.startsWith("\xFF\xFE") ? 2 : 0;
    case Encoding::Utf16BE:
        return bytes.startsWith("\xFE\xFF") ? 2 : 0;
    case Encoding::Windows1251:
        return 0;
    }
    return 0;
}

}  // namespace

Encoding detectEncoding(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Encoding::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return Encoding::Utf16LE;
    if (bytes.startsWith("\xFE\xFF"))
        return Encoding::Utf16BE;
    // Windows-1251 comes last because any bytes can be read as it, so it could never be ruled out.
    // Plain ASCII and an empty file count as UTF-8. UTF-16 is known only by its mark; Latin text
    // in it without one passes as UTF-8 with zero characters, which readStatementRows refuses as
    // binary.
    return isValidUtf8(bytes) ? Encoding::Utf8 : Encoding::Windows1251;
}

DecodedText decodeText(const QByteArray& bytes, std::optional<Encoding> encoding)
{
    const Encoding chosen = encoding.value_or(detectEncoding(bytes));
    const QByteArray body = bytes.mid(bomLength(bytes, chosen));
    switch (chosen) {
    case Encoding::Utf8:
        return {QString::fromUtf8(body), chosen};
    case Encoding::Utf16LE:
        return {QStringDecoder(QStringConverter::Utf16LE).decode(body), chosen};
    case Encoding::Utf16BE:
        return {QStringDecoder(QStringConverter::Utf16BE).decode(body), chosen};
    case Encoding::Windows1251:
        return {fromWindows1251(body), chosen};
    }
    return {};
}

// encodingNamed() must keep accepting these names.
QString encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf16LE:
        return QStringLiteral("UTF-16 LE");
    case Encoding::Utf16BE:
        return QStringLiteral("UTF-16 BE");
    case Encoding::Windows1251:
        return QStringLiteral("Windows-1251");
    }
    return {};
}

std::optional<Encoding> encodingNamed(const QString& name)
{
    // Case, spaces, hyphens and underscores do not matter: "UTF-16 LE" and "utf_16le" both become
    // "utf16le".
    const QString key = name.trimmed().toLower().remove(u' ').remove(u'-').remove(u'_');
    if (key == u"utf8")
        return Encoding::Utf8;
    // A bare "utf-16" is taken as little-endian.
    if (key == u"utf16le" || key == u"utf16")
        return Encoding::Utf16LE;
    if (key == u"utf16be")
        return Encoding::Utf16BE;
    if (key == u"windows1251" || key == u"cp1251" || key == u"1251" || key == u"win1251")
        return Encoding::Windows1251;
    // Passed on to decodeText(), nullopt means detection.
    return std::nullopt;
}

}  // namespace saldiro::statements
