#include "SplashWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace saldiro::shell {

SplashWindow::SplashWindow(const QSize& size, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form6"));
    setFixedSize(size);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, size.width(), size.height());
    Image1->setScaledContents(true);
    Image1->setPixmap(QPixmap(QStringLiteral(":/resources/splash.png")));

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
