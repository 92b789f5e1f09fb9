/*
 * Draws a QImage as one textured rectangle in the Qt Quick scene graph. A new picture or tint
 * raises the stale flag through `RenewTexture`, while a new size or fill mode merely asks for a
 * repaint. `updatePaintNode` later lowers the flag, rebuilds the node if needed, and sets both
 * rectangles each time it has something to draw.
 */
#include "ui/surfaces/ImageView.h"

#include <QQuickWindow>
#include <QSGImageNode>

#include <span>

namespace Dravik::VelantoConnect {

namespace {

QRectF CenteredIn(QSizeF outer, QSizeF inner)
{
    return {QPointF(outer.width() - inner.width(), outer.height() - inner.height()) / 2, inner};
}

} // namespace

ImageView::ImageView(QQuickItem* parent)
    : QQuickItem(parent)
{
    // Without this flag Qt Quick does not call `updatePaintNode`.
    setFlag(ItemHasContents);
    connect(this, &ImageView::tintChanged, this, &ImageView::RenewTexture);
    for (const auto changed : {&ImageView::widthChanged, &ImageView::heightChanged})
        connect(this, changed, this, &QQuickItem::update);
    connect(this, &ImageView::fillModeChanged, this, &QQuickItem::update);
}

void ImageView::SetImage(const QImage& image)
{
    if (image.cacheKey() == m_image.cacheKey())
        return;
    m_image = image;
    setImplicitSize(image.width(), image.height());
    RenewTexture();
    emit imageChanged();
}

void ImageView::RenewTexture()
{
    m_textureIsStale = true;
    update();
}

QSGNode* ImageView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = static_cast<QSGImageNode*>(oldNode);
    const bool hasNothingToDraw = IsEmpty() || size().isEmpty();
    // The node owns its texture, so deleting it frees both, and a fresh pair is made below.
    if (std::exchange(m_textureIsStale, false) || hasNothingToDraw)
        delete std::exchange(node, nullptr);
    if (hasNothingToDraw)
        return nullptr;

    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        node->setMipmapFiltering(QSGTexture::Linear);
        node->setTexture(
            window()->createTextureFromImage(Tinted(m_image, m_tint), QQuickWindow::TextureHasMipmaps));
    }

    const QSizeF picture = m_image.size();
    // For a 200x100 picture in a 100x100 item, Fit shows all of it at 100x50 from y = 25, and Crop
    // fills the item with the 100x100 part from x = 50.
    const QSizeF shown = m_fillMode == Fit ? picture.scaled(size(), Qt::KeepAspectRatio) : size();
    const QSizeF cut = m_fillMode == Crop ? size().scaled(picture, Qt::KeepAspectRatio) : picture;
    node->setRect(CenteredIn(size(), shown));
    node->setSourceRect(CenteredIn(picture, cut));
    return node;
}

QImage Tinted(const QImage& image, const QColor& tint)
{
    if (tint == Qt::white)
        return image;

    // This format is not premultiplied, so each channel can be multiplied on its own. Its pixels
    // take 4 bytes, so rows have no padding and the span covers pixels alone.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb factor = tint.rgba();
    const auto pixelCount = static_cast<std::size_t>(result.sizeInBytes()) / sizeof(QRgb);
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(result.bits()), pixelCount)) {
        // A channel of 200 under a tint of 128 gives 200 * 128 / 255 = 100.
        const auto times = [&](int (*channel)(QRgb)) { return channel(pixel) * channel(factor) / 255; };
        pixel = qRgba(times(qRed), times(qGreen), times(qBlue), times(qAlpha));
    }
    return result;
}

} // namespace Dravik::VelantoConnect
