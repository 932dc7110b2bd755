// The report layouts and their pages: what lands where on which page, without pixels.

#include "support/TestMain.h"

#include "reports/ReportLayout.h"
#include "reports/ReportPages.h"
#include "reports/ReportText.h"

#include <QFontMetricsF>

#include <QStandardItemModel>

using namespace saldiro::reports;

namespace {

// qFatal ends the process, so the dereference below is reached with a found layout only and
// callers need no check. The layout comes back by value: keep it in a variable when pointers from
// element() or band() are to be used.
ReportLayout layout(const QString& name)
{
    const LayoutResult found = builtInLayout(name);
    if (!found)
        qFatal("layout %s: %s", qPrintable(name), qPrintable(found.text()));
    return *found;
}

// Looks for the first element of that name inside bands of that name, so equal element names in
// different bands do not mix. Returns null when there is none. The pointer leads into the caller's
// layout and dies with it.
const LayoutElement* element(const ReportLayout& layout, const QString& band, const QString& name)
{
    for (const LayoutBand& b : layout.bands) {
        if (b.name != band)
            continue;
        for (const LayoutElement& e : b.elements) {
            if (e.name == name)
                return &e;
        }
    }
    return nullptr;
}

// The order counts: tests overwrite cells by index, with 1 for the amount, 2 for the comment and 3
// for the number that must not be treated as an amount.
QStringList receiptsColumns()
{
    return {QStringLiteral("Дата"), QStringLiteral("Сумма"), QStringLiteral("Комментарий"), QStringLiteral("N_операции")};
}

// The amount is at index 1 here too, so the total test can fill data.rows[r][1] for either report.
// Кошелек is in the table but must not show up on the page.
QStringList expensesColumns()
{
    return {QStringLiteral("Дата"),      QStringLiteral("Сумма"),      QStringLiteral("Комментарий"),
            QStringLiteral("Кошелек"),   QStringLiteral("N_операции"), QStringLiteral("Примечание")};
}

// A details table as the analytics window hands it over: header texts are the column names.
ReportData details(const QStringList& columns, int rows, const QString& layoutName)
{
    QStandardItemModel model(rows, static_cast<int>(columns.size()));
    model.setHorizontalHeaderLabels(columns);
    // Each cell holds its column and its row, such as "Сумма:2", so a text found on a page tells
    // which cell it came from. The model takes ownership of the items.
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns.size(); ++c)
            model.setItem(r, c, new QStandardItem(QStringLiteral("%1:%2").arg(columns[c]).arg(r)));
    }
    ReportData data = copyDetails(&model);
    data.labels[QStringLiteral("L6")] = QStringLiteral("03.2005");
    if (layoutName == QLatin1String("DataReport2"))
        data.labels[QStringLiteral("L7")] = QStringLiteral("12 - Продукты");
    return data;
}

}  // namespace

// The page tests take a built-in layout, make a table with details(), run paginate() and look up
// the placed elements by name. Positions are whole twips, 1440 to the inch, so page breaks can be
// worked out by hand. Slots ending in _data supply the rows for the slot of the same name, which
// Qt Test runs once per row.
class ReportPagesTest : public QObject {
    Q_OBJECT
private slots:
    void layoutsHoldTheirBands_data();
    void layoutsHoldTheirBands();
    void brokenLayoutIsRefused_data();
    void brokenLayoutIsRefused();
    void rowsFillPagesBetweenHeaderAndFooter_data();
    void rowsFillPagesBetweenHeaderAndFooter();
    void expensesRowHasNameOverNoteAndNoPurse();
    void emptyTablePrintsOnePageWithItsNote();
    void pageNumbersFillOnlyTheLayoutsLabels();
    void amountsPrintWithTwoDecimals_data();
    void amountsPrintWithTwoDecimals();
    void longTextsWrapAndMakeTheirRowTaller_data();
    void longTextsWrapAndMakeTheirRowTaller();
    void totalLineCountsAndAddsUpTheRows_data();
    void totalLineCountsAndAddsUpTheRows();
};

// One element per row. The tops count from the band's own edge, not from the page: the row line at
// 260 closes a receipts row wherever that row lands.
void ReportPagesTest::layoutsHoldTheirBands_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // left, top, width, height in twips
    // The column name for a data field, the fixed text for other kinds, empty for a line.
    QTest::addColumn<QString>("content");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    QTest::newRow("receipts title") << "DataReport1" << "Section4" << "Label5" << QRect(2268, 0, 4535, 270)
                                    << "Статистика поступлений за" << 12.0 << true;
    QTest::newRow("receipts period") << "DataReport1" << "Section4" << "L6" << QRect(2268, 300, 4535, 270)
                                     << "Статистика поступлений за" << 12.0 << true;
    QTest::newRow("receipts header") << "DataReport1" << "Section2" << "Label4" << QRect(6803, 0, 1692, 264)
                                     << "N операции" << 10.2 << true;
    QTest::newRow("receipts comment") << "DataReport1" << "Section1" << "Text3" << QRect(3450, 0, 3500, 250)
                                      << "Комментарий" << 10.2 << false;
    QTest::newRow("receipts number") << "DataReport1" << "Section1" << "Text4" << QRect(7067, 0, 1134, 250)
                                     << "N_операции" << 10.2 << false;
    QTest::newRow("receipts row line") << "DataReport1" << "Section1" << "Line2" << QRect(567, 260, 7937, 0) << ""
                                       << 10.2 << false;
    QTest::newRow("receipts web") << "DataReport1" << "Section3" << "Label10" << QRect(3402, 50, 2268, 240)
                                  << "https://saldiro.example" << 7.8 << false;
    QTest::newRow("receipts of") << "DataReport1" << "Section3" << "Label13" << QRect(7800, 50, 204, 240) << "из"
                                 << 7.8 << false;
    QTest::newRow("expenses account") << "DataReport2" << "Section4" << "L7" << QRect(2268, 600, 4535, 270)
                                      << "Статистика расходов за" << 12.0 << true;
    QTest::newRow("expenses header") << "DataReport2" << "Section2" << "Label3" << QRect(2850, 0, 4500, 264)
                                     << "Комментарий / примечание" << 10.2 << true;
    // The note's box begins 260 below the top of the row, under the first line of texts, so the
    // expenses band needs 552 where receipts need 260.
    QTest::newRow("expenses note") << "DataReport2" << "Section1" << "Text5" << QRect(2850, 260, 4450, 250)
                                   << "Примечание" << 10.2 << false;
    QTest::newRow("expenses number") << "DataReport2" << "Section1" << "Text4" << QRect(7370, 0, 1140, 252)
                                     << "N_операции" << 10.2 << false;
    // %P is a placeholder: on the finished page Label12 shows the number of pages.
    QTest::newRow("expenses pages") << "DataReport2" << "Section3" << "Label12" << QRect(8200, 50, 310, 240) << "%P"
                                    << 7.8 << false;
}

void ReportPagesTest::layoutsHoldTheirBands()
{
    QFETCH(QString, report);
    QFETCH(QString, band);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, content);
    QFETCH(double, points);
    QFETCH(bool, bold);

    const ReportLayout l = layout(report);
    QCOMPARE(l.marginLeft, 1440);
    QCOMPARE(l.marginTop, 1440);
    QCOMPARE(l.marginRight, 1440);
    QCOMPARE(l.marginBottom, 1440);
    const LayoutElement* e = element(l, band, name);
    QVERIFY2(e, qPrintable(name));
    QCOMPARE(QRect(e->left, e->top, e->width, e->height), place);
    QCOMPARE(e->kind == ElementKind::Field ? e->column : e->text, content);
    QCOMPARE(e->font.family, QStringLiteral("Arial"));
    QCOMPARE(e->font.pointSize, points);
    QCOMPARE(e->font.bold, bold);

    const bool receipts = report == QLatin1String("DataReport1");
    QCOMPARE(l.width, receipts ? 8810 : 8544);
    QCOMPARE(l.title, receipts ? QStringLiteral("Статистика поступлений за месяц")
                               : QStringLiteral("Статистика расходов за месяц"));
    // rowsFillPagesBetweenHeaderAndFooter_data works out its page breaks from these heights. A
    // changed height here changes the row counts there: with 702, 264 and 260 the first receipts
    // page takes 48 rows.
    QCOMPARE(l.band(BandKind::ReportHeader)->height, receipts ? 702 : 930);
    QCOMPARE(l.band(BandKind::Detail)->height, receipts ? 260 : 552);
    QCOMPARE(l.band(BandKind::PageHeader)->height, 264);
    QCOMPARE(l.band(BandKind::PageFooter)->height, 388);
    QCOMPARE(l.band(BandKind::ReportFooter)->height, 330);  // the total line
}

// The first row breaks off in the middle of the JSON. The others are well-formed JSON and are to
// be refused for their content: an empty list of bands, a width of -5, a field that names no
// column.
void ReportPagesTest::brokenLayoutIsRefused_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::newRow("not json") << QByteArray("{\"name\": ");
    QTest::newRow("no bands") << QByteArray(
        R"({"name":"X","width":100,"margins":{"left":0,"top":0,"right":0,"bottom":0},
            "font":{"family":"Arial","size":8},"bands":[]})");
    QTest::newRow("negative size") << QByteArray(
        R"({"name":"X","width":-5,"margins":{"left":0,"top":0,"right":0,"bottom":0},
            "font":{"family":"Arial","size":8},"bands":[]})");
    QTest::newRow("field without column") << QByteArray(
        R"({"name":"X","width":100,"margins":{"left":0,"top":0,"right":0,"bottom":0},
            "font":{"family":"Arial","size":8},"bands":[
            {"name":"S1","kind":"detail","height":10,"elements":[{"name":"T","kind":"field","left":0,"width":5,"height":5}]}]})");
}

void ReportPagesTest::brokenLayoutIsRefused()
{
    QFETCH(QByteArray, json);
    const LayoutResult parsed = parseLayout(json);
    QVERIFY(parsed.refusedAs(LayoutRefusal::Invalid));
    QVERIFY(!parsed.text().isEmpty());
}

// Rows may use the space from the end of the page header to the top of the footer. A row goes to
// the next page when its whole band no longer fits, and the total line needs 330 more after the
// last row. An expected 0 means a last page that has the total but no rows.
void ReportPagesTest::rowsFillPagesBetweenHeaderAndFooter_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<int>("paperHeight");

    // A4: 16838 twips high, one inch margins, footer 388: details end at 15010.
    // Receipts: page 1 starts the rows at 1440 + 702 + 264, later pages at 1440 + 264; rows of 260.
    const int a4 = kA4Twips.height();
    // On A4 the first receipts page has 15010 - 2406 = 12604 twips for rows; at 260 each that is
    // 48 rows with 124 left over.
    QTest::newRow("receipts, one row") << "DataReport1" << 1 << QList<int>{1} << a4;
    // The total line (330) no longer fits under 48 rows: it goes on a page of its own.
    QTest::newRow("receipts, first page full") << "DataReport1" << 48 << QList<int>{48, 0} << a4;
    QTest::newRow("receipts, one row over") << "DataReport1" << 49 << QList<int>{48, 1} << a4;
    // Later pages have no report header: 15010 - 1704 = 13306 twips hold 51 rows, and 120 - 48 -
    // 51 leaves 21.
    QTest::newRow("receipts, three pages") << "DataReport1" << 120 << QList<int>{48, 51, 21} << a4;
    // Paper on which row 48 ends exactly at the footer (2406 + 48 * 260 + 1440 + 388): it stays.
    QTest::newRow("receipts, last row exactly fills page 1") << "DataReport1" << 48 << QList<int>{48, 0} << 16714;
    // 47 rows end at 2406 + 47 * 260 = 14626; with 330 for the total that is 14956, still above
    // the footer at 15010.
    QTest::newRow("receipts, the total just fits") << "DataReport1" << 47 << QList<int>{47} << a4;
    QTest::newRow("receipts, one row after the exact fill") << "DataReport1" << 49 << QList<int>{48, 1} << 16714;
    // Expenses: rows of 552 under a report header of 930.
    QTest::newRow("expenses, two pages") << "DataReport2" << 30 << QList<int>{22, 8} << a4;
    // The first page holds 22 rows, (15010 - 2634) / 552 = 22.4; later ones hold 24, 13306 / 552 =
    // 24.1; 47 - 22 - 24 leaves 1.
    QTest::newRow("expenses, three pages") << "DataReport2" << 47 << QList<int>{22, 24, 1} << a4;
}

void ReportPagesTest::rowsFillPagesBetweenHeaderAndFooter()
{
    QFETCH(QString, report);
    QFETCH(int, rows);
    QFETCH(QList<int>, rowsPerPage);
    QFETCH(int, paperHeight);

    const ReportLayout l = layout(report);
    const bool receipts = report == QLatin1String("DataReport1");
    const ReportData data = details(receipts ? receiptsColumns() : expensesColumns(), rows, report);
    const QList<ReportPage> pages = paginate(l, data, QSize(kA4Twips.width(), paperHeight));
    // Has to hold before the loop, which uses the page number as an index into rowsPerPage.
    QCOMPARE(pages.size(), rowsPerPage.size());

    const QString total = QString::number(pages.size());
    const int footerTop = paperHeight - 1440 - 388;
    // Runs on across the pages, so a row lost or printed twice at a page break shows up as a wrong
    // row number.
    int nextRow = 0;
    for (const ReportPage& page : pages) {
        // The report header on the first page only, above the page header.
        QCOMPARE(page.named(QStringLiteral("Label5")).size(), page.number == 1 ? 1 : 0);
        const PlacedElement* header = page.first(QStringLiteral("Label1"));
        QVERIFY(header);
        QCOMPARE(header->band, QStringLiteral("Section2"));
        QCOMPARE(header->rect.top(), page.number == 1 ? 1440 + l.band(BandKind::ReportHeader)->height : 1440);

        // The footer at the bottom: "N из M" on the right, the web address in the middle.
        const PlacedElement* number = page.first(QStringLiteral("Label11"));
        const PlacedElement* of = page.first(QStringLiteral("Label13"));
        const PlacedElement* count = page.first(QStringLiteral("Label12"));
        QVERIFY(number && of && count);
        QCOMPARE(number->text, QString::number(page.number));
        QCOMPARE(of->text, QStringLiteral("из"));
        QCOMPARE(count->text, total);
        QCOMPARE(number->rect.top(), footerTop + 50);
        QVERIFY(number->rect.left() < of->rect.left() && of->rect.left() < count->rect.left());
        QVERIFY(number->rect.left() > page.first(QStringLiteral("Label10"))->rect.right());
        QCOMPARE(page.first(QStringLiteral("Label10"))->text, QStringLiteral("https://saldiro.example"));

        // The page's rows, in order, each wholly between the page header and the footer.
        const QList<const PlacedElement*> dates = page.named(QStringLiteral("Text1"));
        QCOMPARE(dates.size(), rowsPerPage[page.number - 1]);
        for (const PlacedElement* date : dates) {
            QCOMPARE(date->row, nextRow);
            QCOMPARE(date->text, QStringLiteral("Дата:%1").arg(nextRow));
            QVERIFY(date->rect.top() >= header->rect.top() + 264);
            // The whole band is measured, not the date's box: an expenses row goes on below the
            // date with its note line.
            QVERIFY(date->rect.top() + l.band(BandKind::Detail)->height <= footerTop);
            ++nextRow;
        }
    }
    QCOMPARE(nextRow, rows);
    QCOMPARE(pages.first().first(QStringLiteral("L6"))->text, QStringLiteral("03.2005"));

    // The total line once, on the last page, under its last row and above the footer.
    for (const ReportPage& page : pages)
        QCOMPARE(page.named(QStringLiteral("Total3")).size(), &page == &pages.last() ? 1 : 0);
    const PlacedElement* totalLine = pages.last().first(QStringLiteral("Total3"));
    const QList<const PlacedElement*> lastRows = pages.last().named(QStringLiteral("Text1"));
    // When the total has a page of its own there is no row to stand under, and 0 lets the next
    // check pass.
    const int rowsEnd = lastRows.isEmpty() ? 0 : lastRows.last()->rect.top() + l.band(BandKind::Detail)->height;
    QVERIFY(totalLine->rect.top() >= rowsEnd);
    QVERIFY(totalLine->rect.bottom() <= footerTop);
    // The count covers the whole report, not the last page: 120 rows give ": 120" although the
    // last page has 21 of them.
    QVERIFY(totalLine->text.endsWith(QStringLiteral(": %1").arg(rows)));
}

// Leaves the paper size out, so paginate() uses its default. The cell texts start with their
// column's name, which lets the checks tell name, note and purse apart by text alone.
void ReportPagesTest::expensesRowHasNameOverNoteAndNoPurse()
{
    const ReportData data = details(expensesColumns(), 3, QStringLiteral("DataReport2"));
    const QList<ReportPage> pages = paginate(layout(QStringLiteral("DataReport2")), data);
    QCOMPARE(pages.size(), 1);
    const ReportPage& page = pages.first();

    // The report header's three lines: title, period, account.
    const PlacedElement* title = page.first(QStringLiteral("Label5"));
    const PlacedElement* period = page.first(QStringLiteral("L6"));
    const PlacedElement* account = page.first(QStringLiteral("L7"));
    QCOMPARE(title->text, QStringLiteral("Статистика расходов за"));
    QCOMPARE(period->text, QStringLiteral("03.2005"));
    QCOMPARE(account->text, QStringLiteral("12 - Продукты"));
    QVERIFY(title->rect.top() < period->rect.top() && period->rect.top() < account->rect.top());

    const QList<const PlacedElement*> names = page.named(QStringLiteral("Text3"));
    const QList<const PlacedElement*> notes = page.named(QStringLiteral("Text5"));
    QCOMPARE(names.size(), 3);
    QCOMPARE(notes.size(), 3);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(names[r]->text, QStringLiteral("Комментарий:%1").arg(r));
        QCOMPARE(notes[r]->text, QStringLiteral("Примечание:%1").arg(r));
        QCOMPARE(notes[r]->rect.left(), names[r]->rect.left());
        // The note starts 260 lower than the name, the same distance as Text5 has in the layout,
        // because no name here is long enough to wrap.
        QCOMPARE(notes[r]->rect.top(), names[r]->rect.top() + 260);
        QCOMPARE(page.named(QStringLiteral("Text4"))[r]->text, QStringLiteral("N_операции:%1").arg(r));
    }
    for (const PlacedElement& e : page.elements)
        QVERIFY2(!e.text.startsWith(QStringLiteral("Кошелек")), qPrintable(e.name));
}

// Zero rows still give one page, with captions, footer numbers and a note in place of the rows.
// Both reports go through the loop, and the first failed check ends the test.
void ReportPagesTest::emptyTablePrintsOnePageWithItsNote()
{
    for (const QString& report : {QStringLiteral("DataReport1"), QStringLiteral("DataReport2")}) {
        const bool receipts = report == QLatin1String("DataReport1");
        const ReportLayout l = layout(report);
        const QList<ReportPage> pages = paginate(l, details(receipts ? receiptsColumns() : expensesColumns(), 0, report));
        QCOMPARE(pages.size(), 1);
        const ReportPage& page = pages.first();
        QVERIFY(page.named(QStringLiteral("Text1")).isEmpty());
        QVERIFY(page.first(QStringLiteral("Label1")));  // the column captions still print
        const PlacedElement* note = page.first(QStringLiteral("NoRows"));
        QVERIFY(note);
        QCOMPARE(note->text, l.emptyDetails->text);
        // The note stands where the first row would: 1440 + 702 + 264 = 2406 for receipts, 1440 +
        // 930 + 264 = 2634 for expenses.
        QCOMPARE(note->rect.top(), 1440 + l.band(BandKind::ReportHeader)->height + 264);
        QCOMPARE(page.first(QStringLiteral("Label11"))->text, QStringLiteral("1"));
        QCOMPARE(page.first(QStringLiteral("Label12"))->text, QStringLiteral("1"));
    }
}

// Placeholders count in the layout's own texts. The same signs in a cell or in a label's value are
// the user's text and print as they are; filling them in on the finished page would turn the "%P"
// of this comment into "1".
void ReportPagesTest::pageNumbersFillOnlyTheLayoutsLabels()
{
    ReportData data = details(receiptsColumns(), 1, QStringLiteral("DataReport1"));
    data.rows[0][2] = QStringLiteral("скидка 5%p и %P");
    data.labels[QStringLiteral("L6")] = QStringLiteral("%p");
    const QList<ReportPage> pages = paginate(layout(QStringLiteral("DataReport1")), data);
    QCOMPARE(pages.first().first(QStringLiteral("Text3"))->text, QStringLiteral("скидка 5%p и %P"));
    QCOMPARE(pages.first().first(QStringLiteral("L6"))->text, QStringLiteral("%p"));
}

// Amounts may arrive with four decimals. Two closing zeros after the first two decimals are cut,
// other digits are not, since 12,3456 would lose value. Nothing is added either, so 15 stays
// without decimals and an empty cell stays empty.
void ReportPagesTest::amountsPrintWithTwoDecimals_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("printed");
    QTest::newRow("grouped") << QStringLiteral("1\u00a0234,5000") << QStringLiteral("1\u00a0234,50");
    QTest::newRow("withdrawal") << "-500,0000" << "-500,00";
    QTest::newRow("more decimals kept") << "12,3456" << "12,3456";
    QTest::newRow("two decimals") << "7,25" << "7,25";
    QTest::newRow("whole") << "15" << "15";
    QTest::newRow("empty") << "" << "";
}

void ReportPagesTest::amountsPrintWithTwoDecimals()
{
    QFETCH(QString, shown);
    QFETCH(QString, printed);
    ReportData data = details(receiptsColumns(), 1, QStringLiteral("DataReport1"));
    data.rows[0][1] = shown;
    data.rows[0][3] = QStringLiteral("17,0000");  // only the amount column is an amount
    const QList<ReportPage> pages = paginate(layout(QStringLiteral("DataReport1")), data);
    QCOMPARE(pages.first().first(QStringLiteral("Text2"))->text, printed);
    QCOMPARE(pages.first().first(QStringLiteral("Text4"))->text, QStringLiteral("17,0000"));
}

// Each text must be long enough to need two lines in its box, or the test fails at its first
// check. Words have to be separated by single spaces, since the test joins the lines with one
// space and expects the same text back.
void ReportPagesTest::longTextsWrapAndMakeTheirRowTaller_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("field");  // the wrapping field given the long text
    QTest::addColumn<QString>("text");
    const QString sentence = QStringLiteral("Снятие наличных в банкомате у дома на покупки к празднику и подарки "
                                            "родственникам, друзьям и соседям по лестничной площадке");
    QTest::newRow("receipts comment") << "DataReport1" << "Комментарий" << sentence;
    // No space to break at: the word itself must be split, and the pieces joined with nothing
    // between them give it back.
    QTest::newRow("receipts comment, one long word") << "DataReport1" << "Комментарий" << QString(90, u'ж');
    QTest::newRow("expenses name pushes its note down") << "DataReport2" << "Комментарий" << sentence;
    QTest::newRow("expenses note") << "DataReport2" << "Примечание" << sentence + u' ' + sentence;
}

void ReportPagesTest::longTextsWrapAndMakeTheirRowTaller()
{
    QFETCH(QString, report);
    QFETCH(QString, field);
    QFETCH(QString, text);
    const bool receipts = report == QLatin1String("DataReport1");
    const ReportLayout l = layout(report);
    ReportData data = details(receipts ? receiptsColumns() : expensesColumns(), 3, report);
    // The long text goes into the middle one of three rows: row 0 shows an unchanged row and row 2
    // shows how far things moved. The field has to be one of the report's columns, as indexOf()
    // gives -1 for others and that is no valid index.
    data.rows[1][data.columns.indexOf(field)] = text;
    // first() is copied into page before the temporary list is gone, so the pointers taken from
    // page below stay valid. All three rows must fit on this page.
    const ReportPage page = paginate(l, data).first();
    const QString name = field == u"Примечание" ? QStringLiteral("Text5") : QStringLiteral("Text3");

    // The text whole, on lines that each fit the box; a word wider than the box is broken.
    const PlacedElement* wrapped = page.named(name)[1];
    QVERIFY2(wrapped->lines.size() >= 2, qPrintable(wrapped->lines.join(u'|')));
    QCOMPARE(wrapped->lines.join(text.contains(u' ') ? QStringLiteral(" ") : QString()), text);
    // Widths are compared with the box directly, so this font has to measure in twips like the
    // layout.
    const QFontMetricsF metrics(fontOf(wrapped->font));
    for (const QString& line : wrapped->lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= wrapped->rect.width() - 2 * kTextPadding, qPrintable(line));
    // The first line uses the box's own 250, and each further line adds 250: three lines give 500
    // extra and a height of 750.
    const int extra = static_cast<int>(wrapped->lines.size() - 1) * 250;
    QCOMPARE(wrapped->rect.height(), 250 + extra);

    // Its row is taller by the extra lines: the row line and the next row move down by them.
    const int band = l.band(BandKind::Detail)->height;
    const QList<const PlacedElement*> dates = page.named(QStringLiteral("Text1"));
    QCOMPARE(dates[1]->rect.top() - dates[0]->rect.top(), band);
    QCOMPARE(dates[2]->rect.top() - dates[1]->rect.top(), band + extra);
    const QList<const PlacedElement*> rowLines = page.named(QStringLiteral("Line2"));
    // The line at the foot of the row sits at 260 or 550 in a plain row and moves down by the same
    // extra, so it does not cross the wrapped text.
    QCOMPARE(rowLines[1]->rect.top() - dates[1]->rect.top(), (receipts ? 260 : 550) + extra);
    QCOMPARE(page.named(QStringLiteral("Text2"))[1]->rect.height(), 250);  // the amount keeps its box
    if (!receipts && name == u"Text3")
        QCOMPARE(page.named(QStringLiteral("Text5"))[1]->rect.top(), wrapped->rect.top() + 260 + extra);
    // Short texts stay on one line in their box.
    QVERIFY(page.named(name)[0]->lines.size() <= 1);
    QCOMPARE(page.named(name)[0]->rect.height(), 250);
}

// The amounts are text in the table's format, so the sum has to read no-break spaces, decimal
// commas and signs and write them again. The first case: 137 500,50 - 10 000,00 + 0,05 = 127
// 500,55.
void ReportPagesTest::totalLineCountsAndAddsUpTheRows_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("amounts");  // as the details table shows them
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("count");
    const QString nbsp(QChar(0x00a0));
    QTest::newRow("receipts, grouped and negative")
        << "DataReport1" << QStringList{"137" + nbsp + "500,50", "-10" + nbsp + "000,00", "0,05"}
        << "127" + nbsp + "500,55" << "операций: 3";
    QTest::newRow("expenses, one row") << "DataReport2" << QStringList{"7,25"} << "7,25" << "расходов: 1";
    // 0,25 - 0,75 = -0,50: the whole part is 0, so the minus would be lost if the sign came from
    // the whole part alone.
    QTest::newRow("a negative total below one") << "DataReport1" << QStringList{"0,25", "-0,75"} << "-0,50"
                                                << "операций: 2";
    // An empty amount still counts as an operation: two rows, one sum of 1 000,00.
    QTest::newRow("an empty amount adds nothing") << "DataReport2" << QStringList{"", "1" + nbsp + "000,00"}
                                                  << "1" + nbsp + "000,00" << "расходов: 2";
}

void ReportPagesTest::totalLineCountsAndAddsUpTheRows()
{
    QFETCH(QString, report);
    QFETCH(QStringList, amounts);
    QFETCH(QString, sum);
    QFETCH(QString, count);
    const bool receipts = report == QLatin1String("DataReport1");
    ReportData data = details(receipts ? receiptsColumns() : expensesColumns(), static_cast<int>(amounts.size()), report);
    for (qsizetype r = 0; r < amounts.size(); ++r)
        data.rows[r][1] = amounts[r];
    const ReportPage page = paginate(layout(report), data).first();
    QCOMPARE(page.first(QStringLiteral("Label14"))->text, QStringLiteral("Итого"));
    const PlacedElement* total = page.first(QStringLiteral("Total2"));
    QCOMPARE(total->text, sum);
    QCOMPARE(page.first(QStringLiteral("Total3"))->text, count);
    // The sum stands under the amounts, right-aligned as they are.
    const PlacedElement* amount = page.first(QStringLiteral("Text2"));
    QCOMPARE(total->rect.right(), amount->rect.right());
    QCOMPARE(total->align, TextAlign::Right);

    // No rows: the note for no rows, no total line.
    const ReportPage empty = paginate(layout(report), details(data.columns, 0, report)).first();
    QVERIFY(empty.first(QStringLiteral("NoRows")));
    QVERIFY(!empty.first(QStringLiteral("Total2")) && !empty.first(QStringLiteral("Label14")));
}

// Q_OBJECT in a .cpp file needs the generated moc code included after the class, hence the include
// below.
SALDIRO_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
