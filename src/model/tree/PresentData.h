#pragma once

#include "model/UserInfo.h"
#include "model/tree/GroupData.h"

#include <optional>

namespace Dravik::VelantoConnect {

struct PresentProperties
{
    QString CompanyName;
    QString PresenterName;
    /// The presenter's title.
    QString PresenterIdentity;
    /// The card with the three texts above and the logo is shown.
    bool Visibility = true;
    /// A tile provider's id; -1 for the configured default.
    int MapType = -1;
    /// This presentation holds the user's data sources.
    bool IsDataSource = false;
    float CameraSpeed = 5;
    /// In degrees.
    int StartRotation = 0;

    JSON_FIELDS(CompanyName, PresenterName, PresenterIdentity, Visibility, MapType, IsDataSource, CameraSpeed,
                StartRotation)

    /// A copy for another presentation, which is never the data-source one.
    PresentProperties GetNew() const;
};

/// A presentation: the root of the tree of records.
struct PresentData : Dated<PresentData>
{
    /// The id on the data server, which also names the local files; 0 until the server has accepted it.
    int Id = 0;
    QString Name;
    /// The last change that the server knows of.
    std::int64_t Date = 0;
    bool IsShared = false;
    int UserId = 0;
    PresentProperties Properties;
    DFilePtr Intro = std::make_shared<DFile>();
    DFilePtr Logo = std::make_shared<DFile>();
    int Version = 0;
    GroupPtr RootGroup = std::make_shared<GroupData>(true);
    /// Zero for none.
    Vector3 StartCam;
    std::vector<POIData> POIs;
    /// There are edits that the server does not have.
    bool IsChanged = false;
    /// The previews that the editor needs are on this device.
    bool IsEditable = false;
    /// Every media file is on this device in full.
    bool IsPlayable = false;
    /// In the unsaved edits, the account that made them; several accounts may share a device. 0 in a saved
    /// copy, and in unsaved edits written before this was recorded, which are the owner's.
    int EditedBy = 0;

    JSON_FIELDS(Id, Name, Date, IsShared, UserId, Properties, Intro, Logo, Version, RootGroup, StartCam, POIs,
                IsChanged, IsEditable, IsPlayable, EditedBy)

    /// Goes up with every edit, so that a save can tell whether it holds them all.
    int EditCount = 0;
    std::vector<int> SharedUsers;
    std::optional<VelantoConnect::UserInfo> UserInfo;

    /// The same presentation on the server. One that has no id yet equals nothing, not even itself.
    bool Equals(const PresentData& other) const { return Id != 0 && Id == other.Id; }
    bool IsDataSource() const { return Properties.IsDataSource; }

    /// Takes every field, sharing the other's records.
    void ApplyData(const PresentData& other) { *this = other; }
    /// A new presentation of `ownerId` whose scenes are linked copies.
    PresentPtr GetLinked(int ownerId) const;
    /// Like `GetLinked`, but dated now.
    PresentPtr GetDuplicate(int ownerId) const;

    std::vector<ScenePtr> GetScenes() const { return RootGroup->GetScenes(); }
    /// Every group but the root.
    std::vector<GroupPtr> GetGroups() const;
    /// The logo, the intro, the files of the tree and the icons of the points of interest, valid or not.
    std::vector<DFilePtr> GetDFiles() const;
    std::vector<QString> GetAvailableWfsUrls() const;
    /// False when the presentation already holds a scene with that id.
    bool TryPasteLinked(const SceneData& scene) const;
    void PrepareTriangles() { RootGroup->PrepareTriangles(); }
    void ClearTriangles() { RootGroup->ClearTriangles(); }
};

} // namespace Dravik::VelantoConnect
