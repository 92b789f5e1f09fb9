#pragma once

#include "map/view/EditorMapView.h"
#include "map/view/PresenterMapView.h"
#include "model/Records.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// In map units.
inline constexpr Vector2 Ankara{11963.5f, 15883.25f};

/// Opens a presentation of the user's with one group, and makes the local folders. The camera starts 100
/// units above `Ankara` and does not sway. No tiles are fetched until there is a `FakeTileServer`.
PresentPtr OpenPresentation(bool inEditor);
/// Appends a scene to the open presentation.
ScenePtr AddScene(std::vector<MarkerPtr> markers = {});
/// The offsets are from `Ankara`.
MarkerPtr MakeMarker(MarkerType type, std::vector<Vector2> offsets, Color color = {1, 0, 0, 1},
                     const QString& name = {});

/// A window that one map fills.
class MapWindow : public TestWindow
{
public:
    explicit MapWindow(const QByteArray& component, QSize size = {1280, 720});

    MapView& Map() const { return *static_cast<MapView*>(Root()); }
    /// The pixel that shows the ground at that offset from `Ankara`.
    QPoint PixelOf(Vector2 offset) const;
    QColor ColorAt(Vector2 offset) const { return Grab().pixelColor(PixelOf(offset)); }
    /// Steps frames until the view's tiles are there. Throws when they do not come.
    void WaitForTiles() const;
};

class EditorMapWindow : public MapWindow
{
public:
    explicit EditorMapWindow(QSize size = {1280, 720})
        : MapWindow("EditorMap", size)
    {}

    EditorMapView& Map() const { return *static_cast<EditorMapView*>(Root()); }
    /// Makes a scene of the markers active, and puts them on the map.
    ScenePtr Show(std::vector<MarkerPtr> markers) const;
};

class PresenterMapWindow : public MapWindow
{
public:
    explicit PresenterMapWindow(QSize size = {1280, 720})
        : MapWindow("PresenterMap", size)
    {}

    PresenterMapView& Map() const { return *static_cast<PresenterMapView*>(Root()); }
    /// Makes a scene of the markers active, puts them on the map, and starts a flight to where the camera is.
    ScenePtr Show(std::vector<MarkerPtr> markers) const;
    /// Steps frames until the flight has ended.
    void Arrive() const;
};

} // namespace Dravik::VelantoConnect::Testing
