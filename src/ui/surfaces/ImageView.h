#pragma once

#include <QColor>
#include <QImage>
#include <QQuickItem>

namespace Dravik::VelantoConnect {

/// Shows a QImage that C++ holds: bind `image` to a `Q_PROPERTY(QImage ...)`.
class ImageView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ Image WRITE SetImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ IsEmpty NOTIFY imageChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY tintChanged)
    Q_PROPERTY(FillMode fillMode MEMBER m_fillMode NOTIFY fillModeChanged)

public:
    enum FillMode { Fit, Crop, Stretch };
    Q_ENUM(FillMode)

    explicit ImageView(QQuickItem* parent = nullptr);

    QImage Image() const { return m_image; }
    void SetImage(const QImage& image);
    bool IsEmpty() const { return m_image.isNull(); }

signals:
    void imageChanged();
    void tintChanged();
    void fillModeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override;

private:
    void RenewTexture();

    QImage m_image;
    QColor m_tint = Qt::white;
    FillMode m_fillMode = Fit;
    bool m_textureIsStale = true;
};

/// The image with every pixel multiplied by the colour, alpha included.
QImage Tinted(const QImage& image, const QColor& tint);

} // namespace Dravik::VelantoConnect
