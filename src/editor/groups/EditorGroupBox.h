#pragma once

#include "core/scenes/GroupBox.h"

namespace Dravik::VelantoConnect {

class EditorGroupListView;

/// A row of the editor's group tree, with the commands for its group.
class EditorGroupBox : public GroupBox
{
    Q_OBJECT
    Q_PROPERTY(bool disabled READ IsDisabled)
    Q_PROPERTY(int sceneCount READ SceneCount)
    Q_PROPERTY(bool moved READ IsBeingMoved)

public:
    bool IsDisabled() const;
    int SceneCount() const;
    bool IsBeingMoved() const;

    /// The rows on the way to the active group open by themselves.
    void OnGroupChanged() override;

    void OnClicked_NewSubgroup();
    void OnClicked_RenameGroup();
    void OnClicked_MoveGroup();
    /// These paste into this group.
    void OnClicked_PasteGroup();
    void OnClicked_PasteLinked();
    void OnClicked_UnlinkHieararchy();
    void OnClicked_DeleteGroup();
    void SetActiveForPresentation(bool value, bool save);

    Q_INVOKABLE void showMenu();
    Q_INVOKABLE void beginDrag();

private:
    EditorGroupListView& Column() const;
};

} // namespace Dravik::VelantoConnect
