#pragma once

#include "map/elements/MapElement.h"
#include "map/markers/MarkerLookup.h"
#include "map/render/MapDrawing.h"
#include "platform/loop/Behaviour.h"

#include <set>

namespace Dravik::VelantoConnect {

/// Names the kind of element that serves one type of description.
struct MapFactoryPair
{
    MapElementType ElementType;
    std::function<std::unique_ptr<MapElement>()> Element;
};

/// Makes the cards, labels and legend rows of the presenter's map, switches them on one after another as the
/// camera arrives, and keeps them over their places.
class MapFactory : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The presenter's map has one.")
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* pointCards READ PointCards CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* stopLabels READ StopLabels CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* fixedCards READ FixedCards CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* legend READ Legend CONSTANT)
    Q_PROPERTY(Dravik::VelantoConnect::OverlayModel* frames READ Frames CONSTANT)

public:
    explicit MapFactory(const MapCamera& camera);

    std::vector<MapFactoryPair> Elements;
    /// With the file whose picture was clicked on a card.
    Event<DFilePtr> OnPictureClicked;

    /// A point or fixed point that has an element gets that one refilled. The legend has one row per colour.
    void Create(Vector2 position, const MapElementData& data);
    /// Calls off all pending appearances, and drops the elements that the next scene does not need.
    void OnSceneChanged(const MapData& next);

    OverlayModel* PointCards() { return ModelOf(ElementView::PointCard); }
    OverlayModel* StopLabels() { return ModelOf(ElementView::StopLabel); }
    OverlayModel* FixedCards() { return ModelOf(ElementView::FixedCard); }
    OverlayModel* Legend() { return ModelOf(ElementView::Legend); }
    OverlayModel* Frames() { return ModelOf(ElementView::Frame); }

private:
    using ColorKey = std::array<float, 4>;

    void LateUpdate() override;
    OverlayModel* ModelOf(ElementView view) { return &m_models[std::size_t(view)]; }
    bool NeedsLegendRow(const MapElementData& data) const;
    void CreateMapElement(Vector2 position, const MapElementData& data, const MapFactoryPair& pair);
    void Index(MapElement& element);
    Task<> CreateMapElements();
    Task<> ActiveMovementStopElements();
    void ShowPictureOf(int elementId);
    void Draw(MapPainter& painter, bool isMovingLayer) const;

    const MapCamera& m_camera;
    std::array<OverlayModel, ElementViewCount> m_models;
    /// In order of creation.
    std::vector<std::unique_ptr<MapElement>> m_mapElements;
    MarkerMap<MapElement*> m_firstElementOfMarker;
    std::set<ColorKey> m_legendColors;
    MapDrawing m_stillDrawing;
    MapDrawing m_movingDrawing;
};

} // namespace Dravik::VelantoConnect
