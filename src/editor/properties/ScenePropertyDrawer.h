#pragma once

#include "model/Forward.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// The fields of the open scene: its texts, its data sources and whether fixed points show on it.
class ScenePropertyDrawer : public QObject
{
public:
    ScenePropertyDrawer();

    InspectContainer* Container() { return &m_container; }

private:
    void Draw();
    void DrawNameAndNotes(InspectContainer& panel, const ScenePtr& scene);
    void DrawDescription(InspectContainer& panel, const ScenePtr& scene);
    static void DrawSources(InspectContainer& panel, const ScenePtr& scene);
    /// Shows what was changed elsewhere, without applying it again.
    void RefreshTexts();

    InspectContainer m_container;
    std::array<InspectVerticalPanel*, 3> m_panels{};
    QPointer<InspectInputText> m_sceneNameLabel;
    QPointer<InspectInputSelect> m_notes;
    QPointer<InspectTextBox> m_description;
};

} // namespace Dravik::VelantoConnect
