/*
 * Plays a sample presentation from the server and then from the device alone, on the desktop and
 * the mobile edition. Publish puts it on the server and into the list, and PlayToTheEndAndBack
 * walks through it in both directions, recording each position. The last test shares it with a
 * second user, who may play and copy it but is not offered changes.
 */
#include "core/text/STR.h"
#include "home/list/PresentListController.h"
#include "media/video/VideoPlayerManager.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentSync.h"
#include "support/app/SignedInApp.h"
#include "support/home/HomeSteps.h"
#include "support/presenter/PresenterSteps.h"
#include "support/storage/SampleMedia.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

const QString Title = "Örnek sunum";

// Saves directly to the server, so the list learns of it through the refresh.
void Publish(const SignedInApp& app)
{
    ASSERT_TRUE(RunTask(SaveToServerCoroutine(MakeSamplePresent())));
    app.Click("Refresh");
    app.WaitFor("presentation:" + Title);
    app.WaitForHome();
}

/// By keys on the desktop, and by taps on a mobile device.
void PlayToTheEndAndBack(const AppDriver& app, bool byTouch)
{
    if (byTouch)
        app.TapAt(app.CenterOf("presentation:" + Title));
    else
        ClickInRow(app, Title, "Play");
    app.WaitForScreen(STR::ScenePresenter());
    app.WaitFor("Dravik");
    app.Click("Intro video");
    ASSERT_TRUE(StepUntil(VideoPlayerManager::IsPlaying));
    // Ends the intro video, so that the start button can be clicked.
    app.Press(Qt::Key_Escape);

    app.Click("Start the presentation");
    EXPECT_EQ(PlayPosition(), "Galeri#1");
    // Builds the action for one step. Button and key are captured by value because the returned
    // function outlives the call that made it.
    const auto step = [&](const QString& button, Qt::Key key) {
        return [&app, byTouch, button, key] { byTouch ? app.TapAt(app.CenterOf(button)) : app.Press(key); };
    };
    // Five steps reach the last scene, and the sixth stays there, so the name appears twice.
    EXPECT_EQ(Walk(6, step("Next", Qt::Key_Right)), "Galeri#2 Galeri#3 Galeri#4 Galeri#5 Güzergâh Güzergâh");
    app.WaitFor("Güzergâh");
    // Going back, the sixth step passes the first media and arrives at the scene itself, without a
    // number.
    EXPECT_EQ(Walk(6, step("Previous", Qt::Key_Left)), "Galeri#5 Galeri#4 Galeri#3 Galeri#2 Galeri#1 Galeri");

    app.Click("Close the presentation");
    app.WaitForScreen(STR::SceneHome());
}

class Presenting : public testing::TestWithParam<const char*>
{};

TEST_P(Presenting, PlaysFromTheServerAndThenOffline)
{
    LocalServerFixture server;
    // The author's application is a temporary and has closed before the stage starts.
    Publish(SignedInApp(server, {.Device = "author"}));

    // Used for both runs, so the offline one finds what the first left on the same device.
    const AppSetup stage{.Edition = GetParam(), .Device = "stage"};
    const bool byTouch = stage.Edition == "mobile";
    PlayToTheEndAndBack(SignedInApp(server, stage), byTouch);

    server.Stop();
    const AppDriver offline(stage);
    offline.Click("Continue Offline");
    offline.WaitForScreen(STR::SceneHome());
    PlayToTheEndAndBack(offline, byTouch);
}

INSTANTIATE_TEST_SUITE_P(Edition, Presenting, testing::Values("desktop", "mobile"),
                         [](const auto& info) { return info.param; });

TEST(TeamMates, PlayAndCopyWhatIsSharedWithThemButCannotChangeIt)
{
    LocalServerFixture server({Ayse, Burak});
    {
        const SignedInApp owner(server, {.Device = "ayse"});
        Publish(owner);
        ClickInRow(owner, Title, "Share");
        WaitForOverlayToEnd();
        owner.Click("Burak Demir");
        owner.Click("Apply");
        // The owner's application closes with this block, so the request must have reached the
        // server first.
        ASSERT_TRUE(StepUntil([&] { return server.RequestCount("/api/present/share") == 1; }));
    }
    const SignedInApp mate(server, {.Device = "burak"}, Burak);
    PlayToTheEndAndBack(mate, false);

    ClickInRow(mate, Title, "More actions");
    mate.WaitFor("Duplicate");
    for (const char* forbidden : {"Rename", "Delete", "Share"})
        EXPECT_FALSE(mate.Find(forbidden)) << forbidden;
    mate.Press(Qt::Key_Escape);

    // Onto the drop zone at the top of the list, which makes a copy of their own.
    const PresentPtr original = PresentListController::LoadedPresentations.back();
    mate.Drag(mate.CenterOf("presentation:" + Title), {640, 150});
    WaitForOverlayToEnd();
    const PresentPtr copy = PresentListController::LoadedPresentations.back();
    // Had the drag made no copy, the last entry would still be the original.
    ASSERT_NE(copy->Id, original->Id);
    EXPECT_EQ(copy->Name, Title);
    EXPECT_EQ(copy->UserId, ApplicationContainer::UserId());
    EXPECT_NE(original->UserId, copy->UserId);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
