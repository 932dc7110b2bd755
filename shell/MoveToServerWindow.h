#pragma once
// "Файл" → "Перенести книги на сервер…" (Form15): the server's fields and "Перенести", which
// copies the books of the data file into an empty database of that server in one transaction
// and says what it copied. A database that holds anything is refused and left as it was; the
// data file stays as it is, and the run stays on it.

#include <QWidget>

class QLabel;
class QPushButton;

namespace saldiro::ui {
class ServerForm;
}

namespace saldiro::shell {

class MainFrame;

class MoveToServerWindow : public QWidget {
    Q_OBJECT
public:
    explicit MoveToServerWindow(QWidget* parent = nullptr);

    void moveBooks();

private:
    QLabel* MoveNote;
    ui::ServerForm* MoveServerForm;
    QPushButton* MoveButton;
    QPushButton* MoveCloseButton;
};

// The frame's single Form15, brought to the front; only once the books are open (Form1).
MoveToServerWindow* showMoveToServerWindow(MainFrame& frame);

}  // namespace saldiro::shell
