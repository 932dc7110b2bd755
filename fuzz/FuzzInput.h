#pragma once
// What every fuzz target does with the fuzzer's bytes: the first byte picks the locale and how
// the rest becomes text (UTF-8, or raw UTF-16 so that any code unit, lone surrogates too,
// can appear); the rest is the text.

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace saldiro::fuzz {

inline void initialise()
{
    // Qt writes nothing of its own here; nothing needs an application object.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

inline QLocale localeFor(std::uint8_t selector)
{
    switch (selector & 3) {
    case 0:
        return QLocale(QLocale::Russian, QLocale::Russia);
    case 1:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    case 2:
        return QLocale(QLocale::German, QLocale::Germany);
    default:
        return QLocale::c();
    }
}

inline QString textOf(std::uint8_t selector, const std::uint8_t* data, std::size_t size)
{
    if (selector & 4)
        return QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A broken property: reported like a crash, so the fuzzer keeps the input.
[[noreturn]] inline void broken(const char* what, const QString& text)
{
    std::fprintf(stderr, "property broken: %s; text (UTF-16 code units):", what);
    for (QChar c : text)
        std::fprintf(stderr, " %04x", c.unicode());
    std::fprintf(stderr, "\n");
    std::abort();
}

}  // namespace saldiro::fuzz
