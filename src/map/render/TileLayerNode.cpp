/*
 * Shows map tiles as textured quads, one node for each, in the order given. `Show` finds or
 * uploads the textures, cuts the quads to the view and empties the spare ones, and only then drops
 * old textures. A tile beyond the upload limit is skipped, which makes `Show` return false.
 * `m_showCount` numbers the calls and so tells which textures are in use.
 */
#include "map/render/TileLayerNode.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int MostUploadsPerFrame = 12;

qsizetype BytesOf(const QSGTexture& texture)
{
    // Counted as 4 bytes a pixel: a picture of 256 by 256 takes 256 KiB, so 512 of them fill the
    // budget.
    return qsizetype(4) * texture.textureSize().width() * texture.textureSize().height();
}

} // namespace

TileLayerNode::TileLayerNode(const FrameUniforms& frame)
    : m_frame(frame)
{}

bool TileLayerNode::Show(const std::vector<MeshStreamer*>& tiles, const GroundBounds& view,
                         QQuickWindow& window)
{
    ++m_showCount;
    m_uploadsLeft = MostUploadsPerFrame;

    std::size_t shown = 0;
    for (MeshStreamer* tile : tiles) {
        QSGTexture* texture = TextureOf(*tile, window);
        if (!texture)
            continue;
        MeshNode<TileVertex>& quad = QuadAt(shown++);
        quad.Material.Texture = texture;
        quad.Material.Opacity = tile->Alpha();
        quad.SetMesh(MeshOf(tile->Tile.Bounds(), view));
    }

    // Spare quads stay in the graph, empty: adding or removing a node has the whole window batched anew.
    for (std::size_t spare = shown; spare < m_quads.size(); ++spare) {
        // `DropOldestTextures` may delete the texture below, so a spare quad must not still point
        // to it.
        m_quads[spare]->Material.Texture = nullptr;
        m_quads[spare]->SetMesh({});
    }
    DropOldestTextures();
    return shown == tiles.size();
}

QSGTexture* TileLayerNode::TextureOf(MeshStreamer& tile, QQuickWindow& window)
{
    auto cached = m_textures.find(tile.PictureId());
    if (cached == m_textures.end()) {
        // Only pictures that are not cached count against the limit.
        if (m_uploadsLeft-- <= 0)
            return nullptr;
        std::unique_ptr<QSGTexture> texture(window.createTextureFromImage(tile.TakePicture()));
        m_textureBytes += BytesOf(*texture);
        cached = m_textures.emplace(tile.PictureId(), CachedTexture{std::move(texture)}).first;
    }
    cached->second.LastShown = m_showCount;
    return cached->second.Texture.get();
}

MeshNode<TileVertex>& TileLayerNode::QuadAt(std::size_t index)
{
    if (index == m_quads.size()) {
        m_quads.push_back(new MeshNode<TileVertex>(m_frame));
        appendChildNode(m_quads.back());
    }
    return *m_quads[index];
}

/// A coarse tile under a low camera is thousands of screens wide, too much for floats: it is cut to the view.
Mesh<TileVertex> TileLayerNode::MeshOf(const GroundBounds& tile, const GroundBounds& view) const
{
    const GroundBounds part = tile.Intersected(view.Grown(view.Size().x / 100));
    Mesh<TileVertex> mesh;
    for (const double y : {part.Max.y, part.Min.y}) {
        for (const double x : {part.Min.x, part.Max.x}) {
            // Picture coordinates run down from the north edge, hence the flipped y. In a tile
            // 1000 units wide, a cut at 250 gives 0.25.
            const Vector2d inPicture = Vector2d{x - tile.Min.x, tile.Max.y - y} / tile.Size().x;
            // The origin is subtracted in doubles, before the narrowing to float would lose the
            // fine digits.
            mesh.Vertices.push_back({Vector2(Vector2d{x, y} - Vector2d(m_frame.Origin)), Vector2(inPicture)});
        }
    }
    mesh.CloseQuad();
    return mesh;
}

void TileLayerNode::DropOldestTextures()
{
    while (m_textureBytes > TextureBudgetBytes) {
        const auto oldest = std::ranges::min_element(
            m_textures, {}, [](const auto& entry) { return entry.second.LastShown; });
        // What this call showed is kept even over budget, since its quads use it.
        if (oldest->second.LastShown == m_showCount)
            return;
        m_textureBytes -= BytesOf(*oldest->second.Texture);
        m_textures.erase(oldest);
    }
}

} // namespace Dravik::VelantoConnect
