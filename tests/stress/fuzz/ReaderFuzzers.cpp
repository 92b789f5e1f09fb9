// libFuzzer's entry points for every reader of outside data. VELANTO_FUZZ_READER chooses one, and its seed
// is written into the folder VELANTO_FUZZ_CORPUS. See scripts/fuzz.

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "geodata/readers/GeoJsonReader.h"
#include "geodata/readers/XmlReaders.h"
#include "media/cards/CardGeometry.h"
#include "media/cards/TextCard.h"
#include "media/charts/ChartLayout.h"
#include "model/legacy/Version1.h"
#include "model/messages/AccountMessages.h"
#include "model/messages/FileMessages.h"
#include "model/messages/PresentMessages.h"
#include "model/messages/WfsMessages.h"
#include "model/web/Holders.h"
#include "platform/loop/FrameLoop.h"
#include "storage/forms/ReceivedForms.h"
#include "storage/presents/Loader.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/progress/DProgress.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <zip.h>

namespace Dravik::VelantoConnect {
namespace {

// One row of the table below. Both members are plain function pointers, so a lambda put here may
// capture nothing. Read returns no verdict: a finding shows itself as a crash, an abort or an
// exception other than JsonError.
struct Reader
{
    const char* Name;
    void (*Read)(const QByteArray& bytes);
    QByteArray (*Seed)();
};

QString Scratch(const QString& name = {})
{
    // Created at the first call and shared by all later ones, so a name stands for the same file
    // throughout the process.
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

/// Reads a file as an import does, and makes the markers.
template <Task<DPlacemarkCollection> (*ReadFile)(QString, ImportPreset)>
void ReadGeodata(const QByteArray& bytes)
{
    // WriteOnly truncates, so nothing of a longer earlier input remains. The file lives only as
    // long as this if, which flushes and closes it before the reader opens it.
    if (QFile file(Scratch("input")); file.open(QIODevice::WriteOnly))
        file.write(bytes);
    // The size picks the filter, so the fuzzer reaches both paths without a switch of its own: 5
    // bytes read with None, 6 with NotContainsAll.
    const ContentFilter filter = bytes.size() % 2 ? ContentFilter::None : ContentFilter::NotContainsAll;
    TaskOwner owner;
    owner.Run(ReadFile(Scratch("input"), {.ContentFilter = {{"zzz"}, filter}, .UseNames = true}),
              [](const DPlacemarkCollection& collection) {
                  for (const MarkerPtr& marker : collection.ToMapMarkers())
                      marker->PrepareTriangles();
              });
    // The task needs frames to go on, and it must be over before the next input overwrites the
    // same file.
    while (!owner.IsIdle())
        FrameLoop::Step();
}

/// What opening a presentation does with its tree.
void Use(const PresentPtr& present)
{
    if (!present)
        return;
    present->RootGroup->LinkChildren();
    present->RootGroup->FixHierarchyDepthOverflow();
    present->PrepareTriangles();
    present->GetDFiles();
    // Whatever was read must be written in a form that reads again.
    if (!Json::TryFromText<PresentPtr>(Json::ToText(present->GetLinked(1))))
        std::abort();
}

void ReadCard(const QByteArray& bytes)
{
    TextCard card;
    if (!card.Load(QString::fromUtf8(bytes)))
        return;
    // The results are dropped, as what counts is that any geometry the card accepted can be worked
    // out at all.
    for (const ElementData& element : card.GetForSave().List) {
        FrameOf(element.RectTransformData);
        AngleOf(element.RectTransformData);
    }
}

void ReadChart(const QByteArray& bytes)
{
    const auto chart = ChartHelper::CreateChartModelFromJson(QString::fromUtf8(bytes));
    if (!chart)
        return;
    std::vector<double> values;
    std::ranges::transform(chart->ChartPieces, std::back_inserter(values), &PieceModel::Value);
    // The size is fixed, so whatever is extreme in the layout comes from the input.
    const ChartHelper scale(values, {1000, 600});
    PlacePieces(values, scale);
    PlaceDividers(chart->YAxisPieceCount, scale);
}

void ReadReply(const QByteArray& bytes)
{
    // The same bytes are tried as each kind of reply. FromText stands last, so an exception from
    // it costs no other kind its turn.
    Json::TryFromText<LoginResponse>(bytes);
    Json::TryFromText<PresentsInfoListResponse>(bytes);
    Json::TryFromText<DownloadFileResponse>(bytes);
    Json::TryFromText<GetFeatureListResponse>(bytes);
    // This goes on into the texts that are nested in the reply.
    if (auto reply = Json::FromText<PresentGetResponse>(bytes); reply.Present)
        StackProcess(*reply.Present);
}

QByteArray KmlSeed()
{
    // Small but varied: a declared encoding, CDATA, a line break between points and a point
    // without altitude. The second literal is not raw, because \n has to become a real line break.
    return R"(<?xml version="1.0" encoding="ISO-8859-9"?><kml><Placemark><name><![CDATA[a]]></name><outerBoundaryIs>)"
           "<coordinates>30,40,0 31,40,5\n31,41 30.5,40.2 "
           "30,40</coordinates></outerBoundaryIs></Placemark></kml>";
}

QByteArray KmzSeed()
{
    // libzip does not copy this buffer and reads it only in zip_close, so it must live until then.
    // The entries are stored uncompressed, which lets the fuzzer's changes reach the KML text
    // directly.
    const QByteArray kml = KmlSeed();
    zip_t* archive = zip_open(qPrintable(Scratch("seed")), ZIP_CREATE, nullptr);
    for (const char* name : {"doc.kml", "files/../a.kml"})
        zip_set_file_compression(
            archive, zip_file_add(archive, name, zip_source_buffer(archive, kml.data(), kml.size(), 0), 0),
            ZIP_CM_STORE, 0);
    zip_close(archive);
    return FileManager::ReadAllBytes(Scratch("seed"));
}

QByteArray GmlSeed()
{
    // With srsDimension 3 the twelve numbers make four points, the last equal to the first, while
    // pos has two numbers and no dimension.
    return R"(<c><featureMember><name>a</name><g:posList srsDimension="3">40 30 1 41 31 1 40 31 1 40 30 1</g:posList></featureMember><member><pos>40 30</pos></member></c>)";
}

QByteArray GeoJsonSeed()
{
    return R"({"type":"FeatureCollection","features":[{"type":"Feature","name":"a","geometry":{"type":"MultiPolygon","coordinates":[[[[30,40],[31,40],[31,41],[30,40]]]]}}]})";
}

// The corner at 5,3 points inwards, so triangulation has to deal with a concave outline. The first
// point is not repeated at the end.
const std::vector<Vector2> SeedRing{{1, 1}, {9, 1}, {5, 3}, {9, 9}, {1, 9}};

// Shared by PresentationSeed and ReplySeed, so a change here alters both.
MapData SeedMap()
{
    const auto polygon = std::make_shared<MapMarkerData>();
    polygon->MarkerType = MarkerType::Polygon;
    polygon->Coordinates = SeedRing;
    polygon->PathPoints.emplace_back();
    return {.MapMarkers = {polygon}};
}

QByteArray PresentationSeed()
{
    PresentData present;
    present.Version = 3;
    const ScenePtr scene = ToSceneData(SeedMap().MapMarkers, "a", 1);
    scene->Medias.emplace_back(std::make_shared<MediaBoxData>())->MediaDatas = {std::make_shared<DFile>()};
    present.RootGroup->Groups = {ToGroupData(scene)};
    return Json::ToText(present, JsonStyle::Compact);
}

// Built from the version 1 types, since the matching row hands the bytes to Upgrade as version 1.
QByteArray LegacySeed()
{
    namespace Old = Version::Version1;
    const Old::SceneData scene{
        .MapMarkers = {{.MarkerType = Old::MarkerType::Polygon, .Coordinates = SeedRing}},
        .Medias = {{.MediaDatas = {{.FileName = "a.JPG", .RawData = "AAAA"}}}}};
    return Json::ToText(Old::PresentationData{.RootGroup = {.Groups = {{.Scenes = {scene}}}}},
                        JsonStyle::Compact);
}

QByteArray ReplySeed()
{
    // The map goes in as text, which makes JSON within JSON and gives StackProcess something
    // nested to read.
    PresentGetResponse reply;
    reply.Present.emplace().RootGroup.Groups.emplace_back().Scenes.emplace_back().MapData =
        SerializeObject(SeedMap());
    return Json::ToText(reply, JsonStyle::Compact);
}

// Looked up by name, so the order is free, but of two equal names only the first would be found.
const Reader Readers[] = {
    {"kml", ReadGeodata<DImporter::GetKMLMapData>, KmlSeed},
    {"kmz", ReadGeodata<DImporter::GetKMZMapData>, KmzSeed},
    {"gml", ReadGeodata<DImporter::GetGMLMapData>, GmlSeed},
    {"geojson", ReadGeodata<DImporter::GetGEOJSONMapData>, GeoJsonSeed},
    {"presentation", [](const QByteArray& bytes) { Use(Version::Loader::LoadFromJson(bytes)); },
     PresentationSeed},
    {"legacy", [](const QByteArray& bytes) { Use(Version::Loader::Upgrade(1, bytes)); }, LegacySeed},
    {"card", ReadCard, [] { return Json::ToText(ElementList{.List = {{.Text = "a"}}}, JsonStyle::Compact); }},
    {"chart", ReadChart,
     [] {
         // One value above zero and one below, so the scale has to cover both signs.
         return Json::ToText(ChartModel{.YAxisPieceCount = 4, .ChartPieces = {{.Value = 3}, {.Value = -1}}});
     }},
    {"reply", ReadReply, ReplySeed},
};

// Set once in LLVMFuzzerInitialize, before the first input, and points into the table above.
const Reader* s_reader = nullptr;

/// Warnings would pile up, with nobody to close them.
void ClearScreen()
{
    DProgress::End();
    // Takes the first entry until none is left, so it ends only because Remove shortens the stack.
    for (ObjectListModel* stack = GeneralCanvas::Instance().Stack(); !stack->IsEmpty();)
        GeneralCanvas::Remove(static_cast<Visual*>(stack->at(0)));
    FrameLoop::Step(10);
    QCoreApplication::sendPostedEvents();
    // Qt holds back deferred deletions unless an event loop gets to them or they are asked for by
    // type. Coming last, this also catches objects released by the events just sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace
} // namespace Dravik::VelantoConnect

using namespace Dravik::VelantoConnect;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    const QByteArray name = qgetenv("VELANTO_FUZZ_READER");
    s_reader = std::ranges::find_if(Readers, [&name](const Reader& reader) { return name == reader.Name; });
    if (s_reader == std::end(Readers))
        qFatal("VELANTO_FUZZ_READER names no reader.");

    // Must precede the QGuiApplication, which chooses its platform plugin while it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QGuiApplication(*argc, *argv);
    PathOf::Initialize(Scratch("data"));
    PathOf::CreatePaths();
    // Without its folder, no failed repair is kept for diagnosis.
    FileManager::DeleteDirectory(PathOf::DebugFolder);
    // libFuzzer reads its corpus after this function returns, so the seed is already part of the
    // first load.
    FileManager::WriteAllBytes(qEnvironmentVariable("VELANTO_FUZZ_CORPUS") + "/seed", s_reader->Seed());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    try {
        // The copy gives the reader a terminating zero, which libFuzzer's buffer does not promise.
        s_reader->Read(QByteArray(data, static_cast<qsizetype>(size)));
    } catch (const JsonError&) {
        // The one way in which a reader may refuse by throwing.
    }
    // Runs after a refusal too, so one input leaves no windows behind for the next.
    ClearScreen();
    return 0;
}
