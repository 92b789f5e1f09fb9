/*
 * Shows the lines of one menu on the canvas until a choice or Hide takes it off. Being open means
 * being in GeneralCanvas and no flag is kept beside it, so Hide and choose test that first and a
 * second call does nothing.
 */
#include "ui/menus/ContextViewContainer.h"

#include "platform/input/Input.h"
#include "platform/system/ScreenManager.h"
#include "ui/canvas/GeneralCanvas.h"

#include <QGuiApplication>

namespace Dravik::VelantoConnect {

ContextViewContainer::ContextViewContainer(std::vector<ContextView> views)
    : Visual("ContextMenuView")
    , m_views(std::move(views))
{
    ScreenManager::OnUnload.Attach(this, &ContextViewContainer::Hide);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            Hide();
    });
}

void ContextViewContainer::Show(QPointF position)
{
    Change(m_position, position);
    GeneralCanvas::Add(this);
}

void ContextViewContainer::Hide()
{
    if (!IsOpen())
        return;
    GeneralCanvas::Remove(this);
    OnHidden.Raise();
}

bool ContextViewContainer::IsOpen() const
{
    return GeneralCanvas::Contains(this);
}

void ContextViewContainer::choose(int index)
{
    // A press on a disabled line, or on one that stays open, leaves the menu as it is.
    if (!IsOpen() || !m_views.at(index).Enabled || m_views[index].StaysOpen)
        return;
    // The menu leaves before its command runs, so a command that calls Hide finds it closed
    // already and OnHidden is not raised twice.
    GeneralCanvas::Remove(this);
    Guarded([&] { Invoke(m_views[index].OnClick); });
    OnHidden.Raise();
}

QVariantList ContextViewContainer::Lines() const
{
    QVariantList lines;
    for (const ContextView& view : m_views)
        lines << QVariant::fromValue(view);
    return lines;
}

void ContextViewContainer::PollInput()
{
    const bool pressed =
        Input::GetMouseButtonDown(MouseButton::Left) || Input::GetMouseButtonDown(MouseButton::Right);
    if ((pressed && !IsPointerInside()) || GeneralCanvas::TakeKey({KeyCode::Escape}))
        Hide();
}

} // namespace Dravik::VelantoConnect
