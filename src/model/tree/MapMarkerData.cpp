/*
 * Copies, compares and converts map markers, works out their geometry and passes edits on to the
 * views linked to them. Origin and triangles are computed when first needed and then kept, so a
 * polygon whose coordinates change needs ClearTriangles before its triangles are asked for again.
 * An edit writes the record first and then tells the map object and the list row, either of which
 * may be absent.
 */
#include "model/tree/MapMarkerData.h"

#include "model/geometry/DMath.h"
#include "model/geometry/Triangulator.h"
#include "model/tree/NameOrder.h"
#include "model/tree/ViewLinks.h"

#include <QSet>

namespace Dravik::VelantoConnect {

namespace {

// The square of 0.00001 map units, so that it can be compared with a squared length without taking
// a root.
constexpr float SamePlaceDistanceSquared = 1e-10f;

Vector2 FirstOrZero(const std::vector<Vector2>& points)
{
    return points.empty() ? Vector2{} : points.front();
}

MarkerPtr MakeSinglePointMarker(MarkerType type, const QString& name, Vector2 coordinate, Color color)
{
    auto marker = std::make_shared<MapMarkerData>();
    marker->MarkerType = type;
    marker->Name = name;
    marker->Coordinates = {coordinate};
    marker->Color = color;
    return marker;
}

} // namespace

bool POIData::Equals(const POIData& other) const
{
    return (Coordinate - other.Coordinate).LengthSquared() < SamePlaceDistanceSquared;
}

MarkerPtr PathPointData::ToMapMarker(Color defaultMarkerColor) const
{
    MarkerPtr marker = MakeSinglePointMarker(MarkerType::PathPoint, Name, Coordinate, defaultMarkerColor);
    marker->Icon = Icon;
    return marker;
}

bool MapMarkerData::Equals(const MapMarkerData& other) const
{
    // Coordinates must match exactly here, and an icon counts only as valid or not, so markers
    // with two different valid icons can be equal.
    return MarkerType == other.MarkerType && Coordinates == other.Coordinates
           && IsTextElement == other.IsTextElement && IsShapeElement == other.IsShapeElement
           && IsValid(Icon) == IsValid(other.Icon) && Name == other.Name;
}

int MapMarkerData::CompareTo(const MapMarkerData& other) const
{
    return CompareNames(Name, other.Name);
}

MarkerPtr MapMarkerData::GetNew() const
{
    auto copy = std::make_shared<MapMarkerData>(*this);
    copy->Icon = LinkedOrEmpty(Icon);
    for (PathPointData& stop : copy->PathPoints)
        stop = stop.GetNew();

    copy->Countable = false;
    copy->Selected = false;
    copy->TempId = 0;
    copy->ParentScene.reset();
    // If the copy kept these links, SetColor or Rename on it would update the views of the
    // original.
    copy->MapMarker.clear();
    copy->MapMarkerBox.clear();
    copy->ParentMapMarker.clear();
    return copy;
}

POIData MapMarkerData::ConvertToPOI() const
{
    return {Name, IsPrior, FirstOrZero(Coordinates), LinkedOrEmpty(Icon)};
}

PathPointData MapMarkerData::ConvertToPathPoint() const
{
    return {Name, FirstOrZero(Coordinates), Icon};
}

MarkerPtr MapMarkerData::ConvertToMapMarkerData(const POIData& poi, VelantoConnect::Color defaultMarkerColor)
{
    MarkerPtr marker = MakeSinglePointMarker(MarkerType::POI, poi.Name, poi.Coordinate, defaultMarkerColor);
    marker->IsPrior = poi.IsPrior;
    return marker;
}

Vector2 MapMarkerData::GetOrigin2D()
{
    // An origin within 0.00001 of (0, 0) counts as not yet fixed, so a centroid there is worked
    // out again on each call.
    if (Origin.LengthSquared() < SamePlaceDistanceSquared && !Coordinates.empty())
        Origin = DMath::FindCentroid(Coordinates);
    return Origin;
}

Vector3 MapMarkerData::GetOrigin3D()
{
    return DMath::OnGround(GetOrigin2D());
}

void MapMarkerData::PrepareTriangles()
{
    if (MarkerType == MarkerType::Polygon && m_triangles.empty())
        m_triangles = Triangulate(Coordinates);
}

const std::vector<int>& MapMarkerData::GetTriangles()
{
    PrepareTriangles();
    return m_triangles;
}

void MapMarkerData::SetColor(VelantoConnect::Color color)
{
    Color = color;
    if (auto* object = LinkedView<IMarkerObject>(MapMarker))
        object->rengi_guncelle();
}

void MapMarkerData::Rename(const QString& newName)
{
    Name = newName;
    if (auto* object = LinkedView<IMarkerObject>(MapMarker))
        object->noktalarin_yazisini_guncelle();
    if (auto* row = LinkedView<IRecordRow>(MapMarkerBox))
        row->UpdateView();
}

void MapMarkerData::Remove()
{
    // Without a map object nothing happens.
    if (auto* object = LinkedView<IMarkerObject>(MapMarker))
        object->Remove();
}

void MapMarkerData::GetDFiles(std::vector<DFilePtr>& files) const
{
    files.push_back(Icon);
    for (const PathPointData& stop : PathPoints)
        stop.GetDFiles(files);
}

std::vector<Vector3> GetVertices(const std::vector<MarkerPtr>& markers)
{
    std::vector<Vector3> vertices;
    QSet<std::pair<float, float>> seen;
    for (const MarkerPtr& marker : markers) {
        for (const Vector2 point : marker->Coordinates) {
            seen.insert({point.x, point.y});
            // The set outgrows the list only when the point is new. For (1, 1), (1, 1), (2, 0) the
            // sizes compare as 1 > 0, 1 > 1 and 2 > 1, so the second point is skipped and
            // first-seen order is kept.
            if (seen.size() > std::ssize(vertices))
                vertices.push_back(DMath::OnGround(point));
        }
    }
    return vertices;
}

} // namespace Dravik::VelantoConnect
