/*
 * Looks up places by name at the geocoding service and lets the user fly to a result or import its
 * boundary. A search empties the list, stops pending requests and starts a coroutine that fills
 * the list again; a chosen row then either moves the camera or starts a second request, whose
 * answer becomes markers in the open scene. Searches and boundary requests share one task owner,
 * so a new search also ends a running import. The busy flag, the list's visibility and the notice
 * all reach the interface through the one changed signal.
 */
#include "geodata/search/LocationSearcher.h"

#include "core/config/InitConfig.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "geodata/import/SceneGeometries.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/TextEncoding.h"
#include "geodata/readers/Xml.h"
#include "map/camera/EditorCamera.h"
#include "platform/input/Input.h"
#include "platform/json/Json.h"
#include "platform/net/Http.h"
#include "platform/system/Log.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "ui/Araclar.h"

#include <QUrl>

namespace Dravik::VelantoConnect {

namespace {

constexpr double SearchTimeoutSeconds = 5;
constexpr double BoundaryTimeoutSeconds = 9;
constexpr double NoticeSeconds = 2;
constexpr double HideDelaySeconds = 0.1;
constexpr std::size_t MostResults = 8;
constexpr int LongestTitle = 70;
constexpr int ShortestSubmit = 3;

QString BoundaryAddress(const Geocoder::Feature& feature)
{
    // Coordinates come longitude first, so index 1 is the latitude and index 0 the longitude. The
    // format writes no exponent and only as many digits as are needed to read the same number
    // back.
    const auto degrees = [&](std::size_t i) {
        return QString::number(feature.geometry.coordinates.at(i), 'f', QLocale::FloatingPointShortest);
    };
    return InitConfig::Get().GeocoderAddress + "/reverse?q=Turkey&polygon_kml=1&format=xml"
           + QString("&place_id=%1&osm_id=%2").arg(feature.properties.place_id).arg(feature.properties.osm_id)
           + "&lat=" + degrees(1) + "&lon=" + degrees(0) + "&class=boundary&type=administrative&osm_type=R";
}

/// A fault in one ring ends the reading; the rings before it count.
std::vector<MarkerPtr> BoundaryMarkers(const pugi::xml_document& answer, const QString& name)
{
    // The list lives outside the guarded block, so markers made before a fault survive it.
    std::vector<MarkerPtr> markers;
    Guarded([&] {
        for (const pugi::xml_node ring :
             Xml::Descendants(Xml::FirstDescendant(answer, {"geokml"}), {"coordinates"})) {
            const DGeometry geometry{name, ReadServicePoints(Xml::Utf8Text(ring))};
            // Each coordinates element gives a marker of its own, so an area made of three islands
            // becomes three markers with the same name.
            if (!geometry.Points.empty())
                markers.emplace_back(geometry.ToMapMarker())->OutlineColor = Color::White();
        }
    });
    return markers;
}

} // namespace

LocationSearchResultView::LocationSearchResultView(Geocoder::Feature feature)
    : Feature(std::move(feature))
{
    // A name of 70 characters stays whole, while one of 71 is cut to 70 and gets three dots. An
    // imported boundary takes its marker names from this shortened text.
    if (QString& name = Feature.properties.display_name; name.size() > LongestTitle)
        name = name.left(LongestTitle) + "...";
}

LocationSearcher::LocationSearcher(QObject* parent)
    : Behaviour(parent)
{
    // The signal makes the interface read sceneOpen again.
    EventManager::OnSceneChanged.Attach(this, [this] { emit changed(); });
    // A request that fails does not reach its own SetBusy(false), so the flag is cleared here.
    m_requests.OnFailed.Attach(this, [this] { SetBusy(false); });
}

bool LocationSearcher::IsSceneOpen() const
{
    return SceneListView::ActiveScene() != nullptr;
}

void LocationSearcher::search(const QString& input)
{
    m_results.Clear();
    // Stopping first keeps a late answer to the previous search from adding its rows to the new
    // list.
    m_requests.StopAll();
    m_requests.Run(Search(input));
}

void LocationSearcher::submit(const QString& text)
{
    if (text.size() >= ShortestSubmit)
        search(text);
}

// The input is taken by value because the coroutine outlives the call that started it.
Task<> LocationSearcher::Search(QString input)
{
    SetBusy(true);
    // Encoding keeps the typed text inside its parameter: "a&b" is sent as a%26b. The encoded
    // bytes are plain ASCII, so reading them as Latin-1 loses nothing.
    const QString address = InitConfig::Get().GeocoderAddress
                            + STR::Format("/search?q={0}&format=geojson&point=1",
                                          QString::fromLatin1(QUrl::toPercentEncoding(input)));
    const HttpReply reply = co_await Http::Send(HttpRequest::Get(address, SearchTimeoutSeconds));
    SetBusy(false);
    // The error alone would not say what failed.
    if (!reply.IsSuccess())
        co_return CreateNothingFoundText(reply.Error == "Request timeout"
                                             ? STR::PlaceSearchTimedOut()
                                             : STR::PlaceSearchFailed() + reply.Error);

    const auto answer = Json::TryFromText<Geocoder::RootObject>(reply.Body);
    if (!answer)
        co_return;
    for (std::size_t i = 0; i < std::min(answer->features.size(), MostResults); ++i)
        m_results.Append(new LocationSearchResultView(answer->features[i]));
    SetListShown(true);
    if (m_results.IsEmpty())
        CreateNothingFoundText(STR::Pick("Bu adla bir yer bulunamadı.", "No place of that name was found."));
}

void LocationSearcher::goTo(int row)
{
    const LocationSearchResultView* result = m_results.At(row);
    // The second corner reads up to index 3, hence the four numbers.
    if (result && result->Feature.bbox.size() >= 4 && EditorCamera::Instance()) {
        // The map ends short of the poles, where the extent of a continent may lie.
        constexpr double FarthestLatitude = 85;
        const std::vector<double>& box = result->Feature.bbox;
        const auto corner = [&](std::size_t i) {
            return ToMapPoint(box[i], std::clamp(box[i + 1], -FarthestLatitude, FarthestLatitude));
        };
        // A box of 26, 36, 45, 42 gives the corners (26, 36) and (45, 42), each longitude first; a
        // latitude of 90 would be held at 85.
        EditorCamera::Instance()->MoveToBoundPosition({corner(0), corner(2)});
    }
    SetListShown(false);
}

void LocationSearcher::importBoundary(int row)
{
    if (const LocationSearchResultView* result = m_results.At(row))
        m_requests.Run(LoadKML(result->Feature));
    SetListShown(false);
}

// The feature is a copy, so the request does not depend on the row staying in the list.
Task<> LocationSearcher::LoadKML(Geocoder::Feature feature)
{
    SetBusy(true);
    const QString address = BoundaryAddress(feature);
    const HttpReply reply = co_await Http::Send(HttpRequest::Get(address, BoundaryTimeoutSeconds));
    SetBusy(false);
    if (reply.IsSuccess())
        co_return ParseGeoKml(reply.Body, feature.properties.display_name);

    Araclar::uyariPenceresi(STR::AnErrorOccuredWhileCreatingPolygonPleaseTryAgain());
    Log::Warning("Used URI: " + address);
    Log::Warning("ERR: " + reply.Error);
}

void LocationSearcher::ParseGeoKml(const QByteArray& kmlRaw, const QString& name)
{
    // The scene is looked up only once the answer is there, so the boundary goes into whichever
    // scene is open by then.
    const ScenePtr scene = SceneListView::ActiveScene();
    if (!scene || !TryToEdit(*scene))
        return;
    QString error;
    const XmlDocument answer = Xml::Parse(ToUtf8(kmlRaw), &error);
    if (!answer)
        return Log::Error("The boundary of " + name + " is not XML: " + error);

    const std::vector<MarkerPtr> markers = BoundaryMarkers(*answer, name);
    if (markers.empty())
        return;
    // The markers must be in the scene before it is saved. An answer without rings has already
    // returned and causes no save.
    AppendMarkers(scene, markers);
    Save(scene);
    ShowAddedMarkers(markers);
}

void LocationSearcher::Update()
{
    if (m_listShown && m_frame && Input::GetMouseButtonDown(MouseButton::Left)
        && !m_frame->contains(m_frame->mapFromScene(Input::MousePosition())))
        Tasks().RunAfter(HideDelaySeconds, [this] { SetListShown(false); });
}

void LocationSearcher::CreateNothingFoundText(const QString& text)
{
    m_notice = text;
    emit changed();
    // Without the stop, the timer of an earlier notice would clear this one too soon: a notice set
    // 1.5 seconds after another would vanish after half a second.
    m_noticeTimer.Stop();
    m_noticeTimer = Tasks().RunAfter(NoticeSeconds, [this] {
        m_notice.clear();
        emit changed();
    });
}

void LocationSearcher::SetListShown(bool shown)
{
    m_listShown = shown;
    emit changed();
}

void LocationSearcher::SetBusy(bool busy)
{
    m_busy = busy;
    emit changed();
}

} // namespace Dravik::VelantoConnect
