// The operations window: its controls, its figures and month statistics, its navigation.

#include "OperationsFixture.h"

#include "support/TestMain.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>

using namespace saldiro;
using saldiro::testing::OperationsFixture;

namespace {

// Data set up before the window opens.
enum class Setup { Empty, RemainderAndPurses, DecemberBeforeJanuary, OtherYear, DepositAndWithdrawal, MonthEdges,
                   CentNoise };

// Fills the data file before f.open(), so the figures are already there when the window first
// shows them. Each case works towards the six strings of the row with the same Setup in
// figuresAndMonthStatistics_data; changing an amount here means recalculating that row.
void prepare(testing::TestData& data, Setup setup)
{
    switch (setup) {
    case Setup::Empty:
        break;
    case Setup::RemainderAndPurses:
        // The purses hold 150 + 50 = 200, and the bank figure is the remainder less the purses:
        // 1000 - 200 = 800.
        data.setRemainder(1000);
        data.addPurse(1, QStringLiteral("Наличные"), 150);
        data.addPurse(2, QStringLiteral("Копилка"), 50);
        break;
    case Setup::DecemberBeforeJanuary:
        // With today at 15 January 2006 the previous month lies in another year. Bank 400 and
        // expense 12.5 of December 2005 belong to it, 7 and 3 to the current month. If only the
        // month number were compared, the 1000 of December 2004 would raise S3 from 400 to 1400.
        data.addBank(QDate(2005, 12, 31), 400);
        data.addExpense(QDate(2005, 12, 1), 1, 12.5);
        data.addBank(QDate(2006, 1, 2), 7);
        data.addExpense(QDate(2006, 1, 15), 1, 3);
        data.addBank(QDate(2004, 12, 10), 1000);  // December of another year
        break;
    case Setup::OtherYear:
        // Both expenses fall on 10 March. Only the 30 of 2006 may count; without the year check S2
        // would read 100.
        data.addExpense(QDate(2005, 3, 10), 1, 70);
        data.addExpense(QDate(2006, 3, 10), 1, 30);
        break;
    case Setup::DepositAndWithdrawal:
        // A withdrawal is a bank row with a negative amount, so the month's receipts are a net
        // sum: 1000 - 300 = 700.
        data.addBank(QDate(2006, 3, 1), -300);
        data.addBank(QDate(2006, 3, 2), 1000);
        break;
    case Setup::MonthEdges:
        // The 31st and the 1st both belong to March, and 0.1 + 0.2 must read as 0,3 although the
        // sum in doubles is slightly above it. The rows of 1 and 28 February give 8 and 5 for the
        // previous month; the two amounts of 100 lie just outside and would stand out in any sum.
        data.addExpense(QDate(2006, 3, 31), 1, 0.1);
        data.addExpense(QDate(2006, 3, 1), 1, 0.2);
        data.addExpense(QDate(2006, 4, 1), 1, 100);   // next month
        data.addExpense(QDate(2006, 2, 28), 1, 5);
        data.addBank(QDate(2006, 2, 1), 8);
        data.addBank(QDate(2006, 1, 31), 100);        // two months back
        break;
    case Setup::CentNoise:
        // The same difference arises twice: remainder less purse for T11, and deposit less
        // withdrawal for S1. Both have to come out as 734,28.
        data.setRemainder(8579.6);
        data.addPurse(1, QStringLiteral("Наличные"), 7845.32);
        data.addBank(QDate(2006, 3, 1), 8579.6);
        data.addBank(QDate(2006, 3, 2), -7845.32);
        break;
    }
}

}  // namespace

// Lets Setup travel through the QVariant of a test column, which addColumn and QFETCH rely on. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Setup)

class OperationsWindowTest : public QObject {
    Q_OBJECT
private slots:
    void figuresAndMonthStatistics_data();
    void figuresAndMonthStatistics();
    void controlsAsTheUserSeesThem();
    void layoutClipsNothing();
    void navigationButtons_data();
    void navigationButtons();
    void tabReachesTheFigureBoxes();
    void refreshRegistersListsInCodeOrderWithNothingChosen();
};

void OperationsWindowTest::figuresAndMonthStatistics_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<Setup>("setup");
    // In order: cash in the purses, money in the bank, then receipts and expenses of the current
    // month and the same pair for the previous month. The strings use a decimal comma, as the
    // boxes show them.
    QTest::addColumn<QStringList>("figures");  // T10, T11, S1, S2, S3, S4

    const QDate march(2006, 3, 15);
    QTest::newRow("empty data file") << march << Setup::Empty << QStringList{"0", "0", "0", "0", "0", "0"};
    QTest::newRow("remainder and two purses")
        << march << Setup::RemainderAndPurses << QStringList{"200", "800", "0", "0", "0", "0"};
    QTest::newRow("January shows December of the year before")
        << QDate(2006, 1, 15) << Setup::DecemberBeforeJanuary << QStringList{"0", "0", "7", "3", "400", "12,5"};
    QTest::newRow("same month of another year does not count")
        << march << Setup::OtherYear << QStringList{"0", "0", "0", "30", "0", "0"};
    QTest::newRow("deposit minus withdrawal")
        << march << Setup::DepositAndWithdrawal << QStringList{"0", "0", "700", "0", "0", "0"};
    QTest::newRow("first and last day of the month")
        << march << Setup::MonthEdges << QStringList{"0", "0", "0", "0,3", "8", "5"};
    // 8579,6 − 7845,32 is 734,280000000001 in doubles: every figure is shown in cents.
    QTest::newRow("differences shown in cents")
        << march << Setup::CentNoise << QStringList{"7845,32", "734,28", "734,28", "0", "0", "0"};
}

void OperationsWindowTest::figuresAndMonthStatistics()
{
    QFETCH(QDate, today);
    QFETCH(Setup, setup);
    QFETCH(QStringList, figures);
    // The date is handed to the fixture, so the month statistics do not depend on the day the test
    // runs.
    OperationsFixture f(today);
    prepare(f.data, setup);
    f.open();
    // All six boxes are compared as one list, so a failure names the first figure that differs.
    const QStringList shown{f.text("T10"), f.text("T11"), f.text("S1"), f.text("S2"), f.text("S3"), f.text("S4")};
    QCOMPARE(shown, figures);
    QCOMPARE(f.text("T12"), today.toString(QStringLiteral("dd.MM.yyyy")));
    QVERIFY(f.dialogs.shown().isEmpty());
}

void OperationsWindowTest::controlsAsTheUserSeesThem()
{
    OperationsFixture f;
    auto* window = f.open();
    QCOMPARE(window->objectName(), QStringLiteral("Form1"));
    QCOMPARE(window->windowTitle(), QStringLiteral("Сальдиро"));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    // With a frame's title bar and borders it fits the client area at (8, 8).
    QVERIFY(window->width() + 8 + 16 <= 1100);
    // Together with the line above this caps the window at 1076 by 712: 1100 - 24 and 760 - 48.
    QVERIFY(window->height() + 8 + 40 <= 760);

    const std::pair<const char*, const char*> captions[] = {
        {"Label5", "Сумма"}, {"O1", "Положить"}, {"O2", "Снять"}, {"Command1", "Операция"}, {"B7", "Выход"},
        {"B4", "Помощь"}, {"B1", "Аналитика"}, {"B2", "Сервис"}, {"Label7", "Сумма"}, {"Label8", "Счет"},
        {"Label9", "Наименование"}, {"Label10", "Примечание"}, {"B3", "Ввод"}, {"Label1", "В текущем месяце"},
        {"Label3", "Поступления"}, {"Label11", "Расходы"}, {"Label2", "В предыдущем месяце"},
        {"Label12", "Поступления"}, {"Label13", "Расходы"}, {"L5", "Выбор кошелька"}, {"L1", "Имя"},
        {"L3", "Примечание"}, {"VC1", "На редакцию"}, {"VC3", "Удалить"}, {"VC4", "Новый"}, {"VC2", "Сохранить"},
        {"Label6", "Сумма"}, {"O3", "Положить"}, {"O4", "Забрать"}, {"Command2", "Операция"},
        {"Label4", "Сальдиро 2.0   https://saldiro.example"}};
    for (const auto& [name, caption] : captions) {
        QWidget* w = f.find(name);
        // A caption comes from a QLabel or, failing that, from a QAbstractButton. Every name in
        // the table must be one of these two, because the second cast is used without a null
        // check.
        const QString shown = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QAbstractButton*>(w)->text();
        QCOMPARE(shown, QString::fromUtf8(caption));
    }
    // The titled frames, as the window groups its controls.
    QStringList titles;
    // Titles are collected from all nested group boxes and only looked up, so neither their order
    // nor further frames matter to this check.
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        titles << g->title();
    for (const char* title : {"Дата операций", "В кошельках", "В банке", "Банк", "Дополнительно", "Расходы",
                              "Статистика", "Кошельки", "Состояние"})
        QVERIFY2(titles.contains(QString::fromUtf8(title)), title);
    QCOMPARE(f.find<QGroupBox>("Frame1")->title(), QStringLiteral("Кошельки"));
    QCOMPARE(f.find<QGroupBox>("Frame3")->title(), QStringLiteral("Состояние"));
    // The purse balance T4 has to be a direct child of the status frame, not merely somewhere
    // inside it.
    QVERIFY(f.edit("T4")->parentWidget() == f.find("Frame3"));

    // The figure boxes are read-only, yet reachable with Tab to be read.
    for (const char* name : {"T10", "T11", "S1", "S2", "S3", "S4", "T4"}) {
        QVERIFY2(f.edit(name)->isReadOnly(), name);
        QVERIFY2(f.edit(name)->focusPolicy() & Qt::TabFocus, name);
    }
    // The counterpart of the loop above: these boxes take typing and are Tab stops too.
    for (const char* name : {"T12", "T9", "R1", "R3", "R4", "T1", "T3", "T14"}) {
        QVERIFY2(!f.edit(name)->isReadOnly(), name);
        QVERIFY2(f.edit(name)->focusPolicy() & Qt::TabFocus, name);
    }
    // The text boxes take no more than their columns keep: the 51st letter of a name is not typed.
    const std::pair<const char*, int> limits[] = {{"R3", 255}, {"R4", 255}, {"T1", 50}, {"T3", 255}};
    for (const auto& [name, limit] : limits)
        QCOMPARE(f.edit(name)->maxLength(), limit);
    f.type("T1", QString(51, u'я'));
    QCOMPARE(f.text("T1"), QString(50, u'я'));
    f.edit("T1")->clear();
    for (const char* name : {"R2", "Combo1"})
        QVERIFY2(!f.combo(name)->isEditable(), name);
    // Putting money in is the preset direction for both bank and purse. The purse tests build on
    // this: they click O4 to take money and click nothing to put it in.
    QVERIFY(f.find<QRadioButton>("O1")->isChecked());
    QVERIFY(f.find<QRadioButton>("O3")->isChecked());

    // The service window's account lists arrive as items: R2 shows them with none chosen,
    // also when an account was chosen before.
    f.combo("R2")->addItem(QStringLiteral("9 - Старый"));
    f.combo("R2")->setCurrentIndex(0);
    window->setAccountItems({{1, QStringLiteral("1 - Еда")}, {2, QStringLiteral("2 - Кино")}});
    // The old item is replaced, not joined: two entries, not three.
    QCOMPARE(f.combo("R2")->count(), 2);
    QCOMPARE(f.combo("R2")->itemText(0), QStringLiteral("1 - Еда"));
    QCOMPARE(f.combo("R2")->itemText(1), QStringLiteral("2 - Кино"));
    // QComboBox selects the first item by itself when an empty list is filled, so having none
    // chosen takes a deliberate reset after the items are added.
    QCOMPARE(f.combo("R2")->currentIndex(), -1);
}

void OperationsWindowTest::layoutClipsNothing()
{
    OperationsFixture f;
    // A long name and a nine-digit amount with cents put real pressure on the purse list and the
    // figure boxes; an empty data file would test the layout with little in it.
    f.data.addPurse(1, QStringLiteral("Наличные в кошельке"), 123456789.12);
    auto* window = f.open();
    // Visibility and final geometry are only meaningful once the window is on screen; before that
    // the loop below would skip its widgets as not visible.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Every caption gets the room it asks for, and no two controls of one frame overlap.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // Widgets without a name or with a qt_ name are inner parts that Qt makes for its own
        // controls; they may overlap their neighbours by design.
        if (!w->isVisible() || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w))
            QVERIFY2(w->width() >= w->sizeHint().width() && w->height() >= w->minimumSizeHint().height(),
                     qPrintable(w->objectName()));
        // A control's position is relative to its parent frame, so it is mapped to window
        // coordinates before being compared with the window's rectangle.
        const QRect inWindow(w->mapTo(window, QPoint(0, 0)), w->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(w->objectName()));
        // Only siblings are compared, since their geometry() shares one coordinate system.
        // Rectangles from different frames could seem to overlap without doing so on screen.
        for (QWidget* other : w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != w && other->isVisible() && !other->objectName().isEmpty()
                && !other->objectName().startsWith(QLatin1String("qt_")))
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + u' ' + other->objectName()));
        }
    }
}

void OperationsWindowTest::navigationButtons_data()
{
    QTest::addColumn<QString>("button");  // empty: the key F1
    QTest::addColumn<int>("key");         // pressed on the focused control; 0: a mouse click
    QTest::addColumn<QString>("signal");  // empty: none
    QTest::newRow("Аналитика") << QStringLiteral("B1") << 0 << QStringLiteral("analytics");
    QTest::newRow("Сервис") << QStringLiteral("B2") << 0 << QStringLiteral("service");
    QTest::newRow("Помощь") << QStringLiteral("B4") << 0 << QStringLiteral("help");
    QTest::newRow("F1 in an amount box") << QStringLiteral("") << 0 << QStringLiteral("help");
    QTest::newRow("Выход") << QStringLiteral("B7") << 0 << QStringLiteral("exit");
    QTest::newRow("Return on the focused Сервис") << QStringLiteral("B2") << int(Qt::Key_Return) << QStringLiteral("service");
    QTest::newRow("Enter on the focused Аналитика") << QStringLiteral("B1") << int(Qt::Key_Enter) << QStringLiteral("analytics");
    QTest::newRow("Space on the focused Помощь") << QStringLiteral("B4") << int(Qt::Key_Space) << QStringLiteral("help");
    // The null signal name equals none of the four names, so every spy is expected to stay at 0:
    // Return in a text box must not trigger a default button.
    QTest::newRow("Return in an amount box presses nothing") << QStringLiteral("T9") << int(Qt::Key_Return) << QString();
}

void OperationsWindowTest::navigationButtons()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, signal);
    OperationsFixture f;
    auto* window = f.open();
    using W = operations::OperationsWindow;
    // The spies are attached before any press, as a spy counts only what is emitted after its
    // creation.
    QSignalSpy analytics(window, &W::analyticsRequested), service(window, &W::serviceRequested),
        help(window, &W::helpRequested), exit(window, &W::exitRequested);
    if (button.isEmpty()) {
        // The key goes to a text box rather than to the window, to show that help is reachable
        // while the user is typing.
        QTest::keyClick(f.edit("T9"), Qt::Key_F1);
    } else if (key != 0) {
        window->activateWindow();
        // A widget receives the keyboard focus only in an active window, so the focus check below
        // would fail without this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QWidget* focused = f.find(button.toLatin1().constData());
        focused->setFocus();
        QCOMPARE(QApplication::focusWidget(), focused);
        // Key_Enter is the key on the number pad and comes with the keypad modifier; Key_Return is
        // the main one and comes without.
        QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    } else {
        f.click(button.toLatin1().constData());
    }
    // All four counts are checked on every row, so a wrong signal, an extra one or one sent twice
    // fails as surely as a missing one.
    QCOMPARE(analytics.count(), signal == u"analytics" ? 1 : 0);
    QCOMPARE(service.count(), signal == u"service" ? 1 : 0);
    QCOMPARE(help.count(), signal == u"help" ? 1 : 0);
    QCOMPARE(exit.count(), signal == u"exit" ? 1 : 0);
    QVERIFY(f.dialogs.shown().isEmpty());
}

void OperationsWindowTest::tabReachesTheFigureBoxes()
{
    OperationsFixture f;
    auto* window = f.open();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    f.edit("T12")->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    // Twenty presses plus the starting box give the 21 names of the expected list.
    for (int i = 0; i < 20; ++i) {
        // The key is sent to whichever control has the focus now, so each press continues from
        // where the last one landed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << QApplication::focusWidget()->objectName();
    }
    // The figures where they stand: after the date, after the expense entry, beside the purse.
    QCOMPARE(order, (QStringList{"T12", "T10", "T11", "T9", "O1", "Command1", "R1", "R2", "R3", "R4", "B3", "S1", "S2",
                                 "S3", "S4", "Combo1", "T1", "T3", "T4", "VC1", "VC3"}));
}

void OperationsWindowTest::refreshRegistersListsInCodeOrderWithNothingChosen()
{
    OperationsFixture f;
    // Accounts and purses are added with the higher code first, so a list in order of insertion
    // would fail the comparison below.
    f.data.addAccount(5, QStringLiteral("Транспорт"));
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.data.addPurse(3, QStringLiteral("Копилка"), 10);
    f.data.addPurse(1, QStringLiteral("Наличные"), 20);
    auto* window = f.open();
    QStringList accounts, purses;
    for (int i = 0; i < f.combo("R2")->count(); ++i)
        accounts << f.combo("R2")->itemText(i);
    for (int i = 0; i < f.combo("Combo1")->count(); ++i)
        purses << f.combo("Combo1")->itemText(i);
    QCOMPARE(accounts, (QStringList{"2 - Продукты", "5 - Транспорт"}));
    QCOMPARE(purses, (QStringList{"1 - Наличные", "3 - Копилка"}));
    QCOMPARE(f.combo("R2")->currentIndex(), -1);
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);

    // A loaded purse and typed boxes: the refresh ends the editing, the entry boxes stay.
    f.loadPurse(QStringLiteral("3 - "));
    QVERIFY(!f.combo("Combo1")->isEnabled());
    f.type("T14", QStringLiteral("5"));
    f.type("T9", QStringLiteral("12"));
    f.type("R1", QStringLiteral("7"));
    f.type("R3", QStringLiteral("Хлеб"));
    // This purse is written straight to the data, behind the window's back; only the refresh can
    // bring it into the list and the figures.
    f.data.addPurse(2, QStringLiteral("Сейф"), 70);
    window->RefreshRegisters();
    QVERIFY(f.combo("Combo1")->isEnabled());
    QCOMPARE(f.combo("Combo1")->count(), 3);
    QCOMPARE(f.combo("Combo1")->currentIndex(), -1);
    for (const char* name : {"T1", "T3", "T4", "T14"})
        QVERIFY2(f.text(name).isEmpty(), name);
    // The purses now hold 10 + 20 + 70 = 100. No remainder was set, so it counts as 0 and the bank
    // shows 0 - 100 = -100.
    QCOMPARE(f.text("T10"), QStringLiteral("100"));
    QCOMPARE(f.text("T11"), QStringLiteral("-100"));
    // Half-typed bank and expense entries survive a refresh; only the boxes of the purse register
    // are emptied.
    QCOMPARE(f.text("T9"), QStringLiteral("12"));
    QCOMPARE(f.text("R1"), QStringLiteral("7"));
    QCOMPARE(f.text("R3"), QStringLiteral("Хлеб"));
    QVERIFY(f.dialogs.shown().isEmpty());
}

SALDIRO_TEST_MAIN(OperationsWindowTest)
#include "tst_operations_window.moc"
