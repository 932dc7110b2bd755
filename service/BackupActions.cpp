// Backup and restore (Frame1). The copies land whole or not at all, a restore checks the
// backup before it replaces the data file, and neither copy is made while the file is open.
// Books on a server are copied into the same backup file, one snapshot of them, and put back
// into the server in one action that every running program shows.

#include "ServiceWindow.h"
#include "ServiceTexts.h"

#include "books/BooksCopyFile.h"
#include "books/Settings.h"
#include "data/Action.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/Opening.h"
#include "data/ServerBooks.h"
#include "data/Values.h"
#include "ui/CopyPassword.h"
#include "ui/DialogService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <optional>

namespace saldiro::service {

void ServiceWindow::saveBackup()
{
    if (!ask(QCoreApplication::translate("BackupActions", "Сейчас будет выполнено спасение!\r\nВНИМАНИЕ!!! Предыдущее спасение будет "
                            "перезаписано! ")))
        return;
    // The copy is made, checked and dated beside the backup before it replaces the backup, and
    // only then is the date written into the data file: an interrupted or failed backup leaves
    // the previous copy and the data file's date as they were, and a damaged data file never
    // overwrites a good copy.
    const QString backup = data::backupFilePath();
    const auto refuse = [&](const QString& why) {
        info(texts::kError(), QCoreApplication::translate("BackupActions", "Спасение не выполнено!\r\n") + why
                         + QCoreApplication::translate("BackupActions", "\r\nПредыдущая резервная копия не изменена."));
    };
    if (data::booksOnServer()) {
        if (const books::CopyFileResult written = books::writeServerCopy(backup, data::today()); !written) {
            refuse(written.text());
            return;
        }
    } else {
        // A journal the engine ignores (an action killed before its first write) would refuse the copy.
        data::settleDataFile(data::dataFilePath());
        {
            data::StagedCopy copy(data::dataFilePath(), backup);
            if (!copy.ok()) {
                refuse(copy.result().text());
                return;
            }
            if (const data::FileResult check = data::checkDataFile(copy.stagedPath()); !check) {
                refuse(QCoreApplication::translate("BackupActions", "Файл данных ") + QDir::toNativeSeparators(data::dataFilePath())
                       + QStringLiteral(": ") + check.text() + QStringLiteral("."));
                return;
            }
            if (const data::FileResult stamped = data::stampBackupDate(copy.stagedPath(), data::today()); !stamped) {
                refuse(stamped.text());
                return;
            }
            if (const data::FileResult committed = copy.commit(); !committed) {
                refuse(committed.text());
                return;
            }
        }
    }
    const bool dated = data::runAction([] {
        data::Opening db;
        books::storeBackupDate(db, data::today());
        db.commit();
    });
    if (!dated)
        return;
    T1->setText(data::dateText(data::today()));
    info(texts::kInformation(), QCoreApplication::translate("BackupActions", "База данных Сальдиро спасена!!!\r\nРезервная копия базы данных "
                                      "расположена в\r\n")
                           + QDir::toNativeSeparators(backup));
}

void ServiceWindow::restoreBackup()
{
    if (!ask(QCoreApplication::translate("BackupActions", "Вы действительно хотите восстановить базу данных?\r\nВНИМАНИЕ! Все введенные "
                            "данные с момента последнего спасения будут утеряны!"),
             ui::DefaultAnswer::No))
        return;
    const QString backup = data::backupFilePath();
    const auto refuse = [&](const QString& why) {
        info(texts::kError(), QCoreApplication::translate("BackupActions", "Восстановление не выполнено!\r\n") + why
                         + QCoreApplication::translate("BackupActions", "\r\nБаза данных не изменена."));
    };
    if (!QFileInfo(backup).isFile()) {
        info(texts::kError(), QCoreApplication::translate("BackupActions", "Резервная копия базы данных не найдена:\r\n") + QDir::toNativeSeparators(backup)
                         + QCoreApplication::translate("BackupActions", "\r\nСначала выполните спасение. База данных не изменена."));
        return;
    }
    if (data::booksOnServer()) {
        restoreServerBooks(backup);
        return;
    }
    if (const data::FileResult restored = data::restoreDataFileFrom(backup, [this] { return ui::askCopyPassword(this); });
        !restored) {
        refuse(restored.text());
        return;
    }
    data::runAction([this] {
        data::Opening db;
        showBackupDate(books::backupDate(db));
    });
    BillsRef();
    info(texts::kInformation(), QCoreApplication::translate("BackupActions", "База данных Сальдиро восстановлена на дату - ") + T1->text()
                           + QCoreApplication::translate("BackupActions", "\r\n\r\nДля корректной работы необходимо повторно войти в Сальдиро!"));
    emit programEndRequested();
}

void ServiceWindow::restoreServerBooks(const QString& backup)
{
    std::optional<books::CopyFileResult> restored;
    if (!data::runAction([&] { restored = books::restoreServerFrom(backup); }) || !restored)
        return;
    if (!*restored) {
        info(texts::kError(), QCoreApplication::translate("BackupActions", "Восстановление не выполнено!\r\n") + restored->text()
                                  + QCoreApplication::translate("BackupActions", "\r\nКниги на сервере не изменены."));
        return;
    }
    data::runAction([this] {
        data::Opening db;
        showBackupDate(books::backupDate(db));
    });
    BillsRef();
    // Every window of every program on the server follows the change by itself: no new start.
    info(texts::kInformation(), QCoreApplication::translate("BackupActions", "Книги на сервере восстановлены на дату - %1\r\n(%2).")
                                    .arg(T1->text(), books::copiedText(restored->value())));
}

}  // namespace saldiro::service
