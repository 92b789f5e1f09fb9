/*
 * Holds plain value records that mirror the nesting of an old presentation: groups contain groups
 * and scenes, scenes contain markers and media boxes. Every data member is listed in its record's
 * `JSON_FIELDS`, so a member added to one has to be added to the other. After reading,
 * `PresentationData::Upgrade` is the entry point and calls the `Upgrade` of the nested records.
 */
#pragma once

#include "model/tree/PresentData.h"

/// The records of the first file format. Each can build its current counterpart.
namespace Dravik::VelantoConnect {

namespace Version::Version1 {

struct MediaData
{
    int Id = 0;
    QString FileName;
    QString Description;
    /// In Base64.
    QByteArray RawData;
    QByteArray PreviewData;

    JSON_FIELDS(Id, FileName, Description, RawData, PreviewData)

    /// The content arrives as that of an export copy, where the import looks for it.
    DFilePtr Upgrade() const;
};

struct MediaBoxData
{
    // Starts at 0, which is `LeftToRight`; the current model's `Default` is -1.
    MediaAnimationType AnimationType = {};
    VelantoConnect::MediaType MediaType = {};
    std::vector<MediaData> MediaDatas;

    JSON_FIELDS(AnimationType, MediaType, MediaDatas)

    MediaBoxPtr Upgrade() const;
};

struct PathPointData
{
    QString Name;
    Vector2 Coordinate;

    JSON_FIELDS(Name, Coordinate)

    VelantoConnect::PathPointData Upgrade() const { return {Name, Coordinate}; }
};

// The order fixes the numbers that `MapMarkerData::Upgrade` casts to the current type, `Polygon`
// being 2 for instance. Inserting or moving a name would turn markers into another kind.
enum class MarkerType { Point, Path, Polygon, PathPoint, POI, OSB };

struct MapMarkerData
{
    QString Name;
    // The type is qualified because the member takes over its name within the struct.
    Version1::MarkerType MarkerType = {};
    std::vector<Vector2> Coordinates;
    std::vector<PathPointData> PathPoints;
    bool IsPrior = false;
    VelantoConnect::Color Color = VelantoConnect::Color::Clear();
    VelantoConnect::Color OutlineColor = VelantoConnect::Color::Clear();
    bool HideOutline = false;

    JSON_FIELDS(Name, MarkerType, Coordinates, PathPoints, IsPrior, Color, OutlineColor, HideOutline)

    MarkerPtr Upgrade() const;
};

struct SceneData
{
    int Id = 0;
    QString Name;
    std::int64_t Date = 0;
    QString Description;
    QString Notes;
    Vector3 ForcedCamera;
    std::vector<MapMarkerData> MapMarkers;
    std::vector<MediaBoxData> Medias;
    /// Their form has never changed.
    std::vector<MapIconData> MapIcons;

    JSON_FIELDS(Id, Name, Date, Description, Notes, ForcedCamera, MapMarkers, Medias, MapIcons)

    ScenePtr Upgrade() const;
};

struct GroupData
{
    int Id = 0;
    QString Name;
    std::int64_t Date = 0;
    bool Active = false;
    // A vector may be declared with the still incomplete `GroupData` as its element, which lets
    // groups nest by value.
    std::vector<GroupData> Groups;
    std::vector<SceneData> Scenes;
    std::vector<int> DisabledScenes;

    JSON_FIELDS(Id, Name, Date, Active, Groups, Scenes, DisabledScenes)

    GroupPtr Upgrade() const;
};

struct POIData
{
    // Read but not passed on: `Upgrade` hands over only the other three fields.
    int Id = 0;
    QString Name;
    bool IsPrior = false;
    Vector2 Coordinate;

    JSON_FIELDS(Id, Name, IsPrior, Coordinate)

    VelantoConnect::POIData Upgrade() const { return {Name, IsPrior, Coordinate}; }
};

// `Upgrade` fills its result by position. The three strings share a type, so a changed order there
// or in `PresentProperties` would still compile and swap their contents.
struct PresentationProperties
{
    QString CompanyName;
    QString PresenterName;
    QString PresenterIdentity;
    bool Visibility = false;

    JSON_FIELDS(CompanyName, PresenterName, PresenterIdentity, Visibility)

    PresentProperties Upgrade() const { return {CompanyName, PresenterName, PresenterIdentity, Visibility}; }
};

struct PresentationData
{
    int Id = 0;
    QString Name;
    std::int64_t Date = 0;
    Vector3 StartCam;
    GroupData RootGroup;
    // If left at its defaults, this upgrades to a record with both ids 0, which means "no media",
    // not to a null pointer.
    MediaData Intro;
    MediaData Logo;
    std::vector<POIData> POIs;
    PresentationProperties Properties;

    JSON_FIELDS(Id, Name, Date, StartCam, RootGroup, Intro, Logo, POIs, Properties)

    PresentPtr Upgrade(int currentVersion) const;
};

} // namespace Version::Version1

} // namespace Dravik::VelantoConnect
