// The login password and the currency rates of the service window.

#include "ServiceFixture.h"
#include "support/TestMain.h"

#include "data/LoginPassword.h"
#include "data/Opening.h"

#include <QFile>
#include "shell/MainFrame.h"
#include "shell/Startup.h"

using namespace saldiro;
using saldiro::testing::ServiceFixture;

namespace {

// Checks the two settings the service window writes: the login password, set or removed with B2,
// and the currency rates, saved with B7 from T7 and T8. Setting a password runs through two
// prompts, a warning and a result message; an empty or cancelled first prompt leads to the
// question about removing it instead. The tests queue these answers before the click and then look
// at the PW row of Tech, which this helper reads, at the rows of Cur and at the recorded dialogs.
// Some also check the key of the data file or start the program's main frame anew, because the
// password decides both how the file opens and which window comes first.
QVariant storedPassword(ServiceFixture& f)
{
    return f.data.scalar("SELECT F1 FROM Tech WHERE F0 = 'PW'");
}

}  // namespace

class ServiceSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void passwordIsStoredHashedOnly_data();
    void passwordIsStoredHashedOnly();
    void samePasswordTwiceGivesTwoStoredForms();
    void nextStartAsksOnlyWhileAPasswordIsSet();
    void nothingChangesUnlessRepeatedAndConfirmed_data();
    void nothingChangesUnlessRepeatedAndConfirmed();
    void emptyAnswerAsksWhetherToRemove_data();
    void emptyAnswerAsksWhetherToRemove();

    void ratesAreStoredRoundedAndShownBack_data();
    void ratesAreStoredRoundedAndShownBack();
};

// A single blank counts as a password, not as an empty answer, so it must lead to setting one and
// not to the question about removal.
void ServiceSettingsTest::passwordIsStoredHashedOnly_data()
{
    QTest::addColumn<QString>("password");
    QTest::newRow("word") << "секрет42";
    QTest::newRow("one blank") << " ";
}

void ServiceSettingsTest::passwordIsStoredHashedOnly()
{
    QFETCH(QString, password);
    ServiceFixture f;
    // An older password is in place first, so the test covers replacing: the old text must stop
    // matching and the PW row must not be doubled.
    f.data.setLoginPassword(data::LoginPasswordStoredForm(QStringLiteral("старый")));
    f.open();
    // One answer for the first prompt and one for the repeat; the Yes after them goes to the
    // warning about encryption.
    f.dialogs.answerPrompt(password);
    f.dialogs.answerPrompt(password);
    f.dialogs.answerQuestion(true);
    f.click("B2");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown().size(), 4);
    const ui::RecordedDialog& prompt = f.dialogs.shown()[0];
    QCOMPARE(prompt.title, QStringLiteral("Изменение пароля"));
    QCOMPARE(prompt.text, QStringLiteral("Введите новый пароль (если пусто, то вход без пароля)"));
    QCOMPARE(prompt.echo, ui::PromptEcho::Password);
    QCOMPARE(f.dialogs.shown()[1].text, QStringLiteral("Повторите пароль"));
    QCOMPARE(f.dialogs.shown()[1].echo, ui::PromptEcho::Password);
    QCOMPARE(f.dialogs.shown()[2].text, QStringLiteral("Пароль шифрует базу данных. Забытый пароль восстановить нельзя: "
                                                       "без него данные не открыть.\r\nСначала выполните «Спасти».\r\n"
                                                       "Задать пароль?"));
    // The password is the file's key now: the database password alone no longer opens it.
    QCOMPARE(data::keyFits(f.data.dataFile(), data::databasePasswordKeyOf(f.data.dataFile())), data::KeyFit::WrongKey);
    // The key depends on the file as well as on the password, so it is derived from the data file
    // in its state after the change.
    QCOMPARE(data::keyFits(f.data.dataFile(), data::loginPasswordKeyOf(f.data.dataFile(), password)), data::KeyFit::Opens);
    QCOMPARE(f.lastText(), QStringLiteral("Новый пароль задан!"));
    QCOMPARE(f.data.scalar("SELECT count(*) FROM Tech WHERE F0 = 'PW'").toInt(), 1);
    // What the start-up reads: a set password that only the new text matches.
    const QVariant stored = storedPassword(f);
    QVERIFY(data::IsLoginPasswordStoredForm(stored.toString()));
    QVERIFY(data::LoginPasswordMatches(password, stored));
    QVERIFY(!data::LoginPasswordMatches(QStringLiteral("старый"), stored));
    // An empty text must not match either, or a start with nothing typed would get past a set
    // password.
    QVERIFY(!data::LoginPasswordMatches(QString(), stored));
    QVERIFY(!stored.toString().contains(password));
    // The dialog texts contain blanks of their own, so for the password of one blank this search
    // would always fail and is skipped.
    if (!password.trimmed().isEmpty()) {
        for (const QString& shown : f.dialogs.texts())
            QVERIFY(!shown.contains(password));
    }
}

// The stored form is not a fixed function of the password: setting the same one twice gives two
// texts, and both match it. A password can therefore be checked only with LoginPasswordMatches,
// never by comparing stored texts.
void ServiceSettingsTest::samePasswordTwiceGivesTwoStoredForms()
{
    ServiceFixture f;
    f.open();
    const auto setIt = [&f] {
        f.dialogs.answerPrompt(QStringLiteral("пароль"));
        f.dialogs.answerPrompt(QStringLiteral("пароль"));
        f.dialogs.answerQuestion(true);
        f.click("B2");
    };
    setIt();
    const QString first = storedPassword(f).toString();
    setIt();
    const QString second = storedPassword(f).toString();
    QVERIFY(f.clean());
    QVERIFY(first != second);
    QVERIFY(data::LoginPasswordMatches(QStringLiteral("пароль"), first));
    QVERIFY(data::LoginPasswordMatches(QStringLiteral("пароль"), second));
}

// Goes through setting and removing in one open service window and starts a new main frame after
// each. With a password set, the start-up succeeds but stops at the password window and makes no
// operations window; once it is removed, the operations window comes at once.
void ServiceSettingsTest::nextStartAsksOnlyWhileAPasswordIsSet()
{
    ServiceFixture f;
    f.open();
    f.dialogs.answerPrompt(QStringLiteral("пароль"));
    f.dialogs.answerPrompt(QStringLiteral("пароль"));
    f.dialogs.answerQuestion(true);
    f.click("B2");
    {
        // The inner block destroys this frame before the password is changed again, so the first
        // start does not overlap the removal or the second start.
        shell::MainFrame restarted;
        QVERIFY(shell::startUp(restarted));
        QVERIFY(restarted.passwordWindow());
        QVERIFY(!restarted.operationsWindow());
    }
    // An empty first prompt is not repeated: the next dialog is the question about removal, so one
    // prompt and one Yes are enough.
    f.dialogs.answerPrompt(QString());
    f.dialogs.answerQuestion(true);
    f.click("B2");
    {
        shell::MainFrame restarted;
        QVERIFY(shell::startUp(restarted));
        QVERIFY(!restarted.passwordWindow());
        QVERIFY(restarted.operationsWindow());
    }
    QVERIFY(f.clean());
}

// Three ways to stop before the change: a repeat one letter short, a cancelled repeat, and a No to
// the warning. An empty repeated text stands for the cancelled prompt, not for a typed empty one.
void ServiceSettingsTest::nothingChangesUnlessRepeatedAndConfirmed_data()
{
    QTest::addColumn<QString>("repeated");
    QTest::addColumn<bool>("confirmed");
    QTest::addColumn<QString>("lastText");  // empty: the warning was the last dialog
    QTest::newRow("another text repeated") << "парол" << true << "Пароли не совпадают! Пароль не изменён.";
    QTest::newRow("repeat cancelled") << "" << true << "Пароли не совпадают! Пароль не изменён.";
    QTest::newRow("warning answered No") << "пароль" << false << "";
}

void ServiceSettingsTest::nothingChangesUnlessRepeatedAndConfirmed()
{
    QFETCH(QString, repeated);
    QFETCH(bool, confirmed);
    QFETCH(QString, lastText);
    ServiceFixture f;
    f.open();
    const QByteArray before = f.data.fileBytes();
    f.dialogs.answerPrompt(QStringLiteral("пароль"));
    if (repeated.isEmpty())
        f.dialogs.cancelPrompt();
    else
        f.dialogs.answerPrompt(repeated);
    // A mismatch ends the dialogs before the warning, so an answer is queued only for the row that
    // gets there. The confirmed column has no effect in the other two.
    if (lastText.isEmpty())
        f.dialogs.answerQuestion(confirmed);
    f.click("B2");
    QVERIFY(f.clean());
    if (!lastText.isEmpty()) {
        QCOMPARE(f.lastText(), lastText);
        QCOMPARE(f.dialogs.shown().back().title, QStringLiteral("Ошибка"));
    }
    // Refusing must leave the data file the same to the byte, and no backup copy may appear beside
    // it.
    QCOMPARE(f.data.fileBytes(), before);
    QVERIFY(!QFile::exists(f.data.backupFile()));
}

// Cancelling the prompt counts the same as leaving it empty: both lead to the question about
// removal. That question also comes when no password is set, and a Yes then reports the removal as
// usual.
void ServiceSettingsTest::emptyAnswerAsksWhetherToRemove_data()
{
    QTest::addColumn<bool>("passwordSet");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<bool>("yes");
    QTest::newRow("set, empty, Yes") << true << false << true;
    QTest::newRow("set, cancelled, Yes") << true << true << true;
    QTest::newRow("set, empty, No") << true << false << false;
    QTest::newRow("none set, Yes") << false << false << true;
}

void ServiceSettingsTest::emptyAnswerAsksWhetherToRemove()
{
    QFETCH(bool, passwordSet);
    QFETCH(bool, cancel);
    QFETCH(bool, yes);
    ServiceFixture f;
    // Kept so that after a No the row can be compared with the very text that was stored; a newly
    // made form of the same password would differ.
    const QString stored = data::LoginPasswordStoredForm(QStringLiteral("пароль"));
    if (passwordSet)
        f.data.setLoginPassword(stored);
    f.open();
    if (cancel)
        f.dialogs.cancelPrompt();
    else
        f.dialogs.answerPrompt(QString());
    f.dialogs.answerQuestion(yes);
    f.click("B2");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.shown()[1].title, QStringLiteral("ВНИМАНИЕ!!!"));
    QCOMPARE(f.dialogs.shown()[1].text, QStringLiteral("Хотите удалить пароль?"));
    if (yes) {
        QCOMPARE(f.dialogs.shown().size(), 3);
        QCOMPARE(f.lastText(), QStringLiteral("Пароль снят!"));
        // Removal deletes the PW row and does not just blank it, so no trace of the old stored
        // form stays in the table.
        QCOMPARE(f.data.scalar("SELECT count(*) FROM Tech WHERE F0 = 'PW'").toInt(), 0);
    } else {
        QCOMPARE(f.dialogs.shown().size(), 2);
        QCOMPARE(storedPassword(f).toString(), stored);
    }
}

// Rates are typed with a decimal comma and rounded to two places: 30,456 is stored as 30.46 and
// shown as 30,46. Zero and negative values are accepted. If either field is not a number, neither
// rate is saved: with 31 and abc the first stays at 30 although 31 is valid. The typed texts then
// stay in the fields to be corrected.
void ServiceSettingsTest::ratesAreStoredRoundedAndShownBack_data()
{
    QTest::addColumn<QString>("usd");
    QTest::addColumn<QString>("eur");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("storedUsd");
    QTest::addColumn<double>("storedEur");
    QTest::addColumn<QString>("shownUsd");
    QTest::addColumn<QString>("shownEur");
    const QString done = QStringLiteral("Курсы валют обновлены");
    const QString notNumber = QStringLiteral("Необходимо вводить число!");
    QTest::newRow("30,456 and 36,1") << "30,456" << "36,1" << done << 30.46 << 36.1 << "30,46" << "36,1";
    QTest::newRow("zero and negative") << "0" << "-2,5" << done << 0.0 << -2.5 << "0" << "-2,5";
    QTest::newRow("T7 empty") << "" << "40" << notNumber << 30.0 << 36.0 << "" << "40";
    QTest::newRow("T8 not a number") << "31" << "abc" << notNumber << 30.0 << 36.0 << "31" << "abc";
}

void ServiceSettingsTest::ratesAreStoredRoundedAndShownBack()
{
    QFETCH(QString, usd);
    QFETCH(QString, eur);
    QFETCH(QString, message);
    QFETCH(double, storedUsd);
    QFETCH(double, storedEur);
    QFETCH(QString, shownUsd);
    QFETCH(QString, shownEur);
    ServiceFixture f;
    f.open();
    f.type("T7", usd);
    f.type("T8", eur);
    f.click("B7");
    QVERIFY(f.clean());
    QCOMPARE(f.dialogs.texts(), QStringList{message});
    QCOMPARE(f.dialogs.shown()[0].title, message == u"Курсы валют обновлены" ? QStringLiteral("Информация")
                                                                               : QStringLiteral("Ошибка"));
    // T7 belongs to the row with F0 = 2 and T8 to the one with F0 = 3. Both are read in the
    // failing cases too, to show that no half of the pair was written.
    QCOMPARE(f.data.scalar("SELECT F1 FROM Cur WHERE F0 = 2").toDouble(), storedUsd);
    QCOMPARE(f.data.scalar("SELECT F1 FROM Cur WHERE F0 = 3").toDouble(), storedEur);
    QCOMPARE(f.edit("T7")->text(), shownUsd);
    QCOMPARE(f.edit("T8")->text(), shownEur);
}

SALDIRO_TEST_MAIN(ServiceSettingsTest)

#include "tst_service_settings.moc"
