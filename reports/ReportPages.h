#pragma once
// The pages of a report: which element lands where on which page, with its text filled in.
// Worked out without painting, so that it can be checked without pixels.

#include "ReportLayout.h"

#include <QList>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QStringList>

class QAbstractItemModel;

namespace saldiro::reports {

// A copy of the details table: column names (the model's header texts) and the shown text of
// every cell. A report keeps its own copy, so a later refresh of the window cannot change or
// pull away the rows of an open preview.
struct ReportData {
    QStringList columns;
    QList<QStringList> rows;
    QMap<QString, QString> labels;  // texts of named labels (L6, L7)
};
ReportData copyDetails(const QAbstractItemModel* model);

struct PlacedElement {
    QString band;    // the band's name (Section1 ...)
    QString name;    // the element's name (Text1 ...)
    ElementKind kind = ElementKind::Label;
    QRect rect;      // twips from the paper's top left corner; lines have height 0
    QString text;
    QStringList lines;  // a wrapping field's text, line by line (one box height each)
    TextAlign align = TextAlign::Left;
    ReportFont font;
    int row = -1;    // the details row of a detail element, -1 elsewhere
};

struct ReportPage {
    int number = 0;  // from 1
    QList<PlacedElement> elements;

    // The elements of one name on this page, in the order they were placed.
    QList<const PlacedElement*> named(const QString& name) const;
    const PlacedElement* first(const QString& name) const;
};

// A4 portrait in twips.
inline constexpr QSize kA4Twips{11906, 16838};

// Lays the report out on pages of `paper` (twips): the report header once at the top of the
// first page, the page header at the top of every page, the detail band once per row as long
// as it fits above the page footer, the page footer at the bottom of every page, then the
// report footer. "%p" and "%P" in labels become the page number and the number of pages.
QList<ReportPage> paginate(const ReportLayout& layout, const ReportData& data, QSize paper = kA4Twips);

}  // namespace saldiro::reports
