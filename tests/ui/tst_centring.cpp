// Message boxes are centred over the main frame once per request.

#include "support/TestMain.h"

#include "ui/Centring.h"

#include <QAbstractButton>
#include <QMessageBox>

using namespace saldiro::ui;

// The table test checks the arithmetic of CentredPosition alone. The other shows real boxes in a
// fixed order, each step relying on the requests that the steps before it made or used up.
class CentringTest : public QObject {
    Q_OBJECT
private slots:
    void arithmetic_data();
    void arithmetic();
    void realBoxIsCentredOncePerRequest();
};

void CentringTest::arithmetic_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QSize>("box");
    QTest::addColumn<QPoint>("position");
    // Frame left 100, top 50, right 901, bottom 651: x = 350.5 goes to the even 350.
    QTest::newRow("halves to even") << QRect(QPoint(100, 50), QSize(801, 601)) << QSize(300, 121) << QPoint(350, 290);
    // Here x is (101 + 902 - 300) / 2 = 351.5, whose even neighbour is 352. Together with the row
    // above this rules out both plain truncation and always rounding a half up.
    QTest::newRow("half up to even") << QRect(QPoint(101, 0), QSize(801, 100)) << QSize(300, 100) << QPoint(352, 0);
    // (200 - 400) / 2 and (100 - 300) / 2 both give -100: the result is not held inside the frame.
    QTest::newRow("box larger than frame") << QRect(0, 0, 200, 100) << QSize(400, 300) << QPoint(-100, -100);
}

void CentringTest::arithmetic()
{
    QFETCH(QRect, frame);
    QFETCH(QSize, box);
    QFETCH(QPoint, position);
    QCOMPARE(CentredPosition(frame, box), position);
}

void CentringTest::realBoxIsCentredOncePerRequest()
{
    QWidget frame;
    frame.setGeometry(100, 50, 500, 400);
    frame.show();
    // The window's decoration counts in frameGeometry(), so the rectangle is read only once the
    // frame is on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    const QRect frameRect = frame.frameGeometry();

    auto showBox = [](const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Информация"), text, QMessageBox::Ok);
        // The box deletes itself when closed, so the returned pointer is good only until the
        // close() calls at the end.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
        // Runs the event loop, giving the box time to be shown and moved before its position is
        // read.
        QTest::qWait(50);
        return box;
    };

    CenterNextMessageBox(&frame);
    QVERIFY(centringPending());
    QMessageBox* first = showBox(QStringLiteral("первое"));
    QVERIFY(!centringPending());
    QCOMPARE(first->pos(), CentredPosition(frameRect, first->frameGeometry().size()));

    CenterNextMessageBox(&frame);
    CenterNextMessageBox(&frame);  // a second request replaces the first, one centring only
    QMessageBox* second = showBox(QStringLiteral("второе сообщение, подлиннее"));
    QCOMPARE(second->pos(), CentredPosition(frameRect, second->frameGeometry().size()));

    // Also proves that the doubled request above left nothing over: had the two been queued, this
    // box would be centred.
    QMessageBox* third = showBox(QStringLiteral("без просьбы"));  // no request: left where Qt puts it
    QVERIFY(third->pos() != CentredPosition(frameRect, third->frameGeometry().size()));

    // Qt's own buttons speak Russian.
    QMessageBox question(QMessageBox::Information, QStringLiteral("ВНИМАНИЕ!!!"), QStringLiteral("?"),
                         QMessageBox::Yes | QMessageBox::No);
    // Button texts may carry the & that marks the shortcut letter, so it is removed before
    // comparing.
    QCOMPARE(question.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Да"));
    QCOMPARE(question.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Нет"));
    first->close();
    second->close();
    third->close();
}

SALDIRO_TEST_MAIN(CentringTest)
#include "tst_centring.moc"
