/*
 * Keeps one live toast and times its end. `Pop` fills the view in `m_view`, making one if there is
 * none, and may move `m_endTime` later; `Update` calls `FinishPopup` once that time has come. A
 * finished view moves to `m_shrinking` until it is gone, so a toast popped meanwhile gets a view
 * of its own.
 */
#include "ui/toasts/PopupManager.h"

#include "platform/loop/FrameLoop.h"
#include "ui/canvas/GeneralCanvas.h"

namespace Dravik::VelantoConnect {

PopupManager::PopupManager()
{
    FrameLoop::OnUpdate.Attach(this, &PopupManager::Update);
}

void PopupManager::Pop(const PopupData& popup, const PopupProperties& properties)
{
    PopupManager& self = Instance();
    if (!self.m_view)
        self.m_view = new PopupView;
    self.m_view->SetContext(popup, properties);
    GeneralCanvas::Add(self.m_view.data(), Stacking::Floating);

    if (properties.Time != PopupProperties::NoTimeLimit)
        self.m_endTime = std::max(self.m_endTime.value_or(0), FrameLoop::Time() + properties.Time);
}

void PopupManager::Pop(const QString& text, const PopupProperties& properties)
{
    Pop(PopupData{text}, properties);
}

void PopupManager::Pop(const QString& text, Color background)
{
    Pop(text, PopupProperties{.BackgroundColor = background});
}

void PopupManager::Pop(const QString& text, const Sprite& icon, const PopupProperties& properties)
{
    Pop(PopupData{text, icon}, properties);
}

void PopupManager::FinishPopup()
{
    PopupManager& self = Instance();
    self.m_endTime.reset();
    // Emptied before the animation begins, so a second call finds nothing to finish.
    PopupView* view = std::exchange(self.m_view, nullptr);
    if (!view)
        return;
    // Views destroyed since the last call read as null here; dropping them keeps the list from
    // growing.
    std::erase(self.m_shrinking, nullptr);
    self.m_shrinking.emplace_back(view);
    view->Shrink([view] { GeneralCanvas::Remove(view); });
}

void PopupManager::ForceFinishPopup()
{
    // Moves the live view into the shrinking list, so that one loop removes everything.
    FinishPopup();
    for (const auto& view : std::exchange(Instance().m_shrinking, {}))
        GeneralCanvas::Remove(view);
}

QString PopupManager::ActiveText()
{
    return Instance().m_view ? Instance().m_view->Text() : QString();
}

void PopupManager::Update()
{
    if (m_endTime && FrameLoop::Time() >= *m_endTime)
        FinishPopup();
}

} // namespace Dravik::VelantoConnect
