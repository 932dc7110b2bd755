#pragma once
// "Файл" → "Общие книги на сервере…" (Form14): the server's fields, remembered in the
// program's settings (never a password), "Подключить" to move the running program onto the
// books of that server, and the way back to the data file. The frame does the moving.

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

namespace saldiro::ui {
class ServerForm;
}

namespace saldiro::shell {

class ServerWindow : public QWidget {
    Q_OBJECT
public:
    explicit ServerWindow(QWidget* parent = nullptr);

    // Shows where the books of the run are kept now.
    void showWhereTheBooksAre();

signals:
    // The user asks for the books of the server `conninfo`; the fields are remembered.
    void serverRequested(const QString& conninfo);
    void dataFileRequested();

private:
    void remember() const;

    QLabel* ServerBooksNow;
    ui::ServerForm* ServerForm;
    QPushButton* ServerConnectButton;
    QPushButton* ServerFileButton;
    QPushButton* ServerCloseButton;
};

// The fields last connected to, from the program's settings: a connection string without a
// password; empty when none were remembered.
QString rememberedServer();

}  // namespace saldiro::shell
