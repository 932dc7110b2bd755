/*
 * Builds the frame's menus and opens the program's windows inside its client area, where the
 * operations window decides what else is available. An accepted password closes its window and
 * opens the operations window; the import and backups windows refuse to open without it. Windows
 * are deleted on closing, which clears the QPointer members, so a null pointer means "not open"
 * and the next request creates a new window. Windows ask for one another through signals connected
 * here, and the frame alone creates and activates them.
 */
#include "MainFrame.h"
#include "MoveToServerWindow.h"

#include "ClientArea.h"

#include "HelpViewer.h"
#include "PasswordWindow.h"
#include "SplashWindow.h"

#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "data/DataFile.h"
#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"

#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/Mnemonics.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QIcon>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

namespace saldiro::shell {
namespace {

// Fixed places of the windows inside the client area.
constexpr QPoint kOperationsPlace{8, 8};
constexpr QPoint kPasswordPlace{300, 200};
constexpr QPoint kServicePlace{40, 40};
constexpr QPoint kAnalyticsPlace{60, 24};
constexpr QPoint kChartsPlace{90, 50};
constexpr QPoint kBackupsPlace{120, 80};
constexpr QPoint kImportPlace{30, 30};

}  // namespace

MainFrame::MainFrame()
{
    setObjectName(QStringLiteral("MDIForm1"));
    baseTitle_ = QCoreApplication::translate("MainFrame", "Сальдиро (Версия 2.0)");
    setWindowTitle(baseTitle_);
    setWindowIcon(QIcon(QStringLiteral(":/resources/saldiro.png")));
    // Must exist before buildEditMenu, which connects to it.
    changes_ = new data::ChangeNotice(this);
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("ClientArea"));
    area_->setBackground(QColor(0x80, 0x80, 0x80));
    // On a screen smaller than the frame the user makes it smaller; a window that then does
    // not fit is scrolled into view.
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(area_);
    // Comes before the other menu steps: it creates the menus they add to and the separator that
    // insertFileAction needs as its anchor.
    buildMenu();
    buildEditMenu();
    buildPlansMenu();
    connect(insertFileAction(QCoreApplication::translate("MainFrame", "&Импорт выписки…"), "ImportAction"), &QAction::triggered, this, [this] {
        // The item stays in the menu before the login, but choosing it then does nothing, not even
        // asking for a file.
        if (!operations_)
            return;
        const QString path = fileChooser_(this, {ui::FileChoice::Purpose::Open, QCoreApplication::translate("MainFrame", "Импорт выписки"),
                                                 ui::documentsFolder(),
                                                 QCoreApplication::translate("MainFrame", "Выписки (*.csv *.txt *.ofx *.qfx *.qif *.xml);;Все файлы (*)")});
        // An empty path means that no file was chosen; the import window is then neither opened
        // nor changed.
        if (!path.isEmpty())
            showImportWindow(path);
    });
    connect(insertFileAction(QCoreApplication::translate("MainFrame", "&Резервные копии…"), "BackupsAction"), &QAction::triggered, this,
            [this] { showBackupsWindow(); });
    buildServerItem();
    connect(insertFileAction(QCoreApplication::translate("MainFrame", "&Перенести книги на сервер…"), "MoveToServerAction"), &QAction::triggered, this, [this] { showMoveToServerWindow(*this); });
    // The client area keeps its size under the menu bar.
    resize(initialClientSize() + QSize(0, menuBar()->sizeHint().height()));
    // The picture is made for the splash's size at this screen's pixel ratio. showSplash collects
    // it later and waits there if it is not ready yet.
    splashPicture_ = loadSplashPicture(initialClientSize(), devicePixelRatioF());
}

MainFrame::~MainFrame()
{
    // The children die after this part of the frame; their signals must not reach it.
    disconnect(changes_, nullptr, this, nullptr);
    // The handler of the window's destroyed signal goes through the frame's QPointer members.
    // Those are destroyed before the base class deletes the child windows, so a signal arriving
    // then would use dead members.
    if (operations_)
        disconnect(operations_, nullptr, this, nullptr);
}

void MainFrame::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));
    fileMenu_ = ui::named(bar->addMenu(QCoreApplication::translate("MainFrame", "&Файл")), "FileMenu");
    editMenu_ = ui::named(bar->addMenu(QCoreApplication::translate("MainFrame", "&Правка")), "EditMenu");
    plansMenu_ = ui::named(bar->addMenu(QCoreApplication::translate("MainFrame", "П&ланы")), "PlansMenu");
    QMenu* help = ui::named(bar->addMenu(QCoreApplication::translate("MainFrame", "&Справка")), "HelpMenu");

    // Features add their items above "Выход" (see insertFileAction) and to the edit menu.
    fileSeparator_ = fileMenu_->addSeparator();
    QAction* quit = ui::named(fileMenu_->addAction(QCoreApplication::translate("MainFrame", "&Выход")), "QuitAction");
    // Goes through close(), so quitting from the menu takes the same path through closeEvent as
    // the title bar's button.
    connect(quit, &QAction::triggered, this, &QWidget::close);

    QAction* helpAction = ui::named(help->addAction(QCoreApplication::translate("MainFrame", "&Помощь")), "HelpAction");
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    connect(helpAction, &QAction::triggered, this, [this] { showHelp(); });
    QAction* about = ui::named(help->addAction(QCoreApplication::translate("MainFrame", "&О программе")), "AboutAction");
    connect(about, &QAction::triggered, this, [this] {
        ui::dialogs().information(this, QCoreApplication::translate("MainFrame", "О программе"),
                                  QCoreApplication::translate("MainFrame", "Сальдиро, версия 2.0\r\nДомашняя бухгалтерия\r\nhttps://saldiro.example"));
    });
}

QAction* MainFrame::insertFileAction(const QString& text, const char* objectName)
{
    // The menu is made the parent because inserting an action into a menu does not pass ownership
    // to it.
    auto* action = new QAction(text, fileMenu_);
    action->setObjectName(QLatin1String(objectName));
    // Each new item lands directly above the separator, below those added earlier: adding A and
    // then B gives A, B, separator, "Выход".
    fileMenu_->insertAction(fileSeparator_, action);  // above the separator and "Выход"
    return action;
}

void MainFrame::closeEvent(QCloseEvent* event)
{
    // The help viewer is a top-level window and not a subwindow of the client area, so closing all
    // subwindows would leave it open.
    if (help_)
        help_->close();
    area_->closeAllSubWindows();
    QMainWindow::closeEvent(event);
}

QSize MainFrame::initialClientSize()
{
    return kInitialClientSize;
}

QMdiSubWindow* MainFrame::addChild(QWidget* window, const QPoint& position, Qt::WindowFlags flags)
{
    // Both the window and the subwindow around it are deleted on closing. The subwindow becomes
    // the window's parent, which is why the show methods reach it through parentWidget().
    window->setAttribute(Qt::WA_DeleteOnClose);
    QMdiSubWindow* sub = area_->addSubWindow(window, flags);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Taken from the window's own name, which must be set before this call: "Form1" gives
    // "Form1Frame".
    sub->setObjectName(window->objectName() + QStringLiteral("Frame"));
    // A fixed-size window keeps its size inside the frame.
    if (window->minimumSize() == window->maximumSize())
        sub->setFixedSize(sub->sizeHint());
    sub->move(position);
    sub->show();
    return sub;
}

void MainFrame::closeChild(QWidget* window)
{
    // Callers pass their pointers unchecked; null means the window is not open.
    if (!window)
        return;
    // The subwindow is closed, not just its content, or an empty frame could stay in the client
    // area.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

operations::OperationsWindow* MainFrame::showOperationsWindow()
{
    // A repeated call only activates the open window: the signals are not connected twice and what
    // is due is not checked again.
    if (operations_) {
        area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(operations_->parentWidget()));
        return operations_;
    }
    operations_ = new operations::OperationsWindow;
    auto* ops = operations_.data();
    connect(ops, &operations::OperationsWindow::serviceRequested, this, [this] { showServiceWindow(); });
    connect(ops, &operations::OperationsWindow::analyticsRequested, this, [this] { showAnalyticsWindow(); });
    connect(ops, &operations::OperationsWindow::helpRequested, this, [this] { showHelp(); });
    connect(ops, &operations::OperationsWindow::exitRequested, this, [this] { close(); });
    // Closing the operations window closes the windows opened from it.
    connect(ops, &QObject::destroyed, this, [this] {
        // The pointers are read when the signal arrives, so windows opened at any time since are
        // included, and those already closed are null and skipped.
        closeChild(service_);
        closeChild(analytics_);
        closeChild(charts_);
        closeChild(import_);
        closeChild(journal_);
        closeChild(bin_);
        closeChild(schedule_);
        closeChild(due_);
        closeChild(forecast_);
        closeChild(budget_);
        // Asked after the window is gone: while it is being destroyed, the pointer to it still
        // answers but no longer points at an operations window.
        QMetaObject::invokeMethod(this, [this] { updateEditMenu(); }, Qt::QueuedConnection);
    });
    addChild(ops, kOperationsPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint
                                        | Qt::WindowCloseButtonHint);
    // Needs operations_ to be set already: without it updateEditMenu reads no history and leaves
    // undo and redo disabled.
    updateEditMenu();
    // What is due is shown as soon as the books are open (after the password).
    checkDue();
    return ops;
}

PasswordWindow* MainFrame::showPasswordWindow()
{
    if (password_)
        return password_;
    password_ = new PasswordWindow;
    auto* window = password_.data();
    connect(window, &PasswordWindow::accepted, this, [this] {
        // Deletion on closing is deferred to the event loop, so the window still exists while its
        // own signal is being handled.
        closeChild(password_);
        showOperationsWindow();
    });
    connect(window, &PasswordWindow::rejected, this, [this] {
        // Rejecting the password ends in closing the whole frame, as there is nothing to work with
        // without the books.
        closeChild(password_);
        close();
    });
    addChild(window, kPasswordPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    return window;
}

SplashWindow* MainFrame::showSplash()
{
    if (splash_)
        return splash_;
    // get() can be called once only and leaves the future invalid. The valid() test therefore
    // gives a splash created after an earlier one was closed an empty image, where a second get()
    // would be undefined behaviour.
    splash_ = new SplashWindow(initialClientSize(), splashPicture_.valid() ? splashPicture_.get() : QImage());
    QMdiSubWindow* sub = addChild(splash_, QPoint(0, 0), Qt::FramelessWindowHint);
    // Together with the position (0, 0) and no frame, this covers the client area at its opening
    // size.
    sub->setFixedSize(initialClientSize());
    sub->raise();
    area_->setActiveSubWindow(sub);
    return splash_;
}

service::ServiceWindow* MainFrame::showServiceWindow()
{
    if (!service_) {
        // The service window knows the operations window only by what it may do there.
        service::OperationsLink link;
        // operations_ is tested at each call and not when the link is made, because the service
        // window holds this function for later and the operations window may be gone by then.
        link.showAccountItems = [this](const QList<data::ListItem>& items) {
            if (operations_)
                operations_->setAccountItems(items);
        };
        service_ = new service::ServiceWindow(std::move(link));
        // The service window can only ask for the end of the program; the frame does the closing,
        // with all its windows.
        connect(service_.data(), &service::ServiceWindow::programEndRequested, this, [this] { close(); });
        addChild(service_, kServicePlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(service_->parentWidget()));
    return service_;
}

analytics::AnalyticsWindow* MainFrame::showAnalyticsWindow()
{
    if (!analytics_) {
        analytics_ = new analytics::AnalyticsWindow;
        connect(analytics_.data(), &analytics::AnalyticsWindow::chartsRequested, this,
                [this](const QString& monthItem, const QString& year) {
                    // The call creates the charts window or activates the open one and never
                    // returns null, so the period texts reach it in both cases.
                    showChartsWindow()->setPeriodTexts(monthItem, year);
                });
        addChild(analytics_, kAnalyticsPlace,
                 Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(analytics_->parentWidget()));
    return analytics_;
}

charts::ChartsWindow* MainFrame::showChartsWindow()
{
    if (!charts_) {
        // The charts ask the analytics window that opened them for its period at every build;
        // once it is closed, they show the current period.
        charts_ = new charts::ChartsWindow([analytics = analytics_] {
            // The lambda holds its own QPointer copy, which turns null when that analytics window
            // is deleted. It is null from the start if the charts are opened with no analytics
            // window; both cases use the period for no given month and year.
            return analytics ? analytics->period() : books::analysisPeriod(std::nullopt, std::nullopt);
        });
        addChild(charts_, kChartsPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(charts_->parentWidget()));
    // After a message box on the way the frame is not active yet; when it is again, it gives
    // the focus back to its focus widget, which must be the charts' and not the caller's.
    charts_->setFocus(Qt::OtherFocusReason);
    return charts_;
}

backups::BackupsWindow* MainFrame::showBackupsWindow()
{
    if (!operations_)
        return nullptr;  // before the login nothing of the books is offered
    if (!backups_) {
        backups_ = new backups::BackupsWindow;
        ui::giveMnemonics(backups_, ui::menuLetters(menuBar()));
        connect(backups_.data(), &backups::BackupsWindow::programEndRequested, this, [this] { close(); });
        addChild(backups_, kBackupsPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    } else {
        // A window that is already open is filled again, so asking for it also renews its list.
        backups_->refill();
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(backups_->parentWidget()));
    return backups_;
}

importing::ImportWindow* MainFrame::showImportWindow(const QString& statementPath)
{
    if (!operations_)
        return nullptr;
    if (!import_) {
        import_ = new importing::ImportWindow(fileChooser_);
        ui::giveMnemonics(import_, ui::menuLetters(menuBar()));
        addChild(import_, kImportPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(import_->parentWidget()));
    // Runs for a new and for an open window alike: a second statement goes into the same window
    // instead of opening another.
    import_->openStatement(statementPath);
    return import_;
}

void MainFrame::showHelp()
{
    if (!help_) {
        // Created at the first request and kept: the viewer is not deleted on closing, so closing
        // only hides it and the next request shows the same text without reading the file again.
        help_ = new HelpViewer(data::helpFilePath(), this);
    }
    help_->showContents();
    help_->show();
    // Needed when the viewer is already open behind other windows, where show() alone changes
    // nothing.
    help_->raise();
    help_->activateWindow();
}

}  // namespace saldiro::shell
