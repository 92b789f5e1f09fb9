#include "server/ServerReply.h"

#include "core/text/STR.h"
#include "platform/system/ScreenManager.h"

#include <QCoreApplication>

namespace Dravik::VelantoConnect {

namespace {

/// A child of the application, so that its requests end while the network is still there.
class ScreenRequestOwner : public QObject
{
public:
    ScreenRequestOwner()
        : QObject(QCoreApplication::instance())
    {
        ScreenManager::OnUnload.Attach(this, [this] { Tasks.StopAll(); });
    }

    TaskOwner Tasks;
};

} // namespace

QString UnreadableAnswerText()
{
    return STR::Pick("Sunucunun yanıtı okunamadı.", "The server's answer could not be read.");
}

TaskOwner& ScreenRequests()
{
    static QPointer<ScreenRequestOwner> owner;
    if (!owner)
        owner = new ScreenRequestOwner;
    return owner->Tasks;
}

} // namespace Dravik::VelantoConnect
