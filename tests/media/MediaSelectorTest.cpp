/*
 * Walks one media selector through its life in an inspector panel: a cancelled choice, an import,
 * a removal and a full screen view. The selector reports each change through OnDFileChanged, and
 * the test keeps the latest file in bound to compare it with the upload list. The steps build on
 * each other, so their order matters.
 */
#include "media/inspector/InspectMediaSelector.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "media/video/VideoPlayerManager.h"
#include "storage/uploads/FileWizard.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"
#include "support/storage/SampleMedia.h"
#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

TEST(MediaSelector, ImportsShowsAndRemovesAFile)
{
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    InitConfig::SetIsTurkish(false);
    const TestWindow window(R"(import QtQuick; import Velanto.Media; import Velanto.Ui
        Rectangle {
            color: Theme.background
            FullScreenMedia { anchors.fill: parent }
            DialogLayer {}
        })");
    InspectWindow* panel = RuntimeInspectEditor::DrawWindow("Presentation");
    DFilePtr bound;
    auto* logo = panel->Add<InspectMediaSelector>()->Set("Logo", nullptr, FileFormat::png);
    logo->OnDFileChanged.Attach(logo, [&](const DFilePtr& file) { bound = file; });

    window.Click("Choose file");
    // The panel refuses to close while a choice is pending; cancelling releases it and leaves
    // bound empty.
    EXPECT_FALSE(panel->CanClose());
    window.Click("Cancel");
    EXPECT_TRUE(panel->CanClose() && !bound);

    window.Click("Choose file");
    window.Fill("fileName", WritePicture("logo.png", Qt::darkCyan));
    window.Press(Qt::Key_Return);
    // The import finishes some time after Return, so the test steps until the callback has
    // delivered a valid file.
    ASSERT_TRUE(StepUntil([&] { return IsValid(bound); }));
    EXPECT_EQ(FileWizard::UploadList, std::vector{bound});
    EXPECT_TRUE(panel->CanClose());
    panel->Add<InspectMediaSelector>()->Set("Intro", nullptr, FileFormat::mp4);
    StepSeconds(1);
    window.Screenshot("media-selector");

    window.Click(STR::Remove());
    window.Click("Yes");
    // After removal bound still points to a file object, no longer valid but keeping its format.
    EXPECT_FALSE(bound->IsValid());
    EXPECT_EQ(bound->Format, FileFormat::png);

    // Relies on the removal having left the upload list filled, since front() needs an element.
    logo->Set("Logo", FileWizard::UploadList.front(), FileFormat::png);
    window.Click("Show full screen");
    // IsPlaying also turns true for a picture shown full screen, and the click below ends it.
    EXPECT_TRUE(StepUntil(VideoPlayerManager::IsPlaying));
    EXPECT_FALSE(window.Find("Logo"));
    window.ClickAt({100, 100});
    window.WaitFor("Show full screen");
    EXPECT_FALSE(VideoPlayerManager::IsPlaying());
}

} // namespace

} // namespace Dravik::VelantoConnect
