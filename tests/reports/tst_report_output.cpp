// The painted report: a real PDF file with its pages, and the non-modal print preview.

#include "support/Refusals.h"
#include "support/TestMain.h"

#include "reports/ReportPainter.h"
#include "reports/ReportPreview.h"
#include "support/ScriptedDialogService.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace saldiro;
using namespace saldiro::reports;

namespace {

// Builds a details table of any length with predictable rows. Row 0 is 28.03.2005 with -500,0000,
// row 1 is 27.03.2005 with 1001,0000; the day counts down to 1 and starts again at 28 on row 28.
// Every third amount is negative, and the last column numbers the rows from 1.
std::unique_ptr<QStandardItemModel> receipts(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, 4);
    model->setHorizontalHeaderLabels(
        {QStringLiteral("Дата"), QStringLiteral("Сумма"), QStringLiteral("Комментарий"), QStringLiteral("N_операции")});
    for (int r = 0; r < rows; ++r) {
        model->setItem(r, 0, new QStandardItem(QStringLiteral("%1.03.2005").arg(28 - r % 28, 2, 10, QLatin1Char('0'))));
        model->setItem(r, 1, new QStandardItem(QStringLiteral("%1,0000").arg(r % 3 ? 1000 + r : -500)));
        model->setItem(r, 2, new QStandardItem(QStringLiteral("Операция номер %1").arg(r + 1)));
        model->setItem(r, 3, new QStandardItem(QString::number(r + 1)));
    }
    return model;
}

// The name must be that of a built-in layout, since the result is dereferenced unchecked. The rows
// are copied out of the model.
Report report(const QString& name, const QAbstractItemModel& model)
{
    Report r{*builtInLayout(name), copyDetails(&model)};
    r.data.labels[QStringLiteral("L6")] = QStringLiteral("03.2005");
    return r;
}

// Asks the external pdfinfo tool, so the count does not rest on the program's own pagination. A
// missing tool, a timeout, a failed exit or output without a page line gives -1, which matches no
// expected count.
int pdfPages(const QString& path)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    if (!info.waitForFinished(30000) || info.exitCode() != 0)
        return -1;
    // The multiline option lets ^ match at the start of any output line, as the page count need
    // not come first.
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

class ReportOutputTest : public QObject {
    Q_OBJECT
private slots:
    void pdfOpensWithItsPageCount();
    void pdfIntoMissingFolderFails();
    void pdfIsTheOwnersOnly();
    void previewIsNonModalWithPdfExport();
    void unknownLayoutIsReported();
};

void ReportOutputTest::pdfOpensWithItsPageCount()
{
    QTemporaryDir dir;
    const auto model = receipts(60);
    const Report r = report(QStringLiteral("DataReport1"), *model);
    // Sixty rows must paginate to two pages before the file is written, so a failure here points
    // to the layout and one at pdfPages to the export.
    QCOMPARE(paginate(r.layout, r.data).size(), 2);
    const QString path = dir.filePath(QStringLiteral("receipts.pdf"));
    QCOMPARE(testing::refusalOf(exportPdf(r, path)), QString());
    QCOMPARE(pdfPages(path), 2);

    // Written again over the same file: the new report replaces the old one whole.
    const auto shorter = receipts(1);
    QCOMPARE(testing::refusalOf(exportPdf(report(QStringLiteral("DataReport1"), *shorter), path)), QString());
    QCOMPARE(pdfPages(path), 1);
    // The folder must hold the report alone; a working file left beside it under a visible name
    // would fail here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("receipts.pdf")});
}

// The temporary folder is new and has no subfolder "no", so the export must refuse rather than
// create it, and must give both the kind of refusal and a text for the user.
void ReportOutputTest::pdfIntoMissingFolderFails()
{
    QTemporaryDir dir;
    const auto model = receipts(1);
    const data::FileResult written =
        exportPdf(report(QStringLiteral("DataReport1"), *model), dir.filePath(QStringLiteral("no/such.pdf")));
    QVERIFY(written.refusedAs(data::FileRefusal::Unwritable));
    QVERIFY(!written.text().isEmpty());
}

void ReportOutputTest::pdfIsTheOwnersOnly()
{
    QTemporaryDir dir;
    const auto model = receipts(3);
    const QString path = dir.filePath(QStringLiteral("receipts.pdf"));
    // With nothing masked, the permissions come from the export alone. Under a common umask of 022
    // a file created as 0666 would be cut to 0644, hiding part of what was asked for.
    const mode_t saved = ::umask(0);  // the most open umask there is
    // The result is kept and checked only after the umask is restored, because a failing check
    // returns at once and would leave the open umask to the tests that follow.
    const data::FileResult written = exportPdf(report(QStringLiteral("DataReport1"), *model), path);
    ::umask(saved);
    QCOMPARE(testing::refusalOf(written), QString());
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
    // The mask drops the file type bits of st_mode and keeps the permissions; 0600 is reading and
    // writing for the owner alone.
    QCOMPARE(st.st_mode & 07777, mode_t(0600));
    QCOMPARE(pdfPages(path), 1);
}

void ReportOutputTest::previewIsNonModalWithPdfExport()
{
    ui::ScriptedDialogService dialogs;
    QWidget owner;
    auto model = receipts(3);
    ReportRequest request;
    request.layout = QStringLiteral("DataReport1");
    request.windowTitle = QStringLiteral("Статистика поступлений за месяц");
    request.labels[QStringLiteral("L6")] = QStringLiteral("03.2005");
    request.details = model.get();
    // QPointer turns null when the dialog is destroyed, which is how the end of the test sees that
    // closing deleted it.
    QPointer<QWidget> preview = showReportPreview(&owner, request);
    QVERIFY(preview);
    // The window's next refresh may drop its table: the preview keeps painting its own copy.
    model.reset();
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(preview.data());
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Статистика поступлений за месяц"));
    QCOMPARE(dialog->objectName(), QStringLiteral("DataReport1"));
    QVERIFY(!dialog->isModal());
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QAction*>(QString::fromLatin1(kExportPdfAction)));
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    dialog->close();
    // Deletion on close is deferred to the event loop, so the check has to keep processing events
    // until the pointer clears.
    QTRY_VERIFY(!preview);
    QVERIFY(dialogs.shown().isEmpty());
}

// An unknown layout must give no preview and exactly one error box, so the user is neither left
// without an answer nor told twice.
void ReportOutputTest::unknownLayoutIsReported()
{
    ui::ScriptedDialogService dialogs;
    QWidget owner;
    ReportRequest request;
    request.layout = QStringLiteral("NoSuchReport");
    QVERIFY(!showReportPreview(&owner, request));
    QCOMPARE(dialogs.shown().size(), 1);
    QCOMPARE(dialogs.shown().first().title, QStringLiteral("Ошибка"));
}

SALDIRO_TEST_MAIN(ReportOutputTest)
#include "tst_report_output.moc"
