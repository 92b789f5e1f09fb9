/*
 * Fills the inspector panel with the fields that suit the selected markers and writes changes back
 * to them. DrawProperties clears the panel and picks fields by marker type; fields show the first
 * marker's values, and most changes go through EditAll, which applies them to every selected
 * marker and saves the scene once. Fixed points take another path, as their settings belong to the
 * presentation. The callbacks use the markers of the last DrawProperties call, so a new selection
 * needs a new call.
 */
#include "editor/selection/MarkerPropertyFields.h"

#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/commands/FixedPoints.h"
#include "editor/commands/MarkerCommands.h"
#include "editor/selection/GostergeSecimModulu.h"
#include "editor/selection/PointConversions.h"
#include "map/markers/GroupPinFactory.h"
#include "map/markers/MapMarker.h"
#include "media/inspector/InspectMediaSelector.h"
#include "storage/editing/MarkerEditing.h"
#include "storage/editing/TreeEditing.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/theme/Markup.h"

namespace Dravik::VelantoConnect {

namespace {

// In map units.
constexpr float SmallestSize = 0.1f;
constexpr float LargestSize = 10000;

// Used as the limit in both directions, so angles run from -360 to 360.
constexpr float FullTurnDegrees = 360;
/// The id with which a marker shows its `IconData` instead of a numbered picture.
constexpr int NoPictureId = -1;

void RefreshLook(const MapMarkerData& marker)
{
    // A marker without an object on the map is skipped; its data is changed all the same.
    if (MapMarker* object = MapMarker::Of(marker)) {
        object->noktalarin_seklini_guncelle();
        object->noktalarin_yazisini_guncelle();
    }
}

void SetGroupIcon(MapMarkerData& group, const IconData& icon)
{
    // Any other id would keep the numbered picture in view and hide the new icon.
    group.GroupTextureId = NoPictureId;
    group.IconData = icon;
    GroupPinFactory::Instance()->RefreshTexture(group);
}

void SetShapeIcon(MapMarkerData& shape, const IconData& icon)
{
    shape.ShapeId = shape.GroupTextureId = NoPictureId;
    shape.IconData = icon;
    RefreshLook(shape);
    // Icons of the Shapes category keep the marker's colour. Others are set to white, so a red
    // marker that gets such an icon does not stay red.
    shape.SetColor(icon.Category == IconCategory::Shapes ? shape.Color : Color::White());
}

bool IsPolygon(const MarkerPtr& marker)
{
    return marker->MarkerType == MarkerType::Polygon;
}

} // namespace

GenericInputData<float> MarkerPropertyFields::SizeField(const QString& title, float value,
                                                        std::function<void(float)> onChanged)
{
    // The upper limit comes before the lower one in this initializer.
    return {title, value, LargestSize, SmallestSize, std::move(onChanged)};
}

GenericInputData<float> MarkerPropertyFields::AngleField(const QString& title, float value,
                                                         std::function<void(float)> onChanged)
{
    return {title, value, FullTurnDegrees, -FullTurnDegrees, std::move(onChanged)};
}

void MarkerPropertyFields::DrawProperties(std::vector<MarkerPtr> markers)
{
    m_panel.Clear();
    // The shared pointers lead to fields that the panel has just cleared, so they must not survive
    // a redraw.
    m_shared = {};
    m_markers = std::move(markers);
    if (m_markers.empty())
        return;

    // Path points on their own get a picture field when one is selected and nothing when there are
    // several. A mixed selection, such as a point with a fixed point, falls to the map marker
    // fields.
    if (AllAre(MarkerType::POI))
        DrawFixedPointProperties();
    else if (!AllAre(MarkerType::PathPoint))
        DrawMapMarkerProperties();
    else if (m_markers.size() == 1)
        DrawImageSelection();

    // Has to follow the drawing, as it acts on the finished panel. The values stay readable in a
    // scene the user does not own.
    if (!OwnsActiveScene())
        m_panel.SetInteractable(false);
}

void MarkerPropertyFields::DrawMapMarkerProperties()
{
    const bool isSinglePoint = m_markers.size() == 1 && AllAre(MarkerType::Point);

    DrawFillColor();
    // Group markers are points too, so they are handled before the point fields, and return early
    // to avoid the conversions and the picture field.
    if (AllAre(MarkerType::Point) && std::ranges::all_of(m_markers, &MapMarkerData::IsGroupMarker)) {
        DrawGroupProperties();
        return;
    }
    // One polygon is enough for the outline colour. A point selected with a polygon thus gives
    // fill and outline colours, but neither of the polygon switches.
    if (std::ranges::any_of(m_markers, IsPolygon))
        DrawPolygonProperties();
    if (isSinglePoint)
        DrawConversions();

    // The order matters: a single point counts as a plain one with a picture only after shape and
    // text have been ruled out.
    if (std::ranges::all_of(m_markers, &MapMarkerData::IsShapeElement)) {
        DrawShapeProperties();
    } else if (std::ranges::all_of(m_markers, &MapMarkerData::IsTextElement)) {
        DrawTextProperties();
    } else if (AllAre(MarkerType::Path)) {
        AddSwitch(STR::PathAnimation(), &MapMarkerData::DynamicPath);
        AddSwitch(STR::VisibleInLejant(), &MapMarkerData::VisibleInLejant);
    } else if (isSinglePoint) {
        DrawImageSelection();
    }
}

void MarkerPropertyFields::DrawFillColor()
{
    // Starts with the first marker's colour, but a pick recolours all of them. The refresh below
    // sets the colour without notifying, because a notification would run the edit, and its save,
    // again.
    InspectColorPicker* picker = m_panel.Add<InspectColorPicker>()->Set(STR::Color(), First().Color);
    picker->OnColorChanged.Attach(this, [this](Color color) {
        EditAll([color](MapMarkerData& marker) { MarkerCommands::Recolor(marker, color); });
    });
    // The colour tool and a new icon change it too.
    EventManager::OnPresentSaveRequired.Attach(
        picker, [picker, first = m_markers.front()] { picker->SetColorWithoutNotify(first->Color); });
    m_shared.ColorPicker = picker;
}

void MarkerPropertyFields::DrawPolygonProperties()
{
    // The first polygon need not be the first marker. The caller has made sure that there is one,
    // so the result can be dereferenced.
    const MapMarkerData& firstPolygon = **std::ranges::find_if(m_markers, IsPolygon);
    InspectColorPicker* outline =
        m_panel.Add<InspectColorPicker>()->Set(STR::Outline(), firstPolygon.OutlineColor, STR::Color());
    outline->SetPencilIcon();
    outline->OnColorChanged.Attach(this, [this](Color color) {
        EditAll([color](MapMarkerData& marker) {
            // The selection may be mixed, and only polygons are to take the outline colour.
            if (marker.MarkerType == MarkerType::Polygon)
                marker.OutlineColor = color;
        });
    });

    if (AllAre(MarkerType::Polygon)) {
        m_panel.Add<InspectToggle>()
            ->Set(STR::HidePolygonOutline(), First().HideOutline)
            ->OnToggleChanged.Attach(this, MarkerCommands::SaveOutlineVisibility);
        AddSwitch(STR::VisibleInLejant(), &MapMarkerData::VisibleInLejant);
    }
}

void MarkerPropertyFields::DrawGroupProperties()
{
    AddSwitch(STR::VisibleInLejant(), &MapMarkerData::VisibleInLejant);
    // The count and the icon belong to one group, so several selected groups share only the colour
    // and the legend switch.
    if (m_markers.size() == 1) {
        m_panel.Add<InspectLabel>()->Set(
            STR::Format(Markup(STR::GroupCountText()), First().Coordinates.size()));
        AddIconPicker(STR::Icon(), SetGroupIcon);
    }
}

void MarkerPropertyFields::DrawConversions()
{
    const auto addConversion = [this](const QString& title, bool isOn,
                                      void (*convert)(MapMarkerData&, bool)) {
        m_panel.Add<InspectToggle>()
            ->Set(title, isOn)
            ->OnToggleChanged.Attach(this, [this, convert](bool on) {
                // The fields are converted first, since the look is then rebuilt from them and the
                // colour applied to the result.
                EditAll([=](MapMarkerData& point) {
                    convert(point, on);
                    RefreshLook(point);
                    point.SetColor(point.Color);
                });
                // The name and the type icon may have changed with the fields.
                MarkerEditingEvents::OnPanelOutdated.Raise();
            });
    };
    // Shape and text exclude each other: a plain point offers both switches, a shape only the
    // first and a text only the second. To turn a shape into a text, the shape has to be switched
    // off first.
    if (!First().IsTextElement)
        addConversion(STR::AddShape(), First().IsShapeElement, ConvertToShape);
    if (!First().IsShapeElement)
        addConversion(STR::ShowAsText(), First().IsTextElement, ConvertToText);
}

void MarkerPropertyFields::DrawShapeProperties()
{
    AddSwitch(STR::SizeEffect(), &MapMarkerData::HasSizeEffect);
    m_shared.IconPicker = AddIconPicker(STR::Shape(), SetShapeIcon);
    // Fields that other code needs to reach are kept in m_shared; the rest are known to the panel
    // alone.
    m_shared.ShapeSizeInput =
        AddNumber(SizeField(STR::WindowSize(), First().ShapeSize, NumberSetter(&MapMarkerData::ShapeSize)));
}

void MarkerPropertyFields::DrawTextProperties()
{
    m_shared.FontSizeInput = AddNumber(
        SizeField(STR::FontSize(), First().TextFontSize, NumberSetter(&MapMarkerData::TextFontSize)));
    m_shared.AngleSizeInput = AddNumber(
        AngleField(STR::WindowAngle(), First().TextRotationZ, NumberSetter(&MapMarkerData::TextRotationZ)));
}

void MarkerPropertyFields::DrawImageSelection()
{
    auto* selector =
        m_panel.Add<InspectMediaSelector>()->Set(STR::AddPicture(), First().Icon, FileFormat::png);
    // Holds on to the marker that was drawn, so a file chosen after the selection has changed
    // still goes to the right one.
    selector->OnDFileChanged.Attach(this, [marker = m_markers.front()](const DFilePtr& file) {
        marker->Icon = file;
        // A path point's picture is part of its path, which is saved first if it still exists.
        // Other markers have no such parent and go straight to saving the scene.
        if (auto* path = LinkedView<MapMarker>(marker->ParentMapMarker); path && !path->IsRemoved())
            path->Save(false);
        SaveActiveScene();
    });
}

void MarkerPropertyFields::DrawFixedPointProperties()
{
    // Goes through the selection module instead of EditAll, so it acts on the selection at the
    // time of the click and not on m_markers.
    m_panel.Add<InspectToggle>()
        ->Set(STR::PoiAlwaysShow(), First().IsPrior, RuntimeAssets::GetIconForMarker(First()))
        ->OnToggleChanged.Attach(GostergeSecimModulu::Instance(), [](bool isPrior) {
            GostergeSecimModulu::Instance()->tiklandi_gorunurluk(isPrior);
        });
    if (const POIData* entry = m_markers.size() == 1 ? FixedPoints::EntryOf(First()) : nullptr)
        DrawFixedPointPicture(*entry);
}

void MarkerPropertyFields::DrawFixedPointPicture(const POIData& entry)
{
    auto* selector = m_panel.Add<InspectMediaSelector>()->Set(STR::AddPicture(), entry.Icon, FileFormat::png);
    selector->OnDFileChanged.Attach(this, [marker = m_markers.front()](const DFilePtr& file) {
        // The entry is looked up again, because the one that was drawn may be gone when the file
        // arrives. The right to edit is also checked at that moment.
        if (POIData* changed = FixedPoints::EntryOf(*marker); changed && PresentToEdit()) {
            changed->Icon = file;
            Save(Static::ActivePresent, true);
        }
    });
    // The note appears only for an entry that has both a valid picture and a name.
    if (entry.Icon->IsValid() && !entry.Name.isEmpty())
        m_panel.Add<InspectStatusInfo>()->ApplyData({STR::PoiVisibilityHelpNote(), StatusType::ERROR});
}

InspectToggle* MarkerPropertyFields::AddSwitch(const QString& title, bool MapMarkerData::* field)
{
    // Shows the first marker's value even where the others differ. With on, off, off it starts as
    // on, and one click sets all three to off.
    InspectToggle* toggle = m_panel.Add<InspectToggle>()->Set(title, First().*field);
    toggle->OnToggleChanged.Attach(
        this, [this, field](bool on) { EditAll([=](MapMarkerData& marker) { marker.*field = on; }); });
    return toggle;
}

InspectIconPicker*
MarkerPropertyFields::AddIconPicker(const QString& title,
                                    std::function<void(MapMarkerData&, const IconData&)> apply)
{
    auto* picker = m_panel.Add<InspectIconPicker>();
    picker->ApplyData({title, First().IconData});
    picker->OnIconSelected = [this, apply](IconData icon) {
        EditAll([&](MapMarkerData& marker) { apply(marker, icon); });
    };
    return picker;
}

InspectFloatInput* MarkerPropertyFields::AddNumber(GenericInputData<float> data)
{
    auto* input = m_panel.Add<InspectFloatInput>();
    input->ApplyData(std::move(data));
    return input;
}

std::function<void(float)> MarkerPropertyFields::NumberSetter(float MapMarkerData::* field)
{
    // The field is passed as a member pointer, so one setter serves sizes and angles alike; each
    // change also redraws the marker.
    return [this, field](float value) {
        EditAll([=](MapMarkerData& marker) {
            marker.*field = value;
            RefreshLook(marker);
        });
    };
}

void MarkerPropertyFields::EditAll(const Edit& edit)
{
    // Checked again at the time of the edit, since the open scene may have changed after the panel
    // was drawn.
    if (!OwnsActiveScene())
        return;
    for (const MarkerPtr& marker : m_markers)
        edit(*marker);
    // Saved after the loop, so editing 50 markers causes one save and not 50.
    SaveActiveScene();
}

bool MarkerPropertyFields::AllAre(MarkerType type) const
{
    // True for an empty list as well; DrawProperties returns before it could ask about one.
    return std::ranges::all_of(m_markers,
                               [type](const MarkerPtr& marker) { return marker->MarkerType == type; });
}

} // namespace Dravik::VelantoConnect
