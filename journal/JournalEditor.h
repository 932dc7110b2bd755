#pragma once
// The edit dialog of one journal row (JournalEditor): the date, the amount, the name (the bank
// comment) and, for an expense, the account, the purse and the note. Its kind (EditKind) turns
// a withdrawal into an expense and an expense into a withdrawal. It checks what entering
// checks; "Сохранить" stores the change as one action through books/.

#include "books/Journal.h"
#include "data/ListItem.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace saldiro::journal {

class JournalEditor : public QDialog {
    Q_OBJECT
public:
    // `accounts` and `purses` are the registers' items, each with its code.
    JournalEditor(const books::JournalRow& row, const QList<data::ListItem>& accounts,
                  const QList<data::ListItem>& purses, QWidget* parent);

signals:
    // The change was stored.
    void saved();

private:
    bool expenseChosen() const;
    void kindChanged();
    void save();
    void info(const QString& title, const QString& text);

    books::JournalRow row_;
    QLabel* amountLabel_ = nullptr;
    QLabel* nameLabel_ = nullptr;
    QComboBox* EditKind = nullptr;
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
