// "Файл" → "Общие книги на сервере…": the server window and the moves of the running program
// between the data file and a server's books. Where the books are is held in one place,
// data/ServerBooks; the frame only moves it and shows it.

#include "MainFrame.h"
#include "Startup.h"

#include "data/Action.h"
#include "data/BooksChange.h"
#include "data/DataFileCheck.h"
#include "data/Opening.h"
#include "data/DataFile.h"
#include "data/LookupField.h"
#include "data/Schema.h"
#include "data/ServerBooks.h"
#include "data/ServerListener.h"
#include "data/KeyDerivation.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <cstdio>

namespace saldiro::shell {
namespace {

constexpr QPoint kServerPlace{140, 60};

}  // namespace

void MainFrame::buildServerItem()
{
    connect(insertFileAction(QCoreApplication::translate("MainFrame", "&Общие книги на сервере…"), "ServerAction"),
            &QAction::triggered, this, [this] { showServerWindow(); });
}

ServerWindow* MainFrame::showServerWindow()
{
    if (!server_) {
        server_ = new ServerWindow;
        // Queued: the move reopens windows, and the button that asked must have returned first.
        connect(server_.data(), &ServerWindow::serverRequested, this,
                [this](const QString& conninfo) { useServerBooks(conninfo); }, Qt::QueuedConnection);
        connect(server_.data(), &ServerWindow::dataFileRequested, this, [this] { useDataFile(); }, Qt::QueuedConnection);
        addChild(server_, kServerPlace, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    }
    server_->showWhereTheBooksAre();
    area_->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(server_->parentWidget()));
    return server_;
}

bool MainFrame::useServerBooks(const QString& conninfo)
{
    QByteArray password;
    const QString link = openServerBooks(this, conninfo, &password);
    if (link.isEmpty())
        return false;  // said why; the run stays where it was
    data::useServer(conninfo);
    data::useServerPassword(password);
    showBooksPlace(link);
    followServer();
    // The file's login is not the server's: its window goes, the books open at once.
    if (password_)
        closeChild(password_);
    if (operations_)
        announceOtherBooks();
    else
        showOperationsWindow();
    if (server_)
        server_->showWhereTheBooksAre();
    return true;
}

bool MainFrame::useDataFile()
{
    if (!data::booksOnServer())
        return true;
    const QString server = data::serverConnectionString();
    data::useServer({});
    // The file may be locked by a login password: then only its password window opens it, and
    // nothing of the server's books stays on the screen meanwhile.
    const QString dataFile = data::dataFilePath();
    bool login = data::keyFits(dataFile, data::keyOfFile(dataFile)) == data::KeyFit::WrongKey;
    if (!login) {
        QString stored;
        const bool read = data::runAction([&] {
            data::VerifyDataFile();
            const auto value = data::LookupField("Tech", "F1", QStringLiteral("PW"));
            if (value && !value->isNull())
                stored = value->toString();
        });
        if (!read) {  // said why; the run stays on the server
            data::useServer(server);
            return false;
        }
        login = !stored.isEmpty();
    }
    showBooksPlace({});
    followServer();
    if (login) {
        closeChild(operations_);  // closes the windows opened from it
        showPasswordWindow();
    } else {
        announceOtherBooks();
    }
    if (server_)
        server_->showWhereTheBooksAre();
    return true;
}

void MainFrame::showBooksPlace(const QString& link)
{
    setWindowTitle(link.isEmpty() ? baseTitle_ : baseTitle_ + QStringLiteral(" — ") + link);
}

void MainFrame::followServer()
{
    delete listener_.data();
    if (!data::booksOnServer())
        return;
    // Other programs' changes reach the windows by themselves; without it they show them with
    // the next own action.
    try {
        listener_ = new data::ServerListener(this);
    } catch (const data::FatalError& e) {
        std::fprintf(stderr, "saldiro: other programs' changes are not followed: %s\n", e.description.toLocal8Bit().constData());
    }
}

void MainFrame::announceOtherBooks()
{
    data::BooksChange everything;
    for (const data::SchemaTable& table : data::kSchemaTables)
        everything.tables.insert(QString::fromLatin1(table.name.data(), qsizetype(table.name.size())));
    data::announceChange(everything);
    data::settleChanges();
}

}  // namespace saldiro::shell
