// Purse operations and the purse register, clicked through the operations window.

#include "OperationsFixture.h"

#include "support/TestMain.h"

using namespace saldiro;
using saldiro::testing::OperationsFixture;

class PursesTest : public QObject {
    Q_OBJECT
private slots:
};

SALDIRO_TEST_MAIN(PursesTest)
#include "tst_purses.moc"
