// The purse register of the frame "Кошельки": load for editing, save, delete, create.
// The question of "Удалить" and the name of "Новый" are asked before the data file is opened.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "books/Purses.h"
#include "books/Schedules.h"
#include "data/Action.h"
#include "data/Opening.h"
#include "data/Schema.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace saldiro::operations {

// Fills T1, T3 and T4 from the purse chosen in Combo1, then disables that chooser. The disabled
// Combo1 is the window's only mark that a purse is loaded: savePurse and receiptPlace both test
// it.
void OperationsWindow::loadPurse()
{
    data::runAction(
        [this] {
            if (Combo1->currentText().isEmpty()) {
                info(texts::kError(), QCoreApplication::translate("PurseRegister", "Необходимо выбрать кошелек для редакции"));
                return;
            }
            // The code behind the chosen item, not its text, is the purse's key; without a code
            // nothing is read and the boxes stay as they were.
            const std::optional<qint64> code = chosenPurse();
            if (!code)
                return;
            data::Opening db;
            const books::PurseFields fields = books::purseFields(db, *code);
            T1->setText(fields.name);
            T3->setText(fields.note);
            if (fields.balance)
                T4->setText(fields.balance->text());
            // Must stay last: if a read above fails, Combo1 is still enabled and the purse does
            // not count as loaded.
            Combo1->setEnabled(false);
        },
        [this] { refreshRegisters(); });
}

// Writes T1 and the note to the purse whose code stands behind Combo1. An empty T1, a missing code
// and a finished save all end in finish, so the boxes are reset after a refusal too.
void OperationsWindow::savePurse()
{
    // refreshRegisters empties T1, T3 and T4 and refills Combo1, so whatever the save needs from
    // them has to be read before this runs.
    const auto finish = [this] {
        refreshRegisters();
        Combo1->setEnabled(true);
    };
    data::runAction(
        [&] {
            if (T1->text().isEmpty()) {
                info(texts::kError(), QCoreApplication::translate("PurseRegister", "Необходимо задать код кошелька, например - 2"));
            } else if (const std::optional<qint64> code = chosenPurse(); !code) {
                reportNoPurseChosen();
            } else {
                {
                    // The inner block ends the life of db before the message below, which waits
                    // for the user.
                    data::Opening db;
                    // Not loaded, the note box is not the purse's note: an empty one keeps it.
                    const bool loaded = !Combo1->isEnabled();
                    // With a loaded purse an emptied T3 gives an empty string, which erases the
                    // note. Without one an empty T3 gives nullopt, while a typed "cash" is passed
                    // on as "cash".
                    const std::optional<QString> note =
                        loaded || !T3->text().isEmpty() ? std::optional<QString>(T3->text()) : std::nullopt;
                    books::savePurse(db, *code, T1->text(), note);
                    db.commit();  // before the confirmation
                }
                info(texts::kInformation(), QCoreApplication::translate("PurseRegister", "Изменеия успешно внесены"));
            }
            finish();
        },
        finish);
}

namespace {

// The regular operations the purse's deletion pauses, as the question's last line.
QString pausedLine(qint64 purse)
{
    QStringList names;
    // This opening only reads, and it ends with the function, while the question's text is still
    // being put together.
    data::Opening db;
    for (const books::Schedule& one : books::schedulesUsingPurse(db, purse))
        names.append(one.fields.name);
    // The line break belongs to the added line, so a purse that no schedule uses leaves the
    // question as a single line.
    return names.isEmpty() ? QString() : QStringLiteral("\r\n") + ui::texts::schedulesPausedLine(names);
}

}  // namespace

// Deletes the purse chosen in Combo1 once the question is answered with yes; the default answer is
// No. A declined question shows no message but still reaches finish, which empties the boxes and
// unlocks the chooser.
void OperationsWindow::deletePurse()
{
    const auto finish = [this] {
        refreshRegisters();
        Combo1->setEnabled(true);
    };
    data::runAction(
        [&] {
            // T1 only has to be filled in here; which purse goes is decided by the code from
            // Combo1.
            if (T1->text().isEmpty()) {
                info(texts::kError(), QCoreApplication::translate("PurseRegister", "Необходимо выбрать кошелек для удаления"));
            } else if (const std::optional<qint64> code = chosenPurse(); !code) {
                reportNoPurseChosen();
            } else if (ui::dialogs().question(this, QCoreApplication::translate("PurseRegister", "ВНИМАНИЕ!!! УДАЛЕНИЕ!!!"),
                                              QCoreApplication::translate("PurseRegister", "Подтвердите удаление кошелька!")
                                                  + pausedLine(*code),
                                              ui::DefaultAnswer::No)) {
                {
                    // Opened only after the answer, since the question can wait for any length of
                    // time.
                    data::Opening db;
                    books::deletePurse(db, *code);
                    db.commit();  // before the confirmation
                }
                info(texts::kInformation(), QCoreApplication::translate("PurseRegister", "Кошелек успешно удален"));
            }
            finish();
        },
        finish);
}

// Asks for a name and adds a purse under it. An empty answer adds nothing and shows no message,
// but the lists are still read again.
void OperationsWindow::newPurse()
{
    // Combo1 needs no line of its own here: refreshRegisters enables it at its end.
    const auto finish = [this] { refreshRegisters(); };
    data::runAction(
        [&] {
            const QString name = ui::dialogs().prompt(this, QCoreApplication::translate("PurseRegister", "Добавление кошелька"),
                                                      QCoreApplication::translate("PurseRegister", "Введите имя нового кошелька"),
                                                      ui::PromptEcho::Normal, data::textLimit("Purse_Dict", 1));
            if (!name.isEmpty()) {
                {
                    data::Opening db;
                    books::addPurse(db, name);
                    db.commit();  // before the confirmation
                }
                info(texts::kInformation(), QCoreApplication::translate("PurseRegister", "Кошелек успешно добавлен"));
            }
            finish();
        },
        finish);
}

}  // namespace saldiro::operations
