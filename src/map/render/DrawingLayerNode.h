#pragma once

#include "map/render/MapDrawing.h"
#include "map/render/MapPainter.h"

#include <QQuickWindow>

#include <memory>

namespace Dravik::VelantoConnect {

/// The meshes of one layer of drawings.
class DrawingLayerNode : public QSGNode
{
public:
    DrawingLayerNode(MapLayer layer, const FrameUniforms& frame);

    /// Makes the meshes anew if the drawings or the region have changed.
    void Update(const DrawnRegion& region, bool regionChanged, QQuickWindow& window);
    void SetAtlas(QSGTexture* atlas) { m_sprites->Material.Texture = atlas; }
    /// Whether the next frame will look different even if nothing is changed.
    bool IsAnimated() const { return m_painter.IsShortLived || m_frame.Seconds < m_painter.AnimatedUntil; }
    /// Whether a later frame will, as areas pulse.
    bool Pulses() const { return m_painter.AreasPulse; }

private:
    struct PictureQuad
    {
        GroundPicture Picture;
        std::unique_ptr<QSGTexture> Texture;
        std::unique_ptr<MeshNode<TileVertex>> Node;
    };

    void SetPictures(const std::vector<GroundPicture>& pictures, QQuickWindow& window);
    void PlacePicture(const PictureQuad& quad) const;

    MapLayer m_layer;
    const FrameUniforms& m_frame;
    MeshNode<AreaVertex>* m_areas;
    MeshNode<LineVertex>* m_lines;
    MeshNode<SpriteVertex>* m_sprites;
    std::vector<PictureQuad> m_pictures;
    std::uint64_t m_revision = 0;
    MapPainter m_painter;
};

} // namespace Dravik::VelantoConnect
