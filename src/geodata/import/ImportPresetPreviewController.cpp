/*
 * Turns the settings of the import dialog into a description text and a small schematic map of
 * symbols, polygons, legend and caption. UpdatePreview is the entry: it looks up the text,
 * rebuilds the picture from nothing and signals at the end. The picture depends on a fixed order:
 * the structure places and colours the symbols, the geo filter then dims those it would leave out,
 * and the target may last replace the caption.
 */
#include "geodata/import/ImportPresetPreviewController.h"

#include "core/config/CONST.h"
#include "core/text/STR.h"
#include "geodata/import/ConfiguredPresets.h"

#include <array>

namespace Dravik::VelantoConnect {

namespace {

constexpr std::array<QRgb, 7> RandomColors{0xF2994A, 0x2ECC9A, 0xEB5F8A, 0xF2D14A,
                                           0xA98BF5, 0x56CCF2, 0xA3D65C};

// The last value says whether the place lies inside a polygon. The geo filter dims by this flag
// and computes nothing from the place but its half, so a place that is moved needs its flag
// checked too.
const std::array<SchematicSymbol, 8> Markers{{
    {"place", {0.20, 0.45}, true},
    {"timeline", {0.30, 0.62}, true},
    {"place", {0.06, 0.84}, false},
    {"change_history", {0.43, 0.24}, false},
    {"change_history", {0.72, 0.44}, true},
    {"place", {0.80, 0.63}, true},
    {"timeline", {0.57, 0.85}, false},
    {"place", {0.94, 0.24}, false},
}};

const std::array<SchematicSymbol, 12> Points{{
    {{}, {0.18, 0.44}, true},
    {{}, {0.30, 0.42}, true},
    {{}, {0.22, 0.66}, true},
    {{}, {0.32, 0.61}, true},
    {{}, {0.06, 0.78}, false},
    {{}, {0.44, 0.27}, false},
    {{}, {0.70, 0.46}, true},
    {{}, {0.81, 0.43}, true},
    {{}, {0.73, 0.66}, true},
    {{}, {0.82, 0.60}, true},
    {{}, {0.56, 0.80}, false},
    {{}, {0.94, 0.28}, false},
}};

QColor White(float alpha)
{
    return Color::White().WithAlpha(alpha).ToQColor();
}

} // namespace

void ImportPresetPreviewController::UpdatePreview(const ImportPreset& settings)
{
    RefreshDescription(settings);
    RefreshResultMap(settings);
    // Sent once, after both parts are done, because the properties share this signal and a view
    // would otherwise read a half-built picture.
    emit changed();
}

void ImportPresetPreviewController::RefreshDescription(const ImportPreset& settings)
{
    // The geo filter decides which list is searched. Settings that equal no preset in that list
    // get the fallback text.
    const auto& presets = settings.GeoFilter == GeoFilter::None ? AddPresets() : MultiplyPresets();
    const auto preset =
        std::ranges::find_if(presets, [&](const ImportPreset& known) { return known.Equals(settings); });
    Description = preset == presets.end()
                      ? STR::NoDescription()
                      : STR::ProcessSummary() + STR::Pick(preset->Description, preset->Description_EN);
}

void ImportPresetPreviewController::RefreshResultMap(const ImportPreset& settings)
{
    // The steps below set these fields only in some cases, so whatever is not cleared here would
    // remain from the previous settings.
    Symbols.clear();
    PolygonFills.clear();
    PolygonOutlines.clear();
    Legends.clear();
    SceneCaption.clear();

    ShowStructure(settings.Structure);
    ShowGeoFilter(settings.GeoFilter);
    if (settings.TargetNode == TargetNode::ForEachSceneInSelectedGroup
        || settings.TargetNode == TargetNode::ForEachSceneInPresent)
        SceneCaption = STR::ExistingScene();
}

void ImportPresetPreviewController::ShowStructure(Structure structure)
{
    const QColor first = GetRandomColor();
    const QColor second = GetRandomColor();
    switch (structure) {
    case Structure::GeometriesToMarkers:
        Symbols.assign(Markers.begin(), Markers.end());
        break;
    case Structure::GeometriesToScenes:
    case Structure::GeometriesToGroups:
        // One marker from each half, both inside a polygon: the first at x 0.20, and index 8 / 2 =
        // 4 at x 0.72.
        Symbols = {Markers.front(), Markers[Markers.size() / 2]};
        break;
    case Structure::GeometriesToMarkerGroup:
        ShowPoints(first, first);
        break;
    case Structure::FilesToMarkerGroups:
    case Structure::FilesToScenes:
    case Structure::FilesToGroups:
        ShowPoints(first, second);
        Legends = {first, second};
        break;
    case Structure::PleaseSelectTargetNode:
        break;
    }

    for (SchematicSymbol& symbol : Symbols) {
        if (!symbol.IsPoint())
            symbol.Color = GetRandomColor();
    }
    // Compares by the numeric order of the enum, so the position of a new structure decides
    // whether it gets this caption.
    if (structure >= Structure::GeometriesToScenes)
        SceneCaption = STR::NewScene();
}

void ImportPresetPreviewController::ShowPoints(const QColor& firstHalf, const QColor& secondHalf)
{
    for (const SchematicSymbol& point : Points)
        Symbols.emplace_back(point).Color = point.IsInFirstHalf() ? firstHalf : secondHalf;
}

void ImportPresetPreviewController::ShowGeoFilter(GeoFilter filter)
{
    if (filter != GeoFilter::ActivePolygons && filter != GeoFilter::SelectedPolygons)
        return;

    // Of the two polygons, the second is the selected one.
    const bool takesFirst = filter == GeoFilter::ActivePolygons;
    const QColor dim = White(0.5f);
    const QColor blue = CONST::Color_ConnectBlue.ToQColor();
    PolygonFills = {takesFirst ? blue : White(0.2f), blue};
    PolygonOutlines = {takesFirst ? dim : White(0.1f), dim};
    // Needs the symbols already coloured. With SelectedPolygons the point at (0.18, 0.44) is
    // dimmed, being in the first half, while (0.70, 0.46) keeps its colour; with ActivePolygons
    // both keep it. The point at (0.06, 0.78) is outside and dimmed either way.
    for (SchematicSymbol& symbol : Symbols) {
        if (!symbol.IsInside || (symbol.IsInFirstHalf() && !takesFirst))
            symbol.Color = dim;
    }
}

QColor ImportPresetPreviewController::GetRandomColor()
{
    // The colours come in turn, not by chance: a count of 7 gives index 0 again. The count lives
    // on between previews, so a refresh with eight markers uses 2 + 8 = 10 colours and the next
    // one starts three places further on.
    return QColor(RandomColors[m_lastColorIndex++ % RandomColors.size()]);
}

QVariantList ImportPresetPreviewController::SymbolList() const
{
    QVariantList list;
    for (const SchematicSymbol& symbol : Symbols)
        list.append(QVariant::fromValue(symbol));
    return list;
}

} // namespace Dravik::VelantoConnect
