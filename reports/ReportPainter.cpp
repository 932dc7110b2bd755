#include "ReportPainter.h"

#include "ReportText.h"

#include "ui/PrivateSaveFile.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace saldiro::reports {

namespace {

constexpr int kLineWidth = 15;         // twips: 3/4 of a point
constexpr int kNarrowestStretch = 80;  // how far a too-long text is condensed...
constexpr qreal kSmallestScale = 0.8;  // ...and then made smaller before it is cut
constexpr int kPadding = kTextPadding;

Qt::Alignment alignmentOf(TextAlign align)
{
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A text wider than its box is first condensed, then made a little smaller, and only then
// cut with an ellipsis; it never runs into its neighbour.
void drawLine(QPainter& painter, const ReportFont& reportFont, TextAlign align, const QRect& rect, QString text)
{
    if (text.isEmpty())
        return;
    QFont font = fontOf(reportFont);
    const QRect box = rect.adjusted(kPadding, 0, -kPadding, 0);
    const qreal width = box.width();
    qreal advance = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    if (advance > width && advance > 0) {
        font.setStretch(std::max(kNarrowestStretch, static_cast<int>(std::floor(100.0 * width / advance))));
        advance = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
    }
    if (advance > width && advance > 0) {
        const qreal scale = std::max(kSmallestScale, width / advance);
        font.setPixelSize(std::max(1, static_cast<int>(std::floor(font.pixelSize() * scale))));
        const QFontMetricsF smaller(font, painter.device());
        if (smaller.horizontalAdvance(text) > width)
            text = smaller.elidedText(text, Qt::ElideRight, width);
    }
    painter.setFont(font);
    painter.drawText(box, static_cast<int>(alignmentOf(align) | Qt::TextSingleLine), text);
}

// A wrapped field draws each of its lines in a box of its own, one under the other.
void drawText(QPainter& painter, const PlacedElement& element)
{
    if (element.lines.size() <= 1) {
        drawLine(painter, element.font, element.align, element.rect, element.text);
        return;
    }
    const int lineHeight = element.rect.height() / static_cast<int>(element.lines.size());
    for (qsizetype i = 0; i < element.lines.size(); ++i) {
        const QRect line(element.rect.left(), element.rect.top() + static_cast<int>(i) * lineHeight,
                         element.rect.width(), lineHeight);
        drawLine(painter, element.font, element.align, line, element.lines[i]);
    }
}

void paintPage(QPainter& painter, const ReportPage& page)
{
    for (const PlacedElement& element : page.elements) {
        if (element.kind == ElementKind::Line) {
            painter.setPen(QPen(Qt::black, kLineWidth));
            painter.drawLine(element.rect.left(), element.rect.top(), element.rect.left() + element.rect.width(),
                             element.rect.top());
        } else {
            painter.setPen(Qt::black);
            drawText(painter, element);
        }
    }
}

}  // namespace

QSize paperTwips(const QPagedPaintDevice& device)
{
    const QSizeF points = device.pageLayout().fullRect(QPageLayout::Point).size();
    return {static_cast<int>(std::lround(points.width() * kTwipsPerPoint)),
            static_cast<int>(std::lround(points.height() * kTwipsPerPoint))};
}

void paintPages(QPainter& painter, QPagedPaintDevice& device, const QList<ReportPage>& pages)
{
    // One painter unit is one twip from the paper's corner.
    const QRectF paper = device.pageLayout().fullRectPixels(device.logicalDpiX());
    const QRectF paintable = device.pageLayout().paintRectPixels(device.logicalDpiX());
    painter.save();
    painter.translate(paper.topLeft() - paintable.topLeft());
    painter.scale(device.logicalDpiX() / double(kTwipsPerInch), device.logicalDpiY() / double(kTwipsPerInch));
    for (qsizetype i = 0; i < pages.size(); ++i) {
        if (i > 0)
            device.newPage();
        paintPage(painter, pages[i]);
    }
    painter.restore();
}

void preparePrinter(QPrinter& printer, const Report& report)
{
    printer.setDocName(report.layout.title);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

bool printReport(const Report& report, QPrinter& printer)
{
    const QList<ReportPage> pages = paginate(report.layout, report.data, paperTwips(printer));
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    paintPages(painter, printer, pages);
    return painter.end();
}

data::FileResult exportPdf(const Report& report, const QString& path)
{
    // Written beside the target and put in its place only when complete: a failure never
    // leaves a half-written file or destroys the file that was there. The report shows the
    // books, so it is its owner's only, as they are.
    ui::PrivateSaveFile file(path);
    if (!file.open())
        return data::refused(data::FileRefusal::Unwritable, file.errorString());
    {
        QPdfWriter writer(file.device());
        writer.setResolution(1200);
        writer.setTitle(report.layout.title);
        writer.setCreator(QCoreApplication::translate("ReportPainter", "Сальдиро"));
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        const QList<ReportPage> pages = paginate(report.layout, report.data, paperTwips(writer));
        QPainter painter;
        if (!painter.begin(&writer))
            return data::refused(data::FileRefusal::Unwritable, QCoreApplication::translate("ReportPainter", "файл PDF не открылся для записи"));
        paintPages(painter, writer, pages);
        if (!painter.end())
            return data::refused(data::FileRefusal::Unwritable, QCoreApplication::translate("ReportPainter", "файл PDF не удалось дописать"));
    }
    if (!file.commit())
        return data::refused(data::FileRefusal::Unwritable, file.errorString());
    return data::done;
}

}  // namespace saldiro::reports
