/*
 * Deals with a data file found damaged: looks for the newest dated backup that passes the check,
 * offers to restore from it and asks the program to end. refuseDamagedBooks runs the whole course,
 * with newestSoundDatedCopy choosing the copy and damagedBooksPath naming the place where the
 * damaged file is kept. With no usable copy it reports a fatal error and offers no restore.
 */
#include "DamagedBooks.h"

#include "ui/CopyPassword.h"
#include "ui/DialogService.h"
#include "ui/Texts.h"

#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/FileCopy.h"
#include "data/Opening.h"
#include "data/Values.h"

#include <QCoreApplication>
#include <QDir>

namespace saldiro::shell {
namespace {

constexpr int kDamagedFile = 11;  // the engine's number for a damaged file (SQLITE_CORRUPT)

}  // namespace

QString newestSoundDatedCopy()
{
    const QStringList copies = data::datedBackupFiles();
    // Goes from the end, so the list has to be sorted oldest first. The first copy that passes is
    // taken, and older ones are not checked.
    for (auto it = copies.crbegin(); it != copies.crend(); ++it) {
        const data::FileResult check = data::checkDataFile(*it);
        // WrongKey says nothing about damage, only that the copy is under another key, so it is
        // checked again with the key found for that very copy. After another refusal the search
        // moves on to the next older copy.
        if (check.ok()
            || (check.refusedAs(data::FileRefusal::WrongKey) && data::checkDataFile(*it, data::databasePasswordKeyOf(*it)).ok()))
            return *it;
    }
    return {};
}

QString damagedBooksPath()
{
    return QDir(data::datedBackupFolder()).filePath(QStringLiteral("sr-damaged-%1.mdb").arg(data::today().toString(Qt::ISODate)));
}

void refuseDamagedBooks(QWidget* caller, const QString& problem)
{
    const QString damaged = QCoreApplication::translate("DamagedBooks", "Файл данных повреждён: работать с ним нельзя, в него ничего не записано.\r\n"
                                           "Проверка при создании сегодняшней резервной копии: %1.")
                                .arg(problem);
    const QString copy = newestSoundDatedCopy();
    if (copy.isEmpty()) {
        ui::dialogs().fatalError(kDamagedFile, damaged + QCoreApplication::translate("DamagedBooks", "\r\nИсправной резервной копии нет."));
        return;
    }
    const QString day = data::dateText(data::dayOfDatedBackup(copy));
    const QString kept = QDir::toNativeSeparators(damagedBooksPath());
    const bool restore = ui::dialogs().question(
        caller, QCoreApplication::translate("DamagedBooks", "ВНИМАНИЕ!!!"),
        damaged + QCoreApplication::translate("DamagedBooks", "\r\n\r\nВосстановить базу данных на дату - %1 из последней исправной резервной копии?\r\n"
                                 "ВНИМАНИЕ! Все введенные после этого данные останутся только в повреждённом файле; "
                                 "он будет сохранён как %2.")
                      .arg(day, kept),
        ui::DefaultAnswer::No);
    if (restore) {
        // Nothing stored is dropped: the damaged file is kept before the copy replaces it.
        data::FileResult restored = data::copyFileSafely(data::dataFilePath(), damagedBooksPath());
        // Runs only when the copy aside has worked. Otherwise restored keeps the error of that
        // step, the data file is not replaced, and the text of the error is shown below.
        if (restored)
            restored = data::restoreDataFileFrom(copy, [caller] { return ui::askCopyPassword(caller); });
        if (restored) {
            ui::dialogs().information(caller, ui::texts::kInformation(),
                                      QCoreApplication::translate("DamagedBooks", "База данных Сальдиро восстановлена на дату - ") + day
                                          + QCoreApplication::translate("DamagedBooks", "\r\n\r\nДля корректной работы необходимо повторно войти в Сальдиро!"));
        } else {
            ui::dialogs().information(caller, ui::texts::kError(),
                                      QCoreApplication::translate("DamagedBooks", "Восстановление не выполнено!\r\n") + restored.text()
                                          + QCoreApplication::translate("DamagedBooks", "\r\nБаза данных не изменена."));
        }
    }
    // The books are not worked with in this run, whatever was chosen.
    QCoreApplication::exit(2);
}

}  // namespace saldiro::shell
