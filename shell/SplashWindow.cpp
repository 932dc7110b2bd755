#include "SplashWindow.h"

#include "SplashPixels.h"

#include <QLabel>
#include <QPixmap>
#include <QResource>
#include <QTimer>

namespace saldiro::shell {

namespace {

// The picture at the window's size and in the screen's own format, so that showing it neither
// scales nor converts anything. At the frame's size the build has made it already: decoding
// and scaling the picture would cost the start-up more than reading the books.
QImage readPicture(const QSize& size)
{
    const QResource prepared(QStringLiteral(":/resources/splash.pixels"));
    if (prepared.compressionAlgorithm() == QResource::NoCompression) {
        const QImage pixels = splashPictureOver(prepared.data(), prepared.size(), size);
        if (!pixels.isNull())
            return pixels;
    }
    return splashPictureAt(QImage(QStringLiteral(":/resources/splash.png")), size);
}

}  // namespace

std::future<QImage> loadSplashPicture(const QSize& size)
{
    return std::async(std::launch::async | std::launch::deferred, readPicture, size);
}

SplashWindow::SplashWindow(const QSize& size, QImage picture, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(size);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, size.width(), size.height());
    if (picture.size() != size)
        picture = readPicture(size);
    Image1->setPixmap(QPixmap::fromImage(std::move(picture)));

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
