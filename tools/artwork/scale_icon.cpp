// Writes the program's icon at the sizes of the desktop's icon theme, scaled from the painted
// 256-pixel icon:  saldiro-icon-sizes ICON.png OUTPUT_DIR NAME SIZE...
// makes OUTPUT_DIR/hicolor/<SIZE>x<SIZE>/apps/NAME.png for each size.

#include <QDir>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fputs("usage: saldiro-icon-sizes ICON.png OUTPUT_DIR NAME SIZE...\n", stderr);
        return 2;
    }
    const QImage icon(QString::fromLocal8Bit(argv[1]));
    if (icon.isNull()) {
        std::fprintf(stderr, "saldiro-icon-sizes: cannot read %s\n", argv[1]);
        return 1;
    }
    const QDir output(QString::fromLocal8Bit(argv[2]));
    const QString name = QString::fromLocal8Bit(argv[3]);
    for (int i = 4; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "saldiro-icon-sizes: %s is no size\n", argv[i]);
            return 2;
        }
        const QString folder = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        const QImage scaled = size == icon.width() ? icon
                                                   : icon.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!output.mkpath(folder) || !scaled.save(output.filePath(folder + u'/' + name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "saldiro-icon-sizes: cannot write the %d-pixel icon\n", size);
            return 1;
        }
    }
    return 0;
}
