#include "presenter/navigation/NavigationPanel.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr double MoveSeconds = 0.2;
constexpr double ScenesDelaySeconds = 0.1;
constexpr double FadeSeconds = 0.4;

} // namespace

NavigationPanel::NavigationPanel()
{
    SelectionMode = false;
}

NavigationPanel::~NavigationPanel()
{
    SelectionMode = false;
}

void NavigationPanel::OpenNavigation()
{
    if (!m_slide.IsPlaying())
        Slide(true);
}

void NavigationPanel::CloseNavigation()
{
    if (m_slide.IsPlaying())
        return;
    EndSelection();
    Slide(false);
}

void NavigationPanel::ToggleSelection()
{
    if (m_slide.IsPlaying())
        return;
    const ScenePtr scene = SceneListView::ActiveScene();
    if (m_isNavigationOn) {
        // Closing goes back to the scene on show, from which the selected one is then a real change.
        CloseNavigation();
        SceneListView::SetActiveScene(scene);
    } else {
        m_selectionStartScene = scene;
        SelectionMode = true;
        OpenNavigation();
    }
}

void NavigationPanel::EndSelection()
{
    if (SelectionMode)
        SceneListView::SetActiveScene(std::exchange(m_selectionStartScene, nullptr));
    SelectionMode = false;
}

void NavigationPanel::Slide(bool in)
{
    m_isNavigationOn = in;
    Scenes.UpdateViews();
    m_slide = Tween::Sequence(this)
                  .Append(Move(m_groupsIn, in, MoveSeconds).OnComplete([this] { Groups.UpdateTreeView(); }))
                  .Join(Move(m_scenesIn, in, MoveSeconds).SetDelay(ScenesDelaySeconds))
                  .Join(Move(m_scenesAlpha, in, FadeSeconds).SetDelay(ScenesDelaySeconds))
                  .OnComplete([this] { emit changed(); });
    emit changed();
}

Tween NavigationPanel::Move(double& share, bool in, double seconds)
{
    const auto show = [this, &share](double value) {
        share = value;
        emit changed();
    };
    return Tween::To(this, share, in ? 1 : 0, seconds, show).SetEase(Ease::Linear);
}

} // namespace Dravik::VelantoConnect
