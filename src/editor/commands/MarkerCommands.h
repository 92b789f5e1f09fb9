#pragma once

#include "model/Forward.h"
#include "platform/math/Color.h"

namespace Dravik::VelantoConnect {

class MapMarker;

/// The commands that edit the selected markers. Each asks for the right to edit by itself.
struct MarkerCommands
{
    /// Copies the selected map markers, or says why it cannot. Returns whether it did.
    static bool kopyala();
    static void CutSelected();
    /// Pastes those of the copied markers that the scene does not have yet.
    static void yapistir();
    /// Puts a copy of the one selected pin or fixed point on top of it, ready to be dragged away.
    static void DuplicateSelected();
    /// Deletes what is selected. Returns whether there was anything.
    static bool sil();

    /// Colours the selected map markers. Only polygons and shapes keep the fill's transparency.
    static void renk(Color fill, Color outline, bool save);
    static void SaveOutlineVisibility(bool hideOutline);

    /// Adds a marker to the open scene and to the map, but not to the marker list. Nothing is saved.
    static MapMarker& AppendAndDraw(const ScenePtr& scene, MarkerPtr record);
    /// Gives any kind of marker a colour, on the map and in its row. Nothing is saved.
    static void Recolor(MapMarkerData& marker, Color color);
};

} // namespace Dravik::VelantoConnect
