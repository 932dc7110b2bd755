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
    void databaseError(const data::EngineError& error) override
    {
        dialogs().databaseError(error.code, error.description);
    }
    void fatalError(const data::FatalError& error) override
    {
        dialogs().fatalError(error.code, error.description);
    }
};

DialogService* current = nullptr;

DialogService& standardService()
{
    static QtDialogService service;
    return service;
}

DialogErrorReporter& reporter()
{
    static DialogErrorReporter r;
    return r;
}

}  // namespace

DialogService& dialogs()
{
    return current ? *current : standardService();
}

void installDialogService(DialogService* service)
{
    current = service;
    data::installErrorReporter(&reporter());
}

void installRussianQtTexts()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
}

QString databaseErrorText(int code, const QString& description)
{
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description;
}

QString fatalErrorText(int code, const QString& description)
{
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Работа программы будет завершена.");
}

}  // namespace saldiro::ui
