#pragma once
// The edit dialog of one journal row (JournalEditor): the fields of an expense (date, amount,
// account, purse, name, note) or of a bank operation (date, amount with its sign, comment).
// It checks what entering checks; "Сохранить" stores the change as one action through books/.

#include "books/Journal.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace saldiro::journal {

class JournalEditor : public QDialog {
    Q_OBJECT
public:
    // `accountItems` and `purseItems` are the registers' code-name items.
    JournalEditor(const books::JournalRow& row, const QStringList& accountItems, const QStringList& purseItems,
                  QWidget* parent);

signals:
    // The change was stored.
    void saved();

private:
    void save();
    void info(const QString& title, const QString& text);

    books::JournalRow row_;
    QLineEdit* EditDate = nullptr;
    QLineEdit* EditAmount = nullptr;
    QComboBox* EditAccount = nullptr;
    QComboBox* EditPurse = nullptr;
    QLineEdit* EditName = nullptr;
    QLineEdit* EditNote = nullptr;
    QPushButton* EditSave = nullptr;
    QPushButton* EditCancel = nullptr;
};

}  // namespace saldiro::journal
