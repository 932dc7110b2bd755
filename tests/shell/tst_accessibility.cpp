// What a screen reader is told: every window of the frame, opened as the user opens it, is
// walked through its accessibility tree; a control that takes the focus must carry a name
// (its caption, the label beside it, or its purpose), and a grid's column headers theirs.

#include "FrameWindows.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "shell/MainFrame.h"
#include "ui/Controls.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

// How a control is told apart in a failure: its object name, or its class and its parents'.
QString described(QObject* object)
{
    QStringList path;
    for (QObject* o = object; o; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                               : o->objectName());
    return path.join(QLatin1Char('/'));
}

// The focusable controls without a name under `node`, walked as an assistive technology walks
// them. Hidden ones are not offered to it; a grid's cells and a list's items are parts of their
// control, which carries the name, and an empty cell is an empty value.
void collectUnnamed(QAccessibleInterface* node, QStringList& unnamed, int depth = 0)
{
    if (!node || !node->isValid() || depth > 64)
        return;
    const QAccessible::State state = node->state();
    const bool control = qobject_cast<QWidget*>(node->object()) != nullptr;
    const QString name = node->text(QAccessible::Name).trimmed();
    // A drop-down list is read by its chosen item; what it is, by the label it is related to
    // (over AT-SPI) or its own name.
    const bool byValue = control && node->role() == QAccessible::ComboBox
                         && name == node->text(QAccessible::Value).trimmed()
                         && node->relations(QAccessible::Label).isEmpty()
                         && static_cast<QWidget*>(node->object())->accessibleName().isEmpty();
    // A picture says nothing by itself: it needs a name that tells what it shows.
    const bool picture = control && node->role() == QAccessible::Graphic;
    if (control && !state.invisible && (state.focusable || picture) && (name.isEmpty() || byValue))
        unnamed << QStringLiteral("%1 (role %2)").arg(described(node->object())).arg(int(node->role()));
    for (int i = 0; i < node->childCount(); ++i)
        collectUnnamed(node->child(i), unnamed, depth + 1);
}

QStringList unnamedControls(QWidget* window)
{
    QStringList unnamed;
    collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
    return unnamed;
}

// The grids whose shown columns have a header without a text.
QStringList unnamedColumns(QWidget* window)
{
    QStringList unnamed;
    for (QTableView* view : window->findChildren<QTableView*>()) {
        QAbstractItemModel* model = view->model();
        if (!model || !view->isVisibleTo(window))
            continue;
        for (int column = 0; column < model->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            if (model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString().trimmed().isEmpty())
                unnamed << QStringLiteral("%1, column %2").arg(described(view)).arg(column);
        }
    }
    return unnamed;
}

// What a screen reader says the control is: a drop-down list's label comes by its relation,
// any other control's by its name.
QString readName(QWidget* control)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(control);
    if (!node)
        return {};
    if (node->role() == QAccessible::ComboBox) {
        const auto labels = node->relations(QAccessible::Label);
        return labels.isEmpty() ? control->accessibleName() : labels.first().first->text(QAccessible::Name);
    }
    return node->text(QAccessible::Name);
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    void everyFocusableControlIsNamed_data();
    void everyFocusableControlIsNamed();
    void aBoxIsNamedByTheLabelBesideIt_data();
    void aBoxIsNamedByTheLabelBesideIt();
    void anUnnamedControlFailsTheWalk();
};

void AccessibilityTest::everyFocusableControlIsNamed_data()
{
    QTest::addColumn<Opening>("open");
    addFrameWindowRows();
}

void AccessibilityTest::everyFocusableControlIsNamed()
{
    QFETCH(Opening, open);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = open(frame);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QAccessible::setActive(true);

    const QStringList controls = unnamedControls(window);
    QVERIFY2(controls.isEmpty(), qPrintable(controls.join(QStringLiteral("; "))));
    const QStringList columns = unnamedColumns(window);
    QVERIFY2(columns.isEmpty(), qPrintable(columns.join(QStringLiteral("; "))));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void AccessibilityTest::aBoxIsNamedByTheLabelBesideIt_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    const Opening service = [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showServiceWindow(); };
    const Opening charts = [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); f.showAnalyticsWindow(); return f.showChartsWindow(); };
    const Opening journal = [](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return f.showJournalWindow(); };
    QTest::newRow("service USD rate") << service << "T7" << "Курс USD";
    QTest::newRow("service EUR rate") << service << "T8" << "Курс EUR";
    QTest::newRow("service last rescue") << service << "T1" << "Последнее спасение";
    QTest::newRow("service account name") << service << "T1A" << "Наименование";
    QTest::newRow("service move from") << service << "Combo1B" << "С какого счета переносить";
    QTest::newRow("service move to") << service << "Combo1C" << "На какой счет";
    QTest::newRow("charts month") << charts << "T1" << "Месяц";
    QTest::newRow("charts year") << charts << "T2" << "Год";
    QTest::newRow("journal kind") << journal << "JournalKind" << "Вид";
    QTest::newRow("import encoding") << Opening([](shell::MainFrame& f) -> QWidget* { f.showOperationsWindow(); return openImport(f); })
                                     << "EncodingCombo" << "Кодировка:";
    QTest::newRow("operations purse") << Opening([](shell::MainFrame& f) -> QWidget* { return f.showOperationsWindow(); })
                                      << "Combo1" << "Выбор кошелька";
    QTest::newRow("password") << Opening([](shell::MainFrame& f) -> QWidget* { return f.showPasswordWindow(); })
                              << "T1" << "Введите пароль";
}

// Not the title of the frame around it, nor the item a list has chosen.
void AccessibilityTest::aBoxIsNamedByTheLabelBesideIt()
{
    QFETCH(Opening, open);
    QFETCH(QString, control);
    QFETCH(QString, name);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = open(frame);
    QVERIFY(window);
    QAccessible::setActive(true);
    auto* widget = window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QCOMPARE(readName(widget), name);
}

// The walk finds a box that nobody named, planted in a window that passes it otherwise.
void AccessibilityTest::anUnnamedControlFailsTheWalk()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = frame.showOperationsWindow();
    QAccessible::setActive(true);
    QVERIFY(unnamedControls(window).isEmpty());

    auto* planted = new QLineEdit(window);
    planted->setObjectName(QStringLiteral("Planted"));
    planted->show();
    const QStringList unnamed = unnamedControls(window);
    QCOMPARE(unnamed.size(), 1);
    QVERIFY2(unnamed.first().contains(QStringLiteral("Planted")), qPrintable(unnamed.first()));

    planted->setAccessibleName(QStringLiteral("Посаженное поле"));
    QVERIFY(unnamedControls(window).isEmpty());

    // A drop-down list read only by its chosen item, until a caption stands beside it.
    auto* list = new QComboBox(window);
    list->setObjectName(QStringLiteral("PlantedList"));
    list->addItem(QStringLiteral("Наличные"));
    list->show();
    const QStringList lists = unnamedControls(window);
    QCOMPARE(lists.size(), 1);
    QVERIFY2(lists.first().contains(QStringLiteral("PlantedList")), qPrintable(lists.first()));
    ui::caption(QStringLiteral("Кошелек"), list, window)->show();
    QVERIFY(unnamedControls(window).isEmpty());

    // A named grid with a column whose header says nothing.
    auto* model = new QStandardItemModel(1, 2, window);
    model->setHorizontalHeaderLabels({QStringLiteral("Дата"), QString()});
    auto* grid = new QTableView(window);
    grid->setObjectName(QStringLiteral("PlantedGrid"));
    grid->setAccessibleName(QStringLiteral("Посаженная таблица"));
    grid->setModel(model);
    grid->show();
    QVERIFY(unnamedControls(window).isEmpty());
    const QStringList columns = unnamedColumns(window);
    QCOMPARE(columns.size(), 1);
    QVERIFY2(columns.first().contains(QStringLiteral("PlantedGrid, column 1")), qPrintable(columns.first()));

    // A picture nobody named, as the splash's was.
    auto* picture = new QLabel(window);
    picture->setObjectName(QStringLiteral("PlantedPicture"));
    QPixmap pixels(16, 16);
    pixels.fill(Qt::darkGreen);
    picture->setPixmap(pixels);
    picture->show();
    const QStringList pictures = unnamedControls(window);
    QCOMPARE(pictures.size(), 1);
    QVERIFY2(pictures.first().contains(QStringLiteral("PlantedPicture")), qPrintable(pictures.first()));
    picture->setAccessibleName(QStringLiteral("Посаженная картинка"));
    QVERIFY(unnamedControls(window).isEmpty());
}

SALDIRO_TEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
