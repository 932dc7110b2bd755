/*
 * Turns the JSON text of a report layout into a ReportLayout, or refuses it with a reason.
 * parseLayout checks the syntax, then layoutOf walks the root, its bands and their elements
 * through the small helpers. The first value that breaks a rule throws, and parseLayout turns that
 * into a refusal, so a caller gets no half-read layout. Fonts are handed down from report to band
 * to element, and the title, texts and column names are translated on the way. builtInLayout takes
 * the same path with a resource file.
 */
#include "ReportLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace saldiro::reports {

namespace {

// Thrown from any depth of the reading and caught in parseLayout, so the helpers can return plain
// values.
struct Invalid {
    QString reason;
};

// Reads a length that must be a whole number and not negative: 1440 passes, 1440.5 and -20 are
// refused. An absent optional key gives 0, while an absent required one is not a number and fails
// the same check.
int twips(const QJsonObject& object, const char* key, bool required)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() && !required)
        return 0;
    if (!value.isDouble() || value.toDouble() < 0 || value.toDouble() != static_cast<int>(value.toDouble()))
        throw Invalid{QStringLiteral("\"%1\" must be a whole number of twips").arg(QLatin1String(key))};
    return value.toInt();
}

// Each key that is absent or of the wrong type keeps the inherited value, so {"bold": true}
// changes the weight and leaves family and size as they were.
ReportFont fontOf(const QJsonValue& value, const ReportFont& inherited)
{
    ReportFont font = inherited;
    if (value.isUndefined())
        return font;
    const QJsonObject object = value.toObject();
    font.family = object.value(QLatin1String("family")).toString(font.family);
    font.pointSize = object.value(QLatin1String("size")).toDouble(font.pointSize);
    font.bold = object.value(QLatin1String("bold")).toBool(font.bold);
    return font;
}

TextAlign alignOf(const QJsonValue& value)
{
    // An absent alignment means left; a word outside the three is refused, so a misspelling does
    // not pass as left.
    const QString text = value.toString(QStringLiteral("left"));
    if (text == QLatin1String("left"))
        return TextAlign::Left;
    if (text == QLatin1String("centre"))
        return TextAlign::Centre;
    if (text == QLatin1String("right"))
        return TextAlign::Right;
    throw Invalid{QStringLiteral("unknown alignment \"%1\"").arg(text)};
}

// A layout's text in the program's language (reports/LayoutTexts.h lists them for the catalogue).
QString shown(const QString& text)
{
    // An empty text stays empty without a lookup; elementOf relies on that to notice a missing
    // column name.
    return text.isEmpty() ? text : QCoreApplication::translate("ReportLayout", text.toUtf8().constData());
}

LayoutElement elementOf(const QJsonObject& object, const ReportFont& bandFont)
{
    LayoutElement element;
    element.name = object.value(QLatin1String("name")).toString();
    const QString kind = object.value(QLatin1String("kind")).toString();
    if (kind == QLatin1String("label")) {
        element.kind = ElementKind::Label;
        element.text = shown(object.value(QLatin1String("text")).toString());
    } else if (kind == QLatin1String("field")) {
        element.kind = ElementKind::Field;
        element.column = shown(object.value(QLatin1String("column")).toString());
        if (element.column.isEmpty())
            throw Invalid{QStringLiteral("field %1 names no column").arg(element.name)};
        const QString format = object.value(QLatin1String("format")).toString(QStringLiteral("asShown"));
        if (format == QLatin1String("amount"))
            element.format = FieldFormat::Amount;
        else if (format != QLatin1String("asShown"))
            throw Invalid{QStringLiteral("field %1 has an unknown format \"%2\"").arg(element.name, format)};
    } else if (kind == QLatin1String("total")) {
        element.kind = ElementKind::Total;
        // Without a text of its own a total prints just its figure.
        element.text = shown(object.value(QLatin1String("text")).toString(QStringLiteral("%n")));
        const QString of = object.value(QLatin1String("of")).toString();
        // Count is the element's default, so "count" only has to pass the check. An absent "of"
        // reads as an empty text and is refused.
        if (of == QLatin1String("sum"))
            element.total = TotalOf::Sum;
        else if (of != QLatin1String("count"))
            throw Invalid{QStringLiteral("total %1 counts neither \"count\" nor \"sum\"").arg(element.name)};
        element.column = shown(object.value(QLatin1String("column")).toString());
        if (element.total == TotalOf::Sum && element.column.isEmpty())
            throw Invalid{QStringLiteral("total %1 names no column to add up").arg(element.name)};
    } else if (kind == QLatin1String("line")) {
        element.kind = ElementKind::Line;
    } else {
        throw Invalid{QStringLiteral("element %1 has an unknown kind \"%2\"").arg(element.name, kind)};
    }
    element.left = twips(object, "left", true);
    element.top = twips(object, "top", false);
    element.width = twips(object, "width", true);
    // The kind must be known by now: a line may leave its height out and gets 0, the other kinds
    // must give one.
    element.height = twips(object, "height", element.kind != ElementKind::Line);
    element.align = alignOf(object.value(QLatin1String("align")));
    element.wrap = object.value(QLatin1String("wrap")).toBool(false);
    // Pagination breaks only a field's text into lines.
    if (element.wrap && element.kind != ElementKind::Field)
        throw Invalid{QStringLiteral("only a field wraps (%1)").arg(element.name)};
    element.font = fontOf(object.value(QLatin1String("font")), bandFont);
    return element;
}

BandKind bandKindOf(const QString& kind)
{
    if (kind == QLatin1String("reportHeader"))
        return BandKind::ReportHeader;
    if (kind == QLatin1String("pageHeader"))
        return BandKind::PageHeader;
    if (kind == QLatin1String("detail"))
        return BandKind::Detail;
    if (kind == QLatin1String("pageFooter"))
        return BandKind::PageFooter;
    if (kind == QLatin1String("reportFooter"))
        return BandKind::ReportFooter;
    throw Invalid{QStringLiteral("unknown band kind \"%1\"").arg(kind)};
}

ReportLayout layoutOf(const QJsonObject& root)
{
    ReportLayout layout;
    layout.name = root.value(QLatin1String("name")).toString();
    layout.title = shown(root.value(QLatin1String("title")).toString());
    layout.width = twips(root, "width", true);
    // Absent margins read as an empty object, so the first required key below refuses the layout
    // and the struct's one-inch defaults do not step in.
    const QJsonObject margins = root.value(QLatin1String("margins")).toObject();
    layout.marginLeft = twips(margins, "left", true);
    layout.marginTop = twips(margins, "top", true);
    layout.marginRight = twips(margins, "right", true);
    layout.marginBottom = twips(margins, "bottom", true);
    // The report's font inherits from an empty one of size 0, so the layout has to name both
    // family and size here. Bands and elements may then leave either out.
    const ReportFont reportFont = fontOf(root.value(QLatin1String("font")), {});
    if (reportFont.family.isEmpty() || reportFont.pointSize <= 0)
        throw Invalid{QStringLiteral("the report's default font needs a family and a size")};

    for (const QJsonValue& bandValue : root.value(QLatin1String("bands")).toArray()) {
        const QJsonObject object = bandValue.toObject();
        LayoutBand band;
        band.name = object.value(QLatin1String("name")).toString();
        band.kind = bandKindOf(object.value(QLatin1String("kind")).toString());
        band.height = twips(object, "height", true);
        const ReportFont bandFont = fontOf(object.value(QLatin1String("font")), reportFont);
        for (const QJsonValue& elementValue : object.value(QLatin1String("elements")).toArray())
            band.elements.append(elementOf(elementValue.toObject(), bandFont));
        // Checked before the append, so the search sees only earlier bands. Together with the
        // check for missing bands below, this leaves exactly one band of each kind, and pagination
        // dereferences band() without a null check because of it.
        if (layout.band(band.kind))
            throw Invalid{QStringLiteral("two bands of the kind of %1").arg(band.name)};
        layout.bands.append(band);
    }
    for (BandKind kind : {BandKind::ReportHeader, BandKind::PageHeader, BandKind::Detail, BandKind::PageFooter,
                          BandKind::ReportFooter}) {
        if (!layout.band(kind))
            throw Invalid{QStringLiteral("a band is missing")};
    }
    // Read after the bands because its height is compared with the detail band's. Its font comes
    // from the report, not from the detail band.
    if (root.contains(QLatin1String("emptyDetails"))) {
        const LayoutBand* detail = layout.band(BandKind::Detail);
        LayoutElement empty = elementOf(root.value(QLatin1String("emptyDetails")).toObject(), reportFont);
        if (empty.kind != ElementKind::Label)
            throw Invalid{QStringLiteral("the text for no rows must be a label")};
        // Pagination moves down by the detail band's height after this label, so a taller one
        // would reach into whatever follows.
        if (empty.height > detail->height)
            throw Invalid{QStringLiteral("the text for no rows is taller than the detail band")};
        layout.emptyDetails = empty;
    }
    return layout;
}

}  // namespace

// The pointer leads into `bands`, so it holds only while the layout lives and its list is
// unchanged. It is null when no band has that kind, which layoutOf uses to find duplicates and
// gaps.
const LayoutBand* ReportLayout::band(BandKind kind) const
{
    for (const LayoutBand& b : bands) {
        if (b.kind == kind)
            return &b;
    }
    return nullptr;
}

LayoutResult parseLayout(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    try {
        if (parseError.error != QJsonParseError::NoError)
            throw Invalid{parseError.errorString()};
        // Valid JSON can still be an array, which has no keys to read.
        if (!document.isObject())
            throw Invalid{QStringLiteral("not a layout object")};
        return layoutOf(document.object());
    } catch (const Invalid& invalid) {
        return data::refused(LayoutRefusal::Invalid, invalid.reason);
    }
}

// The name becomes a resource path: DataReport1 is read from :/reports/DataReport1.json. A file
// that does not open is Missing; one that opens but breaks a rule comes back from parseLayout as
// Invalid.
LayoutResult builtInLayout(const QString& name)
{
    QFile file(QStringLiteral(":/reports/%1.json").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return data::refused(LayoutRefusal::Missing, QStringLiteral("no layout named %1").arg(name));
    return parseLayout(file.readAll());
}

}  // namespace saldiro::reports
