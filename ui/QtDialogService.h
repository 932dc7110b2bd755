#pragma once

#include "DialogService.h"

namespace saldiro::ui {

// The program's dialogs: QMessageBox and QInputDialog with Qt's Russian button texts.
class QtDialogService final : public DialogService {
public:
    void information(QWidget* caller, const QString& title, const QString& text) override;
    bool question(QWidget* caller, const QString& title, const QString& text) override;
    QString prompt(QWidget* caller, const QString& title, const QString& label, PromptEcho echo) override;
    void databaseError(int code, const QString& description) override;
    void fatalError(int code, const QString& description) override;

    // True once a fatal error has been shown: the program is ending.
    static bool fatalErrorShown();
};

// The dialogs break lines at "\r\n" and at a lone "\r" alike.
QString displayedText(const QString& text);

}  // namespace saldiro::ui
