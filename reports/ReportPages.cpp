#include "ReportPages.h"

#include <QAbstractItemModel>
#include <QLocale>

namespace saldiro::reports {

namespace {

// Amounts are kept to two decimals when they are stored: the table's four decimals end in
// zeros and only make the column wider than its box.
QString amountText(const QString& shown)
{
    const QString point = QLocale().decimalPoint();
    const qsizetype at = shown.lastIndexOf(point);
    if (at < 0)
        return shown;
    const QString fraction = shown.mid(at + point.size());
    if (fraction.size() <= 2 || fraction.size() > 4)
        return shown;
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

class Paginator {
public:
    Paginator(const ReportLayout& layout, const ReportData& data, QSize paper)
        : layout_(layout), data_(data), paper_(paper)
    {
        footerTop_ = paper_.height() - layout_.marginBottom - layout_.band(BandKind::PageFooter)->height;
    }

    QList<ReportPage> run()
    {
        startPage();
        place(*layout_.band(BandKind::ReportHeader));
        place(*layout_.band(BandKind::PageHeader));

        const LayoutBand& detail = *layout_.band(BandKind::Detail);
        for (int row = 0; row < data_.rows.size(); ++row) {
            if (!fits(detail.height)) {
                finishPage();
                startPage();
                place(*layout_.band(BandKind::PageHeader));
            }
            place(detail, row);
        }
        if (data_.rows.isEmpty() && layout_.emptyDetails) {
            placeElement(detail.name, *layout_.emptyDetails, -1);
            y_ += detail.height;
        }

        // An empty report footer never starts a page of its own.
        const LayoutBand& reportFooter = *layout_.band(BandKind::ReportFooter);
        if (fits(reportFooter.height) || !reportFooter.elements.isEmpty()) {
            if (!fits(reportFooter.height)) {
                finishPage();
                startPage();
                place(*layout_.band(BandKind::PageHeader));
            }
            place(reportFooter);
        }
        finishPage();
        fillPageNumbers();
        return pages_;
    }

private:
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

    void placeElement(const QString& band, const LayoutElement& element, int row)
    {
        PlacedElement placed;
        placed.band = band;
        placed.name = element.name;
        placed.kind = element.kind;
        placed.rect = QRect(layout_.marginLeft + element.left, y_ + element.top, element.width, element.height);
        placed.align = element.align;
        placed.font = element.font;
        placed.row = row;
        switch (element.kind) {
        case ElementKind::Label:
            placed.text = data_.labels.value(element.name, element.text);
            break;
        case ElementKind::Field: {
            const qsizetype column = data_.columns.indexOf(element.column);
            if (row >= 0 && column >= 0 && column < data_.rows[row].size())
                placed.text = data_.rows[row][column];
            if (element.format == FieldFormat::Amount)
                placed.text = amountText(placed.text);
            break;
        }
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
                if (element.kind != ElementKind::Label || data_.labels.contains(element.name))
                    continue;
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

QList<const PlacedElement*> ReportPage::named(const QString& name) const
{
    QList<const PlacedElement*> found;
    for (const PlacedElement& element : elements) {
        if (element.name == name)
            found.append(&element);
    }
    return found;
}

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
