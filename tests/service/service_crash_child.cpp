// A child process for the crash tests: enters COUNT operations, then drives the service window
// in a loop and stops before the N-th change of the disk the loop makes, where the test kills
// it: inside a restore, a clearing or the entering of operations, whatever the machine's load.
// Every run's loop starts on the same books, so the same N stops it at the same point.
//
//   service_crash_child restore DIR COUNT N   restore the backup, enter COUNT operations, ...
//   service_crash_child clear DIR COUNT N     clear the database, enter COUNT operations, ...
//
// With N = 0 it makes one round, writes "changes M" (the round's changes) and ends.

#include "data/Action.h"
#include "data/DataFile.h"
#include "data/Opening.h"
#include "operations/OperationsWindow.h"
#include "service/ServiceWindow.h"
#include "support/ScriptedDialogService.h"
#include "support/TestKeyCost.h"
#include "WindowLink.h"
#include "ChangePoint.h"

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
    if (args.size() != 5)
        return 2;
    const QString mode = args[1];
    data::setProgramDirectory(args[2]);
    const int count = args[3].toInt();
    const long stop = args[4].toLong();
    ui::ScriptedDialogService dialogs;
    operations::OperationsWindow operations;
    service::ServiceWindow window(testing::linkTo(&operations));
    auto* restore = window.findChild<QPushButton*>(QStringLiteral("C2"));
    auto* clear = window.findChild<QPushButton*>(QStringLiteral("C16"));
    window.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    fill(count);
    testing::stopBeforeChange(stop);
    for (;;) {
        dialogs.clear();
        dialogs.answerQuestion(true);
        (mode == u"restore" ? restore : clear)->click();
        fill(count);
        if (dialogs.fatalErrorShown())
            return 3;
        if (stop == 0) {
            std::printf("changes %ld\n", testing::changesSoFar());
            return 0;
        }
    }
}
