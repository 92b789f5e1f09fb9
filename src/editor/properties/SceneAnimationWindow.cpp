/*
 * Shows one scene's animation delay, speed and Cloud flag in a window at the pointer. The
 * listeners write into the scene's ExtraData at once and raise m_sceneAnimationValueChanged, and
 * the handler on OnExit saves the scene once if that flag is up. A user who does not own both the
 * scene and the active presentation sees the same values, but cannot change them.
 */
#include "editor/properties/SceneAnimationWindow.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "core/text/SceneAnimationTypeToStringExtension.h"
#include "model/Records.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float LongestDelaySeconds = 60;
constexpr float HighestSpeed = 10;

} // namespace

void SceneAnimationWindow::Open(ScenePtr scene)
{
    // The listeners added by the constructor and by Draw point to the drawer, so it is made on the
    // heap to outlive this call.
    InspectWindow* window = RuntimeInspectEditor::DrawWindowAtPointer(STR::SceneAnimations());
    (new SceneAnimationWindow(window, std::move(scene)))->Draw();
}

SceneAnimationWindow::SceneAnimationWindow(InspectWindow* window, ScenePtr scene)
    : InspectWindowDrawer(window)
    , m_scene(std::move(scene))
{
    window->OnExit.Attach(this, [this] {
        if (m_sceneAnimationValueChanged)
            Save(m_scene);
    });
}

void SceneAnimationWindow::Draw()
{
    const bool isOwned = IsOwned(*m_scene) && IsOwned(*Static::ActivePresent);
    Window()->Add<InspectStatusInfo>()->ApplyData(
        {isOwned ? STR::SceneAnimationInfoText() : STR::YouCantChangeThis(), StatusType::INFO});

    InspectContainer& list = *Window()->Add<InspectScrollView>();
    AddNumber(list, STR::Delay(), m_scene->ExtraData.AnimationDelay, LongestDelaySeconds);
    AddNumber(list, STR::Speed(), m_scene->ExtraData.AnimationSpeed, HighestSpeed);
    AddAnimationToggle(list, SceneAnimationTypeToStringExtension::ToName(SceneAnimationType::Cloud),
                       SceneAnimationType::Cloud);
    Window()->SetInteractable(isOwned);
}

void SceneAnimationWindow::AddNumber(InspectContainer& list, const QString& title, float& value,
                                     float maximum)
{
    // The lambda keeps a reference to the field itself, so `value` must outlive the window's
    // inputs. Both callers pass a field of m_scene; a local variable would not do.
    const auto write = [this, &value](float entered) {
        value = entered;
        m_sceneAnimationValueChanged = true;
    };
    list.Add<InspectFloatInput>()->ApplyData(
        {.Title = title, .Value = value, .Max = maximum, .Min = 0, .OnValueChanged = write});
}

void SceneAnimationWindow::AddAnimationToggle(InspectContainer& list, const QString& title,
                                              SceneAnimationType animation)
{
    SceneAnimationType& flags = m_scene->ExtraData.AnimationType;
    auto* toggle = list.Add<InspectToggle>()->Set(title, HasFlag(flags, animation));
    toggle->OnToggleChanged.Attach(this, [this, &flags, bit = static_cast<int>(animation)](bool isOn) {
        // Reads the flags afresh at each toggle and changes one bit, so the other animations keep
        // their state. With flags 0b101 and bit 0b100, others is 0b001: switching on gives 0b101,
        // switching off gives 0b001.
        const int others = static_cast<int>(flags) & ~bit;
        flags = static_cast<SceneAnimationType>(isOn ? others | bit : others);
        m_sceneAnimationValueChanged = true;
    });
}

} // namespace Dravik::VelantoConnect
