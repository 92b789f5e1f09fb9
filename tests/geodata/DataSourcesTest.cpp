/*
 * Takes a scene's links to WFS layers from settings to generated scenes. A layer's settings are
 * saved to the test server inside a source scene, a link refers to that scene by id, and an update
 * fetches the features from a local WFS service and puts scenes and groups beside the linking
 * scene. DataSources builds the layers and links and reduces the outcome to one line of text;
 * Connector adds the window in which a layer is probed and bound. Links have to be in place on the
 * scene before Update() runs, since it works on the open presentation as it stands.
 */
#include "storage/presents/DataSources.h"
#include "core/text/STR.h"
#include "geodata/filters/FilterEditing.h"
#include "geodata/sources/DataSourceUpdate.h"
#include "geodata/sources/DataSourceWindowDrawer.h"
#include "geodata/wfs/EditorWFSController.h"
#include "geodata/wfs/WfsScenes.h"
#include "geodata/wfs/WfsServiceConnector.h"
#include "map/camera/EditorCamera.h"
#include "model/DCache.h"
#include "server/data/DataServerController.h"
#include "storage/presents/PresentSync.h"
#include "support/geodata/PresentationInEditor.h"
#include "support/geodata/WfsService.h"
#include "support/map/MapWindow.h"
#include "ui/inspector/basic/InspectButtons.h"
#include "ui/inspector/basic/InspectTexts.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

class DataSources : public PresentationInEditor
{
protected:
    // The source scenes are saved to and read back from this server, so its address is set before
    // any test body runs.
    DataSources() { DataServerController::DataServerConfig->WAN = m_server.DirectUrl(); }

    // Gives settings with one filter of each kind, all without bounds or values, and with the
    // title bound to the marker name. The filters are new objects on each call, so a test can edit
    // one layer without changing another.
    WfsSettingPtr Layer(const QString& name, DataSourceType type = DataSourceType::MapMarkers) const
    {
        const auto pupils = std::make_shared<NumberFilter>();
        pupils->Name = "pupils";
        const auto title = std::make_shared<TextFilter>();
        title->Name = "title";
        const auto opened = std::make_shared<DateFilter>();
        opened->Name = "opened";
        return std::make_shared<WfsServiceConnection>(
            WfsServiceConnection{m_wfs.Address(),
                                 {name},
                                 {{"title", 0, VelantoAttribute::MarkerName}},
                                 type,
                                 "KML",
                                 {opened},
                                 {pupils},
                                 {title}});
    }

    /// A link to a source scene with that layer, which the server holds.
    static DataSourcePtr LinkTo(const WfsSettingPtr& layer)
    {
        // The link holds only a name, a type and the scene's id; the layer settings stay in the
        // scene's ExtraData. It is therefore built after the save, with the id the scene has by
        // then. A failed save is recorded as a test failure, but a link is still returned.
        const auto scene = ToSceneData({}, layer->FeatureType.Name, ApplicationContainer::UserId());
        scene->ExtraData.WfsSetting = layer;
        const auto sources = std::make_shared<PresentData>();
        sources->UserId = scene->UserId;
        sources->RootGroup->Groups = {ToGroupData(scene)};
        EXPECT_TRUE(RunTask(SaveToServerCoroutine(sources)));
        return std::make_shared<DataSource>(
            DataSource{.Name = scene->Name, .Type = layer->Type, .SceneId = scene->Id});
    }

    // Names the scenes first, in order, then each child group with its content in braces, to any
    // depth. A group with the scenes West and East and a child Doğu holding Deniz gives "West East
    // Doğu{Deniz}"; an empty group gives an empty text.
    static QString Outline(const GroupData& group)
    {
        QStringList parts;
        for (const ScenePtr& scene : group.Scenes)
            parts += scene->Name;
        for (const GroupPtr& child : group.Groups)
            parts += child->Name + '{' + Outline(*child) + '}';
        return parts.join(' ');
    }

    // Runs the update to its end before reading the group. The outcome of the task is not looked
    // at, so a failed link shows only as scenes absent from the outline.
    QString Update() const
    {
        RunTask(UpdateDataSourcesCoroutine(m_present, UpdateDataSource));
        return Outline(*m_group);
    }

    WfsService m_wfs;
};

TEST_F(DataSources, AChainOfLinksGivesAGroupForEachPolygonAndTheSameEachTime)
{
    // The polygons come first in the chain, and the markers of the second link are then sorted
    // into the groups they made: two schools into Batı, one into Doğu.
    m_west->ExtraData.DataSources = {LinkTo(Layer("districts", DataSourceType::GroupingPolygons)),
                                     LinkTo(Layer("schools"))};
    EXPECT_EQ(Update(), "West East Batı{Işık Çınar} Doğu{Deniz}");
    // A second update has to replace what the first one generated; appending would list Batı and
    // Doğu twice.
    EXPECT_EQ(Update(), "West East Batı{Işık Çınar} Doğu{Deniz}");
    EXPECT_NE(m_group->Groups.at(1)->Scenes.at(0)->Id, 0);
    // The linking scene itself is hidden in favour of its results. Comparing the whole list also
    // rules out a second entry for it after the second update.
    EXPECT_EQ(m_group->DisabledScenes, std::vector{m_west->Id});
}

TEST_F(DataSources, AFreshlyImportedSceneIsHiddenWithoutItsNeighbours)
{
    m_west->ExtraData.DataSources = {LinkTo(Layer("districts"))};
    // Both ids are 0 before the update. If they stayed equal, the two lookups below would ask the
    // same question and could not give different answers, so the update has to tell the scenes
    // apart.
    m_west->Id = m_east->Id = 0;
    Update();
    EXPECT_TRUE(m_group->IsSceneDisabled(m_west->Id));
    EXPECT_FALSE(m_group->IsSceneDisabled(m_east->Id));
}

TEST_F(DataSources, GmlAnswersGiveNoGeometryForTheirBoundingBoxes)
{
    const WfsSettingPtr layer = Layer("schools");
    layer->OutputFormat = "GML2";
    const auto scenes = RunTask(GetWfsScenes(layer, m_west->MapData->MapMarkers[0]->Coordinates, {}));
    ASSERT_EQ(scenes.value().size(), 3u);
    // Corners of a bounding box taken for geometry would show up as a further marker or as further
    // coordinates, so both are compared with the single point of the feature.
    ASSERT_EQ(scenes->at(0)->MapData->MapMarkers.size(), 1u);
    EXPECT_EQ(scenes->at(0)->MapData->MapMarkers[0]->Coordinates, std::vector{At(29.4, 40)});
}

TEST_F(DataSources, LongTextsAreCutOrBecomeACard)
{
    // Gives the same answer to any request, so the name of the layer below does not matter.
    m_wfs.SetHandler([](const auto&) {
        return FakeAnswer{
            .Body = Kml("<Placemark><SchemaData><SimpleData name='title'>" + QByteArray(201, 'x')
                        + "</SimpleData></SchemaData><coordinates>30,40</coordinates></Placemark>")};
    });
    const WfsSettingPtr layer = Layer("any");
    // The title now feeds both the marker name and the scene description, so one text of 201
    // characters tests both limits.
    layer->AttributeAdaptors.push_back({"title", 0, VelantoAttribute::SceneDescription});
    const ScenePtr scene =
        RunTask(GetWfsScenes(layer, m_west->MapData->MapMarkers[0]->Coordinates, {})).value().at(0);
    // The name is cut to 36 characters and three dots, 39 in all. The description is not cut: it
    // stays empty and the text goes to a media card.
    EXPECT_EQ(scene->Name, QString(36, 'x') + "...");
    EXPECT_EQ(scene->Description, "");
    EXPECT_EQ(scene->Medias.at(0)->MediaType, MediaType::Text);
}

TEST_F(DataSources, AFailedOrMalformedAnswerEndsTheLinkAndFreesTheCamera)
{
    const EditorMapWindow map;
    m_west->ExtraData.DataSources = {LinkTo(Layer("schools"))};
    // Three stages at which a link can fail: the HTTP status, the XML, and a coordinate that is no
    // number in otherwise well-formed KML.
    for (const FakeAnswer& answer : {FakeAnswer{.Status = 500}, FakeAnswer{.Body = "<no xml"},
                                     FakeAnswer{.Body = Kml(Placemark("a", "30,x"))}}) {
        // Captured by copy, because the handler stays installed after the loop's answers are gone.
        m_wfs.SetHandler([answer](const auto&) { return answer; });
        EXPECT_EQ(Update(), "West East");
        EXPECT_TRUE(EditorCamera::Instance()->IsEnabled());
    }
    // Exactly one entry for each of the three answers, so neither a silent failure nor one
    // reported twice passes.
    EXPECT_EQ(std::ranges::count(Log::History(), "Error while generating WFS scenes", &LogEntry::Text), 3);
}

TEST_F(DataSources, TheWindowsGiveALinkItsFilters)
{
    const DialogWindow window;
    // Two links are handed over but only schools is clicked; the outline expected at the end holds
    // nothing from districts.
    DataSourceWindowDrawer::Open(m_west, {LinkTo(Layer("schools")), LinkTo(Layer("districts"))});
    window.Click("schools");
    window.Screenshot("data-sources");
    window.Click("Filters");

    window.Click("From: None");
    window.Screenshot("date-filter");
    window.Press(Qt::Key_Escape);
    window.Click("Numeric Filter");
    window.Click("Min: None");
    window.Fill("dialogInput", "500");
    window.Press(Qt::Key_Return);
    window.WaitFor("Min: 500");

    window.Click("Literal Filter");
    window.Click("None");
    window.Click("If Contains Any");
    window.Fill("Add New", "ÇINAR");
    const std::vector<InspectElement*> rows = RuntimeInspectEditor::GetLastWindow()->GetAllChildren();
    // The rows are of mixed types. The cast gives null for those that are no buttons, so Title()
    // is asked of buttons alone.
    const auto add = std::ranges::find_if(rows, [](const InspectElement* row) {
        const auto* button = qobject_cast<const InspectButton*>(row);
        return button && button->Title() == "Add";
    });
    // Both checks protect the step back to add - 1: end() would mean that there is no such button,
    // begin() that no row lies before it.
    ASSERT_NE(add, rows.end());
    ASSERT_NE(add, rows.begin());
    EXPECT_TRUE(dynamic_cast<const InspectSpacer*>(*(add - 1)));
    const auto* addButton = static_cast<const InspectButton*>(*add);
    EXPECT_EQ(std::pair(addButton->Width(), addButton->Height()), std::pair(100.0, 50.0));
    // Equal red, green and blue make a grey; the tolerance allows for the channels being float
    // while the expected shades are double.
    for (const auto& [shade, grey] :
         {std::pair(addButton->GetColor(), 0.34), {addButton->HighlightColor(), 0.42}}) {
        for (const float channel : {shade.r, shade.g, shade.b})
            EXPECT_NEAR(channel, grey, 0.001);
    }
    window.Click("Add");
    window.Screenshot("filters");
    window.Press(Qt::Key_Escape);
    window.Press(Qt::Key_Escape);

    EXPECT_TRUE(m_present->IsChanged);
    // ÇINAR was typed in capitals and still finds Çınar, because match case was left off.
    EXPECT_EQ(Update(), "West East Çınar");
    // Decoded, this reads "pupils>=500 AND [[title": the number filter comes before the text
    // filter, whose spellings stand in their own brackets. The filter has to travel without a bbox
    // parameter beside it.
    EXPECT_TRUE(m_wfs.Requests().back().Target.contains("cql_filter=pupils%3E%3D500%20AND%20%5B%5Btitle"));
    EXPECT_FALSE(m_wfs.Requests().back().Target.contains("bbox"));
}

TEST_F(DataSources, ThePolygonFillToggleMarksThePresentationChanged)
{
    const DialogWindow window;
    const DataSourcePtr schools = LinkTo(Layer("schools"));
    DataSourceWindowDrawer::Open(m_west, {schools});
    window.Click("schools");
    ASSERT_EQ(m_west->GetDataSources().size(), 1u);
    // Choosing the link above may already have set the flag, so it is cleared to leave the toggle
    // as the only cause.
    m_present->IsChanged = false;
    window.Click("Other Settings");
    window.Click("Disable Polygon Fill");
    EXPECT_TRUE(m_west->GetDataSources()[0]->DisablePolygonFill);
    EXPECT_TRUE(m_present->IsChanged);
}

TEST_F(DataSources, EveryFilterEditMarksThePresentationChanged)
{
    TextFilter text;
    text.Values = {"x", "y"};
    NumberFilter number;
    DateFilter date;
    // The edits run in this order on shared filters: "x" has to be there to be removed, and "y"
    // then remains for the reset to clear. The number and date filters are already empty when
    // reset, which still counts as an edit. None of the filters belongs to a layer, so the flag is
    // expected on the open presentation whoever owns the filter.
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"match case", [&] { SetMatchCase(text, true); }}, {"any or all", [&] { SetIfAny(text, false); }},
        {"remove a value", [&] { Remove(text, "x"); }},    {"clear a text filter", [&] { Reset(text); }},
        {"clear a number filter", [&] { Reset(number); }}, {"clear a date filter", [&] { Reset(date); }}};
    for (const auto& [name, edit] : edits) {
        m_present->IsChanged = false;
        edit();
        EXPECT_TRUE(m_present->IsChanged) << name;
    }
}

class Connector : public DataSources
{
protected:
    Connector() { m_group->ExtraData.DataSourceType = DataSourceType::MapMarkers; }

    // Waits for an attribute of the layer before returning, so that a following Bind() finds its
    // row in the window.
    void ChooseSchools() const
    {
        m_window.Click("Layer");
        m_window.Click("Schools");
        m_window.WaitFor("pupils");
    }

    void Bind(const QString& attribute, const QString& target) const
    {
        m_window.Click(attribute);
        m_window.Click(target);
        m_window.Press(Qt::Key_Escape);
    }

    // A member of the derived fixture, so it is destroyed before the services and the presentation
    // that its windows use.
    DialogWindow m_window;
};

TEST_F(Connector, ProbesALayerAndBindsEachTargetOnce)
{
    EditorWFSController::OnClicked_ConnectWFS();
    m_window.Fill("Address of the WFS service", m_wfs.Address());
    m_window.Click("Get Layers");
    ChooseSchools();
    Bind("pupils", "Marker Name");
    // A target takes one attribute: the later binding of title pushes out that of pupils, which
    // leaves the single adaptor checked below.
    Bind("title", "Marker Name");
    m_window.Screenshot("wfs-connector");
    m_window.Click("Connect");

    const WfsServiceConnection& setting = *m_west->ExtraData.WfsSetting;
    // The list shows the caption "Schools", while the setting keeps the layer's name "schools".
    EXPECT_EQ(setting.FeatureType.Name, "schools");
    ASSERT_EQ(setting.AttributeAdaptors.size(), 1u);
    EXPECT_EQ(setting.AttributeAdaptors[0].WfsAttributeName, "title");
    EXPECT_EQ(setting.NumberFilters.at(0)->Name, "pupils");
    // Connecting gives every probed attribute a filter of its kind, bound or not, which makes
    // three here.
    EXPECT_EQ(setting.DateFilters.size() + setting.NumberFilters.size() + setting.TextFilters.size(), 3u);
    EXPECT_TRUE(m_present->IsChanged);
}

TEST_F(Connector, TheAddressHistoryIsAHundredHighForEachAddressUpToSixHundred)
{
    // One address gives 100 and three give 300; seven would need 700 and are held at 600.
    for (const auto& [addresses, height] : {std::pair(1, 100.0), std::pair(3, 300.0), std::pair(7, 600.0)}) {
        // West leaves the group but lives on through the fixture's pointer, so it can still be
        // passed to Show() below.
        m_group->Scenes.clear();
        for (int index = 0; index < addresses; ++index) {
            const ScenePtr scene = ToSceneData({}, QString::number(index), ApplicationContainer::UserId());
            scene->ExtraData.WfsSetting = Layer("schools");
            // The suffix makes the addresses differ, "?map=0", "?map=1" and so on; the same
            // address in each scene would not test the count. Layer() gives new settings each
            // time, so the suffixes do not pile up.
            scene->ExtraData.WfsSetting->Url += "?map=" + QString::number(index);
            m_group->Scenes.push_back(scene);
        }
        WfsServiceConnector* connector = WfsServiceConnector::Show(m_west);
        connector->showHistory();
        const InspectWindow* history = RuntimeInspectEditor::GetLastWindow();
        ASSERT_TRUE(history);
        EXPECT_EQ(history->Height(), height) << addresses;
        RuntimeInspectEditor::ExitAllWindows();
        connector->Close();
    }
}

TEST_F(Connector, DropsVanishedBindingsAndForgetsTheLayerWithItsAddress)
{
    m_west->ExtraData.WfsSetting = Layer("schools");
    // The layer has no attribute "gone", so the connector has to name it in a message and drop it,
    // while the binding to Marker Name stays.
    m_west->ExtraData.WfsSetting->AttributeAdaptors.push_back({"gone", 0, VelantoAttribute::SceneNote});
    EditorWFSController::OnClicked_ConnectWFS();
    m_window.WaitFor(STR::Format(STR::Message_RemovedUnusedXAttributes(), "gone"));
    m_window.Click("OK");
    m_window.WaitFor("Marker Name");
    m_window.WaitFor("Schools");

    // From here on the service fails, so asking for the layers again must take away the earlier
    // layer and the Connect button with it, and leave no progress display behind.
    m_wfs.SetHandler([](const auto&) { return FakeAnswer{.Status = 500}; });
    m_window.Click("Get Layers");
    m_window.Click("OK");
    EXPECT_FALSE(m_window.Find("Connect") || m_window.Find("Layer") || DProgress::InProgress());
}

TEST_F(DataSources, ThePreviewAsksOnceTheCameraRestsAndNeverDrawsForAnotherScene)
{
    const EditorMapWindow map;
    m_present->Properties.IsDataSource = true;
    const WfsSettingPtr layer = m_west->ExtraData.WfsSetting = Layer("schools");
    EditorWFSController controller;
    StepFrames(2);
    EditorCamera::Instance()->JumpToTarget(At(30, 40).x, At(30, 40).y, 800);
    EditorCamera::Instance()->Camera.Heading = 180;
    // Five calls, 0.4 s apart, ask for a preview over two seconds, yet the service may see one
    // request only.
    for (int move = 0; move < 5; ++move) {
        controller.TryGetWfsPreview();
        StepSeconds(0.4);
    }
    ASSERT_TRUE(StepUntil([&] { return !layer->PreviewMarkers.empty(); }));
    EXPECT_EQ(m_wfs.Requests().size(), 1u);
    EXPECT_EQ(layer->PreviewMarkers.size(), 3u);
    EXPECT_EQ(layer->PreviewMarkers[0]->Name, "Işık");

    controller.TryGetWfsPreview();
    // Waits until the second request is under way; otherwise the change of scene would have
    // nothing to interrupt.
    ASSERT_TRUE(StepUntil([&] { return layer->IsPreviewBusy; }));
    SceneListView::SetActiveScene(m_east);
    // The wait is meant to run out: for half a second the layer may be neither busy nor hold
    // markers, so the earlier ones have to go and the late answer must be dropped.
    EXPECT_FALSE(StepUntil([&] { return layer->IsPreviewBusy || !layer->PreviewMarkers.empty(); }, 0.5));
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
