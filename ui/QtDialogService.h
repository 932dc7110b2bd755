#pragma once

#include "DialogService.h"

namespace saldiro::ui {

// The program's dialogs: a request becomes a QMessageBox, or a QInputDialog for prompts (which
// always has OK and Cancel), with Qt's Russian button texts. A fatal error ends the program
// once its box is closed.
class QtDialogService final : public DialogService {
public:
    DialogReply show(QWidget* caller, const DialogRequest& request) override;

    // True once a fatal error has been shown: the program is ending.
    static bool fatalErrorShown();
};

// The dialogs break lines at "\r\n" and at a lone "\r" alike.
QString displayedText(const QString& text);

}  // namespace saldiro::ui
