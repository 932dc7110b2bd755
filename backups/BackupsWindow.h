#pragma once
// The window "Сальдиро (резервные копии)" (BackupsForm): the dated automatic copies with their
// day (the books as they were at the start of it) and size; "Восстановить" replaces the books with the chosen one, with the checks and the
// ending of the service window's "Восстановить"; books on a server are replaced in place, and
// every running program shows them.

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace saldiro::backups {

class BackupsWindow : public QWidget {
    Q_OBJECT
public:
    explicit BackupsWindow(QWidget* parent = nullptr);

    // Fills the list from the backups folder, newest first.
    void refill();

signals:
    void programEndRequested();  // after a restore: the program must be started again

private:
    void restoreChosen();
    void restoreServerBooks(const QString& copy, const QString& day);

    QLabel* BackupsNote = nullptr;
    QTreeWidget* BackupsList = nullptr;
    QPushButton* RestoreButton = nullptr;
    QPushButton* CloseButton = nullptr;
};

}  // namespace saldiro::backups
