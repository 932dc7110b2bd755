// The report layouts and their pages: what lands where on which page, without pixels.

#include "support/TestMain.h"

#include "reports/ReportLayout.h"
#include "reports/ReportPages.h"

#include <QStandardItemModel>

using namespace saldiro::reports;

namespace {

ReportLayout layout(const QString& name)
{
    QString error;
    const std::optional<ReportLayout> found = builtInLayout(name, &error);
    if (!found)
        qFatal("layout %s: %s", qPrintable(name), qPrintable(error));
    return *found;
}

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

QStringList receiptsColumns()
{
    return {QStringLiteral("Дата"), QStringLiteral("Сумма"), QStringLiteral("Комментарий"), QStringLiteral("N_операции")};
}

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
};

void ReportPagesTest::layoutsHoldTheirBands_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // left, top, width, height in twips
    QTest::addColumn<QString>("content");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");

    QTest::newRow("receipts title") << "DataReport1" << "Section4" << "Label5" << QRect(2268, 0, 4535, 270)
                                    << "Статистика поступлений за" << 12.0 << true;
    QTest::newRow("receipts period") << "DataReport1" << "Section4" << "L6" << QRect(2268, 300, 4535, 270)
                                     << "Статистика поступлений за" << 12.0 << true;
    QTest::newRow("receipts header") << "DataReport1" << "Section2" << "Label4" << QRect(6803, 0, 1692, 264)
                                     << "N операции" << 10.2 << true;
    QTest::newRow("receipts comment") << "DataReport1" << "Section1" << "Text3" << QRect(2917, 0, 3800, 250)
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
    QTest::newRow("expenses header") << "DataReport2" << "Section2" << "Label3" << QRect(2268, 0, 5100, 264)
                                     << "Комментарий / примечание" << 10.2 << true;
    QTest::newRow("expenses note") << "DataReport2" << "Section1" << "Text5" << QRect(2350, 260, 4934, 250)
                                   << "Примечание" << 10.2 << false;
    QTest::newRow("expenses number") << "DataReport2" << "Section1" << "Text4" << QRect(7370, 0, 1140, 252)
                                     << "N_операции" << 10.2 << false;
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
    QCOMPARE(l.band(BandKind::ReportHeader)->height, receipts ? 702 : 930);
    QCOMPARE(l.band(BandKind::Detail)->height, receipts ? 260 : 552);
    QCOMPARE(l.band(BandKind::PageHeader)->height, 264);
    QCOMPARE(l.band(BandKind::PageFooter)->height, 388);
    QCOMPARE(l.band(BandKind::ReportFooter)->height, 138);
    QVERIFY(l.band(BandKind::ReportFooter)->elements.isEmpty());
}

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
    QString error;
    QVERIFY(!parseLayout(json, &error));
    QVERIFY(!error.isEmpty());
}

void ReportPagesTest::rowsFillPagesBetweenHeaderAndFooter_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("rowsPerPage");
    QTest::addColumn<int>("paperHeight");

    // A4: 16838 twips high, one inch margins, footer 388: details end at 15010.
    // Receipts: page 1 starts the rows at 1440 + 702 + 264, later pages at 1440 + 264; rows of 260.
    const int a4 = kA4Twips.height();
    QTest::newRow("receipts, one row") << "DataReport1" << 1 << QList<int>{1} << a4;
    QTest::newRow("receipts, first page full") << "DataReport1" << 48 << QList<int>{48} << a4;
    QTest::newRow("receipts, one row over") << "DataReport1" << 49 << QList<int>{48, 1} << a4;
    QTest::newRow("receipts, three pages") << "DataReport1" << 120 << QList<int>{48, 51, 21} << a4;
    // Paper on which row 48 ends exactly at the footer (2406 + 48 * 260 + 1440 + 388): it stays.
    QTest::newRow("receipts, last row exactly fills page 1") << "DataReport1" << 48 << QList<int>{48} << 16714;
    QTest::newRow("receipts, one row after the exact fill") << "DataReport1" << 49 << QList<int>{48, 1} << 16714;
    // Expenses: rows of 552 under a report header of 930.
    QTest::newRow("expenses, two pages") << "DataReport2" << 30 << QList<int>{22, 8} << a4;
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
    QCOMPARE(pages.size(), rowsPerPage.size());

    const QString total = QString::number(pages.size());
    const int footerTop = paperHeight - 1440 - 388;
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
            QVERIFY(date->rect.top() + l.band(BandKind::Detail)->height <= footerTop);
            ++nextRow;
        }
    }
    QCOMPARE(nextRow, rows);
    QCOMPARE(pages.first().first(QStringLiteral("L6"))->text, QStringLiteral("03.2005"));
}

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
        QCOMPARE(notes[r]->rect.top(), names[r]->rect.top() + 260);
        QCOMPARE(page.named(QStringLiteral("Text4"))[r]->text, QStringLiteral("N_операции:%1").arg(r));
    }
    for (const PlacedElement& e : page.elements)
        QVERIFY2(!e.text.startsWith(QStringLiteral("Кошелек")), qPrintable(e.name));
}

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
        QCOMPARE(note->rect.top(), 1440 + l.band(BandKind::ReportHeader)->height + 264);
        QCOMPARE(page.first(QStringLiteral("Label11"))->text, QStringLiteral("1"));
        QCOMPARE(page.first(QStringLiteral("Label12"))->text, QStringLiteral("1"));
    }
}

void ReportPagesTest::pageNumbersFillOnlyTheLayoutsLabels()
{
    ReportData data = details(receiptsColumns(), 1, QStringLiteral("DataReport1"));
    data.rows[0][2] = QStringLiteral("скидка 5%p и %P");
    data.labels[QStringLiteral("L6")] = QStringLiteral("%p");
    const QList<ReportPage> pages = paginate(layout(QStringLiteral("DataReport1")), data);
    QCOMPARE(pages.first().first(QStringLiteral("Text3"))->text, QStringLiteral("скидка 5%p и %P"));
    QCOMPARE(pages.first().first(QStringLiteral("L6"))->text, QStringLiteral("%p"));
}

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

SALDIRO_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
