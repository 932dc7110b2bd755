#pragma once
// A dialog service for tests and benchmarks: records every dialog that would have been shown
// and answers questions and prompts from a queue. A question or prompt without a queued
// answer is recorded as unexpected (and answered No / cancelled).

#include "ui/DialogService.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace saldiro::ui {

struct RecordedDialog {
    DialogKind kind;
    QString title;
    QString text;  // the prompt's label for prompts
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    PromptEcho echo = PromptEcho::Normal;
    bool centred = false;  // whether the real service would centre it over the main frame
};

class ScriptedDialogService final : public DialogService {
public:
    ScriptedDialogService();   // installs itself
    ~ScriptedDialogService() override;  // restores the standard dialogs

    // Answers, consumed in order by questions (bool) and prompts (text; nullopt = cancel).
    void answerQuestion(bool yes);
    void answerPrompt(const QString& answer);
    void cancelPrompt();

    // Called while a dialog is "open", before it is answered.
    std::function<void(const RecordedDialog&)> whileShown;

    const QList<RecordedDialog>& shown() const { return shown_; }
    QStringList texts() const;  // the texts of every dialog shown, in order
    const QStringList& unexpected() const { return unexpected_; }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    bool fatalErrorShown() const;
    void clear();

    void information(QWidget* caller, const QString& title, const QString& text) override;
    bool question(QWidget* caller, const QString& title, const QString& text) override;
    QString prompt(QWidget* caller, const QString& title, const QString& label, PromptEcho echo) override;
    void databaseError(int code, const QString& description) override;
    void fatalError(int code, const QString& description) override;

private:
    struct Answer {
        bool isQuestion;
        bool yes = false;
        std::optional<QString> text;
    };
    void record(RecordedDialog dialog);
    std::optional<Answer> take(bool question, const QString& title, const QString& text);

    QList<RecordedDialog> shown_;
    QList<Answer> answers_;
    QStringList unexpected_;
};

}  // namespace saldiro::ui
