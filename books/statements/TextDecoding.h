#pragma once
// The text of a statement file: its encoding told from the bytes (a byte order mark, valid
// UTF-8, else Windows-1251, the usual one of Russian bank exports), or as the user chose.

#include <QByteArray>
#include <QString>

#include <optional>

namespace saldiro::statements {

enum class Encoding { Utf8, Utf16LE, Utf16BE, Windows1251 };

struct DecodedText {
    QString text;  // without the byte order mark
    Encoding encoding = Encoding::Utf8;
};

// The encoding the bytes most likely have.
Encoding detectEncoding(const QByteArray& bytes);
// The text in `encoding`, or in the detected one when none is given.
DecodedText decodeText(const QByteArray& bytes, std::optional<Encoding> encoding = std::nullopt);

QString encodingName(Encoding encoding);  // "UTF-8", "UTF-16 LE", "UTF-16 BE", "Windows-1251"
std::optional<Encoding> encodingNamed(const QString& name);  // also "windows-1251", "cp1251", "1251", "utf-8"

}  // namespace saldiro::statements
