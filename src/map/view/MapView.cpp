#include "map/view/MapView.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/markers/OtomatikBoyut.h"
#include "map/tiles/MapsConfig.h"
#include "map/tiles/TileReachability.h"
#include "model/tree/PresentData.h"
#include "platform/input/Input.h"
#include "platform/system/QmlSetup.h"
#include "ui/help/FareMetni.h"

#include <ctime>

namespace Dravik::VelantoConnect {

namespace {

/// A map that has not changed for this many frames is likely to stay so a while.
constexpr int StillFramesBeforeKeeping = 2;
/// A pulse's alpha swings by 0.3 in a second, by 0.016 at most from one of these frames to the next: a slow
/// swing needs fewer frames than motion does.
constexpr double MostPulseFramesPerSecond = 30;
/// Over many areas a frame is dear; the pulse then takes fewer frames, and no more than this share of one
/// core.
constexpr double PulseShareOfACore = 0.5;

double ProcessorSeconds()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

} // namespace

/// Draws the map's nodes, below every item that the map holds.
class MapSurface : public QQuickItem
{
public:
    explicit MapSurface(MapView& map)
        : QQuickItem(&map)
        , m_map(map)
    {
        setFlag(ItemHasContents);
        setSize(map.size());
        m_layer = qvariant_cast<QObject*>(property("layer"));
        Q_ASSERT(m_layer);
    }

    /// While kept, the scene graph draws the map's nodes into a texture only when they change, and shows
    /// that texture in every frame. A map that changes from frame to frame is drawn straight away instead.
    void Keep(bool keep)
    {
        // Asked in every frame, so the layer's property is not looked up by its name each time.
        if (m_layer && std::exchange(m_isKept, keep) != keep)
            m_layer->setProperty("enabled", keep);
    }
    bool IsKept() const { return m_isKept; }

protected:
    QSGNode* updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*) override { return m_map.Paint(oldNode); }

private:
    MapView& m_map;
    QObject* m_layer;
    bool m_isKept = false;
};

MapView::MapView(QQuickItem* parent)
    : QQuickItem(parent)
    , m_surface(new MapSurface(*this))
    , m_showsDiagnostics(Static::IsDeveloper())
{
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
    InitConfig::OnLanguageChanged.Attach(this, &MapView::RefreshBaseMapNotes);
    EventManager::OnScanCompleted.Attach(this, [this](int) { RefreshBaseMapNotes(); });
    EventManager::OnRescanRequired.Attach(this, [this](int) { RefreshBaseMapNotes(); });
    RefreshBaseMapNotes();
}

MapView::~MapView()
{
    if (Harita::ActiveCamera == &m_camera)
        Harita::ActiveCamera = nullptr;
}

bool MapView::KeepsPixels() const
{
    return m_surface->IsKept();
}

QSGNode* MapView::Paint(QSGNode* oldNode)
{
    auto* node = oldNode ? static_cast<MapNode*>(oldNode) : new MapNode(*window());
    node->Update(m_camera, OtomatikBoyut::RatioAt(m_camera.Altitude), m_streamer.VisibleTiles());
    m_motion = node->Animation();
    m_isDrawingAsked = false;
    m_lastDrawTime = FrameLoop::Time();
    m_drawStart = ProcessorSeconds();
    m_tileTextureBytes = node->TileTextureBytes();
    return node;
}

void MapView::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_surface->setSize(newGeometry.size());
    PlaceViewport();
    m_stillFrames = 0;
    m_hasDrawnForOthers = false;
    m_surface->Keep(false);
    AskForDrawing();
}

void MapView::itemChange(ItemChange change, const ItemChangeData& data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange && data.window) {
        connect(data.window, &QQuickWindow::frameSwapped, this, &MapView::MeasureDrawing);
        connect(data.window, &QQuickWindow::afterAnimating, this, &MapView::NoteFrame);
    }
}

void MapView::NoteFrame()
{
    // A frame for which the map did not ask is drawn for something else, also when nothing shows it: a
    // grab, or a frame that is drawn but not presented.
    if (!m_isDrawingAsked)
        m_hasDrawnForOthers = true;
}

void MapView::AskForDrawing()
{
    m_isDrawingAsked = true;
    m_surface->update();
}

void MapView::MeasureDrawing()
{
    // The whole frame, with the processor time that the rasteriser's threads spend on it.
    if (m_drawStart >= 0)
        m_drawSeconds = ProcessorSeconds() - std::exchange(m_drawStart, -1);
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

    // The map shows only the tiles that the service gives now and those that were cached for offline use.
    QString notice;
    if (TileReachability::IsUnreachable(provider.Id)) {
        const bool isCached =
            !Static::ActivePresent || MapCacheData::Get().IsPresentationCached(Static::ActivePresent->Id);
        notice = STR::Format(isCached ? STR::BaseMapUnreachable() : STR::BaseMapUnreachableNotCached(),
                             provider.Name());
    }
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

    const bool hasChanged = std::exchange(m_lastFrame, frame) != frame;
    if (hasChanged)
        FareMetni::WorldChanged();
    if (hasChanged || m_motion == MapNode::Motion::Moving) {
        m_stillFrames = 0;
        m_hasDrawnForOthers = false;
        m_surface->Keep(false);
        AskForDrawing();
        return;
    }
    if (m_motion == MapNode::Motion::Pulsing) {
        // Drawn again now and then, and then straight away: a kept texture would only add a copy.
        m_surface->Keep(false);
        const double interval = std::max(1 / MostPulseFramesPerSecond, m_drawSeconds / PulseShareOfACore);
        if (FrameLoop::Time() - m_lastDrawTime >= interval) {
            NoteAmbientFrame(window());
            AskForDrawing();
        }
    } else if (++m_stillFrames >= StillFramesBeforeKeeping && m_hasDrawnForOthers) {
        // Keeping costs a drawing of the map into the picture, which pays only when something else asks for
        // frames. A map that changes every few frames on its own, as a slow sway turns it, would else be
        // drawn twice for each change.
        m_surface->Keep(true);
    }
}

} // namespace Dravik::VelantoConnect
