#include "SplashWindow.h"

#include "SplashPixels.h"

#include "data/ProgramLanguage.h"

#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QTimer>
#include <QCoreApplication>

namespace saldiro::shell {

namespace {

// The picture at the window's size and in the screen's own format, so that showing it neither
// scales nor converts anything. At the frame's size the build has made it already: decoding
// and scaling the picture would cost the start-up more than reading the books. A screen of
// higher density gets the picture painted at twice the pixels, scaled to its own. The picture
// has words, so there is one in each language the program speaks.
QImage readPicture(const QSize& size, qreal pixelRatio)
{
    const QString language = data::languageSuffix(data::chosenLanguage());
    if (pixelRatio > 1.0) {
        QImage picture = splashPictureAt(QImage(QStringLiteral(":/resources/splash%1@2x.png").arg(language)),
                                         (QSizeF(size) * pixelRatio).toSize());
        picture.setDevicePixelRatio(pixelRatio);
        return picture;
    }
    const QResource prepared(QStringLiteral(":/resources/splash%1.pixels").arg(language));
    if (prepared.compressionAlgorithm() == QResource::NoCompression) {
        const QImage pixels = splashPictureOver(prepared.data(), prepared.size(), size);
        if (!pixels.isNull())
            return pixels;
    }
    return splashPictureAt(QImage(QStringLiteral(":/resources/splash%1.png").arg(language)), size);
}

}  // namespace

std::future<QImage> loadSplashPicture(const QSize& size, qreal pixelRatio)
{
    return std::async(std::launch::async | std::launch::deferred, readPicture, size, pixelRatio);
}

SplashWindow::SplashWindow(const QSize& size, QImage picture, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(size);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, size.width(), size.height());
    const qreal pixelRatio = devicePixelRatioF();
    if (picture.deviceIndependentSize() != QSizeF(size) || !qFuzzyCompare(picture.devicePixelRatio(), pixelRatio))
        picture = readPicture(size, pixelRatio);
    Image1->setPixmap(QPixmap::fromImage(std::move(picture)));
    // What the picture says, for a screen reader.
    Image1->setAccessibleName(QCoreApplication::translate("SplashWindow", "Сальдиро. Домашняя бухгалтерия. Версия 2.0"));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(kIntervalMs);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        if (auto* sub = parentWidget())
            sub->close();
        else
            close();
    });
    Timer1->start();
}

}  // namespace saldiro::shell
