/*
 * Runs Qt's modal file dialogs for a FileChoice, which return an empty path on cancel, and finds a
 * folder to start in.
 */
#include "FileChoice.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace saldiro::ui {

QString chooseWithFileDialog(QWidget* parent, const FileChoice& choice)
{
    // The save dialog accepts a name that does not exist yet; the open dialog takes only an
    // existing file.
    if (choice.purpose == FileChoice::Purpose::Save)
        return QFileDialog::getSaveFileName(parent, choice.title, choice.suggestedPath, choice.filter);
    return QFileDialog::getOpenFileName(parent, choice.title, choice.suggestedPath, choice.filter);
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return documents.isEmpty() ? QDir::homePath() : documents;
}

}  // namespace saldiro::ui
