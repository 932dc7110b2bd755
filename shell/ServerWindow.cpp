/*
 * Lets the user choose a server for the books or go back to the data file, and keeps the server's
 * fields in the program's settings. The window moves nothing itself: its buttons emit signals, and
 * the frame does the work and then calls showWhereTheBooksAre() to bring the label and button up
 * to date. remember() writes the fields and rememberedServer() reads them back through the same
 * keys, also for the window that copies books to a server.
 */
#include "ServerWindow.h"

#include "data/ServerBooks.h"
#include "ui/Controls.h"
#include "ui/ServerForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace saldiro::shell {
namespace {

// The settings' keys of the four fields; there is no key for a password.
const char* const kHost = "server/host";
// Reading and writing share these constants; changing a key's text would lose the values already
// saved under it.
const char* const kPort = "server/port";
const char* const kDatabase = "server/database";
const char* const kUser = "server/user";

}  // namespace

// Uses a ServerForm that is never shown, so the connection string is built by the same code as in
// the visible windows. Being a widget, it needs the running QApplication and the GUI thread.
QString rememberedServer()
{
    const QSettings settings;
    ui::ServerForm form;
    // A key that was never saved reads as an empty string.
    form.setFields(settings.value(kHost).toString(), settings.value(kPort).toString(),
                   settings.value(kDatabase).toString(), settings.value(kUser).toString());
    return form.connectionString();
}

ServerWindow::ServerWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(tr("Сальдиро (общие книги на сервере)"));
    ServerBooksNow = ui::named<QLabel>("ServerBooksNow", this);
    ServerBooksNow->setWordWrap(true);
    ServerForm = ui::named<ui::ServerForm>("ServerForm", this);
    ServerConnectButton = ui::button("ServerConnectButton", tr("Подключить"), this);
    ServerFileButton = ui::button("ServerFileButton", tr("Вернуться к файлу данных"), this);
    ServerCloseButton = ui::button("ServerCloseButton", tr("Закрыть"), this);

    // What the books of the run are on comes first; else what was remembered.
    if (data::booksOnServer())
        ServerForm->setConnectionString(data::serverConnectionString());
    else
        ServerForm->setConnectionString(rememberedServer());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ServerConnectButton);
    buttons->addWidget(ServerFileButton);
    buttons->addWidget(ServerCloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ServerBooksNow);
    layout->addWidget(ServerForm);
    layout->addLayout(buttons);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));

    connect(ServerConnectButton, &QPushButton::clicked, this, [this] {
        // Saved before the request goes out, so the fields are kept even when the connection then
        // fails and needn't be typed again.
        remember();
        emit serverRequested(ServerForm->connectionString());
    });
    connect(ServerFileButton, &QPushButton::clicked, this, &ServerWindow::dataFileRequested);
    connect(ServerCloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Must come after the label and the buttons are created, since it sets both.
    showWhereTheBooksAre();
}

// Asks data::booksOnServer() each time and keeps no state of its own, so it has to be called again
// after each move.
void ServerWindow::showWhereTheBooksAre()
{
    const bool onServer = data::booksOnServer();
    ServerBooksNow->setText(onServer ? tr("Сейчас открыты книги на сервере %1.").arg(data::serverLinkName())
                                     : tr("Сейчас открыт файл данных."));
    // There is a way back only while the books are on a server.
    ServerFileButton->setEnabled(onServer);
}

// Stores the four fields as they stand in the form, replacing the previous server: only one is
// remembered.
void ServerWindow::remember() const
{
    QSettings settings;
    settings.setValue(kHost, ServerForm->host());
    settings.setValue(kPort, ServerForm->port());
    settings.setValue(kDatabase, ServerForm->database());
    settings.setValue(kUser, ServerForm->user());
}

}  // namespace saldiro::shell
