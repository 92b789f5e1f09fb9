#pragma once

#include <cstdint>
#include <functional>
#include <list>

namespace Dravik::VelantoConnect {

class MapPainter;

/// From the bottom up. Each layer is a few meshes that stay on the GPU until one of its drawings changes,
/// so what changes in every frame belongs in `Moving`.
enum class MapLayer { ReferencePictures, Areas, Paths, GroupPins, Points, Moving };
inline constexpr int MapLayerCount = 6;

/// Puts something on the open map for as long as it lives. Drawings of a layer stack in order of creation.
class MapDrawing
{
public:
    using Draw = std::function<void(MapPainter&)>;

    MapDrawing(MapLayer layer, Draw draw);
    MapDrawing(const MapDrawing&) = delete;
    MapDrawing& operator=(const MapDrawing&) = delete;
    ~MapDrawing();

    /// Has the layer drawn anew before the next frame. It costs nothing to call this often.
    void Invalidate() const { Invalidate(m_layer); }
    static void Invalidate(MapLayer layer);
    /// Differs after every change to the layer.
    static std::uint64_t Revision(MapLayer layer);
    static void DrawLayer(MapLayer layer, MapPainter& painter);

    /// The time that animations on the map go by, in seconds since the map was opened.
    static float Clock();
    static void RestartClock();

private:
    MapLayer m_layer;
    std::list<Draw>::iterator m_entry;
};

} // namespace Dravik::VelantoConnect
