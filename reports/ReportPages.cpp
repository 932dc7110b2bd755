/*
 * Works out where each element of a report lands, page by page, in twips. copyDetails takes the
 * shown texts out of the model, and paginate runs a Paginator over the layout and that copy. The
 * Paginator moves a cursor, y_, down the last page of pages_ and closes each page with its footer
 * before opening the next. Page numbers are filled in at the very end, when the number of pages is
 * known. Sums are read back from the shown texts, added in whole cents and written out again with
 * the default locale's separators.
 */
#include "ReportPages.h"

#include "ReportText.h"

#include <QAbstractItemModel>
#include <QLocale>

#include <cstdlib>
#include <optional>

namespace saldiro::reports {

namespace {

// Amounts are kept to two decimals when they are stored: the table's four decimals end in
// zeros and only make the column wider than its box.
QString amountText(const QString& shown)
{
    // With a decimal comma, "12,3400" splits at the comma into the fraction "3400"; its tail "00"
    // may go, which leaves "12,34". "12,3450" stays whole, since cutting it would change the
    // amount.
    const QString point = QLocale().decimalPoint();
    const qsizetype at = shown.lastIndexOf(point);
    if (at < 0)
        return shown;
    const QString fraction = shown.mid(at + point.size());
    // Up to two decimals need no cut, and more than four are not the table's form of an amount.
    if (fraction.size() <= 2 || fraction.size() > 4)
        return shown;
    // A text that merely contains the separator, such as "12,5 kg", is left alone.
    for (QChar c : fraction) {
        if (!c.isDigit())
            return shown;
    }
    for (qsizetype i = 2; i < fraction.size(); ++i) {
        if (fraction[i] != u'0')
            return shown;
    }
    return shown.left(at + point.size() + 2);
}

// An amount as the details table shows it ("-137 500,50"), in cents; nullopt when the text
// is no amount (an empty cell).
std::optional<qint64> centsOf(const QString& shown)
{
    // Works on the digits as integers, so no rounding creeps into a sum. "-137 500,50" splits into
    // "-137 500" and "50"; the digits 137500 give 137500 * 100 + 50 = 13750050, and the sign makes
    // it -13750050.
    const QLocale locale;
    const QString point = locale.decimalPoint();
    const qsizetype at = shown.lastIndexOf(point);
    QString whole = at < 0 ? shown : shown.left(at);
    QString fraction = at < 0 ? QString() : shown.mid(at + point.size());
    if (fraction.size() > 2) {
        // More decimals than cents: kept only when they are zeros.
        for (qsizetype i = 2; i < fraction.size(); ++i) {
            if (fraction[i] != u'0')
                return std::nullopt;
        }
        fraction.truncate(2);
    }
    // A single decimal is tenths: "3,5" must count as 50 cents, not 5.
    fraction = fraction.leftJustified(2, u'0');
    const bool negative = whole.startsWith(locale.negativeSign()) || whole.startsWith(u'-');
    QString digits;
    for (QChar c : whole) {
        // Signs, grouping marks and spaces are skipped; another character means that the cell
        // holds no amount.
        if (c.isDigit())
            digits.append(c);
        else if (c != u'-' && c != locale.negativeSign().front() && c != locale.groupSeparator().front() && !c.isSpace()
                 && c != QChar(0x00a0) && c != QChar(0x202f))
            return std::nullopt;
    }
    bool ok = false;
    const qint64 units = (digits.isEmpty() ? QStringLiteral("0") : digits).toLongLong(&ok) * 100 + fraction.toLongLong();
    // An empty cell has neither digits nor separator and gives nullopt, whereas ",50" counts as 50
    // cents. `ok` is false when the whole part is too long for a qint64.
    if (!ok || (digits.isEmpty() && at < 0))
        return std::nullopt;
    return negative ? -units : units;
}

// Cents as the details table shows an amount: two decimals with digit grouping.
QString centsText(qint64 cents)
{
    const QLocale locale;
    QString text = locale.toString(cents / 100);
    // Division drops the sign when the whole part is 0: -50 / 100 is 0, so the minus is put back
    // to give "-0,50". For -1234 the whole part -12 carries it, and the absolute remainder 34
    // follows.
    if (cents < 0 && cents / 100 == 0)
        text.prepend(locale.negativeSign());
    return text + locale.decimalPoint() + QStringLiteral("%1").arg(std::llabs(cents % 100), 2, 10, QLatin1Char('0'));
}

// Serves one run. It keeps references to the layout and the data, so both must outlive it, and it
// needs a layout with all five bands, as parseLayout delivers.
class Paginator {
public:
    Paginator(const ReportLayout& layout, const ReportData& data, QSize paper)
        : layout_(layout), data_(data), paper_(paper)
    {
        // The lowest point the content may reach. On A4 with a bottom margin of 1440 and a footer
        // of 400 it is 16838 - 1440 - 400 = 14998.
        footerTop_ = paper_.height() - layout_.marginBottom - layout_.band(BandKind::PageFooter)->height;
    }

    QList<ReportPage> run()
    {
        // A page has to exist before anything is placed, because placeElement appends to the last
        // one.
        startPage();
        place(*layout_.band(BandKind::ReportHeader));
        place(*layout_.band(BandKind::PageHeader));

        const LayoutBand& detail = *layout_.band(BandKind::Detail);
        for (int row = 0; row < data_.rows.size(); ++row) {
            // Measured before the page break is decided, so a row moves to the next page with its
            // full height. A band of 300 with one field of height 240 running to three lines needs
            // 300 + 2 * 240 = 780.
            const QList<int> extra = extraHeights(detail, row);
            int rowHeight = detail.height;
            for (int e : extra)
                rowHeight += e;
            if (!fits(rowHeight)) {
                finishPage();
                startPage();
                place(*layout_.band(BandKind::PageHeader));
            }
            placeRow(detail, row, extra);
            y_ += rowHeight;
        }
        if (data_.rows.isEmpty() && layout_.emptyDetails) {
            // Row -1 marks an element that belongs to no details row.
            placeElement(detail.name, *layout_.emptyDetails, -1);
            y_ += detail.height;
        }

        // An empty report footer never starts a page of its own; the totals under no rows
        // are left out (the note for no rows says it).
        const LayoutBand& reportFooter = *layout_.band(BandKind::ReportFooter);
        const bool footerShown = data_.rows.isEmpty() ? !hasTotals(reportFooter) && fits(reportFooter.height)
                                                      : fits(reportFooter.height) || !reportFooter.elements.isEmpty();
        if (footerShown) {
            // Reached only with rows present and a footer that has elements: without rows,
            // footerShown already demands that the footer fits.
            if (!fits(reportFooter.height)) {
                finishPage();
                startPage();
                place(*layout_.band(BandKind::PageHeader));
            }
            place(reportFooter);
        }
        finishPage();
        // Must come last, since each page prints the total number of pages.
        fillPageNumbers();
        return pages_;
    }

private:
    // Content may end exactly on the footer's top edge.
    bool fits(int height) const { return y_ + height <= footerTop_; }

    void startPage()
    {
        ReportPage page;
        page.number = static_cast<int>(pages_.size()) + 1;
        pages_.append(page);
        y_ = layout_.marginTop;
    }

    void finishPage()
    {
        // The footer goes to its fixed place however full the page is, so the cursor is moved
        // there for the call and then put back.
        const int top = y_;
        y_ = footerTop_;
        place(*layout_.band(BandKind::PageFooter));
        y_ = top;
    }

    void place(const LayoutBand& band, int row = -1)
    {
        for (const LayoutElement& element : band.elements)
            placeElement(band.name, element, row);
        y_ += band.height;
    }

    static bool hasTotals(const LayoutBand& band)
    {
        for (const LayoutElement& element : band.elements) {
            if (element.kind == ElementKind::Total)
                return true;
        }
        return false;
    }

    QString fieldText(const LayoutElement& element, int row) const
    {
        // A column missing from the table, a row that is too short or row -1 gives an empty text.
        // Of two columns with the same name the first is used.
        const qsizetype column = data_.columns.indexOf(element.column);
        QString text;
        if (row >= 0 && column >= 0 && column < data_.rows[row].size())
            text = data_.rows[row][column];
        return element.format == FieldFormat::Amount ? amountText(text) : text;
    }

    // How much taller than its box each element of the detail band is on this row: a
    // wrapping field by one box height for each line after its first.
    QList<int> extraHeights(const LayoutBand& band, int row) const
    {
        QList<int> extra;
        for (const LayoutElement& element : band.elements) {
            int more = 0;
            if (element.wrap && element.height > 0) {
                // Uses the same text, font and width as placeElement, so the room reserved here
                // matches the lines stored there.
                const qsizetype lines = wrappedLines(fieldText(element, row), element.font, element.width).size();
                more = static_cast<int>(lines - 1) * element.height;
            }
            extra.append(more);
        }
        return extra;
    }

    // The row's elements, each moved down by the extra height of the wrapped fields above it.
    void placeRow(const LayoutBand& band, int row, const QList<int>& extra)
    {
        for (qsizetype i = 0; i < band.elements.size(); ++i) {
            const LayoutElement& element = band.elements[i];
            int shift = 0;
            // Only fields whose box ends at or above this element's top push it down. If a field
            // at top 0, height 240, gains 480, an element at top 240 moves to 720, while one
            // beside it at top 0 stays.
            for (qsizetype j = 0; j < band.elements.size(); ++j) {
                const LayoutElement& above = band.elements[j];
                if (j != i && extra[j] > 0 && above.top + above.height <= element.top)
                    shift += extra[j];
            }
            // Works on a copy, because the next row starts again from the layout's own positions.
            // The height grows to cover all the lines, and the painter divides it by their number
            // to get one line's height back.
            LayoutElement moved = element;
            moved.top += shift;
            moved.height += extra[i];
            placeElement(band.name, moved, row);
        }
    }

    QString totalText(const LayoutElement& element) const
    {
        if (element.total == TotalOf::Count)
            return QString(element.text).replace(QLatin1String("%n"), QString::number(data_.rows.size()));
        const qsizetype column = data_.columns.indexOf(element.column);
        qint64 cents = 0;
        for (const QStringList& row : data_.rows) {
            // Cells that are absent or hold no amount are passed over. If the table lacks the
            // column altogether, the sum is shown as zero.
            if (column >= 0 && column < row.size()) {
                if (const std::optional<qint64> amount = centsOf(row[column]))
                    cents += *amount;
            }
        }
        return QString(element.text).replace(QLatin1String("%n"), centsText(cents));
    }

    void placeElement(const QString& band, const LayoutElement& element, int row)
    {
        PlacedElement placed;
        placed.band = band;
        placed.name = element.name;
        placed.kind = element.kind;
        // Layout positions count from the band's corner inside the margins; adding the left margin
        // and the cursor makes them count from the paper's corner.
        placed.rect = QRect(layout_.marginLeft + element.left, y_ + element.top, element.width, element.height);
        placed.align = element.align;
        placed.font = element.font;
        placed.row = row;
        switch (element.kind) {
        case ElementKind::Label:
            // A text supplied with the data under the element's name replaces the layout's own.
            placed.text = data_.labels.value(element.name, element.text);
            break;
        case ElementKind::Field:
            placed.text = fieldText(element, row);
            if (element.wrap)
                placed.lines = wrappedLines(placed.text, element.font, element.width);
            break;
        case ElementKind::Total:
            placed.text = totalText(element);
            break;
        case ElementKind::Line:
            break;
        }
        pages_.last().elements.append(placed);
    }

    // Only the layout's labels carry page numbers; a value of the details that happens to
    // hold "%p" is printed as it is.
    void fillPageNumbers()
    {
        const QString count = QString::number(pages_.size());
        for (ReportPage& page : pages_) {
            const QString number = QString::number(page.number);
            for (PlacedElement& element : page.elements) {
                // A label whose text came with the data is passed over too, so a "%p" in it is
                // printed as it stands.
                if (element.kind != ElementKind::Label || data_.labels.contains(element.name))
                    continue;
                // The search is case-sensitive, so "%p" does not touch "%P". On page 2 of 3, "%p /
                // %P" becomes "2 / 3".
                element.text.replace(QLatin1String("%p"), number);
                element.text.replace(QLatin1String("%P"), count);
            }
        }
    }

    const ReportLayout& layout_;
    const ReportData& data_;
    const QSize paper_;
    int footerTop_ = 0;
    int y_ = 0;
    QList<ReportPage> pages_;
};

}  // namespace

// Without a model the copy is empty, and the report is laid out as one with no rows. Cells are
// taken as display text, which is why fields and sums work on strings.
ReportData copyDetails(const QAbstractItemModel* model)
{
    ReportData data;
    if (!model)
        return data;
    const int columns = model->columnCount();
    for (int c = 0; c < columns; ++c)
        data.columns.append(model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    const int rows = model->rowCount();
    data.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.append(model->index(r, c).data(Qt::DisplayRole).toString());
        data.rows.append(row);
    }
    return data;
}

// The pointers lead into this page's `elements` and hold only while that list is unchanged. The
// list is empty when no element has the name.
QList<const PlacedElement*> ReportPage::named(const QString& name) const
{
    QList<const PlacedElement*> found;
    for (const PlacedElement& element : elements) {
        if (element.name == name)
            found.append(&element);
    }
    return found;
}

// Null when the page has no element of that name.
const PlacedElement* ReportPage::first(const QString& name) const
{
    for (const PlacedElement& element : elements) {
        if (element.name == name)
            return &element;
    }
    return nullptr;
}

QList<ReportPage> paginate(const ReportLayout& layout, const ReportData& data, QSize paper)
{
    return Paginator(layout, data, paper).run();
}

}  // namespace saldiro::reports
