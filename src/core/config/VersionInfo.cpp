#include "core/config/VersionInfo.h"

#include "platform/json/Json.h"

#include <QClipboard>
#include <QGuiApplication>

namespace Dravik::VelantoConnect {

void VersionInfo::CopyVersionInfo() const
{
    QGuiApplication::clipboard()->setText(Json::ToText(*this));
}

} // namespace Dravik::VelantoConnect
