/*
 * Builds a small QML window signed out and then signed in, and checks that the marked text remains
 * only when signed in.
 */
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

TEST(RemoveIfNotLoggedIn, LeavesItsItemOnlyToASignedInUser)
{
    for (const bool signedIn : {false, true}) {
        ApplicationContainer::IsLoggedIn = signedIn;
        const TestWindow window(R"(import QtQuick
            import Velanto.Server
            Item { Text { text: "Share"; RemoveIfNotLoggedIn {} } })");
        // Gives the removal time to happen.
        StepFrames();
        EXPECT_EQ(window.Find("Share") != nullptr, signedIn);
    }
}

} // namespace Dravik::VelantoConnect::Testing
