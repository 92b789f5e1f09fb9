/*
 * Assembles the map's scene graph and brings it up to date for a camera. `Update` sets the frame's
 * uniforms first, because the drawing layers read them while updating; then come the tiles, the
 * drawings and last the sprite atlas. All layers are painted for the same region, which is
 * replaced once it no longer serves the camera.
 */
#include "map/render/MapNode.h"

namespace Dravik::VelantoConnect {

MapNode::MapNode(QQuickWindow& window)
    : m_window(window)
    , m_background(window.createRectangleNode())
    , m_tiles(new TileLayerNode(m_frame))
{
    appendChildNode(m_background);
    appendChildNode(m_tiles);
    for (int layer = 0; layer < MapLayerCount; ++layer) {
        m_layers.push_back(new DrawingLayerNode(MapLayer(layer), m_frame));
        appendChildNode(m_layers.back());
    }
}

void MapNode::Update(const MapCamera& camera, float markerScale, const std::vector<MeshStreamer*>& tiles)
{
    UpdateUniforms(camera, markerScale);
    m_background->setRect(QRectF({}, camera.Viewport.size()));
    m_background->setColor(camera.BackgroundColor.ToQColor());
    m_hasAllTiles = m_tiles->Show(tiles, camera.Footprint().Bounds, m_window);
    UpdateDrawings(camera);
}

MapNode::Motion MapNode::Animation() const
{
    if (!m_hasAllTiles || std::ranges::any_of(m_layers, &DrawingLayerNode::IsAnimated))
        return Motion::Moving;
    return std::ranges::any_of(m_layers, &DrawingLayerNode::Pulses) ? Motion::Pulsing : Motion::Still;
}

void MapNode::UpdateUniforms(const MapCamera& camera, float markerScale)
{
    m_frame.Origin = Vector2(camera.Position);
    // Uses the rounded origin set above, so that the matrix and the vertex offsets refer to the
    // same point.
    m_frame.GroundMatrix = camera.GroundMatrix(m_frame.Origin);
    m_frame.Right = Vector2(camera.Right());
    m_frame.MarkerScale = markerScale;
    m_frame.UnitsPerDevicePixel = float(camera.UnitsPerPixel() / m_window.effectiveDevicePixelRatio());
    m_frame.Seconds = MapDrawing::Clock();
}

void MapNode::UpdateDrawings(const MapCamera& camera)
{
    const bool regionChanged = !m_region.Serves(camera, m_frame.MarkerScale);
    if (regionChanged)
        m_region = m_region.Next(camera, m_frame.MarkerScale);
    for (DrawingLayerNode* layer : m_layers)
        layer->Update(m_region, regionChanged, m_window);

    // Drawing may have added pictures to the atlas.
    const QImage& atlas = SpriteAtlas::Shared().Image();
    // Stores the new key and compares the old one, so an unchanged atlas is not uploaded again.
    if (std::exchange(m_atlasVersion, atlas.cacheKey()) == atlas.cacheKey())
        return;
    // This deletes the old texture, so each layer must get the new one, even if it was not painted
    // anew.
    m_atlas.reset(m_window.createTextureFromImage(atlas));
    for (DrawingLayerNode* layer : m_layers)
        layer->SetAtlas(m_atlas.get());
}

} // namespace Dravik::VelantoConnect
