/*
 * Converts a presentation read from the first file format into the current model.
 * `PresentationData::Upgrade` starts at the root and each record upgrades the records it holds, so
 * one call converts the whole tree. The old records stay unchanged, and fields they have no value
 * for keep the defaults of the new objects.
 */
#include "model/legacy/Version1.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect {

namespace Version::Version1 {

namespace {

template <typename Record>
auto UpgradeAll(const std::vector<Record>& records)
{
    // `front()` is only named inside `decltype` and never runs, so an empty list is fine.
    std::vector<decltype(records.front().Upgrade())> upgraded;
    upgraded.reserve(records.size());
    for (const Record& record : records)
        upgraded.push_back(record.Upgrade());
    return upgraded;
}

} // namespace

DFilePtr MediaData::Upgrade() const
{
    auto file = std::make_shared<DFile>();
    file->Id = Id;
    file->Name = FileName;
    file->Description = Description;
    // The format table knows `jpg` but not `jpeg`: "photo.JPEG" becomes "jpeg", then "jpg". An
    // unknown suffix gives `none`.
    file->Format = FormatFromName(QFileInfo(FileName).suffix().toLower().replace("jpeg", "jpg"));
    file->ExportedString = RawData;
    file->ExportedPreviewString = PreviewData;
    return file;
}

MediaBoxPtr MediaBoxData::Upgrade() const
{
    // The qualified name is needed because plain `MediaBoxData` means the old record here. `Id`
    // stays 0, so the box counts as not yet registered on the server.
    auto box = std::make_shared<VelantoConnect::MediaBoxData>();
    box->MediaType = MediaType;
    box->MediaDatas = UpgradeAll(MediaDatas);
    box->Properties.AnimationType = AnimationType;
    return box;
}

MarkerPtr MapMarkerData::Upgrade() const
{
    auto marker = std::make_shared<VelantoConnect::MapMarkerData>();
    marker->Name = Name;
    // The number is carried over as it is, so both enumerations must give a kind the same value.
    marker->MarkerType = static_cast<VelantoConnect::MarkerType>(MarkerType);
    marker->Coordinates = Coordinates;
    marker->PathPoints = UpgradeAll(PathPoints);
    marker->IsPrior = IsPrior;
    marker->Color = Color;
    marker->OutlineColor = OutlineColor;
    marker->HideOutline = HideOutline;
    return marker;
}

ScenePtr SceneData::Upgrade() const
{
    auto scene = std::make_shared<VelantoConnect::SceneData>();
    scene->Id = Id;
    scene->Name = Name;
    scene->Date = Date;
    scene->Description = Description;
    scene->Notes = Notes;
    scene->Medias = UpgradeAll(Medias);
    // Written through without a check: a new `SceneData` must already hold its `MapData`.
    scene->MapData->ForcedCamera = ForcedCamera;
    scene->MapData->MapMarkers = UpgradeAll(MapMarkers);
    scene->MapData->MapIcons = MapIcons;
    return scene;
}

GroupPtr GroupData::Upgrade() const
{
    auto group = std::make_shared<VelantoConnect::GroupData>();
    group->Id = Id;
    group->Name = Name;
    group->Date = Date;
    group->Active = Active;
    // Recurses through the nested groups and ends at those whose list is empty.
    group->Groups = UpgradeAll(Groups);
    group->Scenes = UpgradeAll(Scenes);
    group->DisabledScenes = DisabledScenes;
    return group;
}

PresentPtr PresentationData::Upgrade(int currentVersion) const
{
    auto present = std::make_shared<PresentData>();
    present->Id = Id;
    present->Name = Name;
    present->Date = Date;
    // The old record stores no version, so the caller supplies it.
    present->Version = currentVersion;
    present->StartCam = StartCam;
    present->RootGroup = RootGroup.Upgrade();
    present->Intro = Intro.Upgrade();
    present->Logo = Logo.Upgrade();
    present->POIs = UpgradeAll(POIs);
    present->Properties = Properties.Upgrade();
    return present;
}

} // namespace Version::Version1

} // namespace Dravik::VelantoConnect
