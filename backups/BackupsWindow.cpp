/*
 * Lists the dated copies and puts the chosen one in place of the books. Each list row carries the
 * path of its file, and restoreChosen() takes that path through the confirmation to one of two
 * ways: a data file is replaced and the program is asked to end, while books on a server go
 * through restoreServerBooks() and the program runs on. A refusal on either way is shown with its
 * reason and leaves the window open.
 */
#include "BackupsWindow.h"

#include "books/BooksCopyFile.h"
#include "data/Action.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"
#include "data/ServerBooks.h"
#include "data/Values.h"
#include "ui/Controls.h"
#include "ui/CopyPassword.h"
#include "ui/DialogService.h"
#include "ui/Texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <optional>

namespace saldiro::backups {
namespace {

// The role under which column 0 of a row keeps the full path of its copy; the row shows just the
// day and the size.
constexpr int kPathRole = Qt::UserRole;

// Uses steps of 1024 and one decimal in the locale's format: 1572864 bytes are shown as 1.5 MB, or
// 1,5 with a decimal comma.
QString sizeText(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace

BackupsWindow::BackupsWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("BackupsForm"));
    setWindowTitle(QCoreApplication::translate("BackupsWindow", "Сальдиро (резервные копии)"));

    BackupsList = ui::named<QTreeWidget>("BackupsList", this);
    BackupsList->setColumnCount(2);
    // Named for a screen reader, which has no caption beside the list to read.
    BackupsList->setAccessibleName(QCoreApplication::translate("BackupsWindow", "Резервные копии"));
    // A copy is made at the first start of its day, before anything is written that day.
    BackupsNote = ui::named<QLabel>("BackupsNote",
                                    QCoreApplication::translate("BackupsWindow", "Копия делается при первом запуске за день и хранит книги "
                                                   "такими, какими они были на начало дня."),
                                    this);
    BackupsNote->setWordWrap(true);
    BackupsList->setHeaderLabels({QCoreApplication::translate("BackupsWindow", "На начало дня"), QCoreApplication::translate("BackupsWindow", "Размер")});
    // The list is flat, so the room for expanding branches is not needed.
    BackupsList->setRootIsDecorated(false);
    BackupsList->setSelectionMode(QAbstractItemView::SingleSelection);
    BackupsList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    RestoreButton = ui::button("RestoreButton", QCoreApplication::translate("BackupsWindow", "Восстановить"), this);
    CloseButton = ui::button("CloseButton", QCoreApplication::translate("BackupsWindow", "Закрыть"), this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(RestoreButton);
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BackupsNote);
    layout->addWidget(BackupsList);
    layout->addLayout(buttons);
    resize(360, 320);

    connect(RestoreButton, &QPushButton::clicked, this, &BackupsWindow::restoreChosen);
    // A double click makes its row the current one, so the slot finds the same choice as the
    // button does and can ignore the signal's arguments.
    connect(BackupsList, &QTreeWidget::itemDoubleClicked, this, &BackupsWindow::restoreChosen);
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    // Needs BackupsList, so it comes after the controls are built.
    refill();
}

// Rebuilds the list from the files. They come oldest first and are walked backwards, so the newest
// lands on top and is selected as the likely choice. With no copies nothing is selected, and
// restoreChosen() answers with a request to choose one.
void BackupsWindow::refill()
{
    BackupsList->clear();
    const QStringList copies = data::datedBackupFiles();
    for (auto it = copies.crbegin(); it != copies.crend(); ++it) {
        // Passing the tree as the parent both appends the row and hands it over; clear() deletes
        // it at the next refill.
        auto* item = new QTreeWidgetItem(BackupsList);
        item->setText(0, data::dateText(data::dayOfDatedBackup(*it)));
        item->setText(1, sizeText(QFileInfo(*it).size()));
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(0, kPathRole, *it);
    }
    if (BackupsList->topLevelItemCount() > 0)
        BackupsList->setCurrentItem(BackupsList->topLevelItem(0));
}

void BackupsWindow::restoreChosen()
{
    QTreeWidgetItem* chosen = BackupsList->currentItem();
    if (!chosen) {
        ui::dialogs().information(this, ui::texts::kError(), QCoreApplication::translate("BackupsWindow", "Выберите резервную копию в списке!"));
        return;
    }
    // Path and day are copied out of the row before the question opens, so the later steps do not
    // depend on the row still being there.
    const QString copy = chosen->data(0, kPathRole).toString();
    const QString day = chosen->text(0);
    // The default answer is No, so pressing Enter by habit does not replace the books.
    if (!ui::dialogs().question(this, QCoreApplication::translate("BackupsWindow", "ВНИМАНИЕ!!!"),
                                QCoreApplication::translate("BackupsWindow", "Вы действительно хотите восстановить базу данных на дату - %1?\r\n"
                                               "ВНИМАНИЕ! Все введенные после этого данные будут утеряны!")
                                    .arg(day),
                                ui::DefaultAnswer::No))
        return;
    if (data::booksOnServer()) {
        restoreServerBooks(copy, day);
        return;
    }
    // The password question is handed over as a function, so the restoring code decides whether
    // and when to ask it. Any result but success is reported here and ends the method before the
    // program is asked to end.
    if (const data::FileResult restored = data::restoreDataFileFrom(copy, [this] { return ui::askCopyPassword(this); });
        !restored) {
        ui::dialogs().information(this, ui::texts::kError(),
                                  QCoreApplication::translate("BackupsWindow", "Восстановление не выполнено!\r\n") + restored.text()
                                      + QCoreApplication::translate("BackupsWindow", "\r\nБаза данных не изменена."));
        return;
    }
    ui::dialogs().information(this, ui::texts::kInformation(),
                              QCoreApplication::translate("BackupsWindow", "База данных Сальдиро восстановлена на дату - ") + day
                                  + QCoreApplication::translate("BackupsWindow", "\r\n\r\nДля корректной работы необходимо повторно войти в Сальдиро!"));
    // Sent after the message has been closed, so the user can read why a new start is needed
    // before the program ends.
    emit programEndRequested();
}

// Two kinds of failure are told apart. When the action itself fails, or leaves no result, the
// method ends without a message of its own; when the restore ran but refused, its text is shown.
// On success programEndRequested() is not sent.
void BackupsWindow::restoreServerBooks(const QString& copy, const QString& day)
{
    // Optional because the action may break off before the assignment; an empty value then means
    // that there is nothing to report.
    std::optional<books::CopyFileResult> restored;
    if (!data::runAction([&] { restored = books::restoreServerFrom(copy); }) || !restored)
        return;
    if (!*restored) {
        ui::dialogs().information(this, ui::texts::kError(),
                                  QCoreApplication::translate("BackupsWindow", "Восстановление не выполнено!\r\n") + restored->text()
                                      + QCoreApplication::translate("BackupsWindow", "\r\nКниги на сервере не изменены."));
        return;
    }
    // Every window of every program on the server follows the change by itself: no new start.
    ui::dialogs().information(this, ui::texts::kInformation(),
                              QCoreApplication::translate("BackupsWindow", "Книги на сервере восстановлены на дату - %1\r\n(%2).")
                                  .arg(day, books::copiedText(restored->value())));
}

}  // namespace saldiro::backups
