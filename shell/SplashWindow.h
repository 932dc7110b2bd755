#pragma once

#include <QImage>
#include <QWidget>

#include <future>

class QLabel;
class QTimer;

namespace saldiro::shell {

// The splash Form6: the product's title picture over the whole client area for 3 seconds.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // `picture` is the title picture made by loadSplashPicture(size); any other is read here.
    explicit SplashWindow(const QSize& size, QImage picture = {}, QWidget* parent = nullptr);
    static constexpr int kIntervalMs = 3000;

private:
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
};

// Decodes the title picture and scales it to `size` (in pixels of `pixelRatio` device pixels)
// on another thread: the frame starts it at its load, so the picture is ready when the data
// file has been read and the splash is shown.
std::future<QImage> loadSplashPicture(const QSize& size, qreal pixelRatio);

}  // namespace saldiro::shell
