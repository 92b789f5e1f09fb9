#pragma once

#include "map/render/DrawingLayerNode.h"
#include "map/render/TileLayerNode.h"

#include <QSGRectangleNode>

namespace Dravik::VelantoConnect {

/// The whole map in the scene graph: the background, the tiles, and the layers of drawings.
class MapNode : public QSGNode
{
public:
    explicit MapNode(QQuickWindow& window);

    void Update(const MapCamera& camera, float markerScale, const std::vector<MeshStreamer*>& tiles);
    enum class Motion {
        Still,
        /// Areas pulse, and nothing else moves.
        Pulsing,
        /// The next frame will look different even if nothing is changed.
        Moving,
    };
    Motion Animation() const;
    qsizetype TileTextureBytes() const { return m_tiles->TextureBytes(); }

private:
    void UpdateUniforms(const MapCamera& camera, float markerScale);
    void UpdateDrawings(const MapCamera& camera);

    QQuickWindow& m_window;
    FrameUniforms m_frame;
    QSGRectangleNode* m_background;
    TileLayerNode* m_tiles;
    bool m_hasAllTiles = true;
    std::vector<DrawingLayerNode*> m_layers;
    DrawnRegion m_region;
    std::unique_ptr<QSGTexture> m_atlas;
    qint64 m_atlasVersion = 0;
};

} // namespace Dravik::VelantoConnect
