#pragma once

#include "model/Forward.h"
#include "platform/loop/Event.h"

#include <vector>

/// The editor's operations on markers. They keep a marker's map object and list row in step, and ask for the
/// rest through `MarkerEditingEvents`.
namespace Dravik::VelantoConnect {

struct MarkerEditingEvents
{
    static inline Event<const MarkerPtr&> OnRowRequired;
    static inline Event<const MarkerPtr&> OnRowObsolete;
    static inline Event<> OnListOutdated;
    static inline Event<> OnPanelOutdated;
    static inline Event<> OnDeselectAllRequired;
    /// With the id of the presentation whose offline tiles no longer cover its markers.
    static inline Event<int> OnCachedTilesOutdated;
};

/// Markers, stops and points of interest are never selected together, nor are stops of different paths.
void SetSelected(MarkerPtr marker, bool isSelected);
void Select(const MarkerPtr& marker);
/// For many markers: `SetSelected` would search the selection for each of them.
void Deselect(std::vector<MarkerPtr> markers);
/// Whichever kind is selected.
std::vector<MarkerPtr> SelectedMarkers();
/// A click on the marker: it selects or deselects by the modifier keys that are held.
void tiklandi(MarkerPtr marker);

/// Creates the marker's row in the editor.
void Bilesenleri_Olustur(const MarkerPtr& marker);
/// Removes the marker's selection, map object and row; it stays in its scene.
void Bilesenleri_Kaldir(MarkerPtr marker);
/// Deletes the stops that these markers stand for from the path.
void Duraklari_Sil(MarkerPtr path, std::vector<MarkerPtr> stops);

/// Adds a newly drawn marker.
void AddMapMarkers(const ScenePtr& scene, const MarkerPtr& marker);
/// Removes these very records, not those that merely equal them.
void RemoveMapMarkers(const ScenePtr& scene, std::vector<MarkerPtr> markers);

} // namespace Dravik::VelantoConnect
