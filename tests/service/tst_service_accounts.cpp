// The service window's load, its account lists (BillsRef), the account register and moving
// expenses, through the real window.

#include "ServiceFixture.h"
#include "support/TestMain.h"

#include "shell/MainFrame.h"
#include "shell/Startup.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

using namespace saldiro;
using saldiro::testing::ServiceFixture;

// Drives the service window through its own controls and checks each action in the recorded
// dialogs, the stored rows and the account lists, which include the operations window's R2. Rows
// come first: most tests write them through the fixture's data and then call open(), because the
// window reads them while loading. Answers are queued before the click that uses them, and clean()
// afterwards shows that none was left over and no dialog came unexpected. An account is picked in
// Combo1A and loaded with VC1A before VC2A saves it or VC3A deletes it. A function ending in _data
// supplies the rows for which QtTest repeats the test of the same name.
class ServiceAccountsTest : public QObject {
    Q_OBJECT
private slots:
    void loadFillsTheWindow_data();
    void loadFillsTheWindow();
    void reopeningReadsEverythingAgain();
    void closeButtonClosesTheWindow();
    void windowFitsTheFrameAndClipsNothing();
    void mainFrameOpensOneInstanceThatCloseUnloads();

    void newAccountTakesTheNextFreeCode_data();
    void newAccountTakesTheNextFreeCode();
    void newAccountWithEmptyAnswerWritesNothing();
    void renamingKeepsTheCodeAndItsExpenses();
    void renamingKeepsTheOperationsWindowsEntry();
    void deletingAsksNothing_data();
    void deletingAsksNothing();
    void anAccountWithABudgetIsDeletedAfterAQuestion();
    void newWhileLoadedLeavesTheChooserDisabled();
    void nameWithoutChosenAccountWritesNothing_data();
    void nameWithoutChosenAccountWritesNothing();
    void failedReinsertKeepsTheAccount();
    void accountGoneBehindTheListsIsNotRecreated_data();
    void accountGoneBehindTheListsIsNotRecreated();

    void movingExpenses_data();
    void movingExpenses();
    void movingNeedsBothAccounts();
    void accountsTravelAsCodes();
};

// The codes go in as 3, 1, 2 and must come out ascending, so the lists cannot simply follow the
// order of insertion. A backup date that was never set has to show as an empty field.
void ServiceAccountsTest::loadFillsTheWindow_data()
{
    QTest::addColumn<QList<qint64>>("codes");
    QTest::addColumn<QVariant>("backup");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("backupText");
    QTest::newRow("empty register, no backup") << QList<qint64>{} << QVariant() << QStringList{} << QString();
    QTest::newRow("codes 3, 1, 2") << QList<qint64>{3, 1, 2} << QVariant(QDate(2006, 3, 1))
                                   << QStringList{"1 - Счет 1", "2 - Счет 2", "3 - Счет 3"} << "01.03.2006";
}

void ServiceAccountsTest::loadFillsTheWindow()
{
    QFETCH(QList<qint64>, codes);
    QFETCH(QVariant, backup);
    QFETCH(QStringList, items);
    QFETCH(QString, backupText);
    ServiceFixture f;
    for (qint64 code : codes)
        f.data.addAccount(code, QStringLiteral("Счет %1").arg(code));
    f.data.exec("UPDATE Tech SET F3 = ? WHERE F0 = 'BACKUP'", {backup});
    // open() creates an operations window only when there is none yet. Making it here gives the
    // test a chance to plant an outdated entry that the load must then replace.
    f.operations = std::make_unique<operations::OperationsWindow>();
    // The expense entry shows an account before the service window opens.
    f.R2()->addItem(QStringLiteral("9 - Старый"));
    // The planted entry is also selected, so the later check for index -1 proves that the load
    // drops a selection as well as the old items.
    f.R2()->setCurrentIndex(0);
    f.open();

    for (const char* name : {"Combo1A", "Combo1B", "Combo1C"}) {
        QCOMPARE(ServiceFixture::items(f.combo(name)), items);
        QCOMPARE(f.combo(name)->currentIndex(), -1);
    }
    // These items arrive through the link's showAccountItems, which hands them to the operations
    // window. The planted "9 - Старый" must be gone, not merely joined by the new ones.
    QCOMPARE(ServiceFixture::items(f.R2()), items);
    QCOMPARE(f.R2()->currentIndex(), -1);
    QCOMPARE(f.edit("T1A")->text(), QString());
    QCOMPARE(f.edit("T1")->text(), backupText);
    QCOMPARE(f.edit("T7")->text(), QStringLiteral("30"));
    QCOMPARE(f.edit("T8")->text(), QStringLiteral("36"));
    // The date is the fixture's default day, 15 March 2006, and not the clock of the machine
    // running the test.
    QCOMPARE(f.edit("T12")->text(), QStringLiteral("15.03.2006"));
    QVERIFY(f.edit("T1")->isReadOnly());
    QVERIFY(f.edit("T1")->focusPolicy() & Qt::TabFocus);  // read-only, read from the keyboard
    QCOMPARE(f.edit("T1A")->maxLength(), 50);  // as long as an account name may be
    QCOMPARE(f.service->windowTitle(), QStringLiteral("Сальдиро (сервис)"));
    QCOMPARE(f.service->objectName(), QStringLiteral("Form2"));
    // Object names are compared as exact strings, so a Latin C typed here would ask for a
    // different name, and find() ends the run when it has no match.
    QCOMPARE(f.button("С12")->text(), QStringLiteral("Выбрать"));  // the Cyrillic С
    // The button starts disabled. The crash child ticks Check1 before it clicks this same button.
    QVERIFY(!f.button("C16")->isEnabled());
    QVERIFY(f.dialogs.shown().isEmpty());
}

// Values are typed into the first window and the stored ones are changed behind it. The second
// open() destroys that window and builds another, so the typed 99 and 01.01.2000 must vanish and
// the new figures appear. The operations window is kept between the two.
void ServiceAccountsTest::reopeningReadsEverythingAgain()
{
    ServiceFixture f;
    f.open();
    f.type("T12", QStringLiteral("01.01.2000"));
    f.type("T7", QStringLiteral("99"));
    f.data.exec("UPDATE Cur SET F1 = 31.5 WHERE F0 = 2");
    f.data.exec("UPDATE Tech SET F3 = '2006-02-01' WHERE F0 = 'BACKUP'");
    f.data.addAccount(4, QStringLiteral("Еда"));
    f.open();
    // The stored 31.5 is shown with a decimal comma.
    QCOMPARE(f.edit("T7")->text(), QStringLiteral("31,5"));
    QCOMPARE(f.edit("T1")->text(), QStringLiteral("01.02.2006"));
    QCOMPARE(f.edit("T12")->text(), QStringLiteral("15.03.2006"));
    QCOMPARE(ServiceFixture::items(f.combo("Combo1A")), QStringList{"4 - Еда"});
}

// The fixture still owns the window after the click, so the test can ask whether it is visible.
// Under the main frame the same button also unloads the window, which
// mainFrameOpensOneInstanceThatCloseUnloads() checks.
void ServiceAccountsTest::closeButtonClosesTheWindow()
{
    ServiceFixture f;
    f.open();
    QVERIFY(f.service->isVisible());
    f.click("B1");
    QVERIFY(!f.service->isVisible());
}

void ServiceAccountsTest::windowFitsTheFrameAndClipsNothing()
{
    ServiceFixture f;
    f.data.addAccount(12, QStringLiteral("Коммунальные платежи"));
    f.open();
    // Only the operations window of the fixture is needed from here on, as the target of the link.
    // The window being measured is a new one placed in the area below.
    f.service.reset();
    // As the main frame places it: a child of its client area at (40, 40).
    QMdiArea area;
    area.resize(1100, 760);
    // The area takes the window over through its sub-window, so nothing here deletes it. The area
    // is declared after the fixture and is therefore destroyed first, while the operations window
    // still exists.
    auto* window = new service::ServiceWindow(testing::linkTo(f.operations.get()));
    QMdiSubWindow* sub = area.addSubWindow(window, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    sub->setFixedSize(sub->sizeHint());
    sub->move(40, 40);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    // At (40, 40) in an area of 1100 by 760, the sub-window may be at most 1060 wide and 720 high
    // with its title bar and frame included.
    QVERIFY2(QRect(QPoint(0, 0), area.size()).contains(sub->geometry()), qPrintable(QStringLiteral("%1x%2").arg(sub->width()).arg(sub->height())));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window->minimumSize(), window->maximumSize());

    const auto widgets = window->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        if (w->objectName().isEmpty() || !w->isVisible())
            continue;
        // A line edit is held only to its minimum hint, because its preferred width suits a
        // general text and a short field may well be narrower. QSize() is (-1, -1), so
        // expandedTo() leaves the minimum hint as it is. Other widgets must reach their preferred
        // size too.
        const QSize hint = w->minimumSizeHint().expandedTo(qobject_cast<QLineEdit*>(w) ? QSize() : w->sizeHint());
        QVERIFY2(w->width() >= hint.width() && w->height() >= hint.height(),
                 qPrintable(w->objectName() + QStringLiteral(" is clipped")));
        // geometry() is given in the parent's coordinates, so the parent's area is taken as a
        // rectangle starting at (0, 0).
        QVERIFY2(QRect(QPoint(0, 0), w->parentWidget()->size()).contains(w->geometry()),
                 qPrintable(w->objectName() + QStringLiteral(" leaves its frame")));
        // Only siblings are compared, since their geometries share one coordinate system. A child
        // naturally lies over its parent and must not count as an overlap.
        for (QWidget* other : widgets) {
            if (other != w && other->parentWidget() == w->parentWidget() && !other->objectName().isEmpty()
                && other->isVisible())
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
        }
    }
}

// Works through the main frame instead of the fixture, because the single instance, its place in
// the client area and its unloading belong to the frame. The data and the dialogs are declared
// before the frame so that they outlive it.
void ServiceAccountsTest::mainFrameOpensOneInstanceThatCloseUnloads()
{
    testing::TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QVERIFY(shell::startUp(frame));
    service::ServiceWindow* first = frame.showServiceWindow();
    QCOMPARE(frame.showServiceWindow(), first);  // brought to the front, not loaded again
    auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    QVERIFY(sub);
    QCOMPARE(sub->pos(), QPoint(40, 40));
    QVERIFY(QRect(QPoint(0, 0), frame.area()->size()).contains(sub->geometry()));
    // The picture is taken only when the variable names a folder; an ordinary run skips the block.
    // The splash window is closed first so that it does not cover the service window.
    const QString shots = qEnvironmentVariable("SALDIRO_SCREENSHOT_DIR");
    if (!shots.isEmpty()) {
        if (frame.splashWindow())
            frame.splashWindow()->parentWidget()->close();
        QTest::qWait(200);
        frame.grab().save(shots + QStringLiteral("/service.png"));
    }
    // A QPointer turns null when its object is destroyed. The check below retries while events are
    // processed, so the destruction may come after the click has returned.
    QPointer<service::ServiceWindow> closed(first);
    QTest::mouseClick(first->findChild<QPushButton*>(QStringLiteral("B1")), Qt::LeftButton);
    QTRY_VERIFY(!closed);  // unloaded with its sub-window
    // The account is added while no service window exists. Finding one item in the next window
    // shows that it was loaded afresh and not brought back.
    data.addAccount(1, QStringLiteral("Еда"));
    service::ServiceWindow* second = frame.showServiceWindow();
    QCOMPARE(second->findChild<QComboBox*>(QStringLiteral("Combo1A"))->count(), 1);
    // The end of the program after a restore.
    emit second->programEndRequested();
    // The signal is emitted by hand, with no restore made. The frame must be hidden by the time
    // the emit returns, since nothing here waits or processes events.
    QVERIFY(!frame.isVisible());
    QVERIFY(dialogs.unexpected().isEmpty());
}

// The new code is one above the highest found in the register or on the expenses. Codes 1, 2, 7
// give 8, so the gap at 3 is not filled. Accounts 1, 2 with expenses on 2 and 3 give 4: reusing 3
// would hand the expenses of a deleted account to the new one.
void ServiceAccountsTest::newAccountTakesTheNextFreeCode_data()
{
    QTest::addColumn<QList<qint64>>("accounts");
    QTest::addColumn<QList<qint64>>("expenseAccounts");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty register") << QList<qint64>{} << QList<qint64>{} << qint64(1);
    QTest::newRow("codes 1, 2, 7") << QList<qint64>{1, 2, 7} << QList<qint64>{1} << qint64(8);
    QTest::newRow("deleted highest code still on expenses") << QList<qint64>{1, 2} << QList<qint64>{2, 3} << qint64(4);
    QTest::newRow("only expenses of a deleted account") << QList<qint64>{} << QList<qint64>{5} << qint64(6);
}

void ServiceAccountsTest::newAccountTakesTheNextFreeCode()
{
    QFETCH(QList<qint64>, accounts);
    QFETCH(QList<qint64>, expenseAccounts);
    QFETCH(qint64, expected);
    ServiceFixture f;
    for (qint64 code : accounts)
        f.data.addAccount(code, QStringLiteral("Счет %1").arg(code));
    // Some of these codes have no account in the register, which stands for expenses left behind
    // by a deleted one.
    for (qint64 code : expenseAccounts)
        f.data.addExpense(QDate(2006, 3, 1), code, 10.0);
    f.open();
    f.dialogs.answerPrompt(QStringLiteral("Питание"));
    f.click("VC4A");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown().size(), 2);
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Добавление счета"));
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Введите имя нового счета"));
    QCOMPARE(f.dialogs.shown()[0].maxLength, 50);
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("Информация"));
    QCOMPARE(f.lastText(), QStringLiteral("Счет успешно добавлен"));
    // The row is looked up by the expected code, so a right name under a wrong code fails here.
    QCOMPARE(f.data.scalar("SELECT F1 FROM Bills_Dict WHERE F0 = ?", {expected}).toString(), QStringLiteral("Питание"));
    const QString item = QString::number(expected) + QStringLiteral(" - Питание");
    QVERIFY(ServiceFixture::items(f.combo("Combo1A")).contains(item));
    QVERIFY(ServiceFixture::items(f.R2()).contains(item));
    QCOMPARE(f.R2()->currentIndex(), -1);
}

// Cancelling the prompt and confirming it empty must end alike: no row and no message. Each answer
// is queued just before its own click, and clean() proves that both were used.
void ServiceAccountsTest::newAccountWithEmptyAnswerWritesNothing()
{
    ServiceFixture f;
    f.open();
    f.dialogs.cancelPrompt();
    f.click("VC4A");
    f.dialogs.answerPrompt(QString());
    f.click("VC4A");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown().size(), 2);  // the two prompts, no message
    QCOMPARE(f.data.count("Bills_Dict"), 0);
}

// Loading copies the name into T1A and locks the chooser, so the account cannot change under the
// edit. Saving unlocks it and empties the field. The expense must still point at code 2, which
// holds only if the renamed row keeps its code.
void ServiceAccountsTest::renamingKeepsTheCodeAndItsExpenses()
{
    ServiceFixture f;
    f.data.addAccount(2, QStringLiteral("Еда"));
    f.data.addExpense(QDate(2006, 3, 1), 2, 99.99);
    f.open();
    f.choose("Combo1A", "2");
    f.click("VC1A");
    QCOMPARE(f.edit("T1A")->text(), QStringLiteral("Еда"));
    QVERIFY(!f.combo("Combo1A")->isEnabled());
    f.type("T1A", QStringLiteral("Продукты"));
    f.click("VC2A");
    QVERIFY(f.clean());
    QCOMPARE(f.lastText(), QStringLiteral("Изменеия успешно внесены"));
    QCOMPARE(f.data.rows("SELECT F0, F1 FROM Bills_Dict"), (QList<QVariantList>{{qint64(2), QStringLiteral("Продукты")}}));
    QCOMPARE(f.data.scalar("SELECT F2 FROM Bills").toLongLong(), 2);
    QVERIFY(f.combo("Combo1A")->isEnabled());
    QCOMPARE(f.edit("T1A")->text(), QString());
    QCOMPARE(ServiceFixture::items(f.R2()), QStringList{"2 - Продукты"});
}

// The account register changes only the expense entry's list: a purse loaded in the operations
// window stays loaded and a typed entry stays typed.
void ServiceAccountsTest::renamingKeepsTheOperationsWindowsEntry()
{
    ServiceFixture f;
    f.data.addAccount(2, QStringLiteral("Еда"));
    f.data.addPurse(1, QStringLiteral("Кошелёк"), 500.0);
    f.open();
    auto* purses = f.operations->findChild<QComboBox*>(QStringLiteral("Combo1"));
    purses->setCurrentIndex(0);
    QTest::mouseClick(f.operations->findChild<QPushButton*>(QStringLiteral("VC1")), Qt::LeftButton);
    // The locked chooser is the sign that the purse is loaded. The same check after the rename
    // shows that it has stayed so.
    QVERIFY(!purses->isEnabled());
    auto* amount = f.operations->findChild<QLineEdit*>(QStringLiteral("R1"));
    amount->setText(QStringLiteral("12"));
    f.choose("Combo1A", "2");
    f.click("VC1A");
    f.type("T1A", QStringLiteral("Продукты"));
    f.click("VC2A");
    // Lets queued updates run before the checks. A late reload of the operations window, which
    // could unlock the purse or wipe the typed amount, would otherwise go unnoticed.
    QCoreApplication::processEvents();
    QVERIFY(f.clean());
    QCOMPARE(ServiceFixture::items(f.R2()), QStringList{"2 - Продукты"});
    QVERIFY(!purses->isEnabled());
    QCOMPARE(amount->text(), QStringLiteral("12"));
    QCOMPARE(f.operations->findChild<QLineEdit*>(QStringLiteral("T4"))->text(), QStringLiteral("500"));
}

void ServiceAccountsTest::anAccountWithABudgetIsDeletedAfterAQuestion()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Аренда"));
    f.data.addAccount(2, QStringLiteral("Кино"));
    // Account 2 has two budget rows and account 1 has one. Deleting account 2 must take exactly
    // its two, so the row with 9.0 is all that remains at the end.
    f.data.exec("INSERT INTO Budget (F0, F1, F2, F3) VALUES (2, 0, 500.0, 0), (2, 200603, 50.0, 0), (1, 0, 9.0, 0)");
    f.open();
    const QString question = QStringLiteral("Удалить счет «Кино»?\r\nБюджет счета будет удален вместе с ним.");
    // No: nothing changes.
    f.dialogs.answerQuestion(false);
    f.choose("Combo1A", "2");
    f.click("VC1A");
    f.click("VC3A");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.texts(), QStringList{question});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("ВНИМАНИЕ!!!"));
    QCOMPARE(f.data.count("Bills_Dict"), 2);
    QCOMPARE(f.data.count("Budget"), 3);
    // Yes: the account goes with its figures, the other account's stay.
    f.dialogs.clear();
    f.dialogs.answerQuestion(true);
    f.choose("Combo1A", "2");
    f.click("VC1A");
    f.click("VC3A");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.texts(), (QStringList{question, QStringLiteral("Счет успешно удален")}));
    QCOMPARE(f.data.rows("SELECT F0 FROM Bills_Dict"), (QList<QVariantList>{{1}}));
    QCOMPARE(f.data.rows("SELECT F0, F2 FROM Budget"), (QList<QVariantList>{{1, 9.0}}));
}

// The counts are picked for the Russian plural forms: 1 and 21 take "расход", 3 takes "расхода",
// and 11 takes "расходов" although it also ends in 1.
void ServiceAccountsTest::deletingAsksNothing_data()
{
    QTest::addColumn<int>("expenses");  // charged to the account deleted
    QTest::addColumn<QString>("message");
    const QString refusal = QStringLiteral("Счет не удален: на нем %1! Сначала перенесите расходы на другой счет в "
                                           "рамке «Перенос расходов на другой счет», затем удалите счет.");
    QTest::newRow("no expenses: deleted") << 0 << QStringLiteral("Счет успешно удален");
    QTest::newRow("one expense: refused") << 1 << refusal.arg(u"1 расход");
    QTest::newRow("three expenses") << 3 << refusal.arg(u"3 расхода");
    QTest::newRow("eleven expenses") << 11 << refusal.arg(u"11 расходов");
    QTest::newRow("twenty-one expenses") << 21 << refusal.arg(u"21 расход");
}

void ServiceAccountsTest::deletingAsksNothing()
{
    QFETCH(int, expenses);
    QFETCH(QString, message);
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Аренда"));
    f.data.addAccount(2, QStringLiteral("Еда"));
    // The other account has an expense of its own, which explains the counts of expenses + 1
    // below. With three expenses on the deleted account the table holds four rows, before the
    // attempt and after it.
    f.data.addExpense(QDate(2006, 3, 1), 1, 7.0);
    for (int i = 0; i < expenses; ++i)
        f.data.addExpense(QDate(2006, 3, 1), 2, 50.0);
    f.open();
    f.choose("Combo1A", "2");
    f.click("VC1A");
    f.click("VC3A");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, expenses == 0 ? QStringLiteral("Информация") : QStringLiteral("Ошибка"));
    QCOMPARE(f.data.count("Bills_Dict"), expenses == 0 ? 1 : 2);
    QCOMPARE(f.data.count("Bills"), expenses + 1);  // expenses are never touched
    // The chooser comes back unlocked and with nothing selected whether the deletion went through
    // or was refused.
    QVERIFY(f.combo("Combo1A")->isEnabled());
    QCOMPARE(f.combo("Combo1A")->currentIndex(), -1);
    // With no expenses the account is already deleted, so there is nothing left to move.
    if (expenses == 0)
        return;
    // Moved first, the account goes, and its expenses stay in every table under the other.
    f.choose("Combo1B", "2");
    f.choose("Combo1C", "1");
    f.dialogs.answerQuestion(true);
    f.click("C3");
    f.choose("Combo1A", "2");
    f.click("VC1A");
    f.click("VC3A");
    QVERIFY(f.clean());
    QCOMPARE(f.lastText(), QStringLiteral("Счет успешно удален"));
    QCOMPARE(ServiceFixture::items(f.combo("Combo1B")), QStringList{"1 - Аренда"});
    QCOMPARE(f.data.scalar("SELECT count(*) FROM Bills WHERE F2 = 1").toInt(), expenses + 1);
}

// Adding an account while another is loaded refills the lists and empties T1A, yet the chooser
// stays locked. The save that follows stops at the empty name, reports it and unlocks the chooser.
// Neither account may be renamed on the way.
void ServiceAccountsTest::newWhileLoadedLeavesTheChooserDisabled()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.open();
    f.choose("Combo1A", "1");
    f.click("VC1A");
    f.dialogs.answerPrompt(QStringLiteral("Кино"));
    f.click("VC4A");
    QVERIFY(!f.combo("Combo1A")->isEnabled());
    QCOMPARE(f.combo("Combo1A")->currentIndex(), -1);
    QCOMPARE(f.edit("T1A")->text(), QString());
    f.click("VC2A");
    QCOMPARE(f.lastText(), QStringLiteral("Необходимо задать наименование счета например - Питание"));
    QCOMPARE(f.dialogs.shown().back().title, QStringLiteral("Ошибка"));
    QVERIFY(f.combo("Combo1A")->isEnabled());
    QCOMPARE(f.data.rows("SELECT F0, F1 FROM Bills_Dict ORDER BY F0"),
             (QList<QVariantList>{{qint64(1), QStringLiteral("Еда")}, {qint64(2), QStringLiteral("Кино")}}));
    QVERIFY(f.clean());
}

void ServiceAccountsTest::nameWithoutChosenAccountWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("Сохранить") << "VC2A" << "Необходимо выбрать счет для редакции";
    QTest::newRow("Удалить") << "VC3A" << "Необходимо выбрать счет для удаления";
}

// A name is typed without loading an account through VC1A, so neither button has anything to act
// on.
void ServiceAccountsTest::nameWithoutChosenAccountWritesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, message);
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.open();
    // Comparing the whole file catches any write at all, where a look at one table would miss
    // changes elsewhere.
    const QByteArray before = f.data.fileBytes();
    f.type("T1A", QStringLiteral("Питание"));
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid for the whole click.
    f.click(button.toUtf8().constData());
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.data.fileBytes(), before);
    QVERIFY(f.combo("Combo1A")->isEnabled());
}

void ServiceAccountsTest::failedReinsertKeepsTheAccount()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.open();
    f.choose("Combo1A", "1");
    f.click("VC1A");
    // The refusal is set after the account has been loaded, so only the save runs into it. The old
    // row must still be there afterwards: a rename that removed it and then failed to write the
    // new one would lose the account.
    f.data.refuseChanges("Bills_Dict");  // the rename's new row cannot be written
    f.type("T1A", QStringLiteral("Питание"));
    f.click("VC2A");
    QCOMPARE(f.dialogs.shown().size(), 1);
    QCOMPARE(f.dialogs.shown()[0].kind, ui::DialogKind::DatabaseError);
    QCOMPARE(f.data.rows("SELECT F0, F1 FROM Bills_Dict"), (QList<QVariantList>{{qint64(1), QStringLiteral("Еда")}}));
    QCOMPARE(ServiceFixture::items(f.combo("Combo1A")), QStringList{"1 - Еда"});
    QVERIFY(f.combo("Combo1A")->isEnabled());
}

void ServiceAccountsTest::accountGoneBehindTheListsIsNotRecreated_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("Сохранить") << "save";
    QTest::newRow("Удалить") << "delete";
    QTest::newRow("Операция to it") << "move";
}

// Each action meets an account that its list still offers but the register no longer has. It must
// report this, write nothing and reread the lists. The move shows only this message, so the
// account is checked before any confirmation is asked.
void ServiceAccountsTest::accountGoneBehindTheListsIsNotRecreated()
{
    QFETCH(QString, action);
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addAccount(2, QStringLiteral("Кино"));
    f.data.addExpense(QDate(2006, 3, 1), 1, 10.0);
    f.open();
    // Saving and deleting need the account loaded while its row still exists. The move picks its
    // accounts only after the row is gone.
    if (action != u"move") {
        f.choose("Combo1A", "2");
        f.click("VC1A");
    }
    // A clearing leaves the service window's lists as they were.
    f.data.exec("DELETE FROM Bills_Dict WHERE F0 = 2");
    // Taken after the test's own deletion, so the later comparison covers only what the window
    // does.
    const QByteArray before = f.data.fileBytes();
    if (action == u"save") {
        f.type("T1A", QStringLiteral("Театр"));
        f.click("VC2A");
    } else if (action == u"delete") {
        f.click("VC3A");
    } else {
        f.choose("Combo1B", "1");
        f.choose("Combo1C", "2");
        f.click("C3");
    }
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.texts(), QStringList{"Счета 2 больше нет в базе данных! Выберите счет заново."});
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("Ошибка"));
    QCOMPARE(f.data.fileBytes(), before);
    QCOMPARE(ServiceFixture::items(f.combo("Combo1A")), QStringList{"1 - Еда"});
    QVERIFY(f.combo("Combo1A")->isEnabled());
}

// The three expenses start on accounts 1, 2, 1. Moving 1 to 2 gives 2, 2, 2, while the other two
// cases leave them as they were and still end with the message of success.
void ServiceAccountsTest::movingExpenses_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<qint64>>("accountsAfter");  // F2 of the expenses, by number
    QTest::newRow("1 to 2") << "1" << "2" << QList<qint64>{2, 2, 2};
    QTest::newRow("source = target") << "1" << "1" << QList<qint64>{1, 2, 1};
    QTest::newRow("source without expenses") << "3" << "1" << QList<qint64>{1, 2, 1};
}

void ServiceAccountsTest::movingExpenses()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QList<qint64>, accountsAfter);
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.data.addAccount(3, QStringLiteral("Кино"));
    for (qint64 account : {1, 2, 1})
        f.data.addExpense(QDate(2006, 3, 1), account, 10.0);
    f.open();
    f.choose("Combo1B", source);
    f.choose("Combo1C", target);
    f.dialogs.answerQuestion(true);
    f.click("C3");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown()[0].title, QStringLiteral("ВНИМАНИЕ!!!"));
    // The expected text is read from the choosers after the click, so both must still show the
    // chosen accounts once the move is done.
    QCOMPARE(f.dialogs.shown()[0].text, QStringLiteral("Подтвердите перенос расходов\r\nсо счета: ")
                                            + f.combo("Combo1B")->currentText() + QStringLiteral("\r\n на счет: ")
                                            + f.combo("Combo1C")->currentText());
    QCOMPARE(f.lastText(), QStringLiteral("Перенос расходов выполнен!"));
    QList<qint64> after;
    for (const QVariantList& row : f.data.rows("SELECT F2 FROM Bills ORDER BY F0"))
        after << row[0].toLongLong();
    QCOMPARE(after, accountsAfter);
    QCOMPARE(f.data.count("Bills_Dict"), 3);  // the source stays in the register
}

// With only the source chosen, the click gives the error and asks nothing. With both chosen the
// question comes, and answering No ends the matter without a further message.
void ServiceAccountsTest::movingNeedsBothAccounts()
{
    ServiceFixture f;
    f.data.addAccount(1, QStringLiteral("Еда"));
    f.data.addExpense(QDate(2006, 3, 1), 1, 10.0);
    f.open();
    f.choose("Combo1B", "1");
    f.click("C3");
    QCOMPARE(f.dialogs.texts(), QStringList{"Необходимо выбрать счета для переноса расходов!"});
    f.choose("Combo1C", "1");
    f.dialogs.answerQuestion(false);
    f.click("C3");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown().size(), 2);  // the question answered No, no message
}

void ServiceAccountsTest::accountsTravelAsCodes()
{
    ServiceFixture f;
    f.data.addAccount(2, QStringLiteral("Продукты"));
    f.data.addAccount(10, QStringLiteral("Связь"));
    f.data.addExpense(QDate(2006, 3, 1), 10, 10.0);
    f.open();
    // Every account list, the operations window's R2 too, keeps each code as its entry's data.
    const QList<QComboBox*> lists{f.combo("Combo1A"), f.combo("Combo1B"), f.combo("Combo1C"), f.R2()};
    for (QComboBox* list : lists) {
        // Code 2 stands before 10, so the order is numeric; sorted as text, "10" would come first.
        QCOMPARE(ServiceFixture::items(list), (QStringList{"2 - Продукты", "10 - Связь"}));
        QCOMPARE(list->itemData(0).toLongLong(), 2);
        QCOMPARE(list->itemData(1).toLongLong(), 10);
        // Only the data counts: the texts below name no code.
        for (int i = 0; i < list->count(); ++i)
            list->setItemText(i, list->itemText(i).section(QStringLiteral(" - "), 1));
    }
    // setItemText() changes only the visible text and leaves the item's data alone. The entries
    // now read just "Продукты" and "Связь", which choose() finds by its exact match, so the window
    // can learn the code from the data only.
    f.choose("Combo1A", "Связь");
    f.click("VC1A");
    QCOMPARE(f.edit("T1A")->text(), QStringLiteral("Связь"));
    f.choose("Combo1B", "Связь");
    f.choose("Combo1C", "Продукты");
    f.dialogs.answerQuestion(true);
    f.click("C3");
    QVERIFY(f.clean());
    QCOMPARE(f.lastText(), QStringLiteral("Перенос расходов выполнен!"));
    // The single expense has gone from code 10 to code 2, although neither chooser showed a number
    // when the move was made.
    QCOMPARE(f.data.scalar("SELECT F2 FROM Bills").toLongLong(), 2);
}

SALDIRO_TEST_MAIN(ServiceAccountsTest)

#include "tst_service_accounts.moc"
