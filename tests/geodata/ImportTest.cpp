/*
 * Brings KML, GeoJSON, GML and other files into a presentation and compares the resulting tree, or
 * checks that it stayed the same. Run() calls the importer directly and steps frames until one of
 * its callbacks reports; the dialog tests go through MapDataImporter, which leaves the screen
 * during a run and returns if nothing was imported. The last tests call the KML functions that
 * distribute points over polygons or turn files into markers. Outline() writes groups, scenes and
 * markers as one line.
 */
#include "core/config/InitConfig.h"
#include "core/scenes/GroupListView.h"
#include "core/text/STR.h"
#include "geodata/import/ImportRun.h"
#include "geodata/import/MapDataDragHandler.h"
#include "geodata/kmltools/KmlDistribution.h"
#include "geodata/kmltools/KmlMarkers.h"
#include "platform/json/Json.h"
#include "support/geodata/PresentationInEditor.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::Testing {
namespace {

class Import : public PresentationInEditor
{
protected:
    /// Gives whether the run completed.
    bool Run(GeoFilter filter, TargetNode target, Structure structure)
    {
        // Empty until a callback has run, which tells a run that is still going from one that
        // ended without completing.
        std::optional<bool> completed;
        DImporter::Import(
            m_files, {.TargetNode = target, .Structure = structure, .GeoFilter = filter, .UseNames = true},
            [&] { completed = false; }, [&] { completed = true; });
        EXPECT_TRUE(StepUntil([&] { return completed.has_value(); }));
        EXPECT_FALSE(DProgress::InProgress());
        // If neither callback came in time, the wait above has already failed the test, and the
        // run counts as not completed.
        return completed.value_or(false);
    }

    // Scenes carry their marker names in square brackets and groups their content in braces:
    // "w{w[w]}" is a group w with a scene w that holds a marker w.
    static QString Outline(const GroupData& group)
    {
        QStringList parts;
        for (const ScenePtr& scene : group.Scenes)
            parts += scene->Name + '[' + MarkerNames(scene) + ']';
        for (const GroupPtr& child : group.Groups)
            parts += child->Name + '{' + Outline(*child) + '}';
        return parts.join(' ');
    }

    // By the polygon cases below, w lies in West's polygon, e in East's, and far in neither. The
    // extension in capitals has to be accepted as well.
    QStringList m_files{WriteSample("one.kml", Kml(Placemark("w", "30,40") + Placemark("e", "40,40"))),
                        WriteSample("two.KML", Kml(Placemark("far", "35,40")))};
    DialogWindow m_window;
};

// One choice from each of the dialog's three lists, with the outline of the root group expected
// after the import.
struct Combination
{
    GeoFilter Filter;
    TargetNode Target;
    Structure Arrangement;
    const char* Result;
};

class ImportCombinations : public Import, public testing::WithParamInterface<Combination>
{};

TEST_P(ImportCombinations, PutTheFeaturesWhereTheySay)
{
    // This square is selected but not part of the presentation, so it never appears in an outline.
    // It contains far but not w or e, which sets SelectedPolygons apart from ActivePolygons.
    const auto selected = SceneWithSquare(0, "selected", 34)->MapData->MapMarkers;
    Static::SetActiveMapMarkerSelections(selected);
    ASSERT_TRUE(Run(GetParam().Filter, GetParam().Target, GetParam().Arrangement));
    EXPECT_EQ(Outline(*m_present->RootGroup), GetParam().Result);
    EXPECT_TRUE(m_present->IsChanged);
}

using enum GeoFilter;
using enum TargetNode;
using enum Structure;
// A marker group reads as its name and the number of its members: one.kml(2) holds w and e. A file
// whose features are all filtered out still gets its group, as two.KML(0) shows. The group below
// the root has no name, so its outline starts with a bare brace.
INSTANTIATE_TEST_SUITE_P(
    Offered, ImportCombinations,
    testing::ValuesIn(std::vector<Combination>{
        {None, SelectedScene, GeometriesToMarkers, "{West[West w e far] East[East]}"},
        {None, SelectedScene, FilesToMarkerGroups, "{West[West one.kml(2) two.KML(1)] East[East]}"},
        {None, SelectedScene, GeometriesToMarkerGroup, "{West[West (3)] East[East]}"},
        {None, SelectedGroup, GeometriesToScenes, "{West[West] East[East] w[w] e[e] far[far]}"},
        {None, SelectedGroup, FilesToScenes,
         "{West[West] East[East] one.kml[one.kml(2)] two.KML[two.KML(1)]}"},
        {None, SelectedGroup, GeometriesToGroups, "{West[West] East[East] w{w[w]} e{e[e]} far{far[far]}}"},
        {None, ActivePresent, FilesToGroups,
         "{West[West] East[East]} one.kml{one.kml[one.kml(2)]} two.KML{two.KML[two.KML(1)]}"},
        {ActivePolygons, ForEachSceneInPresent, GeometriesToMarkers, "{West[West w] East[East e]}"},
        {ActivePolygons, ForEachSceneInSelectedGroup, FilesToMarkerGroups,
         "{West[West one.kml(1) two.KML(0)] East[East one.kml(1) two.KML(0)]}"},
        {ActivePolygons, SelectedScene, GeometriesToMarkerGroup, "{West[West (1)] East[East]}"},
        {SelectedPolygons, SelectedScene, GeometriesToMarkers, "{West[West far] East[East]}"},
    }));

TEST_F(Import, GroupsThatWouldLieTooDeepAreDissolved)
{
    const auto second = m_group->Groups.emplace_back(std::make_shared<GroupData>());
    const auto third = second->Groups.emplace_back(std::make_shared<GroupData>());
    // The groups were put straight into the vectors, so the tree is linked up before the import
    // works on it.
    m_present->RootGroup->LinkChildren();
    GroupListView::SetActiveGroup(third);
    ASSERT_TRUE(Run(None, SelectedGroup, GeometriesToGroups));
    // The same choice gives "w{w[w]}" higher up in the tree; down here the group around each scene
    // is left out and the scene goes into the active group.
    EXPECT_EQ(Outline(*third), "w[w] e[e] far[far]");
}

TEST_F(Import, LeavesOtherUsersScenesAlone)
{
    // Makes West the scene of another user. As the only target it stops the run; among several
    // targets it is passed over, and East still gets its marker.
    m_west->UserId = 99;
    EXPECT_FALSE(Run(None, SelectedScene, GeometriesToMarkers));
    EXPECT_TRUE(Run(ActivePolygons, ForEachSceneInPresent, GeometriesToMarkers));
    EXPECT_EQ(Outline(*m_group), "West[West] East[East e]");
}

TEST_F(Import, UnusableFilesChangeNothing)
{
    // The presentation is compared as text, so a change to any field that is written out shows up,
    // not just one in the outline.
    const QByteArray before = Json::ToText(m_present);
    // A file that is no shapefile, a path with no file, and JSON that breaks off.
    m_files = {WriteSample("a.shp", "x"), TempFolder() + "/missing.kml",
               WriteSample("b.geojson", "{\"type\":")};
    EXPECT_FALSE(Run(None, SelectedScene, GeometriesToMarkers));
    m_window.WaitFor(STR::FilesAreEmptyOrIncompatible());
    EXPECT_EQ(Json::ToText(m_present), before);
}

TEST_F(Import, AnImportThatAddsNothingSaysSoInEveryFormat)
{
    const QByteArray gmlWithoutFeatures =
        R"(<wfs:FeatureCollection xmlns:wfs="http://www.opengis.net/wfs" xmlns:gml="http://www.opengis.net/gml">)"
        "</wfs:FeatureCollection>";
    // These files can be read but yield nothing to add: geometry outside a feature, collections
    // without features, features with null or malformed geometry, and a point that lies in neither
    // scene's polygon.
    const struct
    {
        QString Name;
        QByteArray Content;
        GeoFilter Filter = None;
    } files[] = {
        {"bare-geometry.geojson", R"({"type": "Point", "coordinates": [30, 40]})"},
        {"bare-line.geojson", R"({"type": "LineString", "coordinates": [[30, 40], [31, 41]]})"},
        {"no-features.geojson", R"({"type": "FeatureCollection", "features": []})"},
        {"every-feature-rejected.geojson",
         R"({"type": "FeatureCollection", "features": [{"type": "Feature", "geometry": null, "properties": {}},
             {"type": "Feature", "geometry": {"type": "Point", "coordinates": "east"}, "properties": {}}]})"},
        {"no-placemarks.kml", Kml("")},
        {"no-features.gml", gmlWithoutFeatures},
        {"outside-every-polygon.kml", Kml(Placemark("far", "10,10")), ActivePolygons},
    };
    const QByteArray before = Json::ToText(m_present);
    for (const auto& [name, content, filter] : files) {
        MapDataImporter* dialog = MapDataImporter::Show();
        dialog->OnFilesSelected({WriteSample(name, content)});
        if (filter != None) {
            m_window.Click("Geo-filter");
            m_window.Click("Filter by active polygons");
        }
        dialog->confirm();
        // The run has to be over and the dialog open again; only then is the message looked for.
        ASSERT_TRUE(StepUntil([&] { return dialog->IsOpen() && !DProgress::InProgress(); }))
            << qPrintable(name);
        EXPECT_TRUE(StepUntil([&] { return m_window.Find(STR::FilesAreEmptyOrIncompatible()); }, 2))
            << qPrintable(name);
        // Gives the dialog ten more frames in which it might still move in front of the message.
        StepFrames(10);
        EXPECT_FALSE(GeneralCanvas::IsTopMost(dialog)) << qPrintable(name);
        m_window.Screenshot("import-nothing-" + name);
        // More than one message may be stacked, and Cancel can be reached only once all of them
        // are gone.
        while (m_window.Find("OK"))
            m_window.Click("OK");
        m_window.Click("Cancel");
        // The next round needs a new dialog, without the files and the filter of this one, so the
        // old one has to be gone first.
        ASSERT_TRUE(StepUntil([] { return !MapDataImporter::Instance(); }));
        EXPECT_EQ(Json::ToText(m_present), before) << qPrintable(name);
    }
}

TEST_F(Import, TheDialogNarrowsItsChoicesAndExplainsEachCombination)
{
    MapDataImporter* dialog = MapDataImporter::Show();
    m_window.Click("Import");
    m_window.WaitFor(STR::AtLeastOneFileMustChoosen());
    m_window.Click("OK");

    Static::SetActiveMapMarkerSelections(m_west->MapData->MapMarkers);
    MapDataDragHandler().OnDropFromOutside(m_files + m_files);
    EXPECT_EQ(dialog->FilesText(), "one.kml");

    // Walks through every combination the dialog offers. The sizes are read again on each pass,
    // because a choice in one list can change what the following lists offer. The set merges equal
    // texts, so 21 is the number of different explanations.
    const auto explain = [dialog] {
        std::set<QString> explanations;
        for (int filter = 0; filter < dialog->GeoFilters->Captions().size(); ++filter) {
            dialog->GeoFilters->choose(filter);
            for (int target = 0; target < dialog->Targets->Captions().size(); ++target) {
                dialog->Targets->choose(target);
                for (int structure = 0; structure < dialog->Structures->Captions().size(); ++structure) {
                    dialog->Structures->choose(structure);
                    explanations.insert(dialog->Preview->Description);
                }
            }
        }
        EXPECT_EQ(explanations.size(), 21u);
        EXPECT_FALSE(explanations.contains(STR::NoDescription()));
        return explanations;
    };
    const std::set<QString> english = explain();
    InitConfig::SetIsTurkish(true);
    // A text found in both sets would be one that was left untranslated.
    for (const QString& turkish : explain())
        EXPECT_FALSE(english.contains(turkish)) << turkish.toStdString();
    // The language outlasts the test, and others in this suite click on English captions.
    InitConfig::SetIsTurkish(false);
}

TEST_F(Import, ACancelledRunBringsTheDialogBackWithItsChoices)
{
    MapDataImporter::Show()->OnFilesSelected(m_files);
    m_window.Click("Geo-filter");
    m_window.Click("Filter by active polygons");
    m_window.Click("Content filter");
    m_window.Click("If not contains all");
    m_window.Screenshot("import-dialog");

    // Cancelled with no frame stepped in between, so the run is still in progress and West must
    // not have received anything.
    MapDataImporter::Instance()->confirm();
    ASSERT_TRUE(DProgress::InProgress());
    DProgress::Instance().cancel();
    EXPECT_EQ(MarkerNames(m_west), "West");

    m_window.Click("Import");
    ASSERT_TRUE(StepUntil([] { return !MapDataImporter::Instance(); }));
    // Nothing was chosen again before the second run. Had the polygon filter been lost, e and far
    // would have come along with w.
    EXPECT_EQ(MarkerNames(m_west), "West w");
}

TEST_F(Import, TheMatchCaseButtonHoldsItsTwoLines)
{
    MapDataImporter::Show()->OnFilesSelected(m_files);
    m_window.Click("Content filter");
    m_window.Click("If contains any");
    // The order matters: the button starts as disabled, the click at the end of each pass switches
    // it, and after two passes it is disabled again.
    for (const QString& caption : {STR::MatchCaseDisabled(), STR::MatchCaseEnabled()}) {
        const QQuickItem* button = m_window.WaitFor(caption);
        const auto labels = button->findChildren<QQuickItem*>();
        // Looks the label up by class name and text, since QQuickText is not a public Qt class
        // that could be cast to.
        const auto label = std::ranges::find_if(labels, [&](const QQuickItem* item) {
            return item->inherits("QQuickText") && item->property("text") == caption;
        });
        ASSERT_NE(label, labels.end());
        EXPECT_EQ((*label)->property("lineCount").toInt(), 2) << caption.toStdString();
        EXPECT_FALSE((*label)->property("truncated").toBool()) << caption.toStdString();
        // Brings the label into the button's coordinates, so that both rectangles can be compared.
        const QRectF shown = (*label)->mapRectToItem(button, {{}, (*label)->size()});
        // Text can be taller than its item without being truncated, so the height is checked
        // separately.
        EXPECT_GE(shown.height(), (*label)->property("contentHeight").toReal());
        EXPECT_TRUE(QRectF({}, button->size()).contains(shown)) << caption.toStdString();
        EXPECT_EQ(MapDataImporter::Instance()->property("matchCase").toBool(),
                  caption == STR::MatchCaseEnabled());
        m_window.Screenshot("import-match-case");
        m_window.Click(caption);
    }
    m_window.WaitFor(STR::MatchCaseDisabled());
}

TEST_F(Import, AFailedRunBringsTheDialogBackBeneathItsWarnings)
{
    MapDataImporter* dialog = MapDataImporter::Show();
    dialog->OnFilesSelected({WriteSample("broken.kmz", "no zip"), WriteSample("empty.kml", "")});
    dialog->confirm();
    ASSERT_TRUE(StepUntil([&] { return dialog->IsOpen() && !DProgress::InProgress(); }));

    // The last warning is on top, then those of the files, the last file's first; the dialog lies beneath.
    for (const QString& text :
         {STR::FilesAreEmptyOrIncompatible(),
          STR::Format(STR::XMLRepairFailed(), TempFolder() + "/empty.kml"),
          STR::ErrorOnLoadingFileIfYouConfirmYourKMZFileIsNotCorruptedPleaseContact()}) {
        // Checked before each OK, so the dialog may come to the front only when the third message
        // is gone.
        EXPECT_FALSE(GeneralCanvas::IsTopMost(dialog)) << text.toStdString();
        m_window.WaitFor(text);
        m_window.Click("OK");
    }
    EXPECT_TRUE(GeneralCanvas::IsTopMost(dialog));
}

TEST_F(Import, DistributionFillsThePolygonsAndHidesScenesThatGetNothing)
{
    // The first number is the latitude here: "40,30" lands in West, which the import tests reach
    // with "30,40". Whitespace and a height are accepted, and the last placemark is skipped for
    // its unreadable coordinates.
    const QString path =
        WriteSample("points.kml", Kml(Placemark("a", "\n 40,30,0\n") + Placemark("ab", "40.5,30")
                                      + Placemark("b", "40,40") + Placemark("a", "?")));
    RunTask(DImporter::DistributeKMLPoints(
        path, m_group,
        {.UseMinimalPins = false, .DescriptionTemplate = "<sahne_ad> / <gosterge_adet>", .Words = {">a"}}));

    // The word ">a" lets a and ab through and keeps b out, so East gets nothing although b lies in
    // its polygon.
    EXPECT_EQ(Outline(*m_group), "West[West a ab] East[East]");
    // The template's two fields become the scene's name and the number of points it received, here
    // a and ab.
    EXPECT_EQ(m_west->Description, "West / 2");
    // The polygon stays as the first marker but turns fully transparent.
    EXPECT_EQ(m_west->MapData->MapMarkers[0]->Color.a, 0);
    EXPECT_EQ(m_group->DisabledScenes, std::vector{m_east->Id});

    RunTask(DImporter::DistributeKMLPoints(WriteSample("bad.kml", "<"), m_group, {}));
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(Import, DistributionTellsFreshlyImportedScenesApart)
{
    // With equal ids, hiding East would hide West too, so the distribution has to give the scenes
    // different ids before it records which are hidden.
    m_west->Id = m_east->Id = 0;
    RunTask(
        DImporter::DistributeKMLPoints(WriteSample("points.kml", Kml(Placemark("a", "40,30"))), m_group, {}));
    EXPECT_FALSE(m_group->IsSceneDisabled(m_west->Id));
    EXPECT_TRUE(m_group->IsSceneDisabled(m_east->Id));
}

TEST_F(Import, KmlFilesBecomeWhiteMarkersOfTheOpenScene)
{
    // The path with no file and the placemark with a bad coordinate are passed over; neither keeps
    // the line from being read.
    const auto markers = RunTask(DImporter::GetMarkersFromKmlFiles(
        {TempFolder() + "/missing.kml",
         WriteSample("lines.kml",
                     Kml(Placemark("line", "\n  30,40,0\n  31,41,0\n") + Placemark("bad", "30,x")))}));
    ASSERT_EQ(MarkerNames(m_west), "West line");
    // Here the longitude comes first, and the third number of each line is dropped.
    EXPECT_EQ(markers.at(0)->Coordinates, (std::vector{At(30, 40), At(31, 41)}));
    EXPECT_EQ(markers[0]->Color, Color::White());
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
