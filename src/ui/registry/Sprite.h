#pragma once

#include <QImage>
#include <QObject>
#include <QString>

namespace Dravik::VelantoConnect {

/// A picture that is sharp at any size and takes any colour: a Material icon or one of our own figures, by
/// name. It can also wrap a ready picture. QML draws it with `SpriteView`.
struct Sprite
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER Name)
    Q_PROPERTY(QString glyph READ Glyph)
    Q_PROPERTY(bool empty READ IsEmpty)

public:
    Sprite() = default;
    Sprite(QString name)
        : Name(std::move(name))
    {}
    Sprite(const char* name)
        : Name(name)
    {}
    Sprite(QImage picture)
        : Picture(std::move(picture))
    {}

    bool IsEmpty() const { return Name.isEmpty() && Picture.isNull(); }
    /// The name for an `Icon` item; empty when the icon font does not draw it.
    QString Glyph() const;
    /// White on transparent, `pixels` square, and cached. A ready picture is returned as it is.
    QImage Render(int pixels = 256) const;
    Q_INVOKABLE QImage render(int pixels) const { return Render(pixels); }

    friend bool operator==(const Sprite& a, const Sprite& b)
    {
        return a.Name == b.Name && a.Picture.cacheKey() == b.Picture.cacheKey();
    }

    QString Name;
    QImage Picture;
};

} // namespace Dravik::VelantoConnect
