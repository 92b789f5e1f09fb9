/*
 * Defers a screen change to the event loop: `Load` records the name and queues `LoadPending`,
 * which raises the three events in order.
 */
#include "platform/system/ScreenManager.h"

#include <QCoreApplication>

#include <optional>

namespace Dravik::VelantoConnect {

namespace {

QString s_active;
std::optional<QString> s_pending;

void LoadPending()
{
    // Cleared before the events, so a `Load` from a listener queues another turn.
    const QString name = *std::exchange(s_pending, std::nullopt);
    ScreenManager::OnUnload.Raise();
    s_active = name;
    ScreenManager::OnLoad.Raise(name);
    ScreenManager::OnLoaded.Raise(name);
}

} // namespace

void ScreenManager::Load(const QString& name)
{
    if (!std::exchange(s_pending, name))
        QMetaObject::invokeMethod(QCoreApplication::instance(), LoadPending, Qt::QueuedConnection);
}

bool ScreenManager::IsLoadPending()
{
    return s_pending.has_value();
}

QString ScreenManager::ActiveScreen()
{
    return s_active;
}

} // namespace Dravik::VelantoConnect
