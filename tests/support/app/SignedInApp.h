#pragma once

#include "support/app/AppDriver.h"
#include "support/server/LocalServerFixture.h"

namespace Dravik::VelantoConnect::Testing {

/// The whole application, signed in through its sign-in screen, showing the loaded home list. A row of that
/// list is named "presentation:<name>".
///
///     LocalServerFixture server;
///     SignedInApp app(server);
///     app.CreatePresentation("Tour");
///     app.Click("presentation:Tour");
class SignedInApp : public AppDriver
{
public:
    explicit SignedInApp(const LocalServerFixture& server, const AppSetup& setup = {},
                         const TestUser& user = Ayse);

    /// Steps frames until the home screen is open and has finished loading.
    void WaitForHome() const;
    void CreatePresentation(const QString& name) const;
};

} // namespace Dravik::VelantoConnect::Testing
