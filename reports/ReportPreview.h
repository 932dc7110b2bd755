#pragma once
// The printed reports: a layout data file (resources/reports/*.json) filled from a details
// table and shown in a non-modal print preview that prints and exports to PDF.

#include <QMap>
#include <QString>

class QAbstractItemModel;
class QWidget;

namespace saldiro::reports {

struct ReportRequest {
    QString layout;                 // "DataReport1" (receipts) or "DataReport2" (expenses)
    QString windowTitle;            // the preview's title
    QMap<QString, QString> labels;  // texts of the layout's named labels (L6, L7, ...)
    const QAbstractItemModel* details = nullptr;  // the rows of the details band
};

// Shows the report in a non-modal print preview over `parent`. Returns the preview window
// (a QPrintPreviewDialog named after the layout, deleted when closed), or null when the
// layout is unknown (a message says so). The preview keeps its own copy of the rows.
QWidget* showReportPreview(QWidget* parent, const ReportRequest& request);

struct Report;

// The report a preview shows (its layout and its own copy of the rows); null for any other
// widget.
const Report* previewedReport(const QWidget* preview);

// The preview's action that writes the report as a PDF file.
inline constexpr const char* kExportPdfAction = "exportPdf";

}  // namespace saldiro::reports
