/*
 * Copies the books of the data file to a server and offers the window that starts the copy. The
 * constructor fills the form with the server that ServerWindow remembered, and the button leads to
 * moveBooks(), which tries the move, asks for a password when the server wants one, and reports
 * the outcome in a dialog. showMoveToServerWindow() opens the window inside the frame's MDI area,
 * or brings forward the one already there, finding it by its object name.
 */
#include "MoveToServerWindow.h"

#include "MainFrame.h"
#include "ServerWindow.h"

#include "books/BooksCopyMove.h"
#include "data/Action.h"
#include "data/KeyDerivation.h"
#include "data/ServerBooks.h"
#include "ui/Controls.h"
#include "ui/DialogService.h"
#include "ui/ServerForm.h"
#include "ui/Texts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace saldiro::shell {
namespace {

constexpr QPoint kMoveToServerPlace{160, 80};
// A wrong password is asked again, a few times.
constexpr int kPasswordAttempts = 4;

}  // namespace

MoveToServerWindow::MoveToServerWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form15"));
    setWindowTitle(tr("Сальдиро (перенос книг на сервер)"));
    MoveNote = ui::named<QLabel>("MoveNote", tr("Книги файла данных будут скопированы в пустую базу данных сервера. "
                                               "Файл данных останется как есть."),
                                 this);
    MoveNote->setWordWrap(true);
    MoveServerForm = ui::named<ui::ServerForm>("MoveServerForm", this);
    // Only a starting value: this window reads the remembered fields but doesn't save what is
    // typed here.
    MoveServerForm->setConnectionString(rememberedServer());
    MoveButton = ui::button("MoveButton", tr("Перенести"), this);
    MoveCloseButton = ui::button("MoveCloseButton", tr("Закрыть"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MoveButton);
    buttons->addWidget(MoveCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MoveNote);
    layout->addWidget(MoveServerForm);
    layout->addLayout(buttons);
    // Runs after the layout is filled, because the size hint comes from it. The width is at least
    // 420 and the height stays as hinted: a hint of 380x200 gives 420x200.
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    connect(MoveButton, &QPushButton::clicked, this, &MoveToServerWindow::moveBooks);
    connect(MoveCloseButton, &QPushButton::clicked, this, &QWidget::close);
}

// The first try goes out with an empty password, so a server that needs none raises no prompt.
// With kPasswordAttempts at 4 that leaves at most three prompts, since the fourth failed try ends
// the loop before asking again.
void MoveToServerWindow::moveBooks()
{
    // Read once before the loop, so each retry and the final message speak of the same server.
    const QString conninfo = MoveServerForm->connectionString();
    const QString database = data::serverLinkName(conninfo);
    QByteArray password;
    std::optional<books::BooksMoved> moved;
    for (int attempt = 0; attempt < kPasswordAttempts; ++attempt) {
        // Reset in each round, so a request for a password left from the previous try can't cause
        // another prompt.
        bool needsPassword = false;
        if (!data::runAction([&] { moved = books::moveBooksToServer(conninfo, password, &needsPassword); }) || !moved) {
            data::wipeSecret(password);
            return;  // the action said why
        }
        // Only a NoLink refusal that also asks for a password leads to another round. Other
        // outcomes go on to the messages below.
        if (!moved->refusedAs(books::MoveRefusal::NoLink) || !needsPassword || attempt + 1 == kPasswordAttempts)
            break;
        QString typed = ui::dialogs().prompt(this, windowTitle(), tr("Пароль пользователя сервера книг %1:").arg(database),
                                             ui::PromptEcho::Password);
        // The old password is wiped before the new one is assigned, as assignment would drop its
        // buffer without clearing it. It also comes before the empty check, so giving up at the
        // prompt leaves nothing behind.
        data::wipeSecret(password);
        if (typed.isEmpty())
            return;
        password = typed.toUtf8();
        // toUtf8() made a separate copy, so the typed text needs its own wipe.
        data::wipeSecret(typed);
    }
    data::wipeSecret(password);
    // Tests the result inside the optional, not the optional itself: the loop returns early when
    // that is empty.
    if (!*moved) {
        ui::dialogs().information(this, ui::texts::kError(),
                                  tr("Книги не перенесены на сервер %1: %2.\r\nНичего не изменено.").arg(database, moved->text()));
        return;
    }
    ui::dialogs().information(this, ui::texts::kInformation(),
                              tr("Книги перенесены на сервер %1 и проверены: %2.\r\nОткрыть их: «Файл» → «Общие книги на сервере…».")
                                  .arg(database, books::copiedText(moved->value())));
}

MoveToServerWindow* showMoveToServerWindow(MainFrame& frame)
{
    if (!frame.operationsWindow())
        return nullptr;  // before the login nothing of the books is offered
    // The name must match the one set in the constructor, or each call would open another window.
    auto* window = frame.area()->findChild<MoveToServerWindow*>(QStringLiteral("Form15"));
    if (!window) {
        // Created without a parent; addSubWindow() below puts it into the frame that it is later
        // found and activated through.
        window = new MoveToServerWindow;
        window->setAttribute(Qt::WA_DeleteOnClose);
        QMdiSubWindow* sub = frame.area()->addSubWindow(window, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName(QStringLiteral("Form15Frame"));
        sub->setFixedSize(sub->sizeHint());
        sub->move(kMoveToServerPlace);
        sub->show();
    }
    frame.area()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    return window;
}

}  // namespace saldiro::shell
