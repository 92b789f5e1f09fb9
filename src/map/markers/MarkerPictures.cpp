/*
 * Supplies the pictures that markers are drawn with and layers them into pins and dots. A built-in
 * picture starts as a vector path of about one unit, which is scaled up when the shared atlas asks
 * for its mask; a function-local static keeps the result, so the path is built once. Icons are
 * rendered as images instead. Colour comes in through the style at drawing time, so recolouring a
 * marker needs no new picture.
 */
#include "map/markers/MarkerPictures.h"

#include <QTransform>
#include <QtMath>

namespace Dravik::VelantoConnect::MarkerPictures {

namespace {

constexpr int SmallTexels = 64;
constexpr int LargeTexels = 224;

/// Takes a path of about one unit around its pivot, y down.
AtlasPicture FromPath(const QString& name, const QPainterPath& path, int texelsPerUnit = SmallTexels)
{
    return SpriteAtlas::Shared().Picture("built-in " + name, texelsPerUnit, [&path](int pixelsPerUnit) {
        return SpriteAtlas::Mask::Of(QTransform::fromScale(pixelsPerUnit, pixelsPerUnit).map(path));
    });
}

QPainterPath Circles(std::initializer_list<double> radii)
{
    // The default odd-even fill makes a hole of an inner circle: radii 0.5 and 0.47 leave a band
    // 0.03 wide.
    QPainterPath path;
    for (const double radius : radii)
        path.addEllipse(QPointF(), radius, radius);
    return path;
}

QPainterPath PinPath()
{
    const double radius = PinHeadWidth / 2;
    // The sides leave the tip along the tangents to the head.
    const double touch = qRadiansToDegrees(std::acos(radius / PinHeadHeight));
    QPainterPath path;
    // With a radius of 0.36 and the head 0.64 up, the sides touch about 55.8 degrees from straight
    // down, so the arc starts at -34.2 and sweeps 248.5 degrees. An empty path starts at the
    // origin, which thereby becomes the tip.
    path.arcTo(QRectF(-radius, -PinHeadHeight - radius, 2 * radius, 2 * radius), touch - 90, 360 - 2 * touch);
    path.closeSubpath();
    return path;
}

QPainterPath MovePath()
{
    const QPolygonF arrow(
        {{-0.05, 0}, {-0.05, 0.3}, {-0.17, 0.3}, {0, 0.5}, {0.17, 0.3}, {0.05, 0.3}, {0.05, 0}});
    QPainterPath path;
    // The arrows overlap at the centre, where the odd-even rule would cut holes.
    path.setFillRule(Qt::WindingFill);
    for (const int degrees : {0, 90, 180, 270})
        path.addPolygon(QTransform().rotate(degrees).map(arrow));
    return path;
}

} // namespace

const AtlasPicture& Dot()
{
    static const AtlasPicture picture = FromPath("dot", Circles({0.5}));
    return picture;
}

const AtlasPicture& Ring()
{
    static const AtlasPicture picture = FromPath("ring", Circles({0.5, 0.47}), LargeTexels);
    return picture;
}

const AtlasPicture& Pin()
{
    static const AtlasPicture picture = FromPath("pin", PinPath());
    return picture;
}

const AtlasPicture& Move()
{
    static const AtlasPicture picture = FromPath("move", MovePath());
    return picture;
}

AtlasPicture Of(const Sprite& sprite, Detail detail)
{
    return SpriteAtlas::Shared().Picture(sprite.Name, detail == Detail::Small ? SmallTexels : LargeTexels,
                                         [&sprite](int pixels) {
                                             const QImage image = sprite.Render(pixels);
                                             return SpriteAtlas::Mask{image, QRectF(image.rect()).center()};
                                         });
}

void DrawPin(MapPainter& painter, Vector2 anchor, SpriteStyle style)
{
    constexpr float EyeSize = 0.28f;
    style.FacesCamera = true;
    painter.DrawSprite(Pin(), anchor, style);

    // The offset below counts in the eye's own size: for a pin of size 2 the eye is 0.56 wide, and
    // 0.64 / 0.28 times that is 1.28, the middle of the head.
    style.Size *= EyeSize;
    style.Offset = {0, PinHeadHeight / EyeSize};
    // Takes the rim's colour before the next line clears it.
    style.Tint = style.RimTint;
    style.RimTint = Color::Clear();
    style.RimWidth = 0;
    painter.DrawSprite(Dot(), anchor, style);
}

void DrawDot(MapPainter& painter, Vector2 anchor, float size, Color color)
{
    painter.DrawSprite(
        Dot(), anchor,
        {.Size = size, .Tint = color, .RimTint = Color::White().WithAlpha(color.a), .RimWidth = 0.16f});
}

Color Darkened(Color color, float amount)
{
    const auto less = [amount](float channel) { return std::max(channel - amount, 0.0f); };
    return {less(color.r), less(color.g), less(color.b), 1};
}

} // namespace Dravik::VelantoConnect::MarkerPictures
