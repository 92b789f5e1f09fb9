#pragma once

#include "core/scenes/GroupListView.h"
#include "editor/groups/MoveGroupButton.h"

namespace Dravik::VelantoConnect {

/// The editor's group column. Its sequence holds every scene, hidden or not, and the arrow keys step through
/// it.
class EditorGroupListView : public GroupListView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(Dravik::VelantoConnect::MoveGroupButton* placeholder READ Placeholder CONSTANT)

public:
    EditorGroupListView();

    MoveGroupButton* Placeholder() { return &m_placeholder; }

    void RefreshSequence() override;
    /// Whether the arrow keys belong to a text field or to something above the screen.
    static bool IsInputBusy();

    /// Appends an empty group and makes it the active one. `id` is a data-source group's, else 0.
    void CreateNewGroup(const QString& newGroupName, int id, const GroupPtr& parent);
    /// These append the clipboard's group, as an independent copy or as a linked one.
    void PasteInto(const GroupPtr& parent);
    void PasteLinkedInto(const GroupPtr& parent);
    void Start_MoveGroup(GroupBox& groupBoxToMove) { m_placeholder.Hazirla(groupBoxToMove); }
    /// Gives a group that has just joined its parent a row at `index`, or at the end, and opens the parent.
    static void ShowNewRow(const GroupPtr& group, int index = -1);

    Q_INVOKABLE void onClicked_NewGroup();
    Q_INVOKABLE void showPasteMenu();

private:
    void Start() override;
    void Update() override;

    void AskForCreateInitialScene();
    Task<> CreateInitialScene(QString name, PresentPtr present);
    Task<> Confirmed_NewGroup(QString newGroupName, PresentPtr present);

    MoveGroupButton m_placeholder{*this};
};

} // namespace Dravik::VelantoConnect
