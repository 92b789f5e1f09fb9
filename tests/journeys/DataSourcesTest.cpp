/*
 * Takes a WFS layer from its connection to finished scenes. The user connects the layer in the
 * data source presentation and saves it, then links it to a group of "Tour" through a drawn region
 * and a lowest number of pupils, and an update turns the matching features into scenes. The save
 * must come before the switch to "Tour", which finds the source by the name it was given. A
 * second, smaller test removes a link whose source does not exist.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "map/camera/EditorCamera.h"
#include "server/data/DataServerController.h"
#include "support/app/EditingApp.h"
#include "support/geodata/GeodataSamples.h"
#include "support/geodata/WfsService.h"
#include "support/home/HomeSteps.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

const QString SourceName = "City schools";

/// A user who fills the presentation "Tour" from a WFS layer, with mouse and keys.
class Planner : public EditingApp
{
public:
    Planner(const LocalServerFixture& server, const AppSetup& setup)
        : EditingApp(server, setup, [](PresentData& tour) {
            tour.RootGroup->Groups = {MakeGroup("Education", {"Region"}, {MakeGroup("Ideas", {"Draft"})}),
                                      MakeGroup("Housing", {"Blocks"})};
        })
    {
        // A reference into the shared configuration, so the assignment below changes what the app
        // itself uses. Both addresses lead to the test server, whichever of them is taken.
        auto& dataServer = *DataServerController::DataServerConfig;
        dataServer.LAN = dataServer.WAN = server.DirectUrl();
    }

    void SwitchTo(const QString& presentName) const
    {
        Click(STR::Pick("Ana ekran", "Home"));
        WaitForHome();
        OpenInEditor(*this, presentName);
    }

    void ConnectSchools(const WfsService& wfs) const
    {
        Click("group:" + STR::MarkerSources());
        Click(STR::Pick("Sahne ekle", "Add scene"));
        AnswerNamePrompt(*this, SourceName);
        Click(STR::CreateWfsConnection());
        Fill(STR::Pick("WFS servisinin adresi", "Address of the WFS service"), wfs.Address());
        Press(Qt::Key_Return);
        Click(STR::Pick("Katman", "Layer"));
        Click("Schools");
        // The layer's fields can be clicked only once the overlay is gone. The next two clicks
        // bind the field "title" to the marker name.
        WaitForOverlayToEnd();
        Click("title");
        Click(STR::MarkerName());
        Screenshot("sources-binding");
        Press(Qt::Key_Escape);
        Click(STR::Pick("Bağlan", "Connect"));
    }

    void SaveToServer() const
    {
        Click(STR::Pick("Sunucuya Kaydet", "Save to Server"));
        WaitFor(STR::Message_SaveToServerSucceed());
        WaitForOverlayToEnd();
    }

    /// Around every school but "Uzak".
    void DrawRegion() const
    {
        // The corners are turned into window positions through the current camera, so it has to
        // look at them before the first click.
        LookAtTheSchools();
        // The region runs from 29 to 31 and from 39.5 to 40.5, with the camera's target 30, 40 in
        // its middle. The loop ends on the starting corner to close the outline.
        ClickGround(At(29, 39.5), Qt::RightButton);
        for (const Vector2 corner : {At(31, 39.5), At(31, 40.5), At(29, 40.5), At(29, 39.5)})
            ClickGround(corner, Qt::LeftButton);
    }

    void LookAtTheSchools() const
    {
        constexpr double Altitude = 1200;
        StepSeconds(3);
        EditorCamera::Instance()->JumpToTarget(At(30, 40).x, At(30, 40).y, Altitude);
        StepSeconds(0.3);
    }

    void AddSourceWithAtLeast(const QString& pupils) const
    {
        Click(STR::DataSources());
        Click(SourceName);
        Screenshot("sources-window");
        Click(STR::Filters());
        Click(STR::NumericFilter());
        // The label contains the current value, so this finds the limit only while none is set.
        // With "500" entered it reads as the lowest label followed by ": 500", which is what the
        // wait below looks for.
        Click(STR::Lowest() + ": " + STR::None());
        AnswerNamePrompt(*this, pupils);
        WaitFor(STR::Lowest() + ": " + pupils);
        Screenshot("sources-filters");
        Press(Qt::Key_Escape);
        Press(Qt::Key_Escape);
    }

    void UpdateSources() const
    {
        Click(STR::Pick("Diğer komutlar", "More commands"));
        Click(STR::Pick("Güncelle ve temizle", "Update and clean up"));
        Click(STR::Pick("Veri kaynaklarını güncelle", "Update data sources"));
        WaitForOverlayToEnd();
        WaitForScreen(STR::SceneEditor());
    }

private:
    void ClickGround(Vector2 point, Qt::MouseButton button) const
    {
        const MapCamera& camera = EditorCamera::Instance()->Camera;
        // Project answers relative to the viewport, so the viewport's corner is added. value()
        // needs a point that the camera can project.
        ClickAt((camera.Viewport.topLeft() + camera.Project({point.x, point.y}).value()).toPoint(), button);
        // Two quick clicks would zoom.
        StepSeconds(0.3);
    }
};

// The parameter tells whether the app runs in Turkish.
class DataSourceJourney : public testing::TestWithParam<bool>
{};

TEST_P(DataSourceJourney, ALayerBecomesOneSceneForEachMatchingFeature)
{
    const WfsService wfs;
    const LocalServerFixture server;
    const Planner planner(server, {.IsTurkish = GetParam()});

    planner.SwitchTo(STR::DataSources());
    planner.ConnectSchools(wfs);
    planner.LookAtTheSchools();
    planner.Drag(planner.CenterOf("mapArea"), planner.CenterOf("mapArea") + QPoint(20, 0));
    const WfsSettingPtr layer = SceneNamed(SourceName)->ExtraData.WfsSetting;
    EXPECT_TRUE(StepUntil([&] { return layer->PreviewMarkers.size() == 3; }));
    planner.Screenshot("sources-preview");
    planner.SaveToServer();

    planner.SwitchTo("Tour");
    planner.OpenScene("Education", "Region");
    planner.DrawRegion();
    planner.AddSourceWithAtLeast("500");

    // The second round must give the same outline as the first: an update replaces or keeps the
    // scenes it made and does not add them twice. They come after "Region" in its own group, ahead
    // of the subgroup.
    for (int update = 0; update < 2; ++update) {
        planner.UpdateSources();
        EXPECT_EQ(Outline(), "Education[Region Çınar Deniz Ideas[Draft]] Housing[Blocks]");
    }
    planner.OpenScene("Education", "Deniz");
    StepSeconds(3);
    planner.Screenshot("sources-updated");
    planner.SaveToServer();
    EXPECT_FALSE(Static::ActivePresent->IsChanged);
}

// The empty prefix is allowed, and the lambda ends the test names with the language instead of a
// bare index.
INSTANTIATE_TEST_SUITE_P(, DataSourceJourney, testing::Bool(),
                         [](const auto& language) { return language.param ? "Turkish" : "English"; });

TEST(DataSourceLinks, ALinkCanBeRemovedAfterEverySourceWasDeleted)
{
    const LocalServerFixture server;
    const EditingApp app(server, {}, [](PresentData& tour) {
        // The first scene of the presentation is "Roads", the one opened and checked below.
        // Nothing in this test creates a source with the id 999.
        tour.GetScenes().front()->AddDataSource(
            std::make_shared<DataSource>(DataSource{.Name = SourceName, .SceneId = 999}));
    });
    app.OpenScene("Transport", "Roads");
    app.Click(STR::DataSources());
    // Choosing a source that is already linked takes the link away, the reverse of what the same
    // click does in AddSourceWithAtLeast.
    app.Click(SourceName);
    EXPECT_FALSE(SceneNamed("Roads")->IsDataSource());
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
