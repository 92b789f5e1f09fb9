/*
 * Runs a page's stay in the window and offers its subclasses short ways to add common rows.
 * `Enter` hands the page the container that `Add` writes to, and `OnExit` empties it and lets go
 * of it. `Refresh` repeats `OnStart` but not `OnAwake`, so one-time preparation belongs in the
 * latter.
 */
#include "settings/window/SettingsBehaviour.h"

#include "core/state/Static.h"
#include "core/text/STR.h"

namespace Dravik::VelantoConnect {

void SettingsBehaviour::Enter(InspectContainer& content)
{
    // Set before the hooks, because the rows they add go through this pointer.
    m_content = &content;
    OnAwake();
    OnStart();
}

void SettingsBehaviour::OnExit()
{
    // Needs an `Enter` before it: a second call in a row would dereference null.
    std::exchange(m_content, nullptr)->Clear();
}

void SettingsBehaviour::Refresh()
{
    if (!m_content)
        return;
    m_content->Clear();
    OnStart();
}

IN_OnlyButton* SettingsBehaviour::AddButton(const QString& text, Action action)
{
    return Add<IN_OnlyButton>()->Set(text)->OnClick(std::move(action));
}

IN_OnlyText* SettingsBehaviour::AddText(const QString& text, Color color)
{
    return Add<IN_OnlyText>()->Set(text, color);
}

IN_Toggle* SettingsBehaviour::AddToggle(const QString& text, bool isOn, std::function<void(bool)> onChanged)
{
    IN_Toggle* toggle = Add<IN_Toggle>()->Set({text, isOn});
    toggle->OnValueChanged.Attach(this, std::move(onChanged));
    return toggle;
}

bool SettingsBehaviour::AddNoticeIfMobile()
{
    if (Static::IsMobile)
        Add<IN_OnlyText>()->Set(STR::ThisFeatureIsNotAvaibleInMobilePlatform());
    return Static::IsMobile;
}

Sprite SettingsBehaviour::GetSprite(const QString& name)
{
    return QImage(":/settings/Settings/Textures/" + name + ".svg");
}

} // namespace Dravik::VelantoConnect
