/*
 * Turns group marker records into pins and paints them in one drawing. A marker's picture comes
 * from its icon or, when it names one by index, from the legacy list, and is copied into a
 * `GroupPinData` along with coordinates and colour. Record and pin are tied by `TempId`:
 * `CreateEntityFromMapMarker` writes it into the record, and the calls that refresh, recolour or
 * destroy a pin search for it. Because the pins hold copies, a changed record shows on the map
 * only after such a call.
 */
#include "map/markers/GroupPinFactory.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/markers/OtomatikBoyut.h"
#include "model/tree/MapMarkerData.h"
#include "platform/system/Log.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

// The defaults serve a category that the table does not cover: size 1 and 90 degrees.
struct CategoryLook
{
    float Scale = 1;
    float PresenterAngle = 90;
};

/// In the order of `IconCategory`.
constexpr std::array<CategoryLook, 6> CategoryLooks{
    {{0.8f, 90}, {2, 40}, {1, 30}, {1, 30}, {2, 30}, {1, 60}}};
/// Square to the presenter's camera.
constexpr float LegacyPresenterAngle = 90 - MapCamera::PresenterPitchDegrees;
/// A map pin points with its tip, not with its middle.
constexpr Vector2 TipOffset{0, 0.42f};

CategoryLook LookOf(IconCategory category)
{
    // A value past the table gets the defaults instead of a read out of bounds; so does a negative
    // one, which the cast makes huge.
    const auto index = static_cast<std::size_t>(category);
    return index < CategoryLooks.size() ? CategoryLooks[index] : CategoryLook{};
}

GroupTextureData TextureDataOf(const IconData& icon)
{
    const CategoryLook look = LookOf(icon.Category);
    // `Angle` keeps its default of 90, which is what the editor uses, so the category's angle
    // shows in the presenter alone. The second category, for example, gives size 2 and a presenter
    // angle of 40.
    return {.PresenterAngle = look.PresenterAngle,
            .ScaleRatio = look.Scale,
            .Texture = RuntimeAssets::IconLoader().GetSprite(icon)};
}

} // namespace

QString GroupTextureData::ToString() const
{
    return QString("{angle:%1,scale:%2,pAngle:%3/}").arg(Angle).arg(ScaleRatio).arg(PresenterAngle);
}

std::optional<GroupTextureData> GroupPinBackwardCompatibility::GetTextureData(int index)
{
    const std::vector<Sprite>& pictures = RuntimeAssets::GetGroupPins();
    // `std::ssize` keeps the comparison signed. With an empty list every index is refused.
    if (index < 0 || index >= std::ssize(pictures))
        return std::nullopt;
    return GroupTextureData{.PresenterAngle = LegacyPresenterAngle, .Texture = pictures[index]};
}

std::optional<GroupTextureData> GroupPinResourceHandler::GetTextureData(const MapMarkerData& marker)
{
    // The value -1 stands for no legacy picture, and the icon decides. Any other number, -2
    // included, goes to the legacy list and may find nothing there.
    if (marker.GroupTextureId == -1)
        return TextureDataOf(marker.IconData);

    auto legacy = GroupPinBackwardCompatibility::GetTextureData(marker.GroupTextureId);
    if (!legacy)
        Log::Error(QString("A group marker has the unknown picture %1.").arg(marker.GroupTextureId));
    return legacy;
}

std::optional<Sprite> GroupPinResourceHandler::GetTextureById(const MapMarkerData& marker)
{
    const auto data = GetTextureData(marker);
    return data ? std::optional(data->Texture) : std::nullopt;
}

float GroupPinResourceHandler::GetScaleForCategory(IconCategory category)
{
    return LookOf(category).Scale;
}

float GroupPinResourceHandler::GetPresenterAngleForCategory(IconCategory category)
{
    return LookOf(category).PresenterAngle;
}

GroupPinFactory::GroupPinFactory()
    : m_drawing(MapLayer::GroupPins, [this](MapPainter& painter) { Draw(painter); })
{}

const GroupPinData& GroupPinFactory::CreateEntityFromMapMarker(MapMarkerData& marker)
{
    // Taken before `CreatePin` raises the counter. The record holds one id at a time, so destroy a
    // marker's old pin before making a new one, or the old one can no longer be found through it.
    marker.TempId = s_entityIdCache;
    GroupPinData entity{marker.TempId, marker.Coordinates, marker.Color, marker.IconData};
    // Without a look the pin is added all the same. `Draw` passes over it until `RefreshTexture`
    // finds a picture.
    if (const auto look = GroupPinResourceHandler::GetTextureData(marker)) {
        entity.Texture = look->Texture;
        entity.Tilt = Static::IsEditor ? look->Angle : look->PresenterAngle;
    }
    CreatePin(std::move(entity));
    return m_instantiatedEntities.back();
}

void GroupPinFactory::CreatePin(GroupPinData entity)
{
    m_instantiatedEntities.push_back(std::move(entity));
    ++s_entityIdCache;
    m_drawing.Invalidate();
}

void GroupPinFactory::DestroyPins()
{
    // The id counter runs on, so a `TempId` handed out earlier does not match a pin that
    // `CreateEntityFromMapMarker` makes later.
    m_instantiatedEntities.clear();
    m_drawing.Invalidate();
}

void GroupPinFactory::DestroyEntityPin(const MapMarkerData& marker)
{
    std::erase_if(m_instantiatedEntities,
                  [&marker](const GroupPinData& entity) { return entity.Id == marker.TempId; });
    m_drawing.Invalidate();
}

void GroupPinFactory::RefreshTexture(const MapMarkerData& marker)
{
    if (GroupPinData* entity = EntityOf(marker))
        entity->Texture = GroupPinResourceHandler::GetTextureById(marker);
    // This also copies the icon data, from which `Draw` takes size and offset, and asks for the
    // redraw that the new texture needs.
    ChangeColor(marker);
    EventManager::OnAltitudeChanged.Raise(OtomatikBoyut::MarkerScaleRatio);
}

void GroupPinFactory::ChangeColor(const MapMarkerData& marker)
{
    if (GroupPinData* entity = EntityOf(marker)) {
        entity->Color = marker.Color;
        entity->IconData = marker.IconData;
        m_drawing.Invalidate();
    }
}

GroupPinData* GroupPinFactory::EntityOf(const MapMarkerData& marker)
{
    // The pointer leads into the vector and goes stale when pins are added or erased, so use it at
    // once and do not store it.
    const auto found = std::ranges::find(m_instantiatedEntities, marker.TempId, &GroupPinData::Id);
    return found == m_instantiatedEntities.end() ? nullptr : &*found;
}

void GroupPinFactory::Draw(MapPainter& painter) const
{
    for (const GroupPinData& entity : m_instantiatedEntities) {
        if (!entity.Texture)
            continue;
        // Read at each paint, so new icon data changes size and offset without a new pin. The rim
        // shares the pin's alpha and fades along with it.
        const IconCategory category = entity.IconData.Category;
        // The rim tells pins apart where they crowd.
        const SpriteStyle style{.Size = LookOf(category).Scale,
                                .Tint = entity.Color,
                                .RimTint = Color::White().WithAlpha(entity.Color.a),
                                .RimWidth = 0.05f,
                                .Offset = category == IconCategory::Markers ? TipOffset : Vector2{},
                                .Tilt = entity.Tilt,
                                .FacesCamera = true};
        // One call paints all places of a marker with one style, so they cannot differ in look.
        painter.DrawSprites(MarkerPictures::Of(*entity.Texture, MarkerPictures::Detail::Small), entity.Pins,
                            style);
    }
}

} // namespace Dravik::VelantoConnect
