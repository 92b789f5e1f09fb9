/*
 * Builds a presentation with mouse and keys, saves it to a local server, then opens it again under
 * two device names and compares what comes back. The drawing steps must run in the order the test
 * calls them, because the markers are later checked by index, 0 to 4, and the chosen tool carries
 * over from one step to the next. ExpectTheDrawing holds the result expected of those steps, so
 * the two have to change together.
 */
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/camera/EditorCamera.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/home/HomeSteps.h"
#include "support/map/FakeTileServer.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

/// A user who makes a presentation from nothing, with mouse and keys.
class Author : public SignedInApp
{
public:
    using SignedInApp::SignedInApp;

    void AddGroupsAndScenes() const
    {
        // No click comes first, because the prompt is already open in an empty presentation. The
        // answer names a scene, which the final outline shows in a group called "Corridor".
        AnswerNamePrompt(*this, "Overview");
        WaitFor("scene:Overview");
        Click("Add group");
        AnswerNamePrompt(*this, "Transport");
        Click("group:Transport", Qt::RightButton);
        Click("Add subgroup");
        AnswerNamePrompt(*this, "Rail");
        // The new subgroup is the active group by now, so the scene lands in "Rail" without a
        // click on its row.
        Click("Add scene");
        AnswerNamePrompt(*this, "Freight loop");
        WaitFor("scene:Freight loop");
        Fill(STR::SceneDescription(), "Four stops off the coastal road");
        StepSeconds(3);
    }

    void DrawPin() const
    {
        Click("Pin Tool");
        ClickMap({-120, -160}, Qt::RightButton);
        NameSelection("Depot");
        Click(STR::Color());
        Click("#2ECC9A");
        Press(Qt::Key_Escape);
    }

    // The last point is given twice to end the line there. The right click at x -30 falls midway
    // between -120 and 60 on the first segment, which puts a stop on the path.
    void DrawPathWithStop() const
    {
        Click("Magic Tool");
        Draw({{-120, -80}, {60, -80}, {160, -140}, {160, -140}});
        NameSelection("Main line");
        ClickMap({-30, -80}, Qt::RightButton);
    }

    // Chooses no tool and so relies on the Magic Tool left on by DrawPathWithStop. Coming back to
    // the first corner closes the line into a polygon.
    void DrawPolygon() const
    {
        Draw({{-120, 0}, {0, 0}, {0, 90}, {-120, 90}, {-120, 0}});
        NameSelection("Logistics zone");
        Click(STR::HidePolygonOutline());
    }

    // The text has to come before the shape, whose expected size is the one remembered from the
    // text.
    void PlaceTextAndShape() const
    {
        Click("Text Tool");
        ClickMap({100, -20}, Qt::RightButton);
        Fill("Text", "Harbour");
        Press(Qt::Key_Return);
        Click("Shape Tool");
        ClickMap({120, 100}, Qt::RightButton);
        Screenshot("authoring-shape");
        Click("Magic Tool");
    }

    // The test reads the camera right after this and later compares it for equality, so the view
    // must be at rest before it is stored.
    void SetCamera() const
    {
        Scroll(CenterOf("mapArea"), -2);
        StepSeconds(3);
        Click("Use this view as the scene's camera");
    }

private:
    void ClickMap(QPoint fromCenter, Qt::MouseButton button = Qt::LeftButton) const
    {
        ClickAt(CenterOf("mapArea") + fromCenter, button);
        // Two quick clicks would zoom.
        StepSeconds(0.3);
    }

    /// Ends with the new marker selected.
    void Draw(const QList<QPoint>& points) const
    {
        ClickMap({-100, 180});
        ClickMap(points.first(), Qt::RightButton);
        // The right click has already used the first point. The list must not be empty, as first()
        // needs an element.
        for (const QPoint point : points.sliced(1))
            ClickMap(point);
        ClickMap(points.first());
    }

    void NameSelection(const QString& name) const
    {
        Fill(STR::MarkerName(), name);
        Press(Qt::Key_Return);
    }
};

void ExpectTheDrawing(const MapData& map)
{
    ASSERT_EQ(map.MapMarkers.size(), 5);
    const auto marker = [&](int index) -> const MapMarkerData& { return *map.MapMarkers[index]; };
    EXPECT_EQ(marker(0).Name, "Depot");
    EXPECT_EQ(marker(0).MarkerType, MarkerType::Point);
    // A new pin is half transparent, and a picked colour keeps that.
    EXPECT_EQ(marker(0).Color, Color::From(QColor("#2ECC9A")).WithAlpha(0.5f));
    EXPECT_EQ(marker(1).Name, "Main line");
    // Draw was given four points, but the repeated last one adds no corner.
    EXPECT_EQ(marker(1).Coordinates.size(), 3);
    EXPECT_EQ(marker(1).PathPoints.size(), 1);
    EXPECT_EQ(marker(2).Name, "Logistics zone");
    EXPECT_EQ(marker(2).MarkerType, MarkerType::Polygon);
    EXPECT_TRUE(marker(2).HideOutline);
    EXPECT_EQ(marker(3).Name, "Harbour");
    EXPECT_TRUE(marker(3).IsTextElement);
    EXPECT_TRUE(marker(4).IsShapeElement);
    EXPECT_EQ(marker(4).ShapeSize, marker(3).ShapeSize) << "It takes the size remembered from the text.";
}

TEST(Authoring, APresentationIsMadeFromNothingAndFoundAgain)
{
    const FakeTileServer tiles;
    const LocalServerFixture server;
    // Lives outside the block, since the author's app is gone before the reopened scene is
    // compared with it.
    Vector3 camera;
    {
        const Author author(server);
        author.CreatePresentation("Corridor");
        OpenInEditor(author, "Corridor");
        author.AddGroupsAndScenes();
        author.DrawPin();
        author.DrawPathWithStop();
        author.DrawPolygon();
        author.Screenshot("authoring-polygon");
        author.PlaceTextAndShape();
        author.SetCamera();
        camera = EditorCamera::Instance()->GetCameraTransform();

        author.Press(Qt::Key_F5);
        author.WaitForScreen(STR::ScenePresenter());
        EXPECT_EQ(SceneListView::ActiveScene(), SceneNamed("Freight loop"));
        author.Screenshot("authoring-preview");
        author.Click("Back to the editor");
        author.WaitForScreen(STR::SceneEditor());
        EXPECT_EQ(SceneListView::ActiveScene(), SceneNamed("Freight loop"));

        author.Click("Save to Server");
        author.WaitFor(STR::Message_SaveToServerSucceed());
        EXPECT_FALSE(Static::ActivePresent->IsChanged);
    }

    // The second device has nothing but the server to go by.
    for (const char* device : {"device", "another-device"}) {
        SCOPED_TRACE(device);
        const SignedInApp app(server, {.Device = device});
        OpenInEditor(app, "Corridor");
        EXPECT_EQ(Outline(), "Corridor[Overview] Transport[Rail[Freight loop]]");
        // The first press opens "Overview", the second "Freight loop".
        app.Press(Qt::Key_Down);
        app.Press(Qt::Key_Down);
        app.WaitFor("Logistics zone");
        StepSeconds(3);
        app.Screenshot("authoring-reopened");

        const ScenePtr scene = SceneListView::ActiveScene();
        EXPECT_EQ(scene->Description, "Four stops off the coastal road");
        EXPECT_EQ(scene->MapData->ForcedCamera, camera);
        ExpectTheDrawing(*scene->MapData);
    }
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
