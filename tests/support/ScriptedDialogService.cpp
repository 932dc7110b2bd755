/*
 * Stands in for the program's dialogs: show() stores each request, lets the test look at it
 * through whileShown, then takes the reply to a question or prompt from the answer queue. Answers
 * must therefore be queued before the dialog opens, or at the latest from within the hook. The
 * object registers itself as the dialog service for as long as it lives.
 */
#include "ScriptedDialogService.h"

namespace saldiro::ui {

ScriptedDialogService::ScriptedDialogService()
{
    installDialogService(this);
}

ScriptedDialogService::~ScriptedDialogService()
{
    installDialogService(nullptr);
}

void ScriptedDialogService::answerQuestion(bool yes)
{
    answers_.append({true, yes, std::nullopt});
}

void ScriptedDialogService::answerPrompt(const QString& answer)
{
    answers_.append({false, false, answer});
}

void ScriptedDialogService::cancelPrompt()
{
    answers_.append({false, false, std::nullopt});
}

QStringList ScriptedDialogService::texts() const
{
    QStringList result;
    for (const RecordedDialog& d : shown_)
        result << d.text;
    return result;
}

bool ScriptedDialogService::fatalErrorShown() const
{
    for (const RecordedDialog& d : shown_) {
        if (d.kind == DialogKind::FatalError)
            return true;
    }
    return false;
}

void ScriptedDialogService::clear()
{
    // The whileShown hook stays set; only the records and the queued answers go.
    shown_.clear();
    answers_.clear();
    unexpected_.clear();
}

std::optional<ScriptedDialogService::Answer> ScriptedDialogService::take(bool question, const QString& title,
                                                                          const QString& text)
{
    // An answer of the other kind stays at the front: after answerPrompt("a") a question is
    // recorded as unexpected and answered No, while "a" still waits for the next prompt.
    if (answers_.isEmpty() || answers_.front().isQuestion != question) {
        unexpected_ << QStringLiteral("%1 \"%2\": %3").arg(question ? u"question" : u"prompt", title, text);
        return std::nullopt;
    }
    return answers_.takeFirst();
}

DialogReply ScriptedDialogService::show(QWidget*, const DialogRequest& request)
{
    shown_.append(request);
    if (whileShown)
        whileShown(shown_.back());
    switch (request.kind) {
    case DialogKind::Question: {
        const auto answer = take(true, request.title, request.text);
        return {answer && answer->yes ? DialogButton::Yes : DialogButton::No, QString()};
    }
    case DialogKind::Prompt: {
        const auto answer = take(false, request.title, request.text);
        // The prompt's box takes no more than its limit, as the real one does.
        if (answer && answer->text)
            return {DialogButton::Ok, request.maxLength > 0 ? answer->text->left(request.maxLength) : *answer->text};
        return {DialogButton::Cancel, QString()};
    }
    // The remaining kinds use up no queued answer.
    default:
        return {DialogButton::Ok, QString()};
    }
}

}  // namespace saldiro::ui
