#pragma once
// The splash picture as the splash window shows it, prepared at build time
// (tools/artwork/splash_pixels.cpp): a header of 12 bytes ("SPX1", width, height, each a
// 32-bit number of this machine's order), then the rows of premultiplied ARGB pixels.

#include <QByteArray>
#include <QImage>

#include <cstring>

namespace saldiro::shell {

// The picture at the window's size, smoothly scaled, in the screen's own format.
inline QImage splashPictureAt(const QImage& picture, const QSize& size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

inline constexpr char kSplashPixelsMagic[4] = {'S', 'P', 'X', '1'};
inline constexpr qsizetype kSplashPixelsHeader = 12;

// `pixels` as splashPictureAt() made them.
inline QByteArray splashPixelsOf(const QImage& pixels)
{
    const quint32 size[2] = {quint32(pixels.width()), quint32(pixels.height())};
    QByteArray bytes(kSplashPixelsMagic, sizeof kSplashPixelsMagic);
    bytes.append(reinterpret_cast<const char*>(size), sizeof size);
    for (int y = 0; y < pixels.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(pixels.constScanLine(y)), qsizetype(pixels.width()) * 4);
    return bytes;
}

// The picture over `bytes`, which must outlive it (the program's own resource does): null
// when they are not pixels of `size`.
inline QImage splashPictureOver(const uchar* bytes, qint64 length, const QSize& size)
{
    quint32 stored[2] = {0, 0};
    if (!bytes || length != kSplashPixelsHeader + qint64(size.width()) * size.height() * 4
        || std::memcmp(bytes, kSplashPixelsMagic, sizeof kSplashPixelsMagic) != 0)
        return {};
    std::memcpy(stored, bytes + sizeof kSplashPixelsMagic, sizeof stored);
    if (stored[0] != quint32(size.width()) || stored[1] != quint32(size.height()))
        return {};
    return QImage(bytes + kSplashPixelsHeader, size.width(), size.height(), size.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace saldiro::shell
