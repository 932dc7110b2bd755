// The purse register of the frame "Кошельки": load for editing, save, delete, create.

#include "OperationsWindow.h"
#include "OperationsTexts.h"

#include "data/Action.h"
#include "data/LookupField.h"
#include "data/Opening.h"
#include "data/Values.h"
#include "ui/DialogService.h"

#include <QComboBox>
#include <QLineEdit>

namespace saldiro::operations {
namespace {

QString textOf(const std::optional<QVariant>& value)
{
    return value && !value->isNull() ? value->toString() : QString();
}

}  // namespace

void OperationsWindow::loadPurse()
{
    data::runAction(
        [this] {
            if (Combo1->currentText().isEmpty()) {
                info(texts::kError, QStringLiteral("Необходимо выбрать кошелек для редакции"));
                return;
            }
            const std::optional<qint64> code = data::CodeOf(Combo1->currentText());
            if (!code)
                return;
            T1->setText(textOf(data::LookupField("Purse_Dict", "F1", *code)));
            T3->setText(textOf(data::LookupField("Purse_Dict", "F3", *code)));
            data::Opening db;
            auto rows = db.select("SELECT F1 FROM Purse WHERE F0 = ?", {*code});
            while (rows.next())
                T4->setText(data::NumberText(rows.value("F1")));
            Combo1->setEnabled(false);
        },
        [this] { refreshRegisters(); });
}

void OperationsWindow::savePurse()
{
    const auto finish = [this] {
        refreshRegisters();
        Combo1->setEnabled(true);
    };
    data::runAction(
        [&] {
            bool saved = false;
            {
                data::Opening db;
                if (T1->text().isEmpty()) {
                    info(texts::kError, QStringLiteral("Необходимо задать код кошелька, например - 2"));
                } else if (const std::optional<qint64> code = chosenPurse(); !code) {
                    reportNoPurseChosen();
                } else {
                    // The row is replaced whole; the balance row stays as it is.
                    db.run("DELETE FROM Purse_Dict WHERE F0 = ?", {*code});
                    db.run("INSERT INTO Purse_Dict (F0, F1, F3) VALUES (?, ?, ?)", {*code, T1->text(), T3->text()});
                    saved = true;
                }
                db.commit();  // before the confirmation
            }
            if (saved)
                info(texts::kInformation, QStringLiteral("Изменеия успешно внесены"));
            finish();
        },
        finish);
}

void OperationsWindow::deletePurse()
{
    const auto finish = [this] {
        refreshRegisters();
        Combo1->setEnabled(true);
    };
    data::runAction(
        [&] {
            bool deleted = false;
            {
                data::Opening db;
                if (T1->text().isEmpty()) {
                    info(texts::kError, QStringLiteral("Необходимо выбрать кошелек для удаления"));
                } else if (const std::optional<qint64> code = chosenPurse(); !code) {
                    reportNoPurseChosen();
                } else if (ui::dialogs().question(this, QStringLiteral("ВНИМАНИЕ!!! УДАЛЕНИЕ!!!"),
                                                     QStringLiteral("Подтвердите удаление кошелька!"))) {
                    // Expenses paid from the purse keep its code.
                    db.run("DELETE FROM Purse_Dict WHERE F0 = ?", {*code});
                    db.run("DELETE FROM Purse WHERE F0 = ?", {*code});
                    deleted = true;
                }
                db.commit();  // before the confirmation
            }
            if (deleted)
                info(texts::kInformation, QStringLiteral("Кошелек успешно удален"));
            finish();
        },
        finish);
}

void OperationsWindow::newPurse()
{
    const auto finish = [this] { refreshRegisters(); };
    data::runAction(
        [&] {
            bool added = false;
            {
                data::Opening db;
                // One more than the highest purse code still in use anywhere, so that a new
                // purse never takes over the expenses or the balance row of a deleted one.
                qint64 highest = 0;
                auto max = db.select(
                    "SELECT MAX(C) AS NCod FROM (SELECT MAX(F0) AS C FROM Purse_Dict UNION ALL "
                    "SELECT MAX(F0) FROM Purse UNION ALL SELECT MAX(F6) FROM Bills)");
                while (max.next())
                    highest = max.value("NCod").toLongLong();
                const qint64 code = highest + 1;
                const QString name = ui::dialogs().prompt(this, QStringLiteral("Добавление кошелька"),
                                                             QStringLiteral("Введите имя нового кошелька"));
                if (!name.isEmpty()) {
                    db.run("INSERT INTO Purse_Dict (F0, F1) VALUES (?, ?)", {code, name});
                    db.run("INSERT INTO Purse (F0, F1) VALUES (?, ?)", {code, 0.0});
                    added = true;
                }
                db.commit();  // before the confirmation
            }
            if (added)
                info(texts::kInformation, QStringLiteral("Кошелек успешно добавлен"));
            finish();
        },
        finish);
}

}  // namespace saldiro::operations
