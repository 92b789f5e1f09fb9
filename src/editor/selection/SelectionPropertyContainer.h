/*
 * Declares a panel of buttons that is redrawn on the selection module's change event and sends
 * most clicks back to that module.
 */
#pragma once

#include "editor/selection/GostergeSecimModulu.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The buttons of the commands that apply to the selection.
class SelectionPropertyContainer : public QObject
{
public:
    explicit SelectionPropertyContainer(GostergeSecimModulu& selection);

    // Points to a member, so it is valid only as long as this object, and the caller must not
    // delete it.
    InspectContainer* PropertyContent() { return &m_content; }

private:
    void InitializePropertyPanel(const std::vector<MarkerPtr>& activeSelections);
    void AddGroupButtons(int count);
    void AddMarkerButtons(const std::vector<MarkerPtr>& markers);
    void AddCopyButton(int count);
    // The question is formatted with the count, and the action runs only once the user has
    // confirmed.
    InspectButton* AddDeleteButton(int count, const QString& question, Action remove);
    InspectButton* AddMoveButton(const MarkerPtr& marker);
    InspectButton* AddButton(const QString& text, const QString& help, Action action);

    // Held by reference, so the module must outlive the buttons.
    GostergeSecimModulu& m_selection;
    InspectContainer m_content;
};

} // namespace Dravik::VelantoConnect
