#pragma once

#include "model/media/DFile.h"
#include "model/tree/IconData.h"
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

#include <vector>

namespace Dravik::VelantoConnect {

enum class MarkerType { Point, Path, Polygon, PathPoint, POI };

/// A point of interest: a fixed point that every scene of a presentation can show.
struct POIData
{
    QString Name;
    bool IsPrior = false;
    Vector2 Coordinate;
    DFilePtr Icon = std::make_shared<DFile>();

    JSON_FIELDS(Name, IsPrior, Coordinate, Icon)

    /// Whether both lie at the same place, give or take rounding.
    bool Equals(const POIData& other) const;
    /// The copy has the very same icon record.
    POIData GetNew() const { return *this; }
};

/// A named stop on a path.
struct PathPointData
{
    QString Name;
    Vector2 Coordinate;
    DFilePtr Icon = std::make_shared<DFile>();

    JSON_FIELDS(Name, Coordinate, Icon)

    bool Equals(const PathPointData& other) const { return Coordinate == other.Coordinate; }
    PathPointData GetNew() const { return {Name, Coordinate, LinkedOrEmpty(Icon)}; }
    void GetDFiles(std::vector<DFilePtr>& files) const { files.push_back(Icon); }
    /// A marker that stands for this stop in the editor, with the very same icon record.
    MarkerPtr ToMapMarker(Color defaultMarkerColor) const;
};

/// One element on a scene's map. Positions are in map units.
struct MapMarkerData
{
    static constexpr float DefaultTextSize = 2;

    QString Name;
    VelantoConnect::MarkerType MarkerType = VelantoConnect::MarkerType::Point;
    std::vector<Vector2> Coordinates;
    std::vector<PathPointData> PathPoints;
    bool IsPrior = false;
    VelantoConnect::Color Color{0.35f, 0.62f, 1, 1};
    VelantoConnect::Color OutlineColor = VelantoConnect::Color::White();
    bool HideOutline = false;
    bool IsTextElement = false;
    bool IsShapeElement = false;
    /// An index into the shape pictures; -1 draws `IconData` instead.
    int ShapeId = -1;
    /// The coordinates are separate points, each drawn as a pin.
    bool IsGroupMarker = false;
    int GroupTextureId = -1;
    float ShapeSize = 2;
    float TextFontSize = DefaultTextSize;
    VelantoConnect::IconData IconData;
    /// In degrees.
    float TextRotationZ = 0;
    bool HasSizeEffect = false;
    DFilePtr Icon = std::make_shared<DFile>();
    bool IsVisible = true;
    bool DynamicPath = true;
    /// Listed in the legend.
    bool VisibleInLejant = false;
    /// Seconds that the presenter waits before it shows the marker.
    float Delay = 0;
    /// Zero until `GetOrigin2D` has fixed it.
    Vector2 Origin;

    JSON_FIELDS(Name, MarkerType, Coordinates, PathPoints, IsPrior, Color, OutlineColor, HideOutline,
                IsTextElement, IsShapeElement, ShapeId, IsGroupMarker, GroupTextureId, ShapeSize,
                TextFontSize, IconData, TextRotationZ, HasSizeEffect, Icon, IsVisible, DynamicPath,
                VisibleInLejant, Delay, Origin)

    /// Made from a data-source feature that matched.
    bool Countable = false;
    bool Selected = false;
    /// The id of the group pin that the map made for this marker.
    int TempId = 0;
    std::weak_ptr<SceneData> ParentScene;
    /// The object on the map, an `IMarkerObject`.
    QPointer<QObject> MapMarker;
    /// The row in the editor's marker list, an `IRecordRow`.
    QPointer<QObject> MapMarkerBox;
    /// For a stop: the map object of its path.
    QPointer<QObject> ParentMapMarker;

    /// Same kind, place and name; colours and other options do not count.
    bool Equals(const MapMarkerData& other) const;
    std::size_t GetHashCode() const { return qHash(Name); }
    int CompareTo(const MapMarkerData& other) const;

    /// An independent copy without links or selection.
    MarkerPtr GetNew() const;
    /// A marker without coordinates converts to one at (0, 0).
    POIData ConvertToPOI() const;
    PathPointData ConvertToPathPoint() const;
    static MarkerPtr
    ConvertToMapMarkerData(const POIData& poi,
                           VelantoConnect::Color defaultMarkerColor = VelantoConnect::Color::Black());

    /// The centroid as it was at the first call; (0, 0) without coordinates.
    Vector2 GetOrigin2D();
    Vector3 GetOrigin3D();

    void PrepareTriangles();
    /// Call it after changing a polygon's coordinates.
    void ClearTriangles() { m_triangles.clear(); }
    /// Three indices into `Coordinates` for each triangle of a polygon.
    const std::vector<int>& GetTriangles();

    VelantoConnect::Color GetColor() const { return Color; }
    /// These also tell the marker's map object and row.
    void SetColor(VelantoConnect::Color color);
    void Rename(const QString& newName);
    void Remove();

    /// Appends the marker's icon and those of its stops, valid or not.
    void GetDFiles(std::vector<DFilePtr>& files) const;

private:
    std::vector<int> m_triangles;
};

/// Every distinct coordinate of the markers as a point on the ground.
std::vector<Vector3> GetVertices(const std::vector<MarkerPtr>& markers);

} // namespace Dravik::VelantoConnect
