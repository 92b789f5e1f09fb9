/*
 * Gives each test a signed-in user, a data folder and an upload queue; switching devices replaces
 * the folder and the queue but keeps the server and the session.
 */
#include "support/storage/SignedInDevice.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"

namespace Dravik::VelantoConnect {

namespace Testing {

SignedInDevice::SignedInDevice()
{
    InitConfig::SetIsTurkish(false);
    SwitchToDevice("first");
    m_server.SignIn(Ayse);
}

void SignedInDevice::SwitchToDevice(const QString& name)
{
    // The old queue is destroyed while the paths still lead to its own folder, and before the new
    // one exists.
    m_wizard.reset();
    PathOf::Initialize(TempFolder() + '/' + name);
    PathOf::CreatePaths();
    m_wizard = std::make_unique<FileWizard>();
}

// The list is static, so this waits for the current device's queue; false means that uploads were
// left over.
bool SignedInDevice::FinishUploads()
{
    return StepUntil([] { return FileWizard::UploadList.empty(); });
}

} // namespace Testing

} // namespace Dravik::VelantoConnect
