#pragma once
// Paints laid-out report pages on a printer or a PDF file: the same pages for the preview,
// the printout and the exported file.

#include "ReportPages.h"

#include "data/FileRefusal.h"

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace saldiro::reports {

struct Report {
    ReportLayout layout;
    ReportData data;
};

// The paper of a device in twips (its full page, margins included).
QSize paperTwips(const QPagedPaintDevice& device);

// Prepares a device for the report: A4 unless the user chose other paper, no device margins
// (the layout's margins are part of the pages), the report's title as the document name.
void preparePrinter(QPrinter& printer, const Report& report);

// Lays the report out for the device's paper and paints every page. False when the device
// could not be painted on.
bool printReport(const Report& report, QPrinter& printer);

// Writes the report as a PDF file; refused as unwritable, with the reason, when it could not.
[[nodiscard]] data::FileResult exportPdf(const Report& report, const QString& path);

// Paints laid-out pages on an open painter, starting a new device page between them.
void paintPages(QPainter& painter, QPagedPaintDevice& device, const QList<ReportPage>& pages);

}  // namespace saldiro::reports
