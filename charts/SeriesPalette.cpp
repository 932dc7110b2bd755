#include "SeriesPalette.h"

#include <array>
#include <cmath>
#include <limits>

namespace saldiro::charts {

namespace {

// The first ten: well-known distinct colours of medium lightness.
constexpr std::array<QRgb, 10> kFirstColours{0x4e79a7, 0xf28e2b, 0xe15759, 0x76b7b2, 0x59a14f,
                                              0xedc948, 0xb07aa1, 0xff9da7, 0x9c755f, 0x7f7f7f};

struct Lab {
    double l, a, b;
};

double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double labF(double t)
{
    return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
}

// CIE L*a*b* of an sRGB colour (D65 white).
Lab labOf(const QColor& colour)
{
    const double r = linear(colour.redF());
    const double g = linear(colour.greenF());
    const double b = linear(colour.blueF());
    const double x = labF((0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047);
    const double y = labF(0.2126 * r + 0.7152 * g + 0.0722 * b);
    const double z = labF((0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883);
    return {116.0 * y - 16.0, 500.0 * (x - y), 200.0 * (y - z)};
}

double distance(const Lab& p, const Lab& q)
{
    return std::hypot(p.l - q.l, p.a - q.a, p.b - q.b);
}

// Candidates beyond the first ten: hues every 10°, three saturations, four values, none so
// light that it fades into a white background; against a dark one the choice of the
// farthest keeps away from the darkest.
QList<QColor> candidates()
{
    QList<QColor> list;
    for (int hue = 0; hue < 360; hue += 10) {
        for (double saturation : {0.45, 0.7, 0.95}) {
            for (double value : {0.4, 0.55, 0.7, 0.85})
                list.append(QColor::fromHsvF(hue / 360.0, saturation, value));
        }
    }
    return list;
}

}  // namespace

QList<QColor> seriesPalette(qsizetype count, const QColor& background)
{
    QList<QColor> chosen;
    QList<Lab> taken{labOf(background)};  // the background counts as taken
    for (qsizetype i = 0; i < count && i < static_cast<qsizetype>(kFirstColours.size()); ++i) {
        chosen.append(QColor::fromRgb(kFirstColours[i]));
        taken.append(labOf(chosen.last()));
    }
    if (chosen.size() >= count)
        return chosen;

    // Then, one by one, the candidate farthest from every colour taken so far.
    const QList<QColor> pool = candidates();
    QList<Lab> poolLab;
    QList<double> nearest;
    for (const QColor& c : pool) {
        poolLab.append(labOf(c));
        double d = std::numeric_limits<double>::max();
        for (const Lab& t : taken)
            d = std::min(d, distance(poolLab.last(), t));
        nearest.append(d);
    }
    while (chosen.size() < count) {
        qsizetype best = 0;
        for (qsizetype i = 1; i < pool.size(); ++i) {
            if (nearest[i] > nearest[best])
                best = i;
        }
        chosen.append(pool[best]);
        const Lab added = poolLab[best];
        for (qsizetype i = 0; i < pool.size(); ++i)
            nearest[i] = std::min(nearest[i], distance(poolLab[i], added));
    }
    return chosen;
}

}  // namespace saldiro::charts
