#pragma once

#include "model/FileTime.h"
#include "model/Forward.h"
#include "model/UserInfo.h"

#include <optional>
#include <vector>

/// A presentation as it travels to and from the data server: media files by their server ids, and nested
/// values as holder texts (Holders.h).
namespace Dravik::VelantoConnect {

struct MediaBoxDataWeb
{
    int Id = 0;
    int MediaType = 0;
    QString MediaIds;
    QString Properties;
    /// Reserved; always empty.
    QString ExtraData;

    JSON_FIELDS(Id, MediaType, MediaIds, Properties, ExtraData)
};

struct SceneDataWeb
{
    int Id = 0;
    int UserId = 0;
    QString Name;
    std::int64_t Date = FileTime::Now();
    QString Description;
    QString Notes;
    std::vector<MediaBoxDataWeb> Medias;
    QString MapData;
    std::vector<QString> ExternalLinks;
    QString ExtraData;

    JSON_FIELDS(Id, UserId, Name, Date, Description, Notes, Medias, MapData, ExternalLinks, ExtraData)

    /// `MapData` as read ahead for counting progress steps, so that it is not read twice; usually null.
    MapDataPtr DeserializedMapData;

    bool Equals(const SceneDataWeb& other) const { return Id != 0 && Id == other.Id; }
};

struct GroupDataWeb
{
    int Id = 0;
    QString Name;
    std::int64_t Date = FileTime::Now();
    bool Active = true;
    std::vector<GroupDataWeb> Groups;
    std::vector<SceneDataWeb> Scenes;
    QString DisabledScenes;
    QString ExtraData;

    JSON_FIELDS(Id, Name, Date, Active, Groups, Scenes, DisabledScenes, ExtraData)
};

/// The header of a presentation, as the server lists it.
struct PresentInfoWeb : Dated<PresentInfoWeb>
{
    int Id = 0;
    int UserId = 0;
    QString Name;
    std::int64_t Date = 0;
    bool IsShared = false;
    QString Properties;
    int Intro = 0;
    int Logo = 0;
    int Version = 0;
    std::vector<int> SharedUsers;
    VelantoConnect::UserInfo UserInfo;

    JSON_FIELDS(Id, UserId, Name, Date, IsShared, Properties, Intro, Logo, Version, SharedUsers, UserInfo)
};

struct PresentDataWeb : Dated<PresentDataWeb>
{
    int Id = 0;
    QString Name;
    std::int64_t Date = FileTime::Now();
    bool IsShared = false;
    int UserId = 0;
    QString Properties;
    int Intro = 0;
    int Logo = 0;
    int Version = 0;
    GroupDataWeb RootGroup;
    QString StartCam;
    QString POIs;
    /// Reserved; always empty.
    QString ExtraData;

    JSON_FIELDS(Id, Name, Date, IsShared, UserId, Properties, Intro, Logo, Version, RootGroup, StartCam, POIs,
                ExtraData)

    std::optional<VelantoConnect::UserInfo> UserInfo;
    std::vector<int> SharedUsers;

    bool Equals(const PresentDataWeb& other) const { return Id == other.Id; }

    void ApplyInfoData(const PresentInfoWeb& info)
    {
        Id = info.Id;
        Name = info.Name;
        Date = info.Date;
        IsShared = info.IsShared;
        UserId = info.UserId;
        Properties = info.Properties;
        Intro = info.Intro;
        Logo = info.Logo;
        Version = info.Version;
        UserInfo = info.UserInfo;
        SharedUsers = info.SharedUsers;
    }
};

} // namespace Dravik::VelantoConnect
