// Writes the splash picture as the pixels the splash window shows, scaled at build time, so
// that the start-up neither decodes nor scales a picture:
//   saldiro-splash-pixels SPLASH.png WIDTH HEIGHT OUTPUT
// OUTPUT holds the header of shell/SplashPixels.h and then the rows of the picture in the
// screen's own format (premultiplied ARGB, 32 bits a pixel, no padding).

#include "shell/SplashPixels.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fputs("usage: saldiro-splash-pixels SPLASH.png WIDTH HEIGHT OUTPUT\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    const QSize size(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt());
    if (picture.isNull() || size.isEmpty()) {
        std::fprintf(stderr, "saldiro-splash-pixels: cannot read %s at %sx%s\n", argv[1], argv[2], argv[3]);
        return 1;
    }
    const QImage pixels = saldiro::shell::splashPictureAt(picture, size);
    QFile output(QString::fromLocal8Bit(argv[4]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(saldiro::shell::splashPixelsOf(pixels)) < 0 || !output.flush()) {
        std::fprintf(stderr, "saldiro-splash-pixels: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
