/*
 * Enables a behaviour from two conditions, its own flag and the visibility of the item it is
 * declared in. It stays off from classBegin until QML has set its properties and componentComplete
 * checks both.
 */
#include "ui/effects/ComponentBehaviour.h"

namespace Dravik::VelantoConnect {

ComponentBehaviour::ComponentBehaviour(QObject* parent)
    : Behaviour(parent)
{}

QQuickItem* ComponentBehaviour::Target() const
{
    return m_target ? m_target.data() : qobject_cast<QQuickItem*>(parent());
}

void ComponentBehaviour::SetTarget(QQuickItem* target)
{
    m_target = target;
    emit changed();
}

void ComponentBehaviour::componentComplete()
{
    connect(this, &ComponentBehaviour::enabledChanged, this, &ComponentBehaviour::FollowVisibility);
    if (auto* host = qobject_cast<QQuickItem*>(parent()))
        connect(host, &QQuickItem::visibleChanged, this, &ComponentBehaviour::FollowVisibility);
    FollowVisibility();
}

void ComponentBehaviour::FollowVisibility()
{
    // The parent counts here, not the target, so hiding a separate target disables nothing.
    const auto* host = qobject_cast<QQuickItem*>(parent());
    SetEnabled(m_wanted && (!host || host->isVisible()));
}

} // namespace Dravik::VelantoConnect
