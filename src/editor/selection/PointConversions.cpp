/*
 * Switches a point's record between pin, shape and text by its two flags, and resets the fields
 * that go with the form. Turning one form on turns the other off, while turning it off restores
 * only that form's own fields.
 */
#include "editor/selection/PointConversions.h"

#include "core/text/STR.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"

namespace Dravik::VelantoConnect {

namespace {

// In default sizes of a point.
constexpr float ConvertedShapeSize = 3;
constexpr float ConvertedTextSize = 5;

constexpr float ConvertedShapeAlpha = 0.5f;

// A point without an object on the map falls back on the text default, for shapes too. A default
// of 2 gives a shape of 6 and a text of 10.
float DefaultSizeOf(const MapMarkerData& point)
{
    const MapMarker* object = MapMarker::Of(point);
    return object ? object->noktalarin_varsayilan_boyutu() : MapMarkerData::DefaultTextSize;
}

} // namespace

void ConvertToShape(MapMarkerData& point, bool isShape)
{
    point.IsShapeElement = isShape;
    if (!isShape) {
        point.ShapeId = 0;
        return;
    }
    point.IsTextElement = false;
    point.ShapeSize = DefaultSizeOf(point) * ConvertedShapeSize;
    point.Color.a = ConvertedShapeAlpha;
    // The pointer is replaced and the old DFile is not altered, so another holder of it keeps its
    // picture.
    point.Icon = std::make_shared<DFile>();
}

void ConvertToText(MapMarkerData& point, bool isText)
{
    point.IsTextElement = isText;
    if (point.Name.isEmpty())
        point.Name = STR::ExampleText();
    if (!isText) {
        point.TextFontSize = MapMarkerData::DefaultTextSize;
        return;
    }
    point.IsShapeElement = false;
    point.TextFontSize = DefaultSizeOf(point) * ConvertedTextSize;
    point.Icon = std::make_shared<DFile>();
}

} // namespace Dravik::VelantoConnect
