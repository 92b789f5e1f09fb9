#pragma once

#include "map/camera/MapMarkerZone.h"
#include "map/markers/GroupPinFactory.h"
#include "map/render/MapNode.h"
#include "map/tiles/MapStreamer.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

class MapSurface;

/// The map as an item: the base map under a camera, and whatever `MapDrawing`s there are. It draws a frame
/// only when something has changed. The editor's and the presenter's maps add a camera rig and the markers.
///
/// The map's own pixels lie on a surface below the items that the map holds. Once the map has stood still for
/// a frame, the surface keeps them in a texture, so that what moves elsewhere in the window, a shine, a
/// caret or a tooltip, costs a copy of the map and not a drawing of it.
class MapView : public QQuickItem, private IZoomListener
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString copyrightNote MEMBER m_copyrightNote NOTIFY copyrightNoteChanged)
    /// Names the scene's base map while its tiles cannot be fetched; empty otherwise.
    Q_PROPERTY(QString unreachableNotice MEMBER m_unreachableNotice NOTIFY unreachableNoticeChanged)
    Q_PROPERTY(double zoomLevel READ ZoomLevel NOTIFY zoomChanged)
    Q_PROPERTY(double zoomDistance READ ZoomDistance NOTIFY zoomChanged)
    /// Whether a developer's counters show over the map. Taken when the map is made.
    Q_PROPERTY(bool showsDiagnostics MEMBER m_showsDiagnostics CONSTANT)

public:
    explicit MapView(QQuickItem* parent = nullptr);
    ~MapView() override;

    MapCamera& Camera() { return m_camera; }
    const MapMarkerZone& Zone() const { return m_zone; }
    MapStreamer& Streamer() { return m_streamer; }
    GroupPinFactory& GroupPins() { return m_groupPins; }

    double ZoomLevel() const { return m_zoom.Zoom; }
    double ZoomDistance() const { return m_zoom.Distance; }
    /// What the tiles' textures took up at the last frame.
    qsizetype TileTextureBytes() const { return m_tileTextureBytes; }
    /// Whether the map's pixels are kept from frame to frame.
    bool KeepsPixels() const;

signals:
    void copyrightNoteChanged();
    void unreachableNoticeChanged();
    void zoomChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void mousePressEvent(QMouseEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    friend class MapSurface;

    /// Everything that a frame's look depends on, but for the shaders' own animations.
    struct FrameState
    {
        MapCamera Camera;
        float MarkerScale = 0;
        std::size_t TilesHash = 0;
        std::uint64_t DrawingRevisions = 0;

        friend bool operator==(const FrameState&, const FrameState&) = default;
    };

    void OnScriptableDataChanged(const ZoomInfo& zoom) override;
    void PlaceViewport();
    void RefreshBaseMapNotes();
    void RedrawIfChanged();
    QSGNode* Paint(QSGNode* oldNode);
    void MeasureDrawing();
    /// Just before the window draws a frame.
    void NoteFrame();
    void AskForDrawing();

    MapSurface* m_surface;
    MapCamera m_camera;
    MapMarkerZone m_zone;
    MapStreamer m_streamer{m_camera};
    GroupPinFactory m_groupPins;
    QString m_copyrightNote;
    QString m_unreachableNotice;
    ZoomInfo m_zoom;
    FrameState m_lastFrame;
    MapNode::Motion m_motion = MapNode::Motion::Still;
    double m_lastDrawTime = 0;
    /// The processor time when the last frame that drew the map began, until it ends.
    double m_drawStart = -1;
    /// The processor time of the last frame that drew the map, all threads.
    double m_drawSeconds = 0;
    int m_stillFrames = 0;
    /// Whether the window has drawn a frame for something else than the map since the map last changed.
    bool m_hasDrawnForOthers = false;
    /// Whether the map has asked to be drawn and has not been drawn since.
    bool m_isDrawingAsked = false;
    bool m_showsDiagnostics = false;
    qsizetype m_tileTextureBytes = 0;
};

} // namespace Dravik::VelantoConnect
