#pragma once
// A dialog service for tests and benchmarks: records exactly the request of every dialog that
// would have been shown and answers questions and prompts from a queue. A question or prompt
// without a queued answer is recorded as unexpected (and answered No / cancelled). A prompt's
// answer is cut to the request's maxLength, as its text box would.

#include "ui/DialogService.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace saldiro::ui {

// What a caller asked to be shown, as it asked.
using RecordedDialog = DialogRequest;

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

    DialogReply show(QWidget* caller, const DialogRequest& request) override;

private:
    struct Answer {
        bool isQuestion;
        bool yes = false;
        std::optional<QString> text;
    };
    std::optional<Answer> take(bool question, const QString& title, const QString& text);

    QList<RecordedDialog> shown_;
    QList<Answer> answers_;
    QStringList unexpected_;
};

}  // namespace saldiro::ui
