#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

Behaviour::Behaviour(QObject* parent)
    : QObject(parent)
{
    FrameLoop::OnFrameStart.Attach(this, [this] {
        if (m_enabled && !std::exchange(m_started, true))
            Start();
    });

    const auto callWhileRunning = [this](Event<>& event, void (Behaviour::*step)()) {
        event.Attach(this, [this, step] {
            if (m_enabled && m_started)
                (this->*step)();
        });
    };
    callWhileRunning(FrameLoop::OnFixedUpdate, &Behaviour::FixedUpdate);
    callWhileRunning(FrameLoop::OnUpdate, &Behaviour::Update);
    callWhileRunning(FrameLoop::OnLateUpdate, &Behaviour::LateUpdate);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (std::exchange(m_enabled, enabled) == enabled)
        return;
    if (enabled)
        OnEnable();
    else
        OnDisable();
}

} // namespace Dravik::VelantoConnect
