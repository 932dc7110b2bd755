#pragma once
// Choosing a file to read or a path to write. Windows get the chooser as a function, so that
// tests hand them a path without a file dialog; the program passes the Qt file dialogs.

#include <QString>

#include <functional>

class QWidget;

namespace saldiro::ui {

struct FileChoice {
    enum class Purpose { Open, Save };
    Purpose purpose = Purpose::Open;
    QString title;
    QString suggestedPath;  // the folder to start in, or for Save the suggested file
    QString filter;         // "CSV (*.csv)"
    friend bool operator==(const FileChoice&, const FileChoice&) = default;
};

// The chosen path; empty when the user cancelled.
using FileChooser = std::function<QString(QWidget* parent, const FileChoice& choice)>;

// The Qt file dialogs.
QString chooseWithFileDialog(QWidget* parent, const FileChoice& choice);

// The user's Documents folder (the home folder when there is none).
QString documentsFolder();

}  // namespace saldiro::ui
