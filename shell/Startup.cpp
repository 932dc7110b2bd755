#include "Startup.h"

#include "ui/DialogService.h"
#include "MainFrame.h"
#include "ui/QtDialogService.h"

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/DataFileCheck.h"
#include "data/LookupField.h"
#include "data/Opening.h"

#include <QApplication>
#include <QFontDatabase>
#include <QDir>
#include <QStringList>

#include <future>

namespace saldiro::shell {

bool startUp(MainFrame& frame)
{
    QString stored;
    const bool read = data::runAction([&] {
        data::VerifyDataFile();  // a damaged or foreign file is refused before anything reads it
        const auto value = data::LookupField("Tech", "F1", QStringLiteral("PW"));
        if (value && !value->isNull())
            stored = value->toString();
    });
    if (!read)
        return false;
    if (!stored.isEmpty())
        frame.showPasswordWindow();
    else if (!frame.showOperationsWindow())
        return false;
    frame.showSplash();
    return true;
}

QString programDirectoryFrom(const QStringList& arguments, const QString& executableDirectory)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--data-dir"));
    if (at >= 0 && at + 1 < arguments.size())
        return arguments[at + 1];
    for (const QString& argument : arguments) {
        if (argument.startsWith(QStringLiteral("--data-dir=")))
            return argument.mid(11);
    }
    const QString fromEnvironment = qEnvironmentVariable("SALDIRO_DATA_DIR");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return executableDirectory;
}

int runProgram()
{
    data::setProgramDirectory(programDirectoryFrom(QCoreApplication::arguments(), QCoreApplication::applicationDirPath()));
    // What takes long and needs no window runs on other threads while the frame is built: the
    // data file's key, the font database that every text of the windows needs, and (started by
    // the frame) the splash picture.
    data::deriveKeyAhead();
    const auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    ui::installDialogService(nullptr);
    MainFrame frame;
    frame.show();
    if (!startUp(frame))
        return 2;
    const int code = QApplication::exec();
    return ui::QtDialogService::fatalErrorShown() && code == 0 ? 2 : code;
}

}  // namespace saldiro::shell
