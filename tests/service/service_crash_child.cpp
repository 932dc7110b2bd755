// A child process for the crash tests: drives the service window in a loop until it is
// killed, so that the kill lands somewhere inside a restore or a clearing.
//
//   service_crash_child restore DIR   restore the backup, then enter operations again, ...
//   service_crash_child clear DIR     enter operations, then clear the database, ...

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"
#include "support/ScriptedDialogService.h"
#include "support/TestKeyCost.h"
#include "WindowLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

#include <cstdio>

using namespace saldiro;

namespace {

// The "full" state of the crash tests: `count` bank operations of 1 each and the remainder
// that goes with them, written as one action.
void fill(int count)
{
    data::runAction([count] {
        data::Opening db;
        db.run("DELETE FROM Bank");
        for (int i = 0; i < count; ++i)
            db.run("INSERT INTO Bank (F1, F2, F3) VALUES ('2006-03-10', 1, ?)", {QStringLiteral("операция %1").arg(i)});
        db.run("UPDATE Tech SET F2 = ? WHERE F0 = 'OSTATOK'", {double(count)});
        db.commit();
    });
}

}  // namespace

int main(int argc, char** argv)
{
    saldiro::testing::useTestKeyCost();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 4)
        return 2;
    const QString mode = args[1];
    data::setProgramDirectory(args[2]);
    const int count = args[3].toInt();
    ui::ScriptedDialogService dialogs;
    operations::OperationsWindow operations;
    service::ServiceWindow window(testing::linkTo(&operations));
    auto* restore = window.findChild<QPushButton*>(QStringLiteral("C2"));
    auto* clear = window.findChild<QPushButton*>(QStringLiteral("C16"));
    window.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    for (;;) {
        dialogs.clear();
        dialogs.answerQuestion(true);
        if (mode == u"restore") {
            restore->click();
            fill(count);
        } else {
            fill(count);
            clear->click();
        }
        if (dialogs.fatalErrorShown())
            return 3;
    }
}
