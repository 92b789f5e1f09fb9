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
#include <QScopeGuard>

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

bool PassesFilter(pugi::xml_node element, const ContentFilterConfig& filter)
{
    return filter.contentFilterType == ContentFilter::None
           || CanPassContentFilter(filter, Xml::Markup(element, true));
}

Task<> ImportXmlPlacemarks(std::vector<pugi::xml_node> elements, MapDataParseConfig parseConfig,
                           DPlacemarkCollection* collection)
{
    int remaining = static_cast<int>(elements.size());
    DProgress::AddProcess(remaining);
    for (const pugi::xml_node element : elements) {
        QString name;
        if (PassesFilter(element, parseConfig.ImportPreset.ContentFilter)) {
            if (auto placemark = ParseXmlPlacemark(element, parseConfig))
                name = collection->Placemarks.emplace_back(std::move(*placemark)).Name;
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

    std::set<std::pair<std::string_view, std::string>> seen;
    for (const pugi::xml_node element : FindElementByPath(placemarkElement, parseConfig.GeometryPath)) {
        const auto [entry, isNew] = seen.emplace(element.name(), Xml::Utf8Text(element));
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
