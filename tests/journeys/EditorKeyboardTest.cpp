/*
 * Checks who receives a key press in the editor: the map, a text field, or the dialog or menu that
 * lies on top. The fixture starts with one selected pin, so a shortcut that slips through shows as
 * a changed screen, scene or selection. The last test follows the camera into the preview and
 * back.
 */
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/camera/EditorCamera.h"
#include "model/Records.h"
#include "platform/system/ScreenManager.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/map/MapWindow.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The scene "Roads" is open, and its one pin is selected.
class EditorKeyboard : public testing::Test
{
protected:
    EditorKeyboard()
    {
        app.OpenScene("Transport", "Roads");
        app.Click("Pin Tool");
        app.ClickAt(app.CenterOf("mapArea"), Qt::RightButton);
        app.Click("Magic Tool");
        StepSeconds(1);
    }

    // Finds the scene by name, so the count does not depend on which scene is open.
    static std::size_t MarkerCount() { return SceneNamed("Roads")->MapData->MapMarkers.size(); }

    // Covers one shortcut with each check: F5 would leave the screen, Down would change the scene,
    // and Delete would take the selected pin.
    static void ExpectThePinStillSelected()
    {
        EXPECT_EQ(ScreenManager::ActiveScreen(), STR::SceneEditor());
        EXPECT_EQ(SceneListView::ActiveScene(), SceneNamed("Roads"));
        EXPECT_EQ(Static::ActiveMapMarkerSelections().size(), 1);
    }

    LocalServerFixture server;
    EditingApp app{server, {.WindowSize = {1280, 720}}};
};

TEST_F(EditorKeyboard, ShortcutsRestUnderDialogsAndMenusWhichTakeEscapeForThemselves)
{
    const std::pair<const char*, Action> covers[] = {
        {"question", [&] { app.ChooseFromMenu("scene:Tunnels", STR::Delete()); }},
        {"prompt", [&] { app.Click("Add scene"); }},
        {"file menu", [&] { app.Click("More commands"); }},
        {"details", [&] { app.Click("Scene details"); }},
        {"row menu", [&] { app.Click("scene:Tunnels", Qt::RightButton); }},
    };
    for (const auto& [name, open] : covers) {
        SCOPED_TRACE(name);
        open();
        // Escape comes last, because it has to close this cover before the next one is opened. It
        // must not reach the editor behind it.
        for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Delete, Qt::Key_F5, Qt::Key_Escape})
            app.Press(key);
        StepSeconds(0.5);
        ExpectThePinStillSelected();
    }
    // With nothing on top the same key works, so the loop did not pass merely because Delete was
    // dead.
    app.Press(Qt::Key_Delete);
    EXPECT_EQ(MarkerCount(), 0);
}

TEST_F(EditorKeyboard, AFieldKeepsTheKeysUntilTheMapIsClicked)
{
    app.Fill(STR::MarkerName(), "Depot");
    app.Press(Qt::Key_Delete);
    app.Press(Qt::Key_Down);
    ExpectThePinStillSelected();

    app.Fill("Search groups", "a");
    // Clicks beside the pin, which lies at the centre. The click takes the keys away from the
    // search field, so that Ctrl+A selects markers and not the typed letter.
    app.ClickAt(app.CenterOf("mapArea") + QPoint(90, 90));
    app.Press(Qt::Key_A, Qt::ControlModifier);
    app.Press(Qt::Key_Delete);
    EXPECT_EQ(MarkerCount(), 0);
}

TEST_F(EditorKeyboard, WhatIsBeingTypedSurvivesASceneChangeAndAPreview)
{
    app.Press(Qt::Key_Escape);
    // Return is never pressed. The scene change has to store the first text and the preview the
    // second.
    app.Fill(STR::SceneDescription(), "Ring road");
    app.Click("scene:Bridges");
    app.Fill(STR::SceneDescription(), "Two crossings");
    app.Press(Qt::Key_F5);
    app.WaitForScreen(STR::ScenePresenter());
    EXPECT_EQ(SceneNamed("Roads")->Description, "Ring road");
    EXPECT_EQ(SceneNamed("Bridges")->Description, "Two crossings");
}

TEST(PreviewReturn, TheEditorViewComesBackOnlyToTheSceneItWasLeftAt)
{
    // The height stands in the middle, and the map's y goes into the third place.
    const Vector3 bridgesCamera{Ankara.x + 3000, 2000, Ankara.y - 1000};
    const LocalServerFixture server;
    const EditingApp app(server, {.WindowSize = {1280, 720}}, [&](PresentData& present) {
        for (const ScenePtr& scene : present.GetScenes()) {
            if (scene->Name == "Bridges")
                scene->MapData->ForcedCamera = bridgesCamera;
        }
    });
    const auto camera = [] { return EditorCamera::Instance()->GetCameraTransform(); };
    // Goes into the preview, moves on by the given number of scenes and returns. The final wait
    // lets the camera come to rest before it is compared.
    const auto preview = [&](int steps) {
        app.Press(Qt::Key_F5);
        app.WaitForScreen(STR::ScenePresenter());
        for (int step = 0; step < steps; ++step)
            app.Press(Qt::Key_Right);
        StepSeconds(1);
        app.Press(Qt::Key_Escape);
        app.WaitForScreen(STR::SceneEditor());
        StepSeconds(4);
    };
    app.OpenScene("Transport", "Roads");
    StepSeconds(4);
    const Vector3 roadsView = camera();

    preview(0);
    EXPECT_EQ(SceneListView::ActiveScene(), SceneNamed("Roads"));
    EXPECT_EQ(camera(), roadsView);

    // One step leads from "Roads" to "Bridges", so the editor must show that scene's own camera
    // and not the view remembered for "Roads".
    preview(1);
    EXPECT_EQ(SceneListView::ActiveScene(), SceneNamed("Bridges"));
    EXPECT_EQ(camera(), bridgesCamera);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
