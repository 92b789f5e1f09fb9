/*
 * Signs in through the sign-in screen against the local server, then waits until the home list is
 * ready for clicks.
 */
#include "support/app/SignedInApp.h"

#include "core/config/InitConfig.h"
#include "core/text/STR.h"
#include "support/home/HomeSteps.h"

namespace Dravik::VelantoConnect::Testing {

SignedInApp::SignedInApp(const LocalServerFixture& server, const AppSetup& setup, const TestUser& user)
    : AppDriver(setup)
{
    // Set after the base constructor has applied the settings file, and before the credentials are
    // entered.
    InitConfig::Get().LicenseWAN = server.Url();
    EnterCredentials(*this, user);
    WaitForHome();
}

void SignedInApp::WaitForHome() const
{
    WaitForScreen(STR::SceneHome());
    WaitForOverlayToEnd();
}

void SignedInApp::CreatePresentation(const QString& name) const
{
    Click(STR::Pick("Yeni Sunum", "New Presentation"));
    AnswerNamePrompt(*this, name);
    WaitFor("presentation:" + name);
    WaitForOverlayToEnd();
}

} // namespace Dravik::VelantoConnect::Testing
