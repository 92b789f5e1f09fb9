/*
 * Builds vector outlines in a unit square and finds them by name. The small builders make
 * polygons, rounded boxes and fitted text, and FigureOutline() combines them into a table on its
 * first call. Since the badges in that table lay out text, a QGuiApplication must exist by then.
 */
#include "ui/registry/Figures.h"

#include <QFont>
#include <QHash>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace Dravik::VelantoConnect {

namespace {

const QString Prefix = "figure_";
constexpr QRectF Unit(0, 0, 1, 1);

QPainterPath Polygon(const QList<QPointF>& corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

QPainterPath FittedInto(const QRectF& box, const QPainterPath& path)
{
    // The smaller of the two scales keeps the proportions, so the path touches two opposite sides
    // of the box and is centered between the others. The path needs a width and a height, as both
    // are divisors.
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    // Points go through these steps in reverse: the center of the path moves to the origin, then
    // it is scaled, then it moves to the center of the box.
    return QTransform::fromTranslate(box.center().x(), box.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y())
        .map(path);
}

/// Every second corner lies at `innerRadius`; 1 gives a regular polygon.
QPainterPath Radial(int cornerCount, double innerRadius = 1)
{
    QList<QPointF> corners;
    for (int i = 0; i < cornerCount; ++i) {
        // Corner 0 points straight up, as y grows downwards, and the others follow clockwise. Odd
        // corners take innerRadius, so 10 corners with 0.42 give a star with five points.
        const double angle = 2 * std::numbers::pi * i / cornerCount;
        corners << QPointF(std::sin(angle), -std::cos(angle)) * (i % 2 ? innerRadius : 1);
    }
    // A pentagon on a circle does not fill the square, so the shape is enlarged and centered to
    // reach the edges.
    return FittedInto(Unit, Polygon(corners));
}

QPainterPath Box(double cornerRadius, double inset = 0)
{
    QPainterPath path;
    // A radius of 0.5 on the full side of 1 gives a circle. With an inset of 0.1 the side is 0.8,
    // and Qt limits the radius to 0.4, so the hole of the ring is round too.
    path.addRoundedRect(Unit.adjusted(inset, inset, -inset, -inset), cornerRadius, cornerRadius);
    return path;
}

/// Overlapping parts cancel out, since paths are filled by the odd-even rule.
QPainterPath WithHole(QPainterPath outer, const QPainterPath& hole)
{
    outer.addPath(hole);
    return outer;
}

QPainterPath Badge(const QString& letters)
{
    QFont font("Inter", 100, QFont::Bold);
    QPainterPath text;
    text.addText(0, 0, font, letters);
    // The letters are scaled to fit the middle square of 0.72, so the font size above does not set
    // their final size.
    return WithHole(Box(0.2), FittedInto(Unit.adjusted(0.14, 0.14, -0.14, -0.14), text));
}

QPainterPath Arrow()
{
    return Polygon({{0, 0.32}, {0.55, 0.32}, {0.55, 0.05}, {1, 0.5}, {0.55, 0.95}, {0.55, 0.68}, {0, 0.68}});
}

QPainterPath Cross()
{
    constexpr double Near = 0.35;
    constexpr double Far = 1 - Near;
    return Polygon({{Near, 0},
                    {Far, 0},
                    {Far, Near},
                    {1, Near},
                    {1, Far},
                    {Far, Far},
                    {Far, 1},
                    {Near, 1},
                    {Near, Far},
                    {0, Far},
                    {0, Near},
                    {Near, Near}});
}

} // namespace

bool IsFigureName(const QString& name)
{
    return name.startsWith(Prefix);
}

QPainterPath FigureOutline(const QString& name)
{
    static const QHash<QString, QPainterPath> figures{
        {"square", Box(0)},
        {"rounded", Box(0.14)},
        {"circle", Box(0.5)},
        {"frame", WithHole(Box(0), Box(0, 0.08))},
        {"ring", WithHole(Box(0.5), Box(0.5, 0.1))},
        {"triangle", Polygon({{0.5, 0}, {1, 1}, {0, 1}})},
        {"diamond", Radial(4)},
        {"pentagon", Radial(5)},
        {"hexagon", Radial(6)},
        {"octagon", Radial(8)},
        {"star", Radial(10, 0.42)},
        {"burst", Radial(24, 0.75)},
        {"arrow", Arrow()},
        {"cross", Cross()},
        {"turkish", Badge("TR")},
        {"english", Badge("EN")},
    };
    // Cuts the prefix without checking it, so "figure_ring" looks up "ring". A name such as
    // "figure_transparent" has no entry and gives an empty path, which paints nothing.
    return figures.value(name.mid(Prefix.size()));
}

} // namespace Dravik::VelantoConnect
