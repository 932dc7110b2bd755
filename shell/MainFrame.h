#pragma once
// The main frame MDIForm1: a multiple-document frame that holds every window of the program.
// It creates the windows and connects the buttons that open other windows.

#include <QDate>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class QMdiArea;
class QMdiSubWindow;

#include "analytics/AnalyticsWindow.h"
#include "data/BooksChange.h"
#include "backups/BackupsWindow.h"
#include "budget/BudgetWindow.h"
#include "charts/ChartsWindow.h"
#include "importing/ImportWindow.h"
#include "journal/BinWindow.h"
#include "journal/JournalWindow.h"
#include "operations/OperationsWindow.h"
#include "plans/DueWindow.h"
#include "plans/ForecastWindow.h"
#include "plans/ScheduleWindow.h"
#include "service/ServiceWindow.h"
#include "shell/HelpViewer.h"
#include "shell/PasswordWindow.h"
#include "shell/ServerWindow.h"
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
    // The dated copies ("Файл" → "Резервные копии…"); only once the books are open (Form1).
    backups::BackupsWindow* showBackupsWindow();
    // The statement import ("Файл" → "Импорт выписки…"): the file chosen first, then Form8
    // shows it; only once the books are open (Form1).
    importing::ImportWindow* showImportWindow(const QString& statementPath);
    importing::ImportWindow* importWindow() const { return import_; }
    // How the frame and its windows choose files (the Qt file dialogs unless a test sets one).
    void setFileChooser(ui::FileChooser chooser) { fileChooser_ = std::move(chooser); }
    void showHelp();

    // "Правка": the operations journal Form7 and the recycle bin Form9, only once the books
    // are open (Form1); undo and redo of the newest action, after which every window that shows
    // what it changed shows the books again at once (shell/EditMenu.cpp).
    journal::JournalWindow* showJournalWindow();
    journal::BinWindow* showBinWindow();
    journal::JournalWindow* journalWindow() const { return journal_; }
    journal::BinWindow* binWindow() const { return bin_; }
    void undo();
    void redo();

    // "Планы": the regular operations Form10, what is due Form11 and the forecast, only once
    // the books are open (Form1) (shell/PlansMenu.cpp).
    plans::ScheduleWindow* showScheduleWindow();
    plans::DueWindow* showDueWindow();
    plans::ForecastWindow* showForecastWindow();
    plans::ScheduleWindow* scheduleWindow() const { return schedule_; }
    plans::DueWindow* dueWindow() const { return due_; }
    plans::ForecastWindow* forecastWindow() const { return forecast_; }
    // Posts what posts by itself and shows Form11 when anything waits to be confirmed: after the
    // password, and when the date changes while the program runs (followTheDate, each minute).
    void checkDue();
    void followTheDate();
    // "Планы": the budget Form12, only once the books are open (shell/PlansMenu.cpp).
    budget::BudgetWindow* showBudgetWindow();
    budget::BudgetWindow* budgetWindow() const { return budget_; }

    operations::OperationsWindow* operationsWindow() const { return operations_; }
    service::ServiceWindow* serviceWindow() const { return service_; }
    analytics::AnalyticsWindow* analyticsWindow() const { return analytics_; }
    charts::ChartsWindow* chartsWindow() const { return charts_; }
    PasswordWindow* passwordWindow() const { return password_; }
    SplashWindow* splashWindow() const { return splash_; }

    // The client area's size when the frame opens; the splash fills it.
    static QSize initialClientSize();

    // The menu bar MenuBar beyond the windows: "Файл" (FileMenu), "Правка" (EditMenu),
    // "Справка" (HelpMenu). A new item of "Файл" goes above the separator over "Выход".
    QMenu* fileMenu() const { return fileMenu_; }
    QMenu* editMenu() const { return editMenu_; }
    QAction* insertFileAction(const QString& text, const char* objectName);

    // "Файл" → "Общие книги на сервере…" (Form14) and the moves of the running program between
    // the data file and a server's books (shell/ServerMenu.cpp). A move connects and checks
    // first: a refused one has said why and changed nothing. Every open window then shows the
    // books of the new place.
    ServerWindow* showServerWindow();
    ServerWindow* serverWindow() const { return server_; }
    bool useServerBooks(const QString& conninfo);
    bool useDataFile();
    // The frame's title: the program, and `link` (the server and whether the link is
    // encrypted) when the books are on a server.
    void showBooksPlace(const QString& link);
    // Listens for other programs' changes on the run's server; on the data file, stops.
    void followServer();

protected:
    // Closing the frame closes every window in it at once (the splash's timer goes with it).
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiSubWindow* addChild(QWidget* window, const QPoint& position, Qt::WindowFlags flags = {});
    void closeChild(QWidget* window);

    void buildMenu();
    void buildEditMenu();
    void buildPlansMenu();
    void buildServerItem();
    // Tells every window that all of the books changed: they are other books now.
    void announceOtherBooks();
    // The texts and states of "Отменить" and "Повторить" as the history holds them.
    void updateEditMenu();

    // Told after every stored action; made before any window, which follows it from its start.
    data::ChangeNotice* changes_ = nullptr;
    QMdiArea* area_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* plansMenu_ = nullptr;
    QPointer<operations::OperationsWindow> operations_;
    QPointer<service::ServiceWindow> service_;
    QPointer<analytics::AnalyticsWindow> analytics_;
    QPointer<charts::ChartsWindow> charts_;
    QPointer<backups::BackupsWindow> backups_;
    QPointer<importing::ImportWindow> import_;
    ui::FileChooser fileChooser_ = ui::chooseWithFileDialog;
    QPointer<PasswordWindow> password_;
    QPointer<SplashWindow> splash_;
    std::future<QImage> splashPicture_;  // decoded while the data file is read
    QPointer<HelpViewer> help_;
    QPointer<journal::JournalWindow> journal_;
    QPointer<journal::BinWindow> bin_;
    QPointer<plans::ScheduleWindow> schedule_;
    QPointer<plans::DueWindow> due_;
    QPointer<plans::ForecastWindow> forecast_;
    QDate dueCheckedOn_;  // the day what is due was last shown
    QPointer<budget::BudgetWindow> budget_;
    QPointer<ServerWindow> server_;
    QPointer<QObject> listener_;  // the server's change listener, while on a server
    QString baseTitle_;
    QAction* fileSeparator_ = nullptr;  // the file menu's items go above it, "Выход" below
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

}  // namespace saldiro::shell
