#pragma once

#include "editor/mapping/MapModules.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"
#include "support/map/MapWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// The map side of the editor by itself, in English, on an open presentation. Places are offsets in map units
/// from `Ankara`; about 60 of them fit on each side of it.
class MapEditor
{
    PresentPtr m_present;
    MapModules m_modules;

public:
    explicit MapEditor(bool inTurkish = false);

    MapModules& Modules() { return m_modules; }
    /// Opens a new scene of the markers, with a camera of its own that stays above `Ankara`.
    ScenePtr Open(std::vector<MarkerPtr> markers = {});
    static const std::vector<MarkerPtr>& Markers();

    QPoint PixelOf(Vector2 offset) const;
    /// Slowly enough not to make a double click with the click before.
    void ClickMap(Vector2 offset, Qt::KeyboardModifiers held = {}) const;
    void RightClickMap(Vector2 offset) const;
    /// Starts a drawing at the first place and clicks the others.
    void Draw(const std::vector<Vector2>& offsets) const;
    /// Whether the presentation was marked as changed since the last call.
    bool TakeSaved() const { return std::exchange(m_present->IsChanged, false); }

    TestWindow Window;
};

MarkerPtr MakePin(Vector2 offset, const QString& name = {});
MarkerPtr MakeGroupMarker(std::vector<Vector2> offsets);

} // namespace Dravik::VelantoConnect::Testing
