/*
 * Keeps, for each layer, the callbacks that draw it and a revision that grows with each change.
 * Creating, destroying or invalidating a drawing runs no callback but raises the revision; the
 * callbacks run in `DrawLayer`.
 */
#include "map/render/MapDrawing.h"

#include "platform/loop/FrameLoop.h"

namespace Dravik::VelantoConnect {

namespace {

struct Layer
{
    // A list, since each `MapDrawing` keeps an iterator that must outlast changes to its
    // neighbours.
    std::list<MapDrawing::Draw> Drawings;
    std::uint64_t Revision = 1;
};

double s_clockStart = 0;

Layer& LayerOf(MapLayer layer)
{
    static std::array<Layer, MapLayerCount> layers;
    return layers[std::size_t(layer)];
}

} // namespace

MapDrawing::MapDrawing(MapLayer layer, Draw draw)
    : m_layer(layer)
{
    auto& drawings = LayerOf(layer).Drawings;
    m_entry = drawings.insert(drawings.end(), std::move(draw));
    Invalidate();
}

MapDrawing::~MapDrawing()
{
    LayerOf(m_layer).Drawings.erase(m_entry);
    Invalidate();
}

void MapDrawing::Invalidate(MapLayer layer)
{
    ++LayerOf(layer).Revision;
}

std::uint64_t MapDrawing::Revision(MapLayer layer)
{
    return LayerOf(layer).Revision;
}

void MapDrawing::DrawLayer(MapLayer layer, MapPainter& painter)
{
    for (const Draw& draw : LayerOf(layer).Drawings)
        Guarded([&] { draw(painter); });
}

float MapDrawing::Clock()
{
    // Subtracted as doubles, so that a long running time costs the float no precision.
    return float(FrameLoop::Time() - s_clockStart);
}

void MapDrawing::RestartClock()
{
    s_clockStart = FrameLoop::Time();
}

} // namespace Dravik::VelantoConnect
