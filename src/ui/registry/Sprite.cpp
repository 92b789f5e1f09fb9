/*
 * Turns a sprite into a white image of the wanted size. A name is drawn either as a figure or as a
 * glyph of the icon font, both as outlines in a unit square, and the result is cached by name and
 * size. A sprite without a name gives its Picture as it is, whatever size was asked for.
 */
#include "ui/registry/Sprite.h"

#include "ui/registry/Figures.h"

#include <QCache>
#include <QPainter>

namespace Dravik::VelantoConnect {

namespace {

// Entries are charged by their bytes: a 64 by 64 image costs 16384, so 3072 of them fit.
constexpr qsizetype CacheBytes = 48 * 1024 * 1024;

QPainterPath GlyphOutline(const QString& name)
{
    constexpr int EmPixels = 960;
    QFont font("Material Icons");
    font.setPixelSize(EmPixels);
    QPainterPath outline;
    // The font's ligatures turn the whole name into one glyph. Its baseline lies at EmPixels,
    // which becomes 1, the lower edge of the unit square.
    outline.addText(0, EmPixels, font, name);
    return QTransform::fromScale(1.0 / EmPixels, 1.0 / EmPixels).map(outline);
}

QImage Paint(const QPainterPath& unitOutline, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(QTransform::fromScale(pixels, pixels).map(unitOutline), Qt::white);
    return image;
}

} // namespace

QString Sprite::Glyph() const
{
    return IsFigureName(Name) ? QString() : Name;
}

QImage Sprite::Render(int pixels) const
{
    if (Name.isEmpty())
        return Picture;

    static QCache<std::pair<QString, int>, QImage> cache(CacheBytes);
    // Sizes of 0 and below share the entry for 1 pixel.
    pixels = std::max(pixels, 1);
    if (const QImage* kept = cache.object({Name, pixels}))
        return *kept;

    const QImage image = Paint(IsFigureName(Name) ? FigureOutline(Name) : GlyphOutline(Name), pixels);
    // The cache owns this copy and deletes it at once if it costs more than the limit, as a 4096
    // pixel image would at 64 MiB. The local image is therefore the one returned.
    cache.insert({Name, pixels}, new QImage(image), image.sizeInBytes());
    return image;
}

} // namespace Dravik::VelantoConnect
