#pragma once

#include "map/markers/MarkerPictures.h"
#include "map/render/MapDrawing.h"
#include "model/Forward.h"
#include "platform/loop/SingletonBase.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// How the pins of a group look. Angles are degrees from upright.
struct GroupTextureData
{
    float PresenterAngle = 90;
    float Angle = 90;
    float ScaleRatio = 1;
    Sprite Texture;

    QString ToString() const;
};

/// The pictures that group markers could name before there was an icon catalogue.
struct GroupPinBackwardCompatibility
{
    /// Nothing for an index outside the list.
    static std::optional<GroupTextureData> GetTextureData(int index);
};

struct GroupPinResourceHandler
{
    /// Nothing, and a line in the log, for a marker that names an unknown picture.
    static std::optional<GroupTextureData> GetTextureData(const MapMarkerData& marker);
    static std::optional<Sprite> GetTextureById(const MapMarkerData& marker);
    static float GetScaleForCategory(IconCategory category);
    static float GetPresenterAngleForCategory(IconCategory category);
};

/// One group marker as it is drawn.
struct GroupPinData
{
    /// The marker's `TempId`.
    int Id = 0;
    std::vector<Vector2> Pins;
    VelantoConnect::Color Color;
    VelantoConnect::IconData IconData;
    std::optional<Sprite> Texture;
    float Tilt = 90;
};

/// Draws group markers: all their pins, however many, are one mesh.
class GroupPinFactory : public Single::SingletonBase<GroupPinFactory>
{
public:
    GroupPinFactory();

    /// The result is valid until the next change to the factory.
    const GroupPinData& CreateEntityFromMapMarker(MapMarkerData& marker);
    void CreatePin(GroupPinData entity);
    void DestroyPins();
    void DestroyEntityPin(const MapMarkerData& marker);
    /// These take the marker's picture, or its colour, again.
    void RefreshTexture(const MapMarkerData& marker);
    void ChangeColor(const MapMarkerData& marker);

private:
    GroupPinData* EntityOf(const MapMarkerData& marker);
    void Draw(MapPainter& painter) const;

    /// No record gets 0, which is the `TempId` of a marker that never had one.
    static inline int s_entityIdCache = 1;

    std::vector<GroupPinData> m_instantiatedEntities;
    MapDrawing m_drawing;
};

} // namespace Dravik::VelantoConnect
