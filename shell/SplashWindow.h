#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace saldiro::shell {

// The splash Form6: the product's title picture over the whole client area for 3 seconds.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(const QSize& size, QWidget* parent = nullptr);
    static constexpr int kIntervalMs = 3000;

private:
    QLabel* Image1 = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace saldiro::shell
