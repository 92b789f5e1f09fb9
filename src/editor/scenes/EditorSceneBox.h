#pragma once

#include "core/scenes/SceneBox.h"

namespace Dravik::VelantoConnect {

class EditorSceneListView;

/// A row of the editor's scene column, with its signs and the commands for its scene.
class EditorSceneBox : public SceneBox
{
    Q_OBJECT
    Q_PROPERTY(bool selected READ IsSelected)
    Q_PROPERTY(bool hidden READ IsHidden)
    Q_PROPERTY(bool connected READ IsConnected)
    Q_PROPERTY(bool locked READ IsLocked)
    Q_PROPERTY(bool animated READ HasAnimation)
    Q_PROPERTY(bool hasMedia READ HasMedia)
    Q_PROPERTY(bool filtered READ IsFiltered)
    Q_PROPERTY(bool moved READ IsBeingMoved)

public:
    bool IsSelected() const;
    /// The presenter skips it.
    bool IsHidden() const;
    bool IsConnected() const;
    bool IsLocked() const;
    bool HasAnimation() const;
    /// Text cards do not count.
    bool HasMedia() const;
    bool IsFiltered() const;
    bool IsBeingMoved() const;

    /// With Left Control it only tells the scene's id.
    void OnLeftClicked() override;
    void Reselect();

    void OnClicked_RenameScene();
    void OnClicked_MoveScene();
    void OnClicked_Copy();
    /// These paste after this row.
    void OnClicked_Paste();
    void OnClicked_PasteLinked();
    void OnClicked_Unlink();
    void OnClicked_SceneAnimations();
    void OnClicked_DeleteScene();
    void OnClicked_ShowHide(bool value) { SetActiveForPresentation(value, true); }
    void SetActiveForPresentation(bool value, bool save);

    Q_INVOKABLE void showMenu();
    Q_INVOKABLE void beginDrag();

private:
    EditorSceneListView& Column() const;
};

} // namespace Dravik::VelantoConnect
