#pragma once

#include "editor/selection/MarkerPropertyFields.h"
#include "editor/toolbox/WrapperInterfaces.h"

namespace Dravik::VelantoConnect {

/// The marker inspector: it shows and edits the selected markers, and is drawn anew for every selection.
class SelectionPropertyDrawer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    Q_PROPERTY(Dravik::VelantoConnect::Visual* content READ Container CONSTANT)

public:
    explicit SelectionPropertyDrawer(ISelectionController& selectionController);

    /// While anything is selected. The side panel's tab follows it.
    bool IsShown() const { return !m_activeSelections.empty(); }
    InspectContainer* Container() { return &m_container; }
    /// Null while the inspector is hidden.
    InspectInputText* NameInput() const { return m_nameInput; }
    MarkerPropertyFields& Fields() { return m_fields; }

signals:
    void shownChanged();

private:
    void OnSelectionChanged();
    void DrawSelectionGeneralProperties();
    void DrawName(InspectContainer* row);
    void DrawCoordinate(InspectContainer* row, const QString& title, float Vector2::* axis);

    ISelectionController& m_selectionController;
    std::vector<MarkerPtr> m_activeSelections;
    InspectContainer m_container;
    InspectContainer* m_generalPanel = m_container.Add<InspectVerticalPanel>();
    MarkerPropertyFields m_fields{*m_container.Add<InspectVerticalPanel>()};
    QPointer<InspectInputText> m_nameInput;
};

} // namespace Dravik::VelantoConnect
