#include "map/view/MapView.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/markers/OtomatikBoyut.h"
#include "map/render/MapNode.h"
#include "map/tiles/MapsConfig.h"
#include "map/tiles/TileReachability.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

MapView::MapView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_showsDiagnostics(Static::IsDeveloper())
{
    setFlag(ItemHasContents);
    setClip(true);
    setAcceptedMouseButtons(Qt::AllButtons);
    Input::AddWorldSurface(this);
    Harita::ActiveCamera = &m_camera;
    MapDrawing::RestartClock();

    m_streamer.ZoomData.Register(this);
    // An ancestor may move the map without the map being told.
    FrameLoop::OnFrameStart.Attach(this, &MapView::PlaceViewport);
    FrameLoop::OnEndOfFrame.Attach(this, &MapView::RedrawIfChanged);
    EventManager::OnSceneChanged.Attach(this, &MapView::RefreshBaseMapNotes);
    EventManager::OnSceneMapTypeChanged.Attach(this, &MapView::RefreshBaseMapNotes);
    TileReachability::OnChanged.Attach(this, &MapView::RefreshBaseMapNotes);
    RefreshBaseMapNotes();
}

MapView::~MapView()
{
    if (Harita::ActiveCamera == &m_camera)
        Harita::ActiveCamera = nullptr;
}

QSGNode* MapView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* node = oldNode ? static_cast<MapNode*>(oldNode) : new MapNode(*window());
    node->Update(m_camera, OtomatikBoyut::RatioAt(m_camera.Altitude), m_streamer.VisibleTiles());
    m_isAnimated = node->IsAnimated();
    m_tileTextureBytes = node->TileTextureBytes();
    return node;
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    PlaceViewport();
    update();
}

void MapView::mousePressEvent(QMouseEvent* event)
{
    // The press itself is read through `Input`. Taking the focus commits what was being typed.
    forceActiveFocus(Qt::MouseFocusReason);
    event->accept();
}

void MapView::OnScriptableDataChanged(const ZoomInfo& zoom)
{
    m_zoom = zoom;
    emit zoomChanged();
}

void MapView::PlaceViewport()
{
    if (size().isEmpty())
        return;
    m_camera.Viewport = QRectF(mapToScene({0, 0}), size());
    m_zone.Place(m_camera.Viewport, size().expandedTo(window() ? window()->size() : QSize()));
}

void MapView::RefreshBaseMapNotes()
{
    const TileProviderBase& provider = MapsConfig::GetSceneTileProvider();
    m_copyrightNote = provider.CopyrightNote();
    emit copyrightNoteChanged();

    const QString notice =
        TileReachability::IsUnreachable(provider.Id)
            ? STR::Format(STR::Pick("{0} altlık haritasına ulaşılamıyor; kayıtlı paftalar yine görünür.",
                                    "The base map {0} cannot be reached; saved tiles still show."),
                          provider.Name())
            : QString();
    if (std::exchange(m_unreachableNotice, notice) != notice)
        emit unreachableNoticeChanged();
}

void MapView::RedrawIfChanged()
{
    FrameState frame{m_camera, OtomatikBoyut::RatioAt(m_camera.Altitude)};
    for (const MeshStreamer* tile : m_streamer.VisibleTiles())
        frame.TilesHash = qHashMulti(frame.TilesHash, tile->PictureId(), tile->Alpha());
    for (int layer = 0; layer < MapLayerCount; ++layer)
        frame.DrawingRevisions += MapDrawing::Revision(MapLayer(layer));

    if (std::exchange(m_lastFrame, frame) != frame || m_isAnimated)
        update();
}

} // namespace Dravik::VelantoConnect
