/*
 * Times the scene editor with a large group, which is opened, has its last scene opened and is
 * closed again, first at 500 scenes and then at 5,000 in the same app. The report sets the larger
 * time against the smaller one to show how the cost grows.
 */
#include "Benchmark.h"

#include "core/scenes/GroupBox.h"
#include "core/scenes/SceneBox.h"
#include "core/state/Static.h"
#include "core/text/STR.h"

#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

/// Opens a group of that many scenes, opens its last scene, and closes the group again.
double OpenGroupMilliseconds(const EditingApp& app, int sceneCount)
{
    QStringList names;
    for (int number = 1; number <= sceneCount; ++number)
        names << QString("Scene %1").arg(number);
    const GroupPtr group = MakeGroup("Survey", names);
    Static::ActivePresent->RootGroup->Groups = {group};
    Static::LoadEditor(Static::ActivePresent);
    app.WaitForScreen(STR::SceneEditor());

    return Benchmark::MedianProcessorMilliseconds([&] {
        // The first click opens the group and the last one closes it, so that each repetition
        // starts from the same state; without the closing click every second run would measure
        // something else.
        LinkedView<GroupBox>(group->GroupBox)->click();
        LinkedView<SceneBox>(group->Scenes.back()->SceneBox)->click();
        StepFrames(2);
        EXPECT_TRUE(app.Find("scene:" + names.last()));
        LinkedView<GroupBox>(group->GroupBox)->click();
        StepFrames(2);
    });
}

TEST(SceneColumn, OpeningAGroupGrowsNoFasterThanItsScenes)
{
    const LocalServerFixture server;
    const EditingApp app(server);
    const double tenth = OpenGroupMilliseconds(app, 500);
    Benchmark::Report({"open-5000-scenes", OpenGroupMilliseconds(app, 5000), tenth, 12});
}

} // namespace

} // namespace Dravik::VelantoConnect
