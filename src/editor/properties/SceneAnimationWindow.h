#pragma once

#include "model/tree/SceneData.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

/// A scene's animation settings. They change at once, and count as an edit when the window closes.
class SceneAnimationWindow : public InspectWindowDrawer
{
public:
    /// Opens at the pointer.
    static void Open(ScenePtr scene);

    void Draw() override;

private:
    SceneAnimationWindow(InspectWindow* window, ScenePtr scene);
    void AddNumber(InspectContainer& list, const QString& title, float& value, float maximum);
    void AddAnimationToggle(InspectContainer& list, const QString& title, SceneAnimationType animation);

    ScenePtr m_scene;
    bool m_sceneAnimationValueChanged = false;
};

} // namespace Dravik::VelantoConnect
