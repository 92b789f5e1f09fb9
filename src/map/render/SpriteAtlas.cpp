/*
 * Turns one-colour pictures into distance fields and packs them into one shared image. `Picture`
 * renders only at the first request for a name and resolution; `Add` then trims the mask, makes
 * the field and draws it where `Allocate` found room. Places are filled row by row and are not
 * moved or freed.
 */
#include "map/render/SpriteAtlas.h"

#include "map/render/DistanceField.h"
#include "platform/system/Log.h"

#include <QPainter>

namespace Dravik::VelantoConnect {

namespace {

constexpr QSize FirstSize{2048, 256};
constexpr int LargestHeight = 8192;

/// The smallest rectangle around all that shows.
QRect ContentOf(const QImage& image)
{
    const QImage alpha = image.convertToFormat(QImage::Format_Alpha8);
    QRect content;
    for (int y = 0; y < alpha.height(); ++y) {
        const std::string_view row(reinterpret_cast<const char*>(alpha.constScanLine(y)), alpha.width());
        if (const auto first = row.find_first_not_of('\0'); first != row.npos)
            content |= QRect(QPoint(int(first), y), QPoint(int(row.find_last_not_of('\0')), y));
    }
    return content;
}

} // namespace

SpriteAtlas::Mask SpriteAtlas::Mask::Of(const QPainterPath& path)
{
    // The extra pixel on each side leaves room for the smoothed edge. A path from -10 to 10 gets
    // 22 pixels, with its pivot at 11.
    const QRect area = path.boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path.translated(-area.topLeft()), Qt::white);
    painter.end();
    return {image, -area.topLeft()};
}

SpriteAtlas& SpriteAtlas::Shared()
{
    static SpriteAtlas atlas;
    return atlas;
}

SpriteAtlas::SpriteAtlas()
    : m_image(FirstSize, QImage::Format_RGB32)
{
    m_image.fill(Qt::black);
}

AtlasPicture SpriteAtlas::Picture(const QString& name, int texelsPerUnit,
                                  const std::function<Mask(int)>& render)
{
    const std::pair key(name, texelsPerUnit);
    if (const auto known = m_pictures.constFind(key); known != m_pictures.cend())
        return *known;
    // An empty result is kept too, so a picture that shows nothing or found no room is not
    // rendered again.
    return *m_pictures.insert(key, Add(render(texelsPerUnit * DistanceField::Oversampling), texelsPerUnit));
}

AtlasPicture SpriteAtlas::Add(const Mask& mask, int texelsPerUnit)
{
    const QRect content = ContentOf(mask.Image);
    if (content.isEmpty())
        return {};

    const QImage field = DistanceField::Of(mask.Image.copy(content));
    const QRect place = Allocate(field.size());
    if (place.isEmpty()) {
        Log::Warning("There is no room for another picture on the map.");
        return {};
    }

    QPainter(&m_image).drawImage(place.topLeft(), field);
    // The pivot follows the trimming, is scaled from mask pixels to texels, and moves in by the
    // field's border.
    const QPointF border(DistanceField::ReachTexels, DistanceField::ReachTexels);
    return {place, (mask.Pivot - content.topLeft()) / DistanceField::Oversampling + border,
            float(texelsPerUnit)};
}

QRect SpriteAtlas::Allocate(QSize size)
{
    // At 2000 of 2048 a width of 48 still fits, while 49 starts a new row below the tallest
    // picture of this one.
    if (m_cursor.x() + size.width() > m_image.width())
        m_cursor = {0, m_cursor.y() + std::exchange(m_rowHeight, 0)};

    const QRect place(m_cursor, size);
    if (place.right() >= m_image.width() || place.bottom() >= LargestHeight)
        return {};
    // Only the height grows, so places handed out before stay valid. `QImage::copy` fills the
    // added rows with black.
    while (place.bottom() >= m_image.height())
        m_image = m_image.copy(0, 0, m_image.width(), m_image.height() * 2);

    m_cursor.rx() += size.width();
    m_rowHeight = std::max(m_rowHeight, size.height());
    return place;
}

} // namespace Dravik::VelantoConnect
