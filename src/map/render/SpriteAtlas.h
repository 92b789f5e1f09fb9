#pragma once

#include <QHash>
#include <QImage>
#include <QPainterPath>

#include <functional>

namespace Dravik::VelantoConnect {

/// A one-colour picture as the atlas holds it.
struct AtlasPicture
{
    /// Its distance field, border included; empty for a picture that shows nothing.
    QRect Texels;
    /// Where the picture's pivot lies, from the field's top left.
    QPointF Pivot;
    /// The texels that make one unit of the picture's size.
    float TexelsPerUnit = 1;
};

/// The distance fields of all dots, pins, shapes, icons and letters of the run, in one image: any mix of
/// them is drawn with one call, and is sharp at every size.
class SpriteAtlas
{
public:
    struct Mask
    {
        QImage Image;
        /// In the image's pixels.
        QPointF Pivot;

        /// A filled path, given in pixels around its pivot.
        static Mask Of(const QPainterPath& path);
    };

    static SpriteAtlas& Shared();

    /// The picture of that name. The first time, `render` draws it with the given pixels to its unit.
    AtlasPicture Picture(const QString& name, int texelsPerUnit, const std::function<Mask(int)>& render);
    const QImage& Image() const { return m_image; }

private:
    SpriteAtlas();

    AtlasPicture Add(const Mask& mask, int texelsPerUnit);
    QRect Allocate(QSize size);

    QImage m_image;
    QHash<std::pair<QString, int>, AtlasPicture> m_pictures;
    /// The free end of the row that is being filled.
    QPoint m_cursor;
    int m_rowHeight = 0;
};

} // namespace Dravik::VelantoConnect
