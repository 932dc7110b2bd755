/*
 * Holds the one dialog service that the program's messages go to and routes the data layer's
 * failures there. A failure looks the service up through dialogs() at the time it is reported, so
 * a later replacement gets it too. The reporter itself is registered by installDialogService, not
 * by the first use of dialogs().
 */
#include "DialogService.h"

#include "QtDialogService.h"

#include "data/ErrorReporter.h"

namespace saldiro::shell {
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

// Not owned: an installed service must live as long as it is current. Null selects the standard Qt
// service.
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

QString databaseErrorText(int code, const QString& description)
{
    // The parts are joined by a lone carriage return: code 5 with "disk" gives "Error number: 5",
    // CR, "disk".
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description;
}

QString fatalErrorText(int code, const QString& description)
{
    return QStringLiteral("Error number: ") + QString::number(code) + QChar(13) + description + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Работа программы будет завершена.");
}

}  // namespace saldiro::shell
