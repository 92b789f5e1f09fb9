/*
 * Places the first position of each placemark in a KML file into the scenes whose leading polygon
 * contains it. DistributeKMLPointsToGroup checks group and permission and collects the file and
 * the choices through callbacks; coroutines then ask for filter words and a description template
 * and run DistributeKMLPoints. That one places the points, finishes the scenes, hides those
 * without points, saves, and reloads the editor. The order of these last steps matters: the counts
 * need every point placed, and hiding needs scene ids.
 */
#include "geodata/kmltools/KmlDistribution.h"

#include "core/scenes/GroupListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/import/SceneGeometries.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/TextEncoding.h"
#include "geodata/readers/Xml.h"
#include "model/geometry/DMath.h"
#include "platform/loop/Waits.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::DImporter {

namespace {

constexpr char SceneNamePlaceholder[] = "<sahne_ad>";
constexpr char MarkerCountPlaceholder[] = "<gosterge_adet>";
constexpr int LongestTemplate = 250;

// The values index the answers of the options dialog, so their order must match the labels and
// defaults in DistributeKMLPointsToGroup.
enum Choice { MinimalPins, PolygonUncounted, AskForDescription, AskForWords };

// Turns the dialog's two callbacks into one awaited answer. The one without a text resolves to an
// empty answer, so no words are added and HasTheWords accepts every placemark. From "cafe, park"
// come "cafe" and "park"; untrimmed, the second would be sought with its leading space.
Task<> AskWords(DistributionOptions* options)
{
    const Deferred<std::pair<QString, bool>> answer;
    Araclar::metinGirisToggle(
        STR::Pick("İçerik filtresi giriniz (çoklu değer için virgülle ayırınız)",
                  "Enter a content filter (separate several values with commas)"),
        {}, STR::Pick("Tümünü eşleştir", "Match all"),
        [answer](const QString& text, bool matchAll) { answer.Resolve({text, matchAll}); },
        [answer] { answer.Resolve({}); });
    const auto [text, matchAll] = co_await answer.Result();
    options->MatchAllWords = matchAll;
    for (const QString& word : text.split(',', Qt::SkipEmptyParts))
        options->Words.append(word.trimmed());
}

// An empty answer leaves the template empty, and FinishScene then keeps the descriptions as they
// are.
Task<QString> AskDescriptionTemplate()
{
    const Deferred<QString> answer;
    Araclar::metinGiris(
        STR::Pick("Dinamik sahne açıklaması metni", "Dynamic scene description text"),
        STR::Format("{0} / {1}", SceneNamePlaceholder, MarkerCountPlaceholder), {}, {},
        [answer](const QString& text) { answer.Resolve(text); }, [answer] { answer.Resolve({}); }, false,
        LongestTemplate, 0);
    return answer.Result();
}

// Takes its arguments by value, because the callback that starts it may have ended by the time the
// coroutine resumes.
Task<> AskAndDistribute(QString path, GroupPtr group, std::vector<bool> choices)
{
    DistributionOptions options{choices[MinimalPins], choices[PolygonUncounted]};
    if (choices[AskForWords])
        co_await AskWords(&options);
    if (choices[AskForDescription])
        options.DescriptionTemplate = co_await AskDescriptionTemplate();
    co_await DistributeKMLPoints(path, group, options);
}

// Searches the placemark's markup and not its name alone, and minds the case: "Park" does not find
// "park". With the words "park" and "cafe", a placemark that holds only "park" passes unless
// MatchAllWords is set.
bool HasTheWords(pugi::xml_node placemark, const DistributionOptions& options)
{
    if (options.Words.isEmpty())
        return true;
    const QString text = Xml::Markup(placemark, false);
    const auto occurs = [&text](const QString& word) { return text.contains(word); };
    return options.MatchAllWords ? std::ranges::all_of(options.Words, occurs)
                                 : std::ranges::any_of(options.Words, occurs);
}

std::optional<Vector2> PointOf(pugi::xml_node placemark, const DistributionOptions& options)
{
    const pugi::xml_node coordinates = Xml::FirstDescendant(placemark, {"coordinates"});
    if (!coordinates) {
        Log::Warning("No coordinates found.");
        return std::nullopt;
    }
    if (!HasTheWords(placemark, options))
        return std::nullopt;

    // A bad value ends the reading but keeps the tuples before it: "41.0,29.0 x" still gives a
    // point, "41.0,29.0,x" gives none.
    const std::vector<Position> positions = ReadPositions(Xml::Utf8Text(coordinates)).Positions;
    if (positions.empty()) {
        Log::Warning("Parse error: " + Xml::Text(coordinates));
        return std::nullopt;
    }
    // A line or an area is placed by its first corner alone. "41.0,29.0" is read as First 41, the
    // latitude, and Second 29, the longitude, which ToMapPoint takes first.
    return ToMapPoint(positions.front().Second, positions.front().First);
}

/// Returns whether any scene took the point.
bool AddToScenesAround(Vector2 point, const QString& name, const std::vector<ScenePtr>& scenes)
{
    bool added = false;
    for (const ScenePtr& scene : scenes) {
        // The polygon is looked for only at the front. Points go in behind it, so it is still
        // found there for the next placemark.
        const std::vector<MarkerPtr>& markers = scene->MapData->MapMarkers;
        if (markers.empty() || markers.front()->MarkerType != MarkerType::Polygon
            || !DMath::IsPointInPolygon(markers.front()->Coordinates, point))
            continue;
        // Each scene gets a marker object of its own, so a point where two polygons overlap is
        // added to both scenes.
        const auto marker = std::make_shared<MapMarkerData>();
        marker->Name = name;
        marker->Coordinates = {point};
        // NumberScenesWithoutPoints goes by this flag to tell which scenes have points.
        marker->Countable = true;
        AppendMarkers(scene, {marker});
        added = true;
    }
    return added;
}

void FinishScene(SceneData& scene, const DistributionOptions& options)
{
    const std::vector<MarkerPtr>& markers = scene.MapData->MapMarkers;
    if (markers.size() < 2)
        return;
    // The polygon turns transparent but stays in the list, where a later distribution needs it as
    // the first marker.
    markers.front()->Color.a = 0;
    if (!options.DescriptionTemplate.isEmpty()) {
        // A polygon with three points makes four markers, counted as 3 when the polygon is left
        // out and as 4 otherwise. The size is at least 2 here, so the subtraction cannot wrap.
        const QString count = QString::number(markers.size() - (options.LeavePolygonUncounted ? 1 : 0));
        // Filled in on a copy, because replace changes the string in place and the template serves
        // every scene.
        scene.Description = QString(options.DescriptionTemplate)
                                .replace(SceneNamePlaceholder, scene.Name)
                                .replace(MarkerCountPlaceholder, count);
    }
}

/// Scenes are hidden by id, which freshly imported ones lack.
Task<> NumberScenesWithoutPoints(std::vector<ScenePtr> scenes)
{
    for (const ScenePtr& scene : scenes) {
        const bool hasPoints = std::ranges::any_of(scene->MapData->MapMarkers, &MapMarkerData::Countable);
        // The id is requested only for a scene without points, since "&&" skips the call
        // otherwise. The first failure ends the loop, and the caller still goes on to hide and
        // save.
        if (!hasPoints && !co_await RequestSceneId(scene))
            co_return;
    }
}

void EndWithWarning(const QString& text)
{
    DProgress::End();
    Araclar::uyariPenceresi(text);
}

} // namespace

void DistributeKMLPointsToGroup()
{
    const GroupPtr group = GroupListView::ActiveGroup();
    if (!group) {
        Araclar::uyariPenceresi(STR::NoAnyGroupsSelectedForCurrentTarget());
        return;
    }
    if (!TryToEdit(*Static::ActivePresent))
        return;

    // The dialogs may call back after this function has returned, so the callbacks hold the group
    // and the paths as copies.
    const auto askOptions = [group](const QStringList& paths) {
        if (paths.isEmpty())
            return;
        Araclar::onaySecimPenceresi(
            STR::Pick("KML dosyasını seçili kümedeki tüm poligonlara dağıt",
                      "Distribute the KML file to every polygon of the selected group"),
            {STR::Pick("Minimal pin grafiği kullan (gösterge isimleri olmadan)",
                       "Use the minimal pin graphic (without marker names)"),
             STR::Pick("Mevcut poligonları sil", "Delete the existing polygons"),
             STR::Pick("Dinamik sahne açıklaması belirle", "Set a dynamic scene description"),
             STR::Pick("İçerik filtresi uygula", "Apply a content filter")},
            {true, true, false, false}, [paths, group](std::vector<bool> choices) {
                DProgress::Run(AskAndDistribute(paths.first(), group, std::move(choices)));
            });
    };
    FileDialogs::LoadFilePanel({"kml"}, askOptions, {}, false,
                               STR::Pick("KML'yi Mevcut Kümelere Dağıt", "Distribute KML to Existing Groups"),
                               STR::Pick("Uygula", "Apply"));
}

Task<> DistributeKMLPoints(QString path, GroupPtr group, DistributionOptions options)
{
    DProgress::ClearProcess();
    DProgress::BeginFullScreen(STR::Pick("KML Dosyası Taranıyor", "Scanning the KML File"));
    // The reading and parsing below do not suspend, so the progress screen gets a frame first.
    co_await NextFrame();

    // A file that cannot be read is parsed as empty text and so takes the same path as an empty
    // one.
    const XmlDocument document = Xml::Parse(ToUtf8(ReadWholeFile(path).value_or(QByteArray())));
    if (!document)
        co_return EndWithWarning(STR::FilesAreEmptyOrIncompatible());
    const std::vector<ScenePtr> scenes = EditableScenes(group->GetScenes());
    Log::Info("Total Scenes in Group: " + QString::number(scenes.size()));

    // The nodes are handles into the document, which must stay alive until the loop is done.
    const std::vector<pugi::xml_node> placemarks = Xml::Descendants(*document, {"Placemark"});
    int remaining = static_cast<int>(placemarks.size());
    DProgress::AddProcess(remaining);
    bool addedAny = false;
    for (const pugi::xml_node placemark : placemarks) {
        if (const auto point = PointOf(placemark, options)) {
            const QString name =
                options.UseMinimalPins ? QString("*") : Xml::Text(Xml::FirstDescendant(placemark, {"name"}));
            // "|=" evaluates the call for each point; a short-circuiting "||" would stop adding
            // after the first success.
            addedAny |= AddToScenesAround(*point, name, scenes);
        }
        DProgress::RemoveProcess();
        DProgress::SetInfo(STR::Remaining() + QString::number(--remaining));
        co_await YieldIfBusy();
    }

    DProgress::ClearProcess();
    DProgress::SetInfo(STR::Pick("Sayısal Bilgi İşleniyor", "Processing Numeric Data"));
    // Leaves before the steps below, so without a new point no scene is recoloured, hidden or
    // saved.
    if (!addedAny)
        co_return EndWithWarning(STR::CannotFindAnyMarkersForSpecifiedFilterSettings());
    for (const ScenePtr& scene : scenes)
        FinishScene(*scene, options);
    co_await NumberScenesWithoutPoints(scenes);
    group->DisableNonCountableScenes();
    Save(group);
    DProgress::End();
    Static::LoadEditor(Static::ActivePresent);
}

} // namespace Dravik::VelantoConnect::DImporter
