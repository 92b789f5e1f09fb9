#pragma once

#include "storage/uploads/FileWizard.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

namespace Dravik::VelantoConnect {

namespace Testing {

/// A device with a working upload queue, on which a user is signed in to the real local server.
class SignedInDevice : public testing::Test
{
protected:
    SignedInDevice();

    /// Starts the application anew on the data folder of that name, which is empty the first time.
    void SwitchToDevice(const QString& name);
    [[nodiscard]] static bool FinishUploads();

    LocalServerFixture m_server{{Ayse, Burak}};

private:
    std::unique_ptr<FileWizard> m_wizard;
};

} // namespace Testing

} // namespace Dravik::VelantoConnect
