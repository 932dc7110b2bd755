#pragma once
// A report's layout as its data file describes it: bands of labels, field boxes and lines,
// positions and sizes in twips (1/1440 inch) from the band's top left corner inside the
// page margins.

#include <QByteArray>
#include <QList>
#include <QString>

#include "data/Result.h"

#include <optional>

namespace saldiro::reports {

inline constexpr int kTwipsPerInch = 1440;
inline constexpr int kTwipsPerPoint = 20;

enum class ElementKind { Label, Field, Line, Total };
enum class BandKind { ReportHeader, PageHeader, Detail, PageFooter, ReportFooter };

struct ReportFont {
    QString family;
    double pointSize = 0.0;
    bool bold = false;
    friend bool operator==(const ReportFont&, const ReportFont&) = default;
};

enum class TextAlign { Left, Centre, Right };

// How a field box shows its column's text: as the table shows it, or as an amount with
// two decimals where the table's further decimals are zeros ("1 234,5000" -> "1 234,50").
enum class FieldFormat { AsShown, Amount };

// What a total of the report footer counts: the rows, or the sum of its column's amounts.
enum class TotalOf { Count, Sum };

struct LayoutElement {
    QString name;
    ElementKind kind = ElementKind::Label;
    QString text;    // a label's text ("%p", "%P": the page number and count); a total's, "%n" its figure
    QString column;  // a field box's column of the details table, or the column a sum adds up
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;  // 0 for lines
    TextAlign align = TextAlign::Left;
    FieldFormat format = FieldFormat::AsShown;
    TotalOf total = TotalOf::Count;
    bool wrap = false;  // a field whose text runs onto more lines, each `height` high, not cut
    ReportFont font;
};

struct LayoutBand {
    QString name;
    BandKind kind = BandKind::Detail;
    int height = 0;
    QList<LayoutElement> elements;
};

struct ReportLayout {
    QString name;
    QString title;
    int width = 0;
    int marginLeft = kTwipsPerInch;
    int marginTop = kTwipsPerInch;
    int marginRight = kTwipsPerInch;
    int marginBottom = kTwipsPerInch;
    QList<LayoutBand> bands;
    // Printed in the details' place when the table has no rows.
    std::optional<LayoutElement> emptyDetails;

    const LayoutBand* band(BandKind kind) const;
};

enum class LayoutRefusal {
    Missing,  // no layout of that name is compiled in
    Invalid,  // the text is no layout
};
using LayoutResult = data::Result<ReportLayout, LayoutRefusal>;

// Reads a layout data file; refused with the reason when it is not one.
LayoutResult parseLayout(const QByteArray& json);

// The layout compiled into the program under that name (DataReport1, DataReport2).
LayoutResult builtInLayout(const QString& name);

}  // namespace saldiro::reports
