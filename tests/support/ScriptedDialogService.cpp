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
    shown_.clear();
    answers_.clear();
    unexpected_.clear();
}

void ScriptedDialogService::record(RecordedDialog dialog)
{
    shown_.append(dialog);
    if (whileShown)
        whileShown(shown_.back());
}

std::optional<ScriptedDialogService::Answer> ScriptedDialogService::take(bool question, const QString& title,
                                                                          const QString& text)
{
    if (answers_.isEmpty() || answers_.front().isQuestion != question) {
        unexpected_ << QStringLiteral("%1 \"%2\": %3").arg(question ? u"question" : u"prompt", title, text);
        return std::nullopt;
    }
    return answers_.takeFirst();
}

void ScriptedDialogService::information(QWidget*, const QString& title, const QString& text)
{
    record({DialogKind::Information, title, text, QMessageBox::Information, QMessageBox::Ok, PromptEcho::Normal, true});
}

bool ScriptedDialogService::question(QWidget*, const QString& title, const QString& text)
{
    record({DialogKind::Question, title, text, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No,
            PromptEcho::Normal, true});
    const auto answer = take(true, title, text);
    return answer && answer->yes;
}

QString ScriptedDialogService::prompt(QWidget*, const QString& title, const QString& label, PromptEcho echo)
{
    record({DialogKind::Prompt, title, label, QMessageBox::Information, QMessageBox::Ok | QMessageBox::Cancel, echo,
            true});
    const auto answer = take(false, title, label);
    return answer && answer->text ? *answer->text : QString();
}

void ScriptedDialogService::databaseError(int code, const QString& description)
{
    record({DialogKind::DatabaseError, kProgramTitle, databaseErrorText(code, description), QMessageBox::NoIcon,
            QMessageBox::Ok, PromptEcho::Normal, false});
}

void ScriptedDialogService::fatalError(int code, const QString& description)
{
    record({DialogKind::FatalError, kProgramTitle, fatalErrorText(code, description), QMessageBox::Critical,
            QMessageBox::Ok, PromptEcho::Normal, false});
}

}  // namespace saldiro::ui
