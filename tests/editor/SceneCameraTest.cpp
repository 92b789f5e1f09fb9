/*
 * Covers where the camera of a scene and of the presentation comes from, along with reference
 * images and the choice of base map. A scene's camera is either automatic, worked out from its
 * markers, or its own, stored in ForcedCamera. Pasting a camera or setting a new default base map
 * changes what the presentation needs, so both must drop its entry in the map cache. The tests
 * mark it as cached beforehand to see that happen.
 */
#include "core/clipboard/Clipboard.h"
#include "core/files/MapCacheData.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/MapSettings.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/MarkerCommands.h"
#include "editor/commands/MarkerSelection.h"
#include "map/camera/EditorCamera.h"
#include "map/camera/ScenePose.h"
#include "map/tiles/MapsConfig.h"
#include "support/editor/MapEditor.h"
#include "support/map/FakeTileServer.h"
#include "ui/toasts/PopupManager.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

void MarkMapAsCached()
{
    MapCacheData::Get().AddCachedPresentationID(Static::ActivePresent->Id);
}

bool IsMapCached()
{
    return MapCacheData::Get().IsPresentationCached(Static::ActivePresent->Id);
}

} // namespace

TEST(SceneCamera, ThePoseFramesTheMarkersOrFallsBack)
{
    MapEditor editor;
    const auto poseOf = [](std::vector<MarkerPtr> markers) {
        return GetCameraTransformForScene(*AddScene(markers));
    };
    // The altitude is the second component. The pins span 100 by 40, so the view centers on Ankara
    // plus 50 and 20.
    EXPECT_EQ(poseOf({MakePin({0, 0}), MakePin({100, 40})}), (Vector3{Ankara.x + 50, 150, Ankara.y + 20}));
    // Two pins on one spot span nothing and are treated like a single pin.
    EXPECT_EQ(poseOf({MakePin({0, 0}), MakePin({0, 0})}).y, MapSettings::SinglePinCameraViewAltitude());
    // A group without points gives nothing to frame, so the presentation's start camera is used.
    EXPECT_EQ(poseOf({MakeGroupMarker({})}), Static::ActivePresent->StartCam);
}

TEST(SceneCamera, OnlyACameraIsPasted)
{
    MapEditor editor;
    const ScenePtr source = editor.Open({MakePin({0, 0}), MakePin({100, 40})});
    editor.Window.Click("Auto");
    editor.Window.Click("Copy camera");
    EXPECT_EQ(PopupManager::ActiveText(), STR::Copied());

    const ScenePtr target = editor.Open({MakePin({0, 0})});
    editor.Window.Click("Auto");
    // Marked after the click on "Auto", so that the paste is what has to drop the entry.
    MarkMapAsCached();
    editor.Window.Click("Paste camera");
    // The automatic camera was copied as the pose it worked out to, so the target gets fixed
    // numbers and switches from "Auto" to "Own".
    EXPECT_EQ(target->MapData->ForcedCamera, GetCameraTransformForScene(*source));
    EXPECT_TRUE(editor.Window.Find("Own")->property("accent").toBool());
    EXPECT_FALSE(IsMapCached());

    // The clipboard now holds a scene. Pasting that as a camera must leave the one from before in
    // place.
    Clipboard::Copy(*source);
    editor.Window.Click("Paste camera");
    EXPECT_FALSE(target->MapData->ForcedCamera.IsZero());
}

TEST(SceneCamera, ItIsAutomaticFromTheFirstMarkerToTheLast)
{
    MapEditor editor;
    editor.Open();
    const SceneCameraCommands& cameras = *editor.Modules().Cameras();
    // Without markers there is nothing to frame, so the switch is turned down with a message.
    editor.Window.Click("Auto");
    editor.Window.Click("OK");
    EXPECT_FALSE(cameras.IsAutomatic());

    // Two clicks on one spot place a pin, and this first marker makes the camera automatic.
    editor.Draw({{0, 0}, {0, 0}});
    EXPECT_TRUE(cameras.IsAutomatic());
    editor.ClickMap({0, 0});
    editor.Window.Press(Qt::Key_Delete);
    EXPECT_FALSE(cameras.IsAutomatic());
}

TEST(SceneCamera, TheStartCameraIsSetAfterAQuestion)
{
    MapEditor editor;
    EditorCamera::Instance()->JumpToTarget(10, 20, 30);
    editor.Modules().Cameras()->SetStartCamera();
    editor.Window.Click("Yes");
    // The jump takes the altitude last, the stored vector has it in the middle: 10, 20, 30 becomes
    // {10, 30, 20}.
    EXPECT_EQ(Static::ActivePresent->StartCam, (Vector3{10, 30, 20}));
    EXPECT_TRUE(editor.TakeSaved());
}

TEST(ReferenceImages, TheyAreAddedAndRemovedOneByOne)
{
    MapEditor editor;
    editor.Open();
    const QString path = TempFolder() + "/plan.png";
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    picture.save(path);
    for (int i = 0; i < 2; ++i) {
        editor.Window.Click("Reference Image");
        editor.Window.Click("Add reference image");
        // The filter text shows that the file dialog is up. Typing the path earlier could miss it.
        editor.Window.WaitFor("Image (*.jpg *.jpeg *.png)");
        editor.Window.Fill("fileName", path);
        editor.Window.Press(Qt::Key_Return);
    }
    editor.Window.Click("Reference Image");
    editor.Window.Click("Remove reference image");
    // The same file was added twice and counts as two images, so one removal leaves 2 - 1 = 1.
    EXPECT_EQ(editor.Modules().References()->Count(), 1);
}

TEST(BaseMapPanel, AMapIsGivenToTheSceneOrToThePresentation)
{
    // Declared before the editor, so it is destroyed after it and can answer for as long as the
    // editor lives.
    const FakeTileServer tiles;
    MapEditor editor;
    const TileProviderBase& other = *MapsConfig::OfferedProviders().at(1);
    MarkMapAsCached();
    editor.Window.Click("baseMapButton");
    // The right click leads to "Set Default" for the presentation, a plain click below sets the
    // map for the scene.
    editor.Window.Click(other.Name(), Qt::RightButton);
    editor.Window.Click("Set Default");
    EXPECT_EQ(Static::ActivePresent->Properties.MapType, other.Id);
    EXPECT_FALSE(IsMapCached());
    EXPECT_TRUE(editor.TakeSaved());

    const ScenePtr scene = editor.Open();
    const TileProviderBase& first = *MapsConfig::OfferedProviders().at(0);
    editor.Window.Click("baseMapButton");
    editor.Window.Click(first.Name());
    EXPECT_EQ(scene->MapData->MapType, first.Id);
    editor.Window.Screenshot("base-maps");
    // Clicking the chosen map again takes the choice back and leaves -1.
    editor.Window.Click(first.Name());
    EXPECT_EQ(scene->MapData->MapType, -1);

    editor.ClickMap({-20, 0});
    EXPECT_FALSE(editor.Modules().BaseMaps()->IsOn());
}

} // namespace Dravik::VelantoConnect::Testing
