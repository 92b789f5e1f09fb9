#pragma once

#include "core/scenes/RowColumn.h"
#include "core/scenes/SceneBox.h"

namespace Dravik::VelantoConnect {

/// Holds the active scene, and is the base of the editor's and the presenter's scene column: one row for
/// each scene of the active group.
class SceneListView : public RowColumn
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    /// The scene that is edited or shown, or null. It outlives the screens.
    static const ScenePtr& ActiveScene() { return s_activeScene; }
    /// Also activates the scene's group, and raises the scene events of `EventManager`. While no
    /// presentation is open it silently clears the active scene and group instead.
    static void SetActiveScene(ScenePtr scene);

    static inline std::vector<ScenePtr> ActiveSceneSelections;

    /// Top to bottom.
    const std::vector<SceneBox*>& SceneBoxes() const { return m_boxes; }
    /// Adds a row at `index`, or at the end for -1. The group's own list of scenes is not touched.
    SceneBox* AddExistingScene(const ScenePtr& scene, const GroupPtr& parentGroup, int index = -1);
    void RemoveSceneBox(SceneBox* box);

    /// Refreshes every row and scrolls to the active scene's.
    void UpdateViews();
    void ShowRows() override;
    bool IsShown() const { return m_isShown; }

    /// Rebuilds the rows.
    virtual void OnGroupChanged();
    virtual void OnSceneChanged() { UpdateViews(); }

signals:
    void shownChanged();

protected:
    SceneListView(RowTemplate<SceneBox> rowTemplate, QObject* parent);

    /// Whether the column is shown while this group is active.
    virtual bool IsShownFor(const GroupData&) const { return true; }

private:
    friend class GroupListView;

    SceneBox* MakeRow(const ScenePtr& scene, const GroupPtr& parentGroup);

    static inline ScenePtr s_activeScene;

    RowTemplate<SceneBox> m_rowTemplate;
    std::vector<SceneBox*> m_boxes;
    bool m_isShown = false;
};

} // namespace Dravik::VelantoConnect
