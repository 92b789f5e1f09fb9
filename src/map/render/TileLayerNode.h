#pragma once

#include "map/render/GroundVertices.h"
#include "map/tiles/MeshStreamer.h"

#include <QQuickWindow>

#include <memory>
#include <unordered_map>

namespace Dravik::VelantoConnect {

/// Draws the base map, and keeps the textures of the tiles drawn last.
class TileLayerNode : public QSGNode
{
public:
    static constexpr qsizetype TextureBudgetBytes = 128 * 1024 * 1024;

    explicit TileLayerNode(const FrameUniforms& frame);

    /// Returns false when some tiles had to be left for the next frame.
    bool Show(const std::vector<MeshStreamer*>& tiles, const GroundBounds& view, QQuickWindow& window);
    qsizetype TextureBytes() const { return m_textureBytes; }

private:
    struct CachedTexture
    {
        std::unique_ptr<QSGTexture> Texture;
        std::int64_t LastShown = 0;
    };

    QSGTexture* TextureOf(MeshStreamer& tile, QQuickWindow& window);
    MeshNode<TileVertex>& QuadAt(std::size_t index);
    Mesh<TileVertex> MeshOf(const GroundBounds& tile, const GroundBounds& view) const;
    void DropOldestTextures();

    const FrameUniforms& m_frame;
    std::vector<MeshNode<TileVertex>*> m_quads;
    std::unordered_map<std::uint64_t, CachedTexture> m_textures;
    qsizetype m_textureBytes = 0;
    std::int64_t m_showCount = 0;
    int m_uploadsLeft = 0;
};

} // namespace Dravik::VelantoConnect
