// "Спасти", "Восстановить" and the dated copies with the books on a server: the copy is an
// encrypted data file in the data folder, and restoring it replaces the server's books in place,
// shown by the windows with no new start.
#include "ServiceFixture.h"
#include "support/TestMain.h"

#include "backups/BackupsWindow.h"
#include "backups/DailyCopies.h"
#include "data/Clock.h"
#include "data/DataFile.h"
#include "data/FileCheck.h"

#include <QFile>
#include <QSignalSpy>

using namespace saldiro;
using saldiro::testing::ServiceFixture;

namespace {

bool yesAnd(ServiceFixture& f, const char* button)
{
    f.dialogs.answerQuestion(true);
    f.click(button);
    return f.clean();
}

}  // namespace

class ServiceServerBackupTest : public QObject {
    Q_OBJECT

private slots:
    void savedServerBooksComeBackWithoutANewStart();
    void datedCopyOfServerBooksIsRestoredFromTheList();
};

void ServiceServerBackupTest::savedServerBooksComeBackWithoutANewStart()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addBank(QDate(2006, 3, 1), 100.0);
    f.data.setRemainder(100);
    // The data file of the folder plays no part: the copy is the server's books.
    QVERIFY(QFile::remove(f.data.dataFile()));
    f.open();
    QVERIFY(yesAnd(f, "C1"));
    QCOMPARE(f.lastText(), QStringLiteral("База данных Сальдиро спасена!!!\r\nРезервная копия базы данных "
                                          "расположена в\r\n")
                               + f.data.backupFile());
    QVERIFY(data::checkDataFile(f.data.backupFile()).ok());
    QCOMPARE(f.edit("T1")->text(), QStringLiteral("15.03.2006"));

    // Later work, on a later day.
    data::setToday(QDate(2006, 4, 2));
    f.data.addBank(QDate(2006, 4, 2), 50.0);
    f.data.setRemainder(150);
    f.data.addAccount(2, QStringLiteral("Кино"));
    f.open();
    f.dialogs.clear();
    QSignalSpy end(f.service.get(), &service::ServiceWindow::programEndRequested);
    QVERIFY(yesAnd(f, "C2"));
    QVERIFY2(f.lastText().startsWith(QStringLiteral("Книги на сервере восстановлены на дату - 15.03.2006\r\n")), qPrintable(f.lastText()));
    QCOMPARE(end.count(), 0);
    QCOMPARE(f.data.count("Bank"), 1);
    QCOMPARE(f.data.remainder(), 100.0);
    QCOMPARE(f.edit("T1")->text(), QStringLiteral("15.03.2006"));
    QCOMPARE(ServiceFixture::items(f.combo("Combo1A")), QStringList{"1 - Еда"});
}

void ServiceServerBackupTest::datedCopyOfServerBooksIsRestoredFromTheList()
{
    ServiceFixture f;
    f.data.addBank(QDate(2006, 3, 1), 100.0);
    QVERIFY(backups::makeDailyCopy().ok());
    const QString copy = data::datedBackupPath(QDate(2006, 3, 15));
    QVERIFY(data::checkDataFile(copy).ok());
    f.data.addBank(QDate(2006, 3, 15), 7.0);
    // A second start on the same day keeps the day's copy as it is.
    QVERIFY(backups::makeDailyCopy().ok());

    backups::BackupsWindow window;
    window.show();
    QSignalSpy end(&window, &backups::BackupsWindow::programEndRequested);
    f.dialogs.answerQuestion(true);
    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("RestoreButton")), Qt::LeftButton);
    QVERIFY(f.clean());
    QVERIFY2(f.lastText().startsWith(QStringLiteral("Книги на сервере восстановлены на дату - 15.03.2006\r\n")), qPrintable(f.lastText()));
    QCOMPARE(end.count(), 0);
    QCOMPARE(f.data.count("Bank"), 1);
}

SALDIRO_TEST_MAIN(ServiceServerBackupTest)
#include "tst_service_server_backup.moc"
