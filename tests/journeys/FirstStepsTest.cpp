/*
 * Creates a presentation, restarts application and server, and expects it listed in Turkish, then
 * expects a stopped server to be reported.
 */
#include "core/text/STR.h"
#include "support/TestEnvironment.h"
#include "support/app/SignedInApp.h"

namespace Dravik::VelantoConnect::Testing {

TEST(FirstSteps, APresentationSurvivesARestartOfTheApplicationAndTheServer)
{
    LocalServerFixture server;
    // The temporary application closes at the end of this statement, before the server stops.
    SignedInApp(server).CreatePresentation("Boğaz Turu");
    server.Stop();
    server.Start();

    const SignedInApp app(server, {.Device = "laptop", .IsTurkish = true, .WindowSize = {1600, 900}});
    app.WaitFor("presentation:Boğaz Turu");
    app.WaitFor("Sunucuya bağlı");
    app.Screenshot("home-tr");

    server.Stop();
    app.WaitFor("Sunucuya bağlı değil");
}

} // namespace Dravik::VelantoConnect::Testing
