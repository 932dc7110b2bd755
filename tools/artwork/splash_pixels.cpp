// Writes the splash picture as the pixels the splash window shows, scaled at build time to the
// frame's client area, so that the start-up neither decodes nor scales a picture:
//   saldiro-splash-pixels SPLASH.png OUTPUT
// OUTPUT holds the header of shell/SplashPixels.h and then the rows of the picture in the
// screen's own format (premultiplied ARGB, 32 bits a pixel, no padding).

#include "shell/ClientArea.h"
#include "shell/SplashPixels.h"

#include <QFile>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: saldiro-splash-pixels SPLASH.png OUTPUT\n", stderr);
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "saldiro-splash-pixels: cannot read %s\n", argv[1]);
        return 1;
    }
    const QImage pixels = saldiro::shell::splashPictureAt(picture, saldiro::shell::kInitialClientSize);
    QFile output(QString::fromLocal8Bit(argv[2]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || output.write(saldiro::shell::splashPixelsOf(pixels)) < 0 || !output.flush()) {
        std::fprintf(stderr, "saldiro-splash-pixels: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
