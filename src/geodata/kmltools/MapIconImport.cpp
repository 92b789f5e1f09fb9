/*
 * Replaces the icons in the map cache list by the point placemarks of a chosen KML file. The path
 * goes from UpdateMapIconsData through OnFilesChosen to ImportMapIcons, which lets ReadMapIcons
 * filter by the list's own categories and saves only when the whole file could be read.
 */
#include "geodata/kmltools/MapIconImport.h"

#include "core/files/MapCacheData.h"
#include "core/text/STR.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/TextEncoding.h"
#include "geodata/readers/Xml.h"
#include "platform/system/Files.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

// Goes by the attribute's value, whatever the attribute is called; the match is exact and minds
// the case.
bool IsFeatureClassEntry(pugi::xml_node entry)
{
    return entry.find_attribute(
        [](pugi::xml_attribute attribute) { return std::string_view(attribute.value()) == "fclass"; });
}

/// Read from a `Data` entry with its `value`, or from a `SimpleData` entry of a `SchemaData`. Of several
/// entries the last one counts.
QString FeatureClassOf(pugi::xml_node placemark)
{
    QString category;
    // Without extended data the node is null and has no children, so the category stays empty and
    // ReadMapIcons skips the placemark.
    for (const pugi::xml_node schema : Xml::FirstDescendant(placemark, {"ExtendedData"}).children()) {
        if (IsFeatureClassEntry(schema))
            category = Xml::Text(Xml::FirstChild(schema, {"value"}));
        for (const pugi::xml_node entry : schema.children()) {
            if (IsFeatureClassEntry(entry))
                category = Xml::Text(entry);
        }
    }
    return category;
}

bool ImportMapIcons(const QString& path)
{
    MapCacheData list = MapCacheData::Get();
    const auto kml = ReadWholeFile(path);
    // No icons at all is a failure that leaves the saved list as it was. An empty vector is a
    // success: a file without a matching placemark clears the icons.
    auto icons = kml ? ReadMapIcons(*kml, list.iconCategories) : std::nullopt;
    if (!icons)
        return false;
    list.mapIcons = std::move(*icons);
    return list.Save();
}

void OnFilesChosen(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    // The path is copied into the task, because the list of paths is only borrowed from the
    // dialog.
    Araclar::yukluIslem(STR::ImportingKMLMapData(), [path = paths.first()] {
        Araclar::uyariPenceresi(ImportMapIcons(path) ? STR::KMLMapDataImported()
                                                     : STR::Pick("KML harita verisi yüklenemedi.",
                                                                 "The KML map data could not be imported."));
    });
}

} // namespace

std::optional<std::vector<MapIconData>> ReadMapIcons(const QByteArray& kml,
                                                     const std::vector<QString>& categories)
{
    const XmlDocument document = Xml::Parse(ToUtf8(kml));
    if (!document)
        return std::nullopt;

    std::vector<MapIconData> icons;
    for (const pugi::xml_node placemark : Xml::Descendants(*document, {"Placemark"})) {
        const pugi::xml_node point = Xml::FirstDescendant(placemark, {"Point"});
        const PositionList read = ReadPositions(Xml::Utf8Text(Xml::FirstDescendant(point, {"coordinates"})));
        // Checked before the category, so one bad number rejects the file even in a placemark that
        // would have been skipped.
        if (read.HasBadNumber)
            return std::nullopt;

        const QString category = FeatureClassOf(placemark);
        if (read.Positions.empty() || category.isEmpty()
            || std::ranges::find(categories, category) == categories.end())
            continue;
        // Longitude comes first here: "29.0,41.0,0" is one tuple of three numbers, giving First 29
        // and Second 41 and dropping the altitude.
        const Position first = read.Positions.front();
        icons.push_back({Xml::Text(Xml::FirstDescendant(placemark, {"name"})), category,
                         ToMapPoint(first.First, first.Second)});
    }
    return icons;
}

void UpdateMapIconsData()
{
    FileDialogs::LoadFilePanel({"kml"}, OnFilesChosen, {}, false, STR::ImportKMLMapData(), STR::Import(),
                               QDir::currentPath());
}

} // namespace Dravik::VelantoConnect
