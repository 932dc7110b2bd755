// The program in English: started with English first among the user's languages (as under
// LANGUAGE=en or an English locale), the frame, its menus and the messages of the windows speak
// English from the catalogue compiled into the program; without it, and under Russian, the
// texts stay the Russian originals. The command line speaks the same language.
#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestKeyCost.h"
#include "support/WindowDriving.h"
#include "analytics/AnalyticsWindow.h"
#include "charts/ChartsWindow.h"
#include "data/DataFile.h"
#include "data/ProgramLanguage.h"
#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"
#include "shell/MainFrame.h"
#include "shell/SplashPixels.h"
#include "shell/SplashWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QRegularExpression>
#include <QResource>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTranslator>

using namespace saldiro;
using namespace saldiro::testing;

Q_DECLARE_METATYPE(saldiro::data::ProgramLanguage)

namespace {

QString menuTitle(QWidget& frame, const char* name)
{
    auto* menu = frame.findChild<QMenu*>(QString::fromLatin1(name));
    return menu ? menu->title() : QString();
}

// What `saldiro --help` prints under the given LANGUAGE (empty: unset), the locale Russian.
QString helpUnder(const QString& language)
{
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LANGUAGE"));
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("ru_RU.UTF-8"));
    if (!language.isEmpty())
        env.insert(QStringLiteral("LANGUAGE"), language);
    program.setProcessEnvironment(env);
    program.start(TestData::binaryDirectory() + QStringLiteral("/bin/saldiro"), {QStringLiteral("--help")});
    if (!program.waitForFinished(60000))
        return QString();
    return QString::fromLocal8Bit(program.readAllStandardOutput());
}

// Every match of `pattern` in the help file `name` beside the program, its first group in order.
QStringList helpMatches(const QString& name, const QString& pattern)
{
    QFile file(TestData::binaryDirectory() + QStringLiteral("/bin/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("(%1 does not open)").arg(name)};
    const QString text = QString::fromUtf8(file.readAll());
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    return found;
}

}  // namespace

class LanguageTest : public QObject {
    Q_OBJECT
private slots:
    void languageOfTheUsersLanguages_data();
    void languageOfTheUsersLanguages();
    void theWholeFrameSpeaksEnglish();
    void anEnglishReportFindsItsColumns();
    void russianWithoutTheCatalogue();
    void theCommandLineSpeaksTheUsersLanguage();
    void theEnglishHelpKeepsTheOriginalsShape_data();
    void theEnglishHelpKeepsTheOriginalsShape();
    void theSplashPaintsEnglishWords();
    void theNewerControlsSpeakEnglish_data();
    void theNewerControlsSpeakEnglish();
};

void LanguageTest::languageOfTheUsersLanguages_data()
{
    using data::ProgramLanguage;
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<ProgramLanguage>("expected");
    QTest::newRow("none") << QStringList{} << ProgramLanguage::Russian;
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << ProgramLanguage::Russian;
    QTest::newRow("English") << QStringList{"en-US", "en"} << ProgramLanguage::English;
    QTest::newRow("British, underscore") << QStringList{"en_GB"} << ProgramLanguage::English;
    QTest::newRow("German first, then English") << QStringList{"de-DE", "en"} << ProgramLanguage::English;
    QTest::newRow("Russian before English") << QStringList{"ru", "en"} << ProgramLanguage::Russian;
    QTest::newRow("neither") << QStringList{"de-DE", "fr"} << ProgramLanguage::Russian;
}

void LanguageTest::languageOfTheUsersLanguages()
{
    QFETCH(QStringList, languages);
    QFETCH(data::ProgramLanguage, expected);
    QCOMPARE(data::languageOf(languages), expected);
}

void LanguageTest::theWholeFrameSpeaksEnglish()
{
    // main() put English first, as LANGUAGE=en does.
    QCOMPARE(data::installProgramTexts(), data::ProgramLanguage::English);
    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Saldiro (Version 2.0)"));
    QCOMPARE(menuTitle(frame, "FileMenu"), QStringLiteral("&File"));
    QCOMPARE(menuTitle(frame, "EditMenu"), QStringLiteral("&Edit"));
    QCOMPARE(action(frame, "QuitAction")->text(), QStringLiteral("E&xit"));
    QCOMPARE(action(frame, "ImportAction")->text(), QStringLiteral("&Import a statement…"));

    action(frame, "AboutAction")->trigger();
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().last().title, QStringLiteral("About"));
    QVERIFY2(dialogs.shown().last().text.contains(QStringLiteral("Household accounts")),
             qPrintable(dialogs.shown().last().text));

    // A window's caption and a refusal of it, with the title every window shares.
    QWidget* operations = frame.showOperationsWindow();
    QVERIFY(operations);
    QCOMPARE(operations->windowTitle().isEmpty(), false);
    clickIn(operations, "B3");
    QCOMPARE(dialogs.shown().size(), 2);
    QCOMPARE(dialogs.shown().last().title, QStringLiteral("Error"));
    QCOMPARE(dialogs.shown().last().text,
             QStringLiteral("An account number and an expense amount are needed, and a purse must be chosen!"));

    QWidget* charts = frame.showChartsWindow();
    QVERIFY(charts);
    QCOMPARE(charts->windowTitle(), QStringLiteral("Saldiro (charts)"));

    // Object names stay as they are, the one Cyrillic among them too.
    QWidget* service = frame.showServiceWindow();
    QVERIFY(service);
    auto* choose = service->findChild<QPushButton*>(QStringLiteral("С12"));
    QVERIFY(choose);
    QCOMPARE(choose->text(), QStringLiteral("Choose"));

    // A table's headers, kept as a table of texts translated when shown.
    QWidget* journal = frame.showJournalWindow();
    QVERIFY(journal);
    auto* grid = journal->findChild<QTableView*>();
    QVERIFY(grid && grid->model());
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Date"));
    // The words are English; the figures keep the locale's form (a decimal comma under ru_RU,
    // as the tests run, a point under en_US).
    auto* sums = journal->findChild<QLabel*>(QStringLiteral("JournalSums"));
    QVERIFY(sums);
    const QString zero = QLocale().toString(0.0, 'f', 2);
    QTRY_COMPARE(sums->text(), QStringLiteral("Bank sum: %1; expenses sum: %1").arg(zero));

    // The help in English, from the file beside the Russian one.
    QVERIFY2(data::helpFilePath().endsWith(QStringLiteral("/saldiro_en.hlp")), qPrintable(data::helpFilePath()));
}

void LanguageTest::anEnglishReportFindsItsColumns()
{
    // The layout names its columns as the analytics table does; both are translated alike.
    TestData data(QDate(2005, 3, 25));
    ui::ScriptedDialogService dialogs;
    data.addBank(QDate(2005, 3, 3), 2000.0, QStringLiteral("Зарплата"));
    analytics::AnalyticsWindow window;
    QTest::mouseClick(control<QPushButton>(&window, "B2"), Qt::LeftButton);
    auto* preview = window.findChild<QPrintPreviewDialog*>(QStringLiteral("DataReport1"));
    QVERIFY(preview);
    QCOMPARE(preview->windowTitle(), QStringLiteral("Receipts statistics for the month"));
    const reports::Report* report = reports::previewedReport(preview);
    QVERIFY(report);
    const QList<reports::ReportPage> pages = reports::paginate(report->layout, report->data);
    QCOMPARE(pages.size(), 1);
    QStringList comments;
    for (const reports::PlacedElement* e : pages[0].named(QStringLiteral("Text3")))
        comments << e->text;
    QCOMPARE(comments, QStringList{QStringLiteral("Зарплата")});
    QStringList headings;
    for (const reports::PlacedElement* e : pages[0].named(QStringLiteral("Label5")))
        headings << e->text;
    QCOMPARE(headings, QStringList{QStringLiteral("Receipts statistics for")});
    QVERIFY(dialogs.unexpected().isEmpty());
}

void LanguageTest::russianWithoutTheCatalogue()
{
    // Take the catalogue out again: every text is its Russian original.
    for (QTranslator* translator : qApp->findChildren<QTranslator*>())
        QCoreApplication::removeTranslator(translator);
    TestData data;
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QCOMPARE(frame.windowTitle(), QStringLiteral("Сальдиро (Версия 2.0)"));
    QCOMPARE(menuTitle(frame, "FileMenu"), QStringLiteral("&Файл"));
    action(frame, "AboutAction")->trigger();
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().last().title, QStringLiteral("О программе"));
    QVERIFY(frame.showOperationsWindow());
    QWidget* journal = frame.showJournalWindow();
    QVERIFY(journal);
    auto* grid = journal->findChild<QTableView*>();
    QVERIFY(grid && grid->model());
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Дата"));
}

void LanguageTest::theCommandLineSpeaksTheUsersLanguage()
{
    const QString russian = helpUnder(QString());
    QVERIFY2(russian.startsWith(QStringLiteral("Использование: saldiro [параметры]")), qPrintable(russian));
    QVERIFY2(russian.contains(QStringLiteral("Хранить книги (sr.mdb, sr_backup.mdb) в папке <DIR>.")), qPrintable(russian));
    const QString english = helpUnder(QStringLiteral("en"));
    QVERIFY2(english.startsWith(QStringLiteral("Usage: saldiro [options]")), qPrintable(english));
    QVERIFY2(english.contains(QStringLiteral("Keep the books (sr.mdb, sr_backup.mdb) in <DIR>.")), qPrintable(english));
}

int main(int argc, char** argv)
{
    saldiro::testing::useTestKeyCost();
    // English first among the user's languages; the locale stays Russian, as the tests run.
    qputenv("LANGUAGE", "en");
    QApplication app(argc, argv);
    LanguageTest test;
    return QTest::qExec(&test, argc, argv);
}

// The English help is the whole Russian one translated: the same sections, the same links
// between them, the same headings, lists and tables in the same order.
void LanguageTest::theEnglishHelpKeepsTheOriginalsShape_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::newRow("sections") << QStringLiteral(R"re(<a name="([^"]*)")re");
    QTest::newRow("links") << QStringLiteral(R"re(<a href="([^"]*)")re");
    QTest::newRow("headings, lists, tables, rows and cells")
        << QStringLiteral(R"re(<(h[1-3]|ol|ul|li|table|tr|th|td|p class="[a-z]+")[ >])re");
}

void LanguageTest::theEnglishHelpKeepsTheOriginalsShape()
{
    QFETCH(QString, pattern);
    const QStringList russian = helpMatches(QStringLiteral("saldiro.hlp"), pattern);
    QVERIFY(russian.size() > 10);
    QCOMPARE(helpMatches(QStringLiteral("saldiro_en.hlp"), pattern), russian);
}

#include "tst_language.moc"

// The splash's picture has words, so English has its own (tst_startup sees the Russian one under
// Russian); at the frame's size the build has prepared it as it does the Russian one.
void LanguageTest::theSplashPaintsEnglishWords()
{
    const QSize size = shell::MainFrame::initialClientSize();
    const auto pictureOf = [&size](const QString& name) {
        return shell::splashPictureAt(QImage(QStringLiteral(":/resources/%1.png").arg(name)), size);
    };
    const QImage expected = pictureOf(QStringLiteral("splash_en"));
    QVERIFY(!expected.isNull());
    QVERIFY(expected != pictureOf(QStringLiteral("splash")));
    const QResource prepared(QStringLiteral(":/resources/splash_en.pixels"));
    QCOMPARE(prepared.compressionAlgorithm(), QResource::NoCompression);
    QCOMPARE(shell::splashPictureOver(prepared.data(), prepared.size(), size), expected);

    const shell::SplashWindow splash(size);
    auto* shown = splash.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(shown);
    QCOMPARE(shown->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), expected);
}

using WindowOpener = QWidget* (*)(shell::MainFrame&);
Q_DECLARE_METATYPE(WindowOpener)

// Texts of the receipts, tags and plans that reach the frame's windows and menus, in English as
// the windows show them once their charts are drawn.
void LanguageTest::theNewerControlsSpeakEnglish_data()
{
    QTest::addColumn<WindowOpener>("open");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("english");
    const WindowOpener operations = [](shell::MainFrame& f) -> QWidget* { return f.showOperationsWindow(); };
    const WindowOpener analytics = [](shell::MainFrame& f) -> QWidget* { return f.showAnalyticsWindow(); };
    const WindowOpener charts = [](shell::MainFrame& f) -> QWidget* { return f.showChartsWindow(); };
    QTest::newRow("split receipt") << operations << QStringLiteral("SplitReceipt") << QStringLiteral("Split…");
    QTest::newRow("tag sums") << analytics << QStringLiteral("B5") << QStringLiteral("Tags…");
    QTest::newRow("month chart") << charts << QStringLiteral("Frame1") << QStringLiteral("Expenses by account FOR THE MONTH");
    QTest::newRow("year chart") << charts << QStringLiteral("Frame3") << QStringLiteral("Expenses by account FOR THE YEAR");
    QTest::newRow("charts by tag") << charts << QStringLiteral("ChartByTags") << QStringLiteral("By tags");
    QTest::newRow("plans menu") << operations << QStringLiteral("PlansMenu") << QStringLiteral("&Plans");
    QTest::newRow("budget item") << operations << QStringLiteral("BudgetAction") << QStringLiteral("&Budget…");
}

void LanguageTest::theNewerControlsSpeakEnglish()
{
    QFETCH(WindowOpener, open);
    QFETCH(QString, control);
    QFETCH(QString, english);
    QCOMPARE(data::installProgramTexts(), data::ProgramLanguage::English);
    TestData data(QDate(2006, 3, 15));
    data.addAccount(1, QStringLiteral("Food"));
    data.addPurse(1, QStringLiteral("Cash"), 100.0);
    data.addExpense(QDate(2006, 3, 3), 1, 12.5);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    QWidget* window = open(frame);
    QVERIFY(window);
    QString shown;
    if (auto* box = window->findChild<QGroupBox*>(control))
        shown = box->title();
    else if (auto* button = window->findChild<QAbstractButton*>(control))
        shown = button->text();
    else if (auto* menu = frame.findChild<QMenu*>(control))
        shown = menu->title();
    else if (QAction* item = action(frame, control.toLatin1().constData()))
        shown = item->text();
    else
        QFAIL(qPrintable(QStringLiteral("no control %1").arg(control)));
    QCOMPARE(shown, english);
}
