/*
 * Answers each question by reading the program's global state, its settings or the Qt application
 * object at the moment of the call.
 */
#include "ui/widgets/Build.h"

#include "core/config/InitConfig.h"
#include "core/state/Static.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect {

bool Build::IsMobile() const
{
    return Static::IsMobile;
}

bool Build::UsesTestServer() const
{
    return InitConfig::Get().UseTestServer;
}

QString Build::Version() const
{
    return QCoreApplication::applicationVersion();
}

} // namespace Dravik::VelantoConnect
