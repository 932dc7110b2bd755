/*
 * Keeps the one current dialog service and builds the everyday boxes on top of it. Each
 * convenience method fills a DialogRequest and passes it to the virtual show(), so a service has
 * only that one method to implement. Failures from the data layer take the same way: the reporter
 * forwards them to whatever dialogs() returns at that moment. Without an installed service,
 * dialogs() falls back to the standard Qt one.
 */
#include "DialogService.h"

#include "QtDialogService.h"

#include "data/ErrorReporter.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace saldiro::ui {
namespace {

// Hands the data layer's failures to the installed dialog service.
class DialogErrorReporter final : public data::ErrorReporter {
public:
    // The service is looked up for each failure and not stored, so the reporter stays right when
    // another service is installed later.
    void databaseError(const data::EngineError& error) override
    {
        dialogs().databaseError(error.code, error.description);
    }
    void fatalError(const data::FatalError& error) override
    {
        dialogs().fatalError(error.code, error.description);
    }
};

// Not owned: an installed service must outlive its use here, or be replaced with null before it is
// destroyed.
DialogService* current = nullptr;

DialogService& standardService()
{
    // Built on the first call, so a program that installs its own service before any dialog never
    // constructs it.
    static QtDialogService service;
    return service;
}

DialogErrorReporter& reporter()
{
    static DialogErrorReporter r;
    return r;
}

}  // namespace

void DialogService::information(QWidget* caller, const QString& title, const QString& text)
{
    show(caller, {.kind = DialogKind::Information, .title = title, .text = text});
}

bool DialogService::question(QWidget* caller, const QString& title, const QString& text, DefaultAnswer defaultAnswer)
{
    const DialogReply reply = show(caller, {.kind = DialogKind::Question,
                                            .title = title,
                                            .text = text,
                                            .buttons = DialogButton::Yes | DialogButton::No,
                                            .defaultButton = defaultAnswer == DefaultAnswer::No ? DialogButton::No
                                                                                                : DialogButton::Yes});
    // A box closed without a button replies None, which counts as No whatever the default button
    // was.
    return reply.button == DialogButton::Yes;
}

QString DialogService::prompt(QWidget* caller, const QString& title, const QString& label, PromptEcho echo,
                              int maxLength)
{
    const DialogReply reply = show(caller, {.kind = DialogKind::Prompt,
                                            .title = title,
                                            .text = label,
                                            .buttons = DialogButton::Ok | DialogButton::Cancel,
                                            .defaultButton = DialogButton::Ok,
                                            .echo = echo,
                                            .maxLength = maxLength});
    // Text typed before Cancel is dropped. An empty OK gives the same empty result, so callers
    // cannot tell the two apart.
    return reply.button == DialogButton::Ok ? reply.text : QString();
}

void DialogService::databaseError(int code, const QString& description)
{
    // There is no calling window to name, hence the null caller; the icon and centring defaults of
    // the request are overridden.
    show(nullptr, {.kind = DialogKind::DatabaseError,
                   .title = kProgramTitle,
                   .text = databaseErrorText(code, description),
                   .icon = DialogIcon::None,
                   .centred = false});
}

void DialogService::fatalError(int code, const QString& description)
{
    show(nullptr, {.kind = DialogKind::FatalError,
                   .title = kProgramTitle,
                   .text = fatalErrorText(code, description),
                   .icon = DialogIcon::Critical,
                   .centred = false});
}

DialogService& dialogs()
{
    return current ? *current : standardService();
}

void installDialogService(DialogService* service)
{
    current = service;
    // Registered on every call, also for null: the same reporter serves all services, since it
    // asks dialogs() each time.
    data::installErrorReporter(&reporter());
}

void installRussianQtTexts()
{
    // Owned by the application object, which must therefore exist before this call. If loading
    // fails, the translator is not installed and Qt's texts stay as they were.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QString databaseErrorText(int code, const QString& description)
{
    // The parts are joined by a single carriage return: code 5 with "locked" gives "Error number:
    // 5", the return, then "locked".
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description;
}

QString fatalErrorText(int code, const QString& description)
{
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description + QStringLiteral("\r\n\r\n")
           + QCoreApplication::translate("DialogService", "Работа программы будет завершена.");
}

}  // namespace saldiro::ui
