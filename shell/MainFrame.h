#pragma once
// The main frame MDIForm1: a multiple-document frame that holds every window of the program.
// It creates the windows and connects the buttons that open other windows.

#include <QMainWindow>
#include <QPointer>

class QAction;
class QMenu;
class QMdiArea;
class QMdiSubWindow;

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"
#include "shell/HelpViewer.h"
#include "shell/PasswordWindow.h"
#include "shell/SplashWindow.h"

namespace saldiro::shell {

class MainFrame : public QMainWindow {
    Q_OBJECT
public:
    MainFrame();
    ~MainFrame() override;

    QMdiArea* area() const { return area_; }

    // The windows, each a child of the frame's client area at its fixed place. The service,
    // analytics and charts windows are single instances brought to the front when asked again.
    operations::OperationsWindow* showOperationsWindow();
    PasswordWindow* showPasswordWindow();
    SplashWindow* showSplash();
    service::ServiceWindow* showServiceWindow();
    analytics::AnalyticsWindow* showAnalyticsWindow();
    charts::ChartsWindow* showChartsWindow();
    void showHelp();

    operations::OperationsWindow* operationsWindow() const { return operations_; }
    service::ServiceWindow* serviceWindow() const { return service_; }
    analytics::AnalyticsWindow* analyticsWindow() const { return analytics_; }
    charts::ChartsWindow* chartsWindow() const { return charts_; }
    PasswordWindow* passwordWindow() const { return password_; }
    SplashWindow* splashWindow() const { return splash_; }

    // The client area's size when the frame opens; the splash fills it.
    static QSize initialClientSize();

    // The menu bar MenuBar beyond the windows: "Файл" (FileMenu), "Правка" (EditMenu),
    // "Справка" (HelpMenu). A new item of "Файл" goes above "Выход".
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QAction* insertFileAction(const QString& text, const char* objectName);

protected:
    // Closing the frame closes every window in it at once (the splash's timer goes with it).
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiSubWindow* addChild(QWidget* window, const QPoint& position, Qt::WindowFlags flags = {});
    void closeChild(QWidget* window);

    void buildMenu();

    QMdiArea* area_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QPointer<operations::OperationsWindow> operations_;
    QPointer<service::ServiceWindow> service_;
    QPointer<analytics::AnalyticsWindow> analytics_;
    QPointer<charts::ChartsWindow> charts_;
    QPointer<PasswordWindow> password_;
    QPointer<SplashWindow> splash_;
    std::future<QImage> splashPicture_;  // decoded while the data file is read
    QPointer<HelpViewer> help_;
};

}  // namespace saldiro::shell
