#include "geodata/readers/XmlReaders.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/GZipTest.h"
#include "geodata/readers/ReadingProgress.h"
#include "geodata/readers/XmlRepair.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Waits.h"
#include "platform/system/Guarded.h"
#include "platform/system/Log.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

#include <QDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QThreadPool>

#include <atomic>
#include <condition_variable>
#include <exception>

#include <list>
#include <mutex>
#include <set>

namespace Dravik::VelantoConnect::DImporter {

namespace {

/// Only the last step of the path counts, so inner rings are read too.
std::vector<pugi::xml_node> FindElementByPath(pugi::xml_node inElement,
                                              const std::vector<NodeIdentifier>& path)
{
    return Xml::Descendants(inElement, path.back());
}

/// How many numbers make a GML position. The list itself may say so, or any element around it.
int DimensionOf(pugi::xml_node element)
{
    for (; element; element = element.parent()) {
        if (const pugi::xml_attribute dimension = element.attribute("srsDimension"))
            return dimension.as_int();
    }
    return 2;
}

/// All the text inside the element: for one that holds a single text, as nearly all do, that text where it
/// lies in the document; else the texts joined, kept in `joined`.
std::string_view TextOf(pugi::xml_node element, std::list<std::string>& joined)
{
    const pugi::xml_node text = element.first_child();
    if (text && !text.next_sibling() && !text.first_child()
        && (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata))
        return text.value();
    return joined.emplace_back(Xml::Utf8Text(element));
}

bool PassesFilter(pugi::xml_node element, const ContentFilterConfig& filter)
{
    return filter.contentFilterType == ContentFilter::None
           || CanPassContentFilter(filter, Xml::Markup(element, true));
}

/// Reads the features at once on this thread and on the pool's, each into its own place, and gives them in
/// their order. The pool's threads take features as they come free, so a busy pool only slows the reading.
std::vector<std::optional<DPlacemark>> ParseInParallel(std::vector<pugi::xml_node> elements,
                                                       const MapDataParseConfig& parseConfig)
{
    struct Reading
    {
        std::vector<pugi::xml_node> Elements;
        MapDataParseConfig ParseConfig;
        std::vector<std::optional<DPlacemark>> Placemarks;
        std::atomic<std::size_t> Next = 0;
        std::mutex Mutex;
        std::condition_variable Finished;
        std::size_t Done = 0;
        std::exception_ptr Error;

        /// A helper that starts once all features are taken touches nothing else.
        void Work()
        {
            std::size_t done = 0;
            for (std::size_t i = 0; (i = Next.fetch_add(1)) < Elements.size(); ++done) {
                try {
                    Placemarks[i] = ParseXmlPlacemark(Elements[i], ParseConfig);
                } catch (...) {
                    const std::lock_guard lock(Mutex);
                    Error = Error ? Error : std::current_exception();
                }
            }
            if (done == 0)
                return;
            const std::lock_guard lock(Mutex);
            if ((Done += done) == Elements.size())
                Finished.notify_all();
        }
    };

    constexpr std::size_t LeastFeaturesPerHelper = 8;
    const std::size_t count = elements.size();
    const auto reading = std::make_shared<Reading>(std::move(elements), parseConfig);
    reading->Placemarks.resize(count);
    QThreadPool& pool = *QThreadPool::globalInstance();
    const std::size_t helpers =
        std::min(std::size_t(std::max(pool.maxThreadCount() - 1, 0)), count / LeastFeaturesPerHelper);
    for (std::size_t i = 0; i < helpers; ++i)
        pool.start([reading] { reading->Work(); });
    reading->Work();

    std::unique_lock lock(reading->Mutex);
    reading->Finished.wait(lock, [&] { return reading->Done == count; });
    if (reading->Error)
        std::rethrow_exception(reading->Error);
    return std::move(reading->Placemarks);
}

Task<> ImportXmlPlacemarks(std::vector<pugi::xml_node> elements, MapDataParseConfig parseConfig,
                           DPlacemarkCollection* collection)
{
    // Features are read in batches that take about this long, so that a frame can come between them.
    constexpr double BatchMilliseconds = 4;
    constexpr std::size_t FirstBatch = 64;
    constexpr std::size_t LargestBatch = 4096;

    int remaining = static_cast<int>(elements.size());
    DProgress::AddProcess(remaining);
    std::size_t batchSize = FirstBatch;
    for (auto batch = elements.begin(); batch != elements.end();) {
        const auto batchEnd =
            batch + std::ptrdiff_t(std::min<std::size_t>(batchSize, elements.end() - batch));
        std::vector<bool> passes;
        std::vector<pugi::xml_node> passing;
        for (auto element = batch; element != batchEnd; ++element) {
            passes.push_back(PassesFilter(*element, parseConfig.ImportPreset.ContentFilter));
            if (passes.back())
                passing.push_back(*element);
        }
        QElapsedTimer clock;
        clock.start();
        std::vector<std::optional<DPlacemark>> placemarks = ParseInParallel(std::move(passing), parseConfig);
        const double milliseconds = std::max(double(clock.nsecsElapsed()) / 1e6, 0.01);
        batchSize = std::clamp(std::size_t(double(batchSize) * BatchMilliseconds / milliseconds),
                               std::size_t(1), LargestBatch);

        auto placemark = placemarks.begin();
        for (const bool passed : passes) {
            QString name;
            if (passed) {
                if (*placemark)
                    name = collection->Placemarks.emplace_back(std::move(**placemark)).Name;
                ++placemark;
            }
            DProgress::RemoveProcess();

            // Only the text that stands when a frame is drawn can be seen.
            if (FrameLoop::IsFrameBudgetSpent() || remaining == 1) {
                DProgress::SetInfo((name.isEmpty() ? name : name + '\n') + STR::Remaining()
                                   + QString::number(remaining));
                co_await NextFrame();
            }
            --remaining;
        }
        batch = batchEnd;
    }
}

Task<> ImportXMLFile(QString xmlFilePath, MapDataParseConfig parseConfig, DPlacemarkCollection* collection)
{
    if (!IsFileToRead(xmlFilePath))
        co_return;
    const XmlDocument document = DTools::GetXDocument(xmlFilePath, parseConfig);
    if (!document) {
        Log::Error("MapData parsing failed: " + xmlFilePath);
        co_return;
    }
    BeginReading(xmlFilePath, *collection);
    co_await ImportXmlPlacemarks(Xml::Descendants(*document, parseConfig.PlacemarkPath), parseConfig,
                                 collection);
}

Task<DPlacemarkCollection> ReadXmlFiles(QStringList paths, MapDataParseConfig parseConfig)
{
    DPlacemarkCollection collection;
    for (const QString& path : paths)
        co_await ImportXMLFile(path, parseConfig, &collection);
    co_return collection;
}

} // namespace

std::optional<DPlacemark> ParseXmlPlacemark(pugi::xml_node placemarkElement,
                                            const MapDataParseConfig& parseConfig)
{
    DPlacemark placemark;
    if (parseConfig.ImportPreset.UseNames)
        placemark.Name = Xml::Text(Xml::FirstDescendant(placemarkElement, parseConfig.NamePath)).trimmed();

    std::list<std::string> joinedTexts;
    std::set<std::pair<std::string_view, std::string_view>> seen;
    for (const pugi::xml_node element : FindElementByPath(placemarkElement, parseConfig.GeometryPath)) {
        const auto [entry, isNew] = seen.emplace(element.name(), TextOf(element, joinedTexts));
        if (!isNew)
            continue;
        if (auto points = ParseGeometryPoints(entry->second, parseConfig.SwapCoords, DimensionOf(element)))
            placemark.Geometries.push_back({placemark.Name, std::move(*points)});
    }
    if (placemark.Geometries.empty())
        return std::nullopt;
    return placemark;
}

Task<DPlacemarkCollection> GetKMLMapData(QString kmlFilePath, ImportPreset importPreset)
{
    return ReadXmlFiles({kmlFilePath}, MapDataParseConfig::Kml(importPreset));
}

Task<DPlacemarkCollection> GetGMLMapData(QString gmlFilePath, ImportPreset importPreset)
{
    return ReadXmlFiles({gmlFilePath}, MapDataParseConfig::Gml(importPreset));
}

Task<DPlacemarkCollection> GetKMZMapData(QString kmzFilePath, ImportPreset importPreset)
{
    // Emptied first, in case an earlier run was killed, and removed on every way out, a cancel included.
    const QString folder = PathOf::Maps + "tempKml";
    const auto removeFolder = qScopeGuard([&folder] { FileManager::DeleteDirectory(folder); });
    if (!FileManager::DeleteDirectory(folder) || !FileManager::CreateDirectory(folder)
        || !Guarded([&] { GZipTest::Decompress(kmzFilePath, folder); })) {
        Araclar::uyariPenceresi(STR::ErrorOnLoadingFileIfYouConfirmYourKMZFileIsNotCorruptedPleaseContact());
        co_return {};
    }

    QStringList paths;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList({"*.kml"}, QDir::Files | QDir::Hidden, QDir::Name))
        paths.append(file.filePath());
    // Each inner file renames the collection while it is read; the user knows it by the archive's name.
    DPlacemarkCollection collection = co_await ReadXmlFiles(paths, MapDataParseConfig::Kml(importPreset));
    collection.Name = QFileInfo(kmzFilePath).fileName();
    co_return collection;
}

} // namespace Dravik::VelantoConnect::DImporter
