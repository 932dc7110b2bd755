// Every window under a dark theme: each window of the frame, the help and a report preview is
// rendered under dark palettes (and a light one), and the text of every label, box, button,
// grid cell and column header must stand out from the ground it is drawn on by a contrast of
// at least 4.5:1 (relative luminance), as measured on the rendered pixels. A colour set on one
// side only (dark text kept from a light theme, a white box under white text) fails it.
// And at any screen density no layout cuts a label's or a button's text.

#include "FrameWindows.h"

#include "support/ScriptedDialogService.h"
#include "support/TestData.h"
#include "support/TestMain.h"

#include "charts/ExpenseChart.h"
#include "shell/HelpViewer.h"
#include "shell/MainFrame.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTextEdit>
#include <QValueAxis>

#include <cmath>

using namespace saldiro;
using namespace saldiro::testing;

namespace {

constexpr double kLeastContrast = 4.5;

// An empty stretch of the operations window, below the purses and left of "Дополнительно",
// where a planted control covers no other.
constexpr QPoint kFreePlace{615, 255};

QPalette withColours(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours, const QColor& disabledText)
{
    QPalette palette;
    for (const auto& [role, colour] : colours)
        palette.setColor(role, colour);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// Fusion with the dark colours commonly given to it.
QPalette fusionDark()
{
    return withColours({{QPalette::Window, QColor(53, 53, 53)}, {QPalette::WindowText, Qt::white},
                        {QPalette::Base, QColor(35, 35, 35)}, {QPalette::AlternateBase, QColor(53, 53, 53)},
                        {QPalette::ToolTipBase, QColor(25, 25, 25)}, {QPalette::ToolTipText, Qt::white},
                        {QPalette::Text, Qt::white}, {QPalette::Button, QColor(53, 53, 53)},
                        {QPalette::ButtonText, Qt::white}, {QPalette::BrightText, Qt::red},
                        {QPalette::Link, QColor(42, 130, 218)}, {QPalette::Highlight, QColor(42, 130, 218)},
                        {QPalette::HighlightedText, QColor(35, 35, 35)}, {QPalette::Light, QColor(80, 80, 80)},
                        {QPalette::Midlight, QColor(66, 66, 66)}, {QPalette::Mid, QColor(44, 44, 44)},
                        {QPalette::Dark, QColor(30, 30, 30)}, {QPalette::Shadow, QColor(20, 20, 20)}},
                       QColor(127, 127, 127));
}

// The colours of KDE's Breeze Dark and of GNOME's Adwaita-dark, as a platform theme hands them to Qt.
QPalette breezeDark()
{
    return withColours({{QPalette::Window, QColor(0x31, 0x36, 0x3b)}, {QPalette::WindowText, QColor(0xef, 0xf0, 0xf1)},
                        {QPalette::Base, QColor(0x23, 0x26, 0x29)}, {QPalette::AlternateBase, QColor(0x31, 0x36, 0x3b)},
                        {QPalette::Text, QColor(0xef, 0xf0, 0xf1)}, {QPalette::Button, QColor(0x31, 0x36, 0x3b)},
                        {QPalette::ButtonText, QColor(0xef, 0xf0, 0xf1)}, {QPalette::Highlight, QColor(0x3d, 0xae, 0xe9)},
                        {QPalette::HighlightedText, QColor(0xef, 0xf0, 0xf1)}, {QPalette::Link, QColor(0x29, 0x80, 0xb9)},
                        {QPalette::Light, QColor(0x40, 0x46, 0x4c)}, {QPalette::Midlight, QColor(0x3a, 0x40, 0x45)},
                        {QPalette::Mid, QColor(0x25, 0x29, 0x2c)}, {QPalette::Dark, QColor(0x1b, 0x1e, 0x20)},
                        {QPalette::Shadow, QColor(0x12, 0x14, 0x15)}},
                       QColor(0x6e, 0x71, 0x75));
}

QPalette adwaitaDark()
{
    return withColours({{QPalette::Window, QColor(0x35, 0x35, 0x35)}, {QPalette::WindowText, QColor(0xee, 0xee, 0xec)},
                        {QPalette::Base, QColor(0x2d, 0x2d, 0x2d)}, {QPalette::AlternateBase, QColor(0x3a, 0x3a, 0x3a)},
                        {QPalette::Text, QColor(0xee, 0xee, 0xec)}, {QPalette::Button, QColor(0x3a, 0x3a, 0x3a)},
                        {QPalette::ButtonText, QColor(0xee, 0xee, 0xec)}, {QPalette::Highlight, QColor(0x15, 0x53, 0x9e)},
                        {QPalette::HighlightedText, Qt::white}, {QPalette::Link, QColor(0x8a, 0xb4, 0xf8)},
                        {QPalette::Light, QColor(0x45, 0x45, 0x45)}, {QPalette::Midlight, QColor(0x40, 0x40, 0x40)},
                        {QPalette::Mid, QColor(0x28, 0x28, 0x28)}, {QPalette::Dark, QColor(0x1e, 0x1e, 0x1e)},
                        {QPalette::Shadow, QColor(0x10, 0x10, 0x10)}},
                       QColor(0x91, 0x91, 0x90));
}

double channel(int value)
{
    const double s = value / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

double luminance(QRgb colour)
{
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) + 0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString hex(QRgb colour)
{
    return QColor(colour).name();
}

// A text drawn in `area` of the shot: the ground is the area's most frequent colour, the text
// the pixel that stands out from it most (a glyph's core is drawn in the text's full colour).
struct Reading {
    QString what;
    QRgb text = 0;
    QRgb ground = 0;
    double ratio = 0.0;
};

Reading read(const QImage& shot, const QRect& wanted, const QString& what)
{
    Reading reading{what};
    // `wanted` is in the window's coordinates, the shot in pixels of the screen's density.
    const qreal ratio = shot.devicePixelRatio();
    const QRectF scaled(QPointF(wanted.topLeft()) * ratio, QSizeF(wanted.size()) * ratio);
    const QRect area = scaled.toRect() & shot.rect();
    if (area.isEmpty())
        return reading;
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shot.constScanLine(y));
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[line[x] | 0xff000000u];
    }
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            reading.ground = it.key();
        }
    }
    reading.text = reading.ground;
    reading.ratio = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        const double ratio = contrast(it.key(), reading.ground);
        if (ratio > reading.ratio) {
            reading.ratio = ratio;
            reading.text = it.key();
        }
    }
    return reading;
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : widget->objectName();
}

QRect inWindow(const QWidget* widget, const QWidget* window, const QRect& rect)
{
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

// The part of a control where its text lies, in the window's coordinates; empty when it shows
// no text of its own (a picture, an empty box, a part of a larger control).
QRect textArea(const QWidget* widget, const QWidget* window)
{
    const QRect r = widget->rect();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text().trimmed().isEmpty() ? QRect() : inWindow(widget, window, label->contentsRect());
    if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
        if (qobject_cast<const QAbstractSpinBox*>(widget->parentWidget()) || qobject_cast<const QComboBox*>(widget->parentWidget()))
            return {};
        return box->text().trimmed().isEmpty() || box->echoMode() != QLineEdit::Normal
                   ? QRect() : inWindow(widget, window, r.adjusted(3, 3, -3, -3));
    }
    if (const auto* list = qobject_cast<const QComboBox*>(widget))
        return list->currentText().trimmed().isEmpty() ? QRect() : inWindow(widget, window, r.adjusted(4, 3, -r.height(), -3));
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return spin->text().trimmed().isEmpty() ? QRect() : inWindow(widget, window, r.adjusted(3, 3, -r.height(), -3));
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        if (button->text().trimmed().isEmpty() || !button->icon().isNull())
            return {};
        if (qobject_cast<const QCheckBox*>(widget) || qobject_cast<const QRadioButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(widget);
            option.text = button->text();
            const auto element = qobject_cast<const QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            return inWindow(widget, window, widget->style()->subElementRect(element, &option, widget));
        }
        return inWindow(widget, window, r.adjusted(5, 5, -5, -5));
    }
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return text->document()->isEmpty() ? QRect() : inWindow(text->viewport(), window, text->viewport()->rect());
    return {};
}

// The grid cells and column headers shown, each with its text. A selected cell is drawn in the
// theme's own selection colours, which no window sets.
void readCells(const QAbstractItemView* view, const QWidget* window, const QImage& shot, QList<Reading>& readings)
{
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    const QRect shown = view->viewport()->rect();
    int cells = 0;
    for (int row = 0; row < model->rowCount() && cells < 300; ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect cell = view->visualRect(index) & shown;
            if (cell.width() < 6 || cell.height() < 6 || model->data(index).toString().trimmed().isEmpty()
                || view->selectionModel()->isSelected(index))
                continue;
            ++cells;
            readings << read(shot, inWindow(view->viewport(), window, cell.adjusted(1, 1, -2, -2)),
                             QStringLiteral("%1, cell %2:%3").arg(nameOf(view)).arg(row).arg(column));
        }
    }
    const auto* table = qobject_cast<const QTableView*>(view);
    if (!table || !table->horizontalHeader()->isVisible())
        return;
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < model->columnCount(); ++column) {
        if (header->isSectionHidden(column) || model->headerData(column, Qt::Horizontal).toString().trimmed().isEmpty())
            continue;
        const QRect section = QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height())
                              & header->viewport()->rect();
        if (section.width() < 10)
            continue;
        readings << read(shot, inWindow(header->viewport(), window, section.adjusted(3, 3, -3, -3)),
                         QStringLiteral("%1, header %2").arg(nameOf(view)).arg(column));
    }
}

// Every text of `window` as rendered now. Disabled controls are left out: their dimmed text
// is the theme's way of saying they take no input.
QList<Reading> readTexts(QWidget* window)
{
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<Reading> readings;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || !widget->isEnabled())
            continue;
        if (const auto* view = qobject_cast<const QAbstractItemView*>(widget)) {
            readCells(view, window, shot, readings);
            continue;
        }
        const QRect area = textArea(widget, window);
        if (!area.isEmpty())
            readings << read(shot, area, nameOf(widget));
    }
    return readings;
}

QStringList poorlyContrasted(QWidget* window)
{
    QStringList poor;
    for (const Reading& r : readTexts(window)) {
        if (r.ratio < kLeastContrast)
            poor << QStringLiteral("%1: %2 on %3 (%4:1)").arg(r.what, hex(r.text), hex(r.ground)).arg(r.ratio, 0, 'f', 2);
    }
    return poor;
}

// The application's palette for the test's lifetime.
class ThemeUsed {
public:
    explicit ThemeUsed(const QPalette& palette) : before_(QApplication::palette()) { QApplication::setPalette(palette); }
    ~ThemeUsed() { QApplication::setPalette(before_); }
    ThemeUsed(const ThemeUsed&) = delete;
    ThemeUsed& operator=(const ThemeUsed&) = delete;

private:
    QPalette before_;
};

QWidget* openHelp(shell::MainFrame& frame)
{
    frame.showHelp();
    return frame.findChild<shell::HelpViewer*>();
}

QWidget* openReportPreview(shell::MainFrame& frame)
{
    frame.showOperationsWindow();
    QWidget* analytics = frame.showAnalyticsWindow();
    analytics->findChild<QPushButton*>(QStringLiteral("B2"))->click();
    return analytics->findChild<QPrintPreviewDialog*>(QStringLiteral("DataReport1"));
}

// The one-line labels and the buttons of `window` narrower than their texts need.
QStringList cutTexts(QWidget* window)
{
    QStringList cut;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window))
            continue;
        int needed = 0;
        int has = 0;
        const auto* label = qobject_cast<const QLabel*>(widget);
        if (label && !label->wordWrap() && label->pixmap().isNull() && !label->text().isEmpty()
            && !Qt::mightBeRichText(label->text())) {
            needed = label->fontMetrics().horizontalAdvance(label->text());
            has = label->contentsRect().width();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget); button && !button->text().isEmpty()) {
            needed = button->minimumSizeHint().width();
            has = button->width();
        }
        if (needed > has + 1)
            cut << QStringLiteral("%1 needs %2, has %3").arg(nameOf(widget)).arg(needed).arg(has);
    }
    return cut;
}

using Planting = std::function<void(QWidget* window)>;

}  // namespace

Q_DECLARE_METATYPE(Planting)

class DarkThemeTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyTextStandsOut_data();
    void everyTextStandsOut();
    void aColourSetOnOneSideFails_data();
    void aColourSetOnOneSideFails();
    void chartsTakeTheThemesColours_data();
    void chartsTakeTheThemesColours();
    void chartsFollowAChangeOfTheme();
    void everyTextFits_data();
    void everyTextFits();
    void aCutTextFailsTheFit();
};

void DarkThemeTest::initTestCase()
{
    QApplication::setStyle(QStringLiteral("Fusion"));
}

void DarkThemeTest::everyTextStandsOut_data()
{
    QTest::addColumn<Opening>("open");
    QTest::addColumn<QPalette>("palette");
    const QList<std::pair<const char*, QPalette>> palettes{{"Fusion light", QApplication::style()->standardPalette()},
                                                           {"Fusion dark", fusionDark()},
                                                           {"Breeze Dark", breezeDark()},
                                                           {"Adwaita-dark", adwaitaDark()}};
    // The frame's windows as the accessibility walk takes them, then the help and a report's preview.
    for (const auto& [name, palette] : palettes) {
        for (const auto& [window, open] : frameWindows())
            QTest::newRow(QByteArray(window + " / " + name).constData()) << open << palette;
        QTest::newRow(QByteArray(QByteArray("help / ") + name).constData()) << Opening(openHelp) << palette;
        QTest::newRow(QByteArray(QByteArray("report preview / ") + name).constData()) << Opening(openReportPreview) << palette;
    }
}

void DarkThemeTest::everyTextStandsOut()
{
    QFETCH(Opening, open);
    QFETCH(QPalette, palette);
    const ThemeUsed theme(palette);
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = open(frame);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(&frame));

    // Texts that came after the window was shown (the journal's totals) laid out first.
    QTest::qWait(50);
    // SALDIRO_THEME_SHOTS=folder keeps a picture of each window as rendered, to be looked at.
    if (const QString shots = qEnvironmentVariable("SALDIRO_THEME_SHOTS"); !shots.isEmpty())
        window->window()->grab().save(QDir(shots).filePath(QString::fromLatin1(QTest::currentDataTag()).replace(u'/', u'-') + QStringLiteral(".png")));
    const QList<Reading> readings = readTexts(window);
    QVERIFY2(!readings.isEmpty() || window->objectName() == QStringLiteral("Form6"), "no text was read");
    const QStringList poor = poorlyContrasted(window);
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));
    QVERIFY(dialogs.unexpected().isEmpty());
}

void DarkThemeTest::aColourSetOnOneSideFails_data()
{
    QTest::addColumn<Planting>("plant");
    QTest::addColumn<QString>("planted");
    QTest::newRow("label's text kept dark") << Planting([](QWidget* window) {
        auto* label = new QLabel(QStringLiteral("Остаток"), window);
        label->setObjectName(QStringLiteral("PlantedLabel"));
        QPalette fixed = label->palette();
        fixed.setColor(QPalette::WindowText, QColor(0x20, 0x20, 0x20));
        label->setPalette(fixed);
        label->setAutoFillBackground(true);  // on its own ground, over whatever lies below
        label->move(kFreePlace);
        label->show();
    }) << "PlantedLabel";
    QTest::newRow("box's ground set white") << Planting([](QWidget* window) {
        auto* box = new QLineEdit(QStringLiteral("1 234,50"), window);
        box->setObjectName(QStringLiteral("PlantedBox"));
        QPalette fixed = box->palette();
        fixed.setColor(QPalette::Base, Qt::white);
        box->setPalette(fixed);
        box->move(kFreePlace);
        box->show();
    }) << "PlantedBox";
    QTest::newRow("grid cell's text painted black") << Planting([](QWidget* window) {
        auto* model = new QStandardItemModel(1, 1, window);
        model->setHorizontalHeaderLabels({QStringLiteral("Сумма")});
        auto* item = new QStandardItem(QStringLiteral("1 234,50"));
        item->setForeground(Qt::black);
        model->setItem(0, 0, item);
        auto* grid = new QTableView(window);
        grid->setObjectName(QStringLiteral("PlantedGrid"));
        grid->setModel(model);
        grid->setGeometry(QRect(kFreePlace, QSize(200, 80)));
        grid->show();
    }) << "PlantedGrid, cell 0:0";
}

// The check finds a text whose colour was fixed on one side only, planted in a window that
// passes it otherwise.
void DarkThemeTest::aColourSetOnOneSideFails()
{
    QFETCH(Planting, plant);
    QFETCH(QString, planted);
    const ThemeUsed theme(fusionDark());
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = frame.showOperationsWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QVERIFY(poorlyContrasted(window).isEmpty());

    plant(window);
    const QStringList poor = poorlyContrasted(window);
    QVERIFY2(poor.size() == 1, qPrintable(poor.join(QStringLiteral("; "))));
    QVERIFY2(poor.first().startsWith(planted + QStringLiteral(":")), qPrintable(poor.join(QStringLiteral("; "))));
}

void DarkThemeTest::chartsTakeTheThemesColours_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("Fusion light") << QApplication::style()->standardPalette() << false;
    QTest::newRow("Fusion dark") << fusionDark() << true;
    QTest::newRow("Breeze Dark") << breezeDark() << true;
}

// A chart's texts stand out from its ground, its bars from the ground and from each other;
// under a light theme the chart keeps the colours of its own theme.
void DarkThemeTest::chartsTakeTheThemesColours()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    const ThemeUsed theme(palette);
    TestData data;
    fillBooks(data);
    data.addAccount(2, QStringLiteral("Дом"));
    data.addExpense(QDate(2006, 3, 3), 2, 7.0, QStringLiteral("Лампа"));
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    frame.showAnalyticsWindow();
    QWidget* window = frame.showChartsWindow();
    auto* view = window->findChild<charts::ExpenseChartView*>(QStringLiteral("MSChart1"));
    QVERIFY(view);
    QChart* chart = view->chart();
    QVERIFY(chart);
    const QList<QAbstractAxis*> axes = chart->axes();
    QVERIFY(!axes.isEmpty());
    // The theme's ground is a gradient from its lightest colour.
    const QBrush groundBrush = chart->backgroundBrush();
    const QRgb ground = groundBrush.gradient() ? groundBrush.gradient()->stops().first().second.rgb() : groundBrush.color().rgb();

    const QChart untouched;  // the chart theme's own colours
    if (!dark) {
        QCOMPARE(chart->backgroundBrush(), untouched.backgroundBrush());
        QCOMPARE(chart->legend()->labelColor(), untouched.legend()->labelColor());
    } else {
        QCOMPARE(QColor(ground), palette.color(QPalette::Base));
    }
    QStringList poor;
    auto check = [&](const QString& what, const QColor& text) {
        const double ratio = contrast(text.rgb(), ground);
        if (ratio < kLeastContrast)
            poor << QStringLiteral("%1: %2 on %3 (%4:1)").arg(what, text.name(), hex(ground)).arg(ratio, 0, 'f', 2);
    };
    check(QStringLiteral("legend"), chart->legend()->labelColor());
    for (QAbstractAxis* axis : axes)
        check(QStringLiteral("axis labels"), axis->labelsBrush().color());
    QVERIFY2(poor.isEmpty(), qPrintable(poor.join(QStringLiteral("; "))));

    const auto* bars = qobject_cast<QBarSeries*>(chart->series().value(0));
    QVERIFY(bars);
    QCOMPARE(bars->count(), 2);
    QList<QRgb> seen;
    for (QBarSet* set : bars->barSets()) {
        const QRgb colour = set->color().rgb();
        QVERIFY2(contrast(colour, ground) >= 1.5, qPrintable(set->color().name()));
        QVERIFY2(!seen.contains(colour), qPrintable(set->color().name()));
        seen << colour;
    }
}

// The user turns the desktop dark while the charts are shown: they are drawn again in its colours.
void DarkThemeTest::chartsFollowAChangeOfTheme()
{
    const ThemeUsed light(QApplication::style()->standardPalette());
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    frame.showOperationsWindow();
    frame.showAnalyticsWindow();
    QWidget* window = frame.showChartsWindow();
    auto* view = window->findChild<charts::ExpenseChartView*>(QStringLiteral("MSChart1"));
    QVERIFY(view && view->chart());
    QVERIFY(view->chart()->backgroundBrush().gradient());  // the light theme's own ground

    const QPalette dark = fusionDark();
    QApplication::setPalette(dark);
    QTRY_COMPARE(view->chart()->backgroundBrush().color(), dark.color(QPalette::Base));
    QCOMPARE(view->chart()->legend()->labelColor(), dark.color(QPalette::Text));
    QVERIFY(view->isVisible());
}

void DarkThemeTest::everyTextFits_data()
{
    QTest::addColumn<Opening>("open");
    for (const auto& [name, open] : frameWindows())
        QTest::newRow(name.constData()) << open;
}

// No layout cuts a text: every one-line label and every button is as wide as its text needs,
// at whatever scale the screen runs (CTest runs this at QT_SCALE_FACTOR 1, 1.5 and 2).
void DarkThemeTest::everyTextFits()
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
    QTest::qWait(50);
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
}

void DarkThemeTest::aCutTextFailsTheFit()
{
    TestData data;
    fillBooks(data);
    ui::ScriptedDialogService dialogs;
    shell::MainFrame frame;
    frame.show();
    QWidget* window = frame.showOperationsWindow();
    QVERIFY(cutTexts(window).isEmpty());
    auto* label = new QLabel(QStringLiteral("Операций: 2 (банк: 1, расходы: 1)"), window);
    label->setObjectName(QStringLiteral("PlantedLabel"));
    label->setGeometry(QRect(kFreePlace, QSize(30, 20)));
    label->show();
    const QStringList cut = cutTexts(window);
    QVERIFY2(cut.size() == 1 && cut.first().startsWith(QStringLiteral("PlantedLabel needs")), qPrintable(cut.join(QStringLiteral("; "))));
}

SALDIRO_TEST_MAIN(DarkThemeTest)
#include "tst_dark_theme.moc"
