#pragma once

#include "core/scenes/GroupBox.h"
#include "core/scenes/RowColumn.h"
#include "platform/loop/SingletonBase.h"

#include <array>

namespace Dravik::VelantoConnect {

/// Holds the active group, and is the base of the editor's and the presenter's group column: the tree as a
/// flat list of the rows that are shown. It also owns the sequence in which the scenes are stepped through.
class GroupListView : public RowColumn, public SingletonBase<GroupListView>
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    enum class HiddenScenes { Include, Skip };

    /// Walks three levels of groups, each group's own scenes before its subgroups', and sets the parent
    /// links.
    static std::vector<ScenePtr> SequenceOf(const PresentData& present, HiddenScenes hiddenScenes);

    /// The group whose scenes the scene column shows, or null. It outlives the screens.
    static const GroupPtr& ActiveGroup() { return s_activeGroup; }
    /// Raises `OnGroupChanged` and leaves the active scene alone. While no presentation is open it silently
    /// clears the active group and scene instead.
    static void SetActiveGroup(GroupPtr group);

    /// The open-group path, from the top level down to the active group; null below that.
    static const std::array<GroupPtr, 3>& ActiveGroups() { return s_activeGroups; }
    static void ClearActiveGroups() { s_activeGroups = {}; }
    static void RefreshActiveGroups(GroupPtr group);

    /// Adds a row among its siblings at `index`, or after them for -1. The records' lists are not touched.
    /// Null when the parent has no row.
    GroupBox* CreateGroupBox(const GroupPtr& group, const GroupPtr& parentGroup, int index = -1);
    void RemoveGroupBox(GroupBox* box);
    /// Makes the rows anew from the presentation, all collapsed.
    void RebuildRows();
    void ShowRows() override;
    const std::vector<GroupBox*>& TopLevelBoxes() const { return m_topLevelBoxes; }

    const std::vector<ScenePtr>& SceneSequence() const { return m_sequence; }
    /// The active scene's position in the sequence, or -1.
    static int CurrentSceneIndex() { return s_currentSceneIndex; }
    void UpdateSceneIndexFor(const ScenePtr& scene);
    /// Empties the sequence. A subclass goes on with `FillSequence`.
    virtual void RefreshSequence();
    /// The next step rebuilds the sequence first.
    void MarkSequenceStale() { m_isSequenceReady = false; }
    /// Steps to the next or the previous scene, and stays at either end.
    void ChangeScene(bool forward);

protected:
    GroupListView(RowTemplate<GroupBox> rowTemplate, QObject* parent);

    void Start() override;
    virtual void OnGroupChanged();
    void FillSequence(HiddenScenes hiddenScenes);

private:
    friend class GroupBox;
    friend class SceneListView;

    static void ForgetActiveGroupAndScene();
    GroupBox* MakeRow(const GroupPtr& group, const GroupPtr& parentGroup);
    static void CollectRows(const std::vector<GroupBox*>& boxes, std::vector<RecordRow*>& rows);
    static void NotifyRows(std::vector<GroupBox*> boxes);
    static void AppendSubgroupsOf(const GroupPtr& parent, int levelsLeft, HiddenScenes hiddenScenes,
                                  std::vector<ScenePtr>& sequence);

    static inline GroupPtr s_activeGroup;
    static inline std::array<GroupPtr, 3> s_activeGroups;
    static inline int s_currentSceneIndex = -1;

    RowTemplate<GroupBox> m_rowTemplate;
    std::vector<GroupBox*> m_topLevelBoxes;
    std::vector<ScenePtr> m_sequence;
    bool m_isSequenceReady = false;
};

} // namespace Dravik::VelantoConnect
