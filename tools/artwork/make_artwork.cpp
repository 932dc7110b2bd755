// Paints the program's pictures: the splash, the icon and two button pictures.
//
//   saldiro-artwork [DIR]    writes splash.png (and splash_en.png in English), saldiro.png,
//                            waste_bin.png and chart_bars.png
//                            into DIR (the current directory when none is given)
//
// Everything is drawn with QPainter from the code below; no picture is read. The program runs on
// the offscreen platform, so it needs no display; the fonts are DejaVu (fonts-dejavu-core).

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>

namespace {

// The palette of the product: deep bank green, ledger paper, coin gold, purse leather.
const QColor kGreenDark(0x0b, 0x2b, 0x2e);
const QColor kGreen(0x12, 0x5a, 0x4c);
const QColor kGreenLight(0x2a, 0x8f, 0x6e);
const QColor kIvory(0xf6, 0xef, 0xdc);
const QColor kGold(0xe9, 0xc0, 0x4e);
const QColor kGoldLight(0xfb, 0xe7, 0x9a);
const QColor kGoldDark(0x9a, 0x6b, 0x12);
const QColor kInk(0x2b, 0x3f, 0x66);
const QColor kLeather(0x8b, 0x4a, 0x22);
const QColor kLeatherDark(0x4e, 0x24, 0x0c);

// The words the splash paints, in each language the program speaks.
struct SplashWords {
    const char* title;
    const char* subtitle;
    const char* version;
    // The array sizes here are matched by fixed indexes in paintSplash and drawLedger, so a longer
    // list needs changes there too.
    const char* lines[3];
    const char* receiptsHead;
    const char* expensesHead;
    const char* total;
    const char* receipts[5];
    const char* expenses[6];
};
// The words are held as UTF-8 bytes and become text through QString::fromUtf8 where they are
// painted.
const SplashWords kRussianWords{
    "Сальдиро", "Домашняя бухгалтерия", "Версия 2.0",
    {"Банк и кошельки", "Расходы по счетам", "Итоги, диаграммы и отчеты"},
    "Приход", "Расход", "Итого",
    {"Зарплата", "Аванс", "Проценты", "Подарок", "Возврат"},
    {"Продукты", "Квартира", "Проезд", "Аптека", "Кафе", "Книги"}};
const SplashWords kEnglishWords{
    "Saldiro", "Household accounts", "Version 2.0",
    {"Bank and purses", "Expenses by account", "Totals, charts and reports"},
    "Receipts", "Expenses", "Total",
    {"Salary", "Advance", "Interest", "Gift", "Refund"},
    {"Food", "Flat", "Fares", "Chemist", "Café", "Books"}};

// Sizes are in pixels, not points, so the layout does not depend on the screen's resolution; the
// painter's scale enlarges the text with everything else. Hinting is off because it would fit
// glyphs to whole pixels and could make the text differ between the normal and the double picture.
QFont font(const QString& family, int pixelSize, int weight = QFont::Normal, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// The colour comes by value, so the palette constants stay as they are. Alpha runs from 0 (clear)
// to 255 (solid).
QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

// A coin lying flat, seen from above at an angle: top face at `centre`, rim of `thickness` below.
void drawLyingCoin(QPainter& p, QPointF centre, qreal radius, qreal thickness)
{
    const qreal squash = 0.42;
    // The face is an ellipse whose height is 0.42 of its width: a radius of 40 gives 80 by 33.6.
    const QRectF top(centre.x() - radius, centre.y() - radius * squash, 2 * radius, 2 * radius * squash);
    const QRectF bottom = top.translated(0, thickness);

    QLinearGradient edge(top.left(), 0, top.right(), 0);
    edge.setColorAt(0.0, kGoldDark);
    edge.setColorAt(0.35, kGold);
    edge.setColorAt(0.55, kGoldLight);
    edge.setColorAt(1.0, kGoldDark.darker(120));
    QPainterPath side;
    // The outline of the visible rim. Qt counts angles anticlockwise from three o'clock, so the
    // first arc runs from the left through the lowest point to the right of the bottom ellipse,
    // and arcTo itself adds the straight left wall. The second arc goes back along the front of
    // the top ellipse, with a negative sweep.
    side.moveTo(top.left(), top.center().y());
    side.arcTo(bottom, 180, 180);
    side.lineTo(top.right(), top.center().y());
    side.arcTo(top, 0, -180);
    side.closeSubpath();
    p.setPen(QPen(kGoldDark.darker(140), 1.0));
    p.setBrush(edge);
    p.drawPath(side);

    // Reeding on the rim.
    p.setPen(QPen(withAlpha(kGoldDark.darker(150), 110), 1.0));
    for (int i = 1; i < 24; ++i) {
        const qreal angle = std::numbers::pi * i / 24.0;
        const qreal x = centre.x() - radius * std::cos(angle);
        const qreal y = centre.y() + radius * squash * std::sin(angle);
        p.drawLine(QPointF(x, y + 1), QPointF(x, y + thickness - 1));
    }

    QLinearGradient face(top.topLeft(), top.bottomRight());
    face.setColorAt(0.0, kGoldLight);
    face.setColorAt(0.5, kGold);
    face.setColorAt(1.0, kGoldDark);
    p.setPen(QPen(kGoldDark.darker(130), 1.0));
    p.setBrush(face);
    // The face goes on after the rim and covers its upper edge.
    p.drawEllipse(top);
    p.setPen(QPen(withAlpha(kGoldDark, 170), 1.2));
    p.setBrush(Qt::NoBrush);
    // The inset is 14% of each half axis, so the inner ring keeps the proportions of the face.
    p.drawEllipse(top.adjusted(radius * 0.14, radius * squash * 0.14, -radius * 0.14, -radius * squash * 0.14));
}

void drawCoinStack(QPainter& p, QPointF base, qreal radius, int count, qreal thickness = 9)
{
    for (int i = 0; i < count; ++i) {
        // A slight wobble makes the stack look hand-piled.
        const qreal wobble = (i % 3 == 1 ? 2.5 : (i % 3 == 2 ? -1.5 : 0.0));
        // Coins are painted from the bottom up, each raised by one thickness, so that its lower
        // edge rests on the face of the coin below and hides most of it. Seven coins of thickness
        // 9 on a base at y 505 put the top face at 451. A count of zero paints nothing.
        drawLyingCoin(p, QPointF(base.x() + wobble, base.y() - i * thickness), radius, thickness);
    }
}

// A coin standing up, facing the viewer, with a letter on its face.
void drawStandingCoin(QPainter& p, QPointF centre, qreal radius, const QString& letter, const QFont& letterFont)
{
    // Edge showing to the right gives the coin its depth.
    QLinearGradient edge(centre.x(), centre.y() - radius, centre.x(), centre.y() + radius);
    edge.setColorAt(0.0, kGold);
    edge.setColorAt(1.0, kGoldDark.darker(130));
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    // This is a disc of the same size moved right by a tenth of the radius. The face painted over
    // it leaves just a crescent showing.
    p.drawEllipse(QRectF(centre.x() - radius + radius * 0.10, centre.y() - radius, 2 * radius, 2 * radius));

    // The light spot sits up and to the left of the centre, about 0.53 of a radius away. The
    // farthest point of the face is therefore 1.53 radii from it, and a gradient of 1.6 reaches
    // almost its darkest colour there.
    QRadialGradient face(centre - QPointF(radius * 0.35, radius * 0.40), radius * 1.6);
    face.setColorAt(0.0, QColor(0xff, 0xf4, 0xc4));
    face.setColorAt(0.45, kGold);
    face.setColorAt(1.0, kGoldDark);
    // Line widths grow with the coin but do not drop below 1: a radius of 70 gives 2.1 here, a
    // radius of 30 would give 0.9 and gets 1.
    p.setPen(QPen(kGoldDark.darker(140), std::max(1.0, radius * 0.03)));
    p.setBrush(face);
    p.drawEllipse(centre, radius, radius);

    p.setPen(QPen(withAlpha(kGoldDark, 200), std::max(1.0, radius * 0.045)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, radius * 0.80, radius * 0.80);

    // With no letter the coin is finished here, with a plain face and its ring.
    if (letter.isEmpty())
        return;
    QPainterPath glyph;
    glyph.addText(0, 0, letterFont, letter);
    const QRectF box = glyph.boundingRect();
    // The letter is centred by the box of its drawn shape, not by the font's metrics, which would
    // leave it off centre by the unused space above or below it.
    glyph.translate(centre - box.center());
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(QColor(0xff, 0xf8, 0xd8), 200));
    // A pale copy shifted down and right by 3% of the radius lies under the dark letter and makes
    // it look stamped into the metal.
    p.drawPath(glyph.translated(radius * 0.03, radius * 0.03));
    p.setBrush(kGoldDark.darker(115));
    p.drawPath(glyph);
}

// An open household ledger: two ruled pages with receipts on the left and expenses on the right.
void drawLedger(QPainter& p, QPointF centre, qreal pageWidth, qreal pageHeight, qreal angleDegrees,
                const SplashWords& words)
{
    p.save();
    // The last transform applies to the points first, so the book turns about its own centre and
    // the origin ends at the top left of the left page. From here on x runs from 0 to twice
    // pageWidth, with the spine at pageWidth. A negative angle turns the book anticlockwise.
    p.translate(centre);
    p.rotate(angleDegrees);
    p.translate(-pageWidth, -pageHeight / 2);

    // Shadow on the table.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 8; ++i) {
        // Eight faint layers add up where they overlap, to about 32% black, and thin out towards
        // the edges, which gives a soft border without a blur.
        p.setBrush(withAlpha(Qt::black, 12));
        p.drawRoundedRect(QRectF(-14 + i, -6 + i * 1.5, 2 * pageWidth + 34 - i, pageHeight + 26 - i), 14, 14);
    }

    // Leather cover.
    QLinearGradient cover(0, 0, 0, pageHeight);
    cover.setColorAt(0.0, QColor(0x7a, 0x1f, 0x1f));
    cover.setColorAt(1.0, QColor(0x4a, 0x10, 0x12));
    p.setBrush(cover);
    p.setPen(QPen(QColor(0x33, 0x08, 0x0a), 1.5));
    p.drawRoundedRect(QRectF(-12, -10, 2 * pageWidth + 24, pageHeight + 22), 10, 10);

    // A few stacked page edges under the top pages.
    for (int i = 3; i >= 1; --i) {
        // The lowest sheet goes first, as it is the widest and darkest: it sticks out by 6 on each
        // side, the last one by 2. The other order would hide the narrower sheets.
        p.setBrush(QColor(0xe4, 0xda, 0xc0).darker(100 + i * 4));
        p.setPen(QPen(QColor(0xb8, 0xab, 0x8a), 0.8));
        p.drawRect(QRectF(-i * 2.0, i * 1.6, 2 * pageWidth + i * 4.0, pageHeight));
    }

    // Outline of one page. The spine edge is x1 for the left page and x0 for the right one, so the
    // sag changes ends with the side. Both pages meet at 7 below the top and 4.2 below the page
    // height, which leaves no gap along the spine.
    const auto pagePath = [&](bool left) {
        QPainterPath page;
        const qreal x0 = left ? 0 : pageWidth;
        const qreal x1 = left ? pageWidth : 2 * pageWidth;
        const qreal sag = 7;
        page.moveTo(x0, left ? 0 : sag);
        page.quadTo((x0 + x1) / 2, left ? -4 : -4, x1, left ? sag : 0);
        page.lineTo(x1, pageHeight + (left ? sag * 0.6 : 0));
        page.quadTo((x0 + x1) / 2, pageHeight - 4, x0, pageHeight + (left ? 0 : sag * 0.6));
        page.closeSubpath();
        return page;
    };
    for (const bool left : {true, false}) {
        // The gradient spans both pages, so 0.5 is the spine on either side. Each page sets stops
        // for its own half and darkens towards the fold; with a page of 164 the left shading is
        // about 26 wide.
        QLinearGradient paper(0, 0, 2 * pageWidth, 0);
        if (left) {
            paper.setColorAt(0.0, kIvory);
            paper.setColorAt(0.42, kIvory);
            paper.setColorAt(0.5, QColor(0xcf, 0xc2, 0xa0));
        } else {
            paper.setColorAt(0.5, QColor(0xd6, 0xca, 0xaa));
            paper.setColorAt(0.58, kIvory);
            paper.setColorAt(1.0, QColor(0xf1, 0xe8, 0xd0));
        }
        p.setBrush(paper);
        p.setPen(QPen(QColor(0xb0, 0xa2, 0x80), 1.0));
        p.drawPath(pagePath(left));
    }

    // Rulings, margins and entries.
    const qreal top = 44;
    const qreal step = 19;
    const QFont head = font(QStringLiteral("DejaVu Serif"), 15, QFont::Bold);
    const QFont hand = font(QStringLiteral("DejaVu Sans Mono"), 10);
    const QFont label = font(QStringLiteral("DejaVu Sans"), 10, QFont::Normal, true);
    struct Entry {
        const char* what;
        const char* amount;
    };
    // The row counts (5 and 6) and the totals further down are written out separately and not
    // computed from these amounts. Changing an amount means changing its total: 52 300,00 + 18
    // 000,00 + 412,50 + 5 000,00 + 1 250,00 gives 76 962,50.
    const Entry receipts[] = {{words.receipts[0], "52 300,00"}, {words.receipts[1], "18 000,00"},
                              {words.receipts[2], "412,50"},    {words.receipts[3], "5 000,00"},
                              {words.receipts[4], "1 250,00"}};
    const Entry expenses[] = {{words.expenses[0], "7 845,30"}, {words.expenses[1], "6 120,00"},
                              {words.expenses[2], "2 300,00"}, {words.expenses[3], "968,40"},
                              {words.expenses[4], "1 540,00"}, {words.expenses[5], "890,00"}};
    for (const bool left : {true, false}) {
        const qreal x0 = left ? 0 : pageWidth;
        p.setPen(QPen(QColor(0x9d, 0xb8, 0xd6), 0.9));
        // The rulings follow the page height and stop 10 short of its end: a height of 250 gives
        // eleven lines, from y 44 to 234. The rows below are not limited in this way, so a much
        // shorter page would let them run off.
        for (qreal y = top; y < pageHeight - 10; y += step)
            p.drawLine(QPointF(x0 + 10, y), QPointF(x0 + pageWidth - 10, y));
        p.setPen(QPen(QColor(0xd6, 0x6a, 0x6a), 1.1));
        p.drawLine(QPointF(x0 + pageWidth - 70, 18), QPointF(x0 + pageWidth - 70, pageHeight - 10));
        p.drawLine(QPointF(x0 + 30, 18), QPointF(x0 + 30, pageHeight - 10));

        p.setFont(head);
        p.setPen(kInk);
        p.drawText(QRectF(x0, 12, pageWidth, 26), Qt::AlignCenter,
                   QString::fromUtf8(left ? words.receiptsHead : words.expensesHead));

        p.setFont(hand);
        const Entry* rows = left ? receipts : expenses;
        const int count = left ? 5 : 6;
        for (int i = 0; i < count; ++i) {
            // The text stands 5 above the ruling under it: row 0 has its baseline at 58 and its
            // line at 63.
            const qreal y = top + step * (i + 1) - 5;
            p.setPen(withAlpha(kInk, 150));
            p.drawText(QPointF(x0 + 12, y), QString::number(i + 1));
            p.setPen(kInk);
            p.drawText(QPointF(x0 + 36, y), QString::fromUtf8(rows[i].what));
            // Amounts are aligned right in a box that ends 10 before the page edge. With a
            // fixed-width font and two decimals in each, the decimal commas stand under one
            // another.
            p.drawText(QRectF(x0 + pageWidth - 68, y - 13, 58, 16), Qt::AlignRight | Qt::AlignVCenter,
                       QString::fromUtf8(rows[i].amount));
        }
        // The total, underlined twice as a bookkeeper does.
        const qreal totalY = top + step * (count + 2) - 5;
        // One row stays empty between the last entry and the total: five receipts put the total's
        // baseline at 172, six expenses at 191.
        p.setFont(label);
        p.setPen(withAlpha(kInk, 190));
        p.drawText(QPointF(x0 + 36, totalY), QString::fromUtf8(words.total));
        p.setFont(font(QStringLiteral("DejaVu Sans Mono"), 10, QFont::Bold));
        p.setPen(left ? QColor(0x1f, 0x6e, 0x3c) : QColor(0x9b, 0x1c, 0x1c));
        // This box starts further left than those of the entries, to give the bold figure more
        // room, but ends at the same x, so the total lines up with the column above.
        p.drawText(QRectF(x0 + pageWidth - 76, totalY - 13, 66, 16), Qt::AlignRight | Qt::AlignVCenter,
                   left ? QStringLiteral("76 962,50") : QStringLiteral("19 663,70"));
        p.setPen(QPen(kInk, 1.0));
        p.drawLine(QPointF(x0 + pageWidth - 74, totalY + 4), QPointF(x0 + pageWidth - 10, totalY + 4));
        p.drawLine(QPointF(x0 + pageWidth - 74, totalY + 7), QPointF(x0 + pageWidth - 10, totalY + 7));
    }

    // Spine shadow and a ribbon bookmark.
    QLinearGradient spine(pageWidth - 14, 0, pageWidth + 14, 0);
    // The shadow is clear at both ends and darkest in the middle. It is painted after the entries,
    // so it lies over both pages and hides the seam.
    spine.setColorAt(0.0, withAlpha(Qt::black, 0));
    spine.setColorAt(0.5, withAlpha(Qt::black, 70));
    spine.setColorAt(1.0, withAlpha(Qt::black, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(spine);
    p.drawRect(QRectF(pageWidth - 14, -2, 28, pageHeight + 8));
    QPainterPath ribbon;
    ribbon.moveTo(pageWidth - 6, -2);
    ribbon.lineTo(pageWidth + 6, -2);
    // The ribbon hangs 40 below the page, and its middle point is 7 higher, which cuts the notch
    // in its end.
    ribbon.lineTo(pageWidth + 6, pageHeight + 40);
    ribbon.lineTo(pageWidth, pageHeight + 33);
    ribbon.lineTo(pageWidth - 6, pageHeight + 40);
    ribbon.closeSubpath();
    QLinearGradient ribbonFill(pageWidth - 6, 0, pageWidth + 6, 0);
    ribbonFill.setColorAt(0.0, kGoldDark);
    ribbonFill.setColorAt(0.5, kGold);
    ribbonFill.setColorAt(1.0, kGoldDark);
    p.setBrush(ribbonFill);
    p.setPen(QPen(kGoldDark.darker(140), 0.8));
    p.drawPath(ribbon);
    // Takes back the move and the turn along with the pen, brush and font, so the caller goes on
    // in its own coordinates.
    p.restore();
}

// A leather money pouch tied with a cord, with a coin embossed on it.
void drawPurse(QPainter& p, QPointF neck, qreal scale)
{
    p.save();
    // The pouch is designed at a fixed size with the neck at the origin and the bottom at y 168;
    // place and size come from the painter alone. At scale 0.78 the bottom lies about 131 below
    // the neck.
    p.translate(neck);
    p.scale(scale, scale);

    // Shadow.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(withAlpha(Qt::black, 16));
        // The ellipses share a centre and shrink from 86 by 16 to 56 by 6, so the shadow is
        // deepest in the middle. More than eight of them would bring the height to zero or below.
        p.drawEllipse(QPointF(6, 166), 86 - i * 6, 16 - i * 2);
    }

    QPainterPath body;
    // The right half repeats the left with the sign of x changed and the points in reverse order.
    // A change to one side needs the same change on the other to keep the pouch even.
    body.moveTo(-20, 0);
    body.cubicTo(-44, 22, -90, 58, -84, 112);
    body.cubicTo(-80, 152, -42, 168, 0, 168);
    body.cubicTo(42, 168, 80, 152, 84, 112);
    body.cubicTo(90, 58, 44, 22, 20, 0);
    body.closeSubpath();
    QRadialGradient leather(QPointF(-30, 70), 120);
    leather.setColorAt(0.0, QColor(0xc2, 0x74, 0x3c));
    leather.setColorAt(0.55, kLeather);
    leather.setColorAt(1.0, kLeatherDark);
    p.setBrush(leather);
    p.setPen(QPen(kLeatherDark.darker(140), 1.5));
    p.drawPath(body);

    // Gathered folds below the cord.
    p.setPen(QPen(withAlpha(kLeatherDark.darker(130), 150), 1.4));
    p.setBrush(Qt::NoBrush);
    for (const qreal x : {-12.0, -4.0, 5.0, 13.0}) {
        QPainterPath fold;
        fold.moveTo(x, 6);
        // Multiplying x spreads the folds like a fan: the one starting at -12 ends at -38.4, the
        // one at 5 ends at 16.
        fold.quadTo(x * 2.4, 30, x * 3.2, 52);
        p.drawPath(fold);
    }

    // Stitching along the bottom.
    QPen stitch(withAlpha(QColor(0xf1, 0xd3, 0xa6), 190), 1.6, Qt::DashLine);
    p.setPen(stitch);
    QPainterPath seam;
    // The seam follows the outline of the body about 10 inside it: 74 against 84 at the sides, 158
    // against 168 at the bottom.
    seam.moveTo(-74, 114);
    seam.cubicTo(-70, 148, -38, 158, 0, 158);
    seam.cubicTo(38, 158, 70, 148, 74, 114);
    p.drawPath(seam);

    // The ruffled top above the neck.
    QPainterPath ruffle;
    // The ruffle reaches down to y 2, past the top of the body at 0, and the cord painted next
    // covers the join.
    ruffle.moveTo(-20, 2);
    ruffle.cubicTo(-30, -10, -44, -26, -42, -38);
    ruffle.quadTo(-30, -30, -22, -42);
    ruffle.quadTo(-12, -32, 0, -44);
    ruffle.quadTo(12, -32, 22, -42);
    ruffle.quadTo(30, -30, 42, -38);
    ruffle.cubicTo(44, -26, 30, -10, 20, 2);
    ruffle.closeSubpath();
    QLinearGradient ruffleFill(-42, -40, 42, 0);
    ruffleFill.setColorAt(0.0, QColor(0xb5, 0x69, 0x33));
    ruffleFill.setColorAt(1.0, kLeatherDark);
    p.setBrush(ruffleFill);
    p.setPen(QPen(kLeatherDark.darker(140), 1.4));
    p.drawPath(ruffle);

    // The cord, with its two ends hanging.
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x5a), 5.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-24, 0), QPointF(24, 0));
    p.setPen(QPen(QColor(0x8d, 0x68, 0x1c), 1.0));
    // A thin dark line along the lower edge of the cord, which is 5.5 wide, makes it look round.
    p.drawLine(QPointF(-24, 2.6), QPointF(24, 2.6));
    p.setPen(QPen(QColor(0xd8, 0xb0, 0x5a), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath ends;
    // Two separate strokes share one path. The brush has to be off, or each curve would be filled
    // as a closed shape.
    ends.moveTo(16, 1);
    ends.cubicTo(30, 12, 26, 34, 36, 48);
    ends.moveTo(18, 1);
    ends.cubicTo(40, 8, 44, 26, 52, 36);
    p.drawPath(ends);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0x9a, 0x3c));
    // Each tassel is centred 2 below the point where its cord ends, so the two touch.
    p.drawEllipse(QPointF(36, 50), 4.5, 5.5);
    p.drawEllipse(QPointF(52, 38), 4.5, 5.5);

    // Embossed coin on the front.
    drawStandingCoin(p, QPointF(0, 104), 30, QStringLiteral("₽"),
                     font(QStringLiteral("DejaVu Sans"), 34, QFont::Bold));
    p.restore();
}

// Text painted as a path, so it can take a gradient and a soft shadow.
void drawFancyText(QPainter& p, QPointF baseline, const QFont& f, const QString& text, const QBrush& fill,
                   int shadowAlpha)
{
    // The fill is laid out in the painter's coordinates, not in those of the text, so a gradient
    // passed in must span the place where the baseline is.
    QPainterPath path;
    path.addText(baseline, f, text);
    p.setPen(Qt::NoPen);
    for (int i = 4; i >= 1; --i) {
        // The farthest copy is painted first and is the faintest. The division is between
        // integers: an alpha of 120 gives 30, 40, 60 and 120 from the outside in.
        p.setBrush(withAlpha(Qt::black, shadowAlpha / i));
        p.drawPath(path.translated(i * 0.8, i * 1.1));
    }
    p.setBrush(fill);
    p.drawPath(path);
}

// `scale` 2 paints the same picture at twice the pixels, for a screen of double density.
QImage paintSplash(qreal scale, const SplashWords& words)
{
    const QSize size(875, 610);
    // Only the image grows with the scale, to 1750 by 1220 at 2. The painter is scaled to match,
    // so the coordinates below stay within 875 by 610 for either picture.
    QImage image(size * scale, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);

    // Background: deep green, lighter where the ledger lies.
    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0.0, kGreenDark);
    background.setColorAt(0.6, kGreen.darker(130));
    background.setColorAt(1.0, kGreenDark);
    // A new QImage holds undefined pixels. This opaque fill covers the whole picture and has to
    // come before the translucent layers, which blend with what is beneath them.
    p.fillRect(QRect(QPoint(0, 0), size), background);
    QRadialGradient glow(QPointF(650, 290), 360);
    glow.setColorAt(0.0, withAlpha(kGreenLight, 120));
    glow.setColorAt(1.0, withAlpha(kGreenLight, 0));
    p.fillRect(QRect(QPoint(0, 0), size), glow);

    // Faint ledger grid across the whole picture.
    p.setPen(QPen(withAlpha(Qt::white, 12), 1));
    for (int y = 22; y < size.height(); y += 26)
        p.drawLine(0, y, size.width(), y);
    for (int x = 38; x < size.width(); x += 130)
        p.drawLine(x, 0, x, size.height());

    // Gold frame lines.
    p.setPen(QPen(withAlpha(kGold, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(14.5, 14.5, size.width() - 29, size.height() - 29));
    p.setPen(QPen(withAlpha(kGold, 70), 1.0));
    p.drawRect(QRectF(20.5, 20.5, size.width() - 41, size.height() - 41));

    // The illustration: ledger, coins and purse.
    drawLedger(p, QPointF(660, 250), 164, 250, -5, words);
    // Painting goes from back to front: the single coin overlaps the foot of the first stack, and
    // the purse covers the lower right part of the ledger.
    drawCoinStack(p, QPointF(500, 505), 40, 7);
    drawCoinStack(p, QPointF(578, 520), 34, 4);
    drawLyingCoin(p, QPointF(452, 536), 26, 7);
    drawPurse(p, QPointF(748, 392), 0.78);

    // Title block.
    const qreal left = 58;
    // The gradient runs from y 120 to 200 because the title's baseline is at 196; moving the title
    // means moving these values with it.
    QLinearGradient titleFill(0, 120, 0, 200);
    titleFill.setColorAt(0.0, QColor(0xff, 0xf6, 0xd2));
    titleFill.setColorAt(0.55, kGoldLight);
    titleFill.setColorAt(1.0, kGold);
    drawFancyText(p, QPointF(left, 196), font(QStringLiteral("DejaVu Serif"), 68, QFont::Bold),
                  QString::fromUtf8(words.title), titleFill, 120);

    QLinearGradient rule(left, 0, left + 360, 0);
    // The rule fades from gold to nothing on its way right, so it needs no end mark.
    rule.setColorAt(0.0, kGold);
    rule.setColorAt(1.0, withAlpha(kGold, 0));
    p.setPen(QPen(QBrush(rule), 2.0));
    p.drawLine(QPointF(left + 2, 222), QPointF(left + 360, 222));

    drawFancyText(p, QPointF(left + 2, 268), font(QStringLiteral("DejaVu Sans"), 31),
                  QString::fromUtf8(words.subtitle), kIvory, 90);

    // Version badge.
    const QFont versionFont = font(QStringLiteral("DejaVu Sans"), 19, QFont::Bold);
    const QString version = QString::fromUtf8(words.version);
    // The badge is measured from its text, so either language fits, with 15 to spare on each side.
    // The corner radius of 18 is half the height of 36 and makes the ends round.
    const qreal versionWidth = QFontMetricsF(versionFont).horizontalAdvance(version);
    const QRectF badge(left + 2, 292, versionWidth + 30, 36);
    p.setPen(QPen(kGold, 1.5));
    p.setBrush(withAlpha(kGold, 40));
    p.drawRoundedRect(badge, 18, 18);
    p.setFont(versionFont);
    p.setPen(kGoldLight);
    p.drawText(badge, Qt::AlignCenter, version);

    // What the program keeps, in three short lines.
    const QFont listFont = font(QStringLiteral("DejaVu Sans"), 17);
    p.setFont(listFont);
    const QStringList lines{QString::fromUtf8(words.lines[0]), QString::fromUtf8(words.lines[1]),
                            QString::fromUtf8(words.lines[2])};
    qreal y = 376;
    for (const QString& line : lines) {
        p.setPen(Qt::NoPen);
        p.setBrush(kGold);
        // The dot sits 6 above the baseline, near the middle of the small letters. The three lines
        // stand at 376, 408 and 440.
        p.drawEllipse(QPointF(left + 9, y - 6), 4.5, 4.5);
        p.setPen(withAlpha(kIvory, 230));
        p.drawText(QPointF(left + 24, y), line);
        y += 32;
    }

    // Footer.
    p.setFont(font(QStringLiteral("DejaVu Sans"), 14));
    p.setPen(withAlpha(kIvory, 170));
    p.drawText(QPointF(left, size.height() - 42), QStringLiteral("https://saldiro.example"));
    // Painting is ended explicitly so that no painter is active on the image when it is returned.
    p.end();
    return image;
}

QImage paintIcon()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new image has undefined pixels, and the corners outside the rounded tile are never
    // painted, so they must be cleared first.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // Rounded green tile.
    const QRectF tile(8, 8, 240, 240);
    QLinearGradient tileFill(tile.topLeft(), tile.bottomRight());
    tileFill.setColorAt(0.0, kGreenLight);
    tileFill.setColorAt(1.0, kGreenDark);
    p.setPen(QPen(kGreenDark.darker(130), 3));
    p.setBrush(tileFill);
    p.drawRoundedRect(tile, 48, 48);
    QLinearGradient shine(0, 8, 0, 130);
    shine.setColorAt(0.0, withAlpha(Qt::white, 70));
    shine.setColorAt(1.0, withAlpha(Qt::white, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    // The shine covers y 14 to 138 but has faded out completely by 130, so its lower edge does not
    // show.
    p.drawRoundedRect(tile.adjusted(6, 6, -6, -110), 42, 42);

    // A ledger sheet behind the coin.
    p.save();
    // The sheet is drawn about its own origin, which lets it tilt by 12 degrees in place.
    p.translate(98, 104);
    p.rotate(-12);
    p.setPen(QPen(QColor(0xa8, 0x9a, 0x78), 2));
    p.setBrush(kIvory);
    p.drawRoundedRect(QRectF(-66, -74, 132, 156), 8, 8);
    p.setPen(QPen(QColor(0x7f, 0x9f, 0xc6), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i)
        p.drawLine(QPointF(-46, -48 + i * 26), QPointF(46, -48 + i * 26));
    p.setPen(QPen(QColor(0xd0, 0x5a, 0x5a), 4));
    p.drawLine(QPointF(20, -66), QPointF(20, 74));
    // Without this the coin would be shifted and tilted along with the sheet.
    p.restore();

    // The gold coin in front.
    drawStandingCoin(p, QPointF(160, 160), 70, QStringLiteral("₽"),
                     font(QStringLiteral("DejaVu Sans"), 86, QFont::Bold));
    p.end();
    return image;
}

// Pictures of buttons are drawn on a 128 grid and scaled into 32 pixels (64 at `scale` 2).
QImage paintSmall(const std::function<void(QPainter&)>& draw, int scale)
{
    // The drawing gets an empty, transparent image and should keep within 0 to 128 on both axes,
    // as anything beyond is cut off. The factor is 0.25 at scale 1 and 0.5 at scale 2, so a pen of
    // width 5 comes out 1.25 or 2.5 pixels wide; thin details vanish at this size.
    QImage image(32 * scale, 32 * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(32.0 * scale / 128.0, 32.0 * scale / 128.0);
    draw(p);
    p.end();
    return image;
}

void drawWasteBin(QPainter& p)
{
    const QColor outline(0x3c, 0x3f, 0x44);
    // Body: a slightly tapered can.
    QPainterPath body;
    // The can narrows by 8 on each side towards the bottom, and the short curves round its lower
    // corners.
    body.moveTo(26, 36);
    body.lineTo(102, 36);
    body.lineTo(94, 118);
    body.quadTo(93, 122, 88, 122);
    body.lineTo(40, 122);
    body.quadTo(35, 122, 34, 118);
    body.closeSubpath();
    QLinearGradient metal(26, 0, 102, 0);
    metal.setColorAt(0.0, QColor(0x8a, 0x8f, 0x96));
    metal.setColorAt(0.35, QColor(0xd8, 0xdb, 0xdf));
    metal.setColorAt(1.0, QColor(0x6e, 0x73, 0x7a));
    p.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(metal);
    p.drawPath(body);
    // Ribs.
    p.setPen(QPen(QColor(0x55, 0x59, 0x60), 6, Qt::SolidLine, Qt::RoundCap));
    // The outer ribs lean inwards by 2 to follow the tapered sides.
    p.drawLine(QPointF(48, 50), QPointF(50, 108));
    p.drawLine(QPointF(64, 50), QPointF(64, 108));
    p.drawLine(QPointF(80, 50), QPointF(78, 108));
    // Lid with its handle.
    QLinearGradient lid(0, 20, 0, 36);
    lid.setColorAt(0.0, QColor(0xc9, 0xcd, 0xd2));
    lid.setColorAt(1.0, QColor(0x80, 0x85, 0x8c));
    p.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The handle is only an outline, so the background shows through it. The lid is painted
    // afterwards and hides the lower end of the handle and the rim of the can.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(50, 8, 28, 16), 5, 5);
    p.setBrush(lid);
    p.drawRoundedRect(QRectF(16, 22, 96, 16), 5, 5);
}

void drawChartBars(QPainter& p)
{
    // Grid lines and the axis.
    p.setPen(QPen(QColor(0x8e, 0x9c, 0xae), 3));
    for (int y = 20; y <= 100; y += 20)
        p.drawLine(14, y, 122, y);
    p.setPen(QPen(QColor(0x4a, 0x55, 0x66), 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(12, 118), QPointF(124, 118));
    p.drawLine(QPointF(14, 10), QPointF(14, 120));

    const qreal heights[] = {52, 88, 36, 72};
    for (int i = 0; i < 4; ++i) {
        // Rectangles are placed by their top, so the height is taken from the common foot at 116,
        // just above the axis. The second bar starts at x 49 and y 28 and is 19 wide and 88 high;
        // a step of 25 leaves 6 between bars.
        const QRectF bar(24 + i * 25, 116 - heights[i], 19, heights[i]);
        // The gradient is set from each bar's own edges, so the bars are shaded alike wherever
        // they stand.
        QLinearGradient fill(bar.left(), 0, bar.right(), 0);
        fill.setColorAt(0.0, QColor(0x2d, 0x4f, 0xa8));
        fill.setColorAt(0.45, QColor(0x1b, 0x36, 0x86));
        fill.setColorAt(1.0, QColor(0x0c, 0x1c, 0x52));
        p.setPen(QPen(QColor(0x08, 0x12, 0x3a), 3));
        p.setBrush(fill);
        p.drawRect(bar);
    }
}

bool save(const QImage& image, const QDir& dir, const QString& name)
{
    const QString path = dir.filePath(name);
    // The format is given outright and does not depend on the file name. A file already there
    // under this name is overwritten.
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "saldiro-artwork: cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
        return false;
    }
    // Paths written go to standard output and failures to standard error, so a script can read the
    // list of files on its own.
    std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads this variable while the application object is built, so it has to be set before
    // that. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Taken from Qt rather than argv because Qt has by then removed the options it handles itself,
    // so the first one left is the directory.
    const QStringList arguments = QGuiApplication::arguments();
    const QDir dir(arguments.size() > 1 ? arguments.at(1) : QDir::currentPath());
    // The directory is not created; a missing one ends the run before anything is painted.
    if (!dir.exists()) {
        std::fprintf(stderr, "saldiro-artwork: no such directory %s\n", qPrintable(dir.path()));
        return 1;
    }
    // Each picture shown at a fixed size also at 2x ("name@2x.png"), which Qt takes on a
    // screen of double density; the icon is large enough as it is.
    bool ok = save(paintSplash(1, kRussianWords), dir, QStringLiteral("splash.png"));
    // The save stands before "&& ok" on purpose: the other way round, one failure would skip the
    // pictures after it. As written, each one is tried and a single failure is still remembered.
    ok = save(paintSplash(2, kRussianWords), dir, QStringLiteral("splash@2x.png")) && ok;
    ok = save(paintSplash(1, kEnglishWords), dir, QStringLiteral("splash_en.png")) && ok;
    ok = save(paintSplash(2, kEnglishWords), dir, QStringLiteral("splash_en@2x.png")) && ok;
    ok = save(paintIcon(), dir, QStringLiteral("saldiro.png")) && ok;
    ok = save(paintSmall(drawWasteBin, 1), dir, QStringLiteral("waste_bin.png")) && ok;
    ok = save(paintSmall(drawWasteBin, 2), dir, QStringLiteral("waste_bin@2x.png")) && ok;
    ok = save(paintSmall(drawChartBars, 1), dir, QStringLiteral("chart_bars.png")) && ok;
    ok = save(paintSmall(drawChartBars, 2), dir, QStringLiteral("chart_bars@2x.png")) && ok;
    // The exit code is 1 if even one picture could not be written; those that were written stay in
    // place.
    return ok ? 0 : 1;
}
