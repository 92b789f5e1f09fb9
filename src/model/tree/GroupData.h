#pragma once

#include "model/tree/SceneData.h"

#include <functional>

namespace Dravik::VelantoConnect {

struct GroupExtraData
{
    /// The server id under which a data-source group is known.
    int UniqueId = 0;
    /// Scene ids in presenting order, which the server does not keep by itself.
    std::vector<int> SceneSorting;
    VelantoConnect::DataSourceType DataSourceType = VelantoConnect::DataSourceType::None;

    JSON_FIELDS(UniqueId, SceneSorting, DataSourceType)
};

/// A node of a presentation's tree. Always held by a `GroupPtr`.
struct GroupData : Dated<GroupData>, std::enable_shared_from_this<GroupData>
{
    /// How many levels of groups may lie below the root.
    static constexpr int MaxDepth = 3;

    explicit GroupData(bool root = false)
        : IsRoot(root)
    {}

    int Id = 0;
    QString Name;
    std::int64_t Date = FileTime::Now();
    bool Active = true;
    std::vector<GroupPtr> Groups;
    std::vector<ScenePtr> Scenes;
    /// The ids of this group's scenes that are not played.
    std::vector<int> DisabledScenes;
    GroupExtraData ExtraData;

    JSON_FIELDS(Id, Name, Date, Active, Groups, Scenes, DisabledScenes, ExtraData)

    bool IsRoot = false;
    std::weak_ptr<GroupData> ParentGroup;
    /// The row in the editor's group list, an `IRecordRow`.
    QPointer<QObject> GroupBox;

    int CompareTo(const GroupData& other) const;
    /// The number of parent links up to the root, or as far as they reach.
    int GroupDepth() const;
    /// Sets the parent link of every group, scene and marker below this group.
    void LinkChildren();
    /// Dissolves the groups of this sub-tree that lie too deep; their scenes move up.
    void FixHierarchyDepthOverflow();

    /// Takes every stored field, sharing the other's records; the links stay.
    void ApplyData(const GroupData& other);
    /// A copy of the sub-tree whose scenes are linked copies.
    GroupPtr GetLinked() const;

    bool IsSceneDisabled(int sceneId) const;
    /// Lists the id in `DisabledScenes`, once.
    void DisableScene(int sceneId);
    /// Keeps a hidden scene hidden when it gets another id.
    void RenumberDisabledScene(int oldId, int newId);

    /// The own scenes, then those of each sub-group.
    std::vector<ScenePtr> GetScenes() const;
    void GetScenes(std::vector<ScenePtr>& scenes) const;
    /// Like `GetScenes`; true when the list is not empty afterwards.
    bool GetAllSubscenes(std::vector<ScenePtr>& scenes) const;
    /// Appends the direct sub-groups, then the groups below each of them.
    void GetGroups(std::vector<GroupPtr>& groups) const;
    void GetDFiles(std::vector<DFilePtr>& files) const;
    bool HasAnySubscene() const;
    /// Whether the server knows any scene of the sub-tree.
    bool HasAnyLinkableScene() const;
    bool HasAnyConnectedScene() const;

    // Clean-ups of the whole sub-tree. Scenes that pass `isSpared` stay as they are, with their groups.
    using SceneTest = bool (*)(const SceneData&);
    void DeletePointMarkers(SceneTest isSpared = nullptr);
    void RemoveEmptyScenes(SceneTest isSpared = nullptr);
    void DisableNonCountableScenes();
    void DisableEmptyGroups(SceneTest isSpared = nullptr);
    void RemoveDisabledGroups(SceneTest isSpared = nullptr);
    void RemoveTemporaryDataSourceScenes(SceneTest isSpared = nullptr);
    void RemoveBindedData(SceneTest isSpared = nullptr);
    /// What ends a data-source refresh: removes the groups that are empty or switched off, but never one
    /// that holds a hand-made scene, nor one that passes `isGroupSpared`.
    using GroupTest = std::function<bool(const GroupData&)>;
    void RemoveEmptyGeneratedGroups(SceneTest isSpared = nullptr, const GroupTest& isGroupSpared = nullptr);

    // These concern the group's own scenes only.
    void UnbindData();
    void ClearTriangles();
    void PrepareTriangles();
};

/// A new group, named after the scene, that holds this very scene.
GroupPtr ToGroupData(const ScenePtr& scene);

} // namespace Dravik::VelantoConnect
