#include "ReportPreview.h"

#include "ReportPainter.h"

#include "ui/DialogService.h"
#include "ui/FileChoice.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QStyle>
#include <QToolBar>

#include <memory>

namespace saldiro::reports {

namespace {

// The preview window with the report it paints.
class ReportPreviewDialog final : public QPrintPreviewDialog {
public:
    ReportPreviewDialog(std::shared_ptr<const Report> report, QWidget* parent)
        : QPrintPreviewDialog(parent), report_(std::move(report))
    {
    }
    const Report& report() const { return *report_; }
    std::shared_ptr<const Report> shared() const { return report_; }

private:
    std::shared_ptr<const Report> report_;
};

QString kErrorTitle()
{
    return QCoreApplication::translate("ReportPreview", "Ошибка");
}

// "Поступления 2006-03.pdf" in the user's Documents folder: the report and its period (L6, MM.yyyy).
QString suggestedPdfPath(const Report& report)
{
    // The budget's period is a text of its own ("март 2006", "2006 год").
    if (report.layout.name == QStringLiteral("BudgetReport")) {
        const QString period = report.data.labels.value(QStringLiteral("L6"));
        return QDir(ui::documentsFolder()).filePath(QCoreApplication::translate("ReportPreview", "Бюджет %1.pdf").arg(period).simplified());
    }
    const QString what = report.layout.name == QStringLiteral("DataReport2") ? QCoreApplication::translate("ReportPreview", "Расходы")
                                                                              : QCoreApplication::translate("ReportPreview", "Поступления");
    const QString period = report.data.labels.value(QStringLiteral("L6"));
    const QString month = period.section(u'.', 0, 0);
    const QString year = period.section(u'.', 1, 1);
    const QString name = year.isEmpty() ? what : QStringLiteral("%1 %2-%3").arg(what, year, month);
    return QDir(ui::documentsFolder()).filePath(name + QStringLiteral(".pdf"));
}

void addExportAction(QPrintPreviewDialog* preview, std::shared_ptr<const Report> report)
{
    auto* action = new QAction(preview->style()->standardIcon(QStyle::SP_DialogSaveButton),
                               QCoreApplication::translate("ReportPreview", "Экспорт в PDF"), preview);
    action->setObjectName(QString::fromLatin1(kExportPdfAction));
    action->setToolTip(QCoreApplication::translate("ReportPreview", "Сохранить отчет в файл PDF"));
    QObject::connect(action, &QAction::triggered, preview, [preview, report] {
        QString path = QFileDialog::getSaveFileName(preview, QCoreApplication::translate("ReportPreview", "Экспорт в PDF"),
                                                    suggestedPdfPath(*report),
                                                    QStringLiteral("PDF (*.pdf)"));
        if (path.isEmpty())
            return;
        if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            path += QStringLiteral(".pdf");
        const data::FileResult written = exportPdf(*report, path);
        if (!written)
            ui::dialogs().information(preview, kErrorTitle(),
                                         QCoreApplication::translate("ReportPreview", "Не удалось сохранить отчет в файл\r\n%1\r\n%2")
                                             .arg(QDir::toNativeSeparators(path), written.text()));
        else
            ui::dialogs().information(preview, QCoreApplication::translate("ReportPreview", "Экспорт в PDF"),
                                      QCoreApplication::translate("ReportPreview", "Отчет сохранен в файл\r\n%1").arg(QDir::toNativeSeparators(path)));
    });
    if (auto* toolbar = preview->findChild<QToolBar*>()) {
        toolbar->addSeparator();
        toolbar->addAction(action);
    } else {
        preview->addAction(action);
    }
}

}  // namespace

QWidget* showReportPreview(QWidget* parent, const ReportRequest& request)
{
    LayoutResult layout = builtInLayout(request.layout);
    if (!layout) {
        ui::dialogs().information(parent, kErrorTitle(),
                                     QCoreApplication::translate("ReportPreview", "Макет отчета %1 не прочитан: %2").arg(request.layout, layout.text()));
        return nullptr;
    }
    auto report = std::make_shared<Report>();
    report->layout = *std::move(layout);
    report->data = copyDetails(request.details);
    report->data.labels = request.labels;

    auto* preview = new ReportPreviewDialog(report, parent);
    preview->setObjectName(request.layout);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(request.windowTitle);
    preview->setModal(false);
    preparePrinter(*preview->printer(), *report);
    const std::shared_ptr<const Report> shown = preview->shared();
    QObject::connect(preview, &QPrintPreviewDialog::paintRequested, preview,
                     [shown](QPrinter* printer) { printReport(*shown, *printer); });
    addExportAction(preview, shown);
    preview->resize(900, 1000);
    preview->show();
    return preview;
}

const Report* previewedReport(const QWidget* preview)
{
    const auto* dialog = dynamic_cast<const ReportPreviewDialog*>(preview);
    return dialog ? &dialog->report() : nullptr;
}

}  // namespace saldiro::reports
