/*
 * Turns GeoJSON text into placemarks, one feature at a time. ImportJsonFile cuts outermost objects
 * off the text with TakeJsonObject, SplitFeatures cuts the array of such an object into pieces,
 * and each piece is parsed as a document of its own, filtered and handed to ParseGeoJsonPlacemark.
 * The cutting works on byte views into one buffer, so that buffer has to outlive the loop over it.
 * Faults in the data are thrown and caught around a single step, so the rest of the file is still
 * read.
 */
#include "geodata/readers/GeoJsonReader.h"

#include "core/text/STR.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/ReadingProgress.h"
#include "geodata/readers/TextEncoding.h"
#include "platform/json/JsonWriter.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Waits.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect::DImporter {

namespace {

// Appends the elements of a "features" array first, then whatever is nested in them:
// {"features":[A,{"features":[B]}]} gives A, the inner collection, then B. Coordinates are left
// out of the walk, as they would only cost time.
void CollectFeatures(JsonValue value, std::vector<JsonValue>& features)
{
    for (const JsonValue element : value.Elements())
        CollectFeatures(element, features);
    for (const JsonMember member : value.Members()) {
        if (member.Key == "features") {
            for (const JsonValue feature : member.Value.Elements())
                features.push_back(feature);
        }
        if (member.Key != "coordinates")
            CollectFeatures(member.Value, features);
    }
}

void Copy(JsonValue value, JsonWriter& writer)
{
    if (value.IsObject()) {
        writer.BeginObject();
        for (const JsonMember member : value.Members()) {
            writer.Key(member.Key);
            Copy(member.Value, writer);
        }
        writer.EndObject();
    } else if (value.IsArray()) {
        writer.BeginArray();
        for (const JsonValue element : value.Elements())
            Copy(element, writer);
        writer.EndArray();
    } else if (value.IsString()) {
        writer.Utf8String(value.AsUtf8());
    } else {
        writer.Verbatim(value.IsNull() ? "null" : value.AsText().toStdString());
    }
}

bool PassesFilter(JsonValue feature, const ContentFilterConfig& filter)
{
    if (filter.contentFilterType == ContentFilter::None)
        return true;
    // The filter takes text, so the feature is written out whole, keys and coordinates included.
    // The early return spares that cost when no filter is set.
    JsonWriter writer;
    Copy(feature, writer);
    return CanPassContentFilter(filter, QString::fromUtf8(writer.Take()));
}

/// The values that each give one geometry: a position, or an array of positions. Holes are not read.
std::vector<JsonValue> PartsOf(std::string_view type, JsonValue coordinates)
{
    if (type == "Polygon")
        return {coordinates[0]};
    // A type that is not listed, Point and LineString among them, hands over its coordinates as
    // one part.
    if (type != "MultiPoint" && type != "MultiLineString" && type != "MultiPolygon")
        return {coordinates};

    std::vector<JsonValue> parts;
    // A MultiPolygon [[R1,H1],[R2]] gives R1 and R2, while a MultiPoint gives one part for each
    // position.
    for (const JsonValue part : coordinates.Elements())
        parts.push_back(type == "MultiPolygon" ? part[0] : part);
    return parts;
}

/// Empty when one of them is not a position.
std::vector<Position> PositionsOf(JsonValue part)
{
    std::vector<Position> positions;
    const auto append = [&positions](JsonValue position) {
        // Longitude comes first; further numbers, such as a height, are ignored.
        const auto longitude = position[0].AsNumber();
        const auto latitude = position[1].AsNumber();
        if (longitude && latitude)
            positions.push_back({*longitude, *latitude});
        return longitude && latitude;
    };

    // A single position is tried first: [29,41] has numbers at 0 and 1. In [[29,41],[30,42]] index
    // 0 holds an array, so nothing is appended and the loop below reads the elements.
    if (append(part))
        return positions;
    positions.reserve(part.Size());
    for (const JsonValue position : part.Elements()) {
        if (!append(position))
            return {};
    }
    return positions;
}

/// Runs a step of the reading; a fault in the data costs only that step.
template <typename Step>
void SkippingFaults(Step step)
{
    // Other exceptions than std::runtime_error and its subclasses, such as std::bad_alloc, pass
    // through to the caller.
    try {
        step();
    } catch (const std::runtime_error& error) {
        Log::Warning(QString::fromUtf8(error.what()));
    }
}

/// A collection's top-level "features" array cut out of its text: each element a text of its own, and the
/// collection with an empty array in its place. Parsed feature by feature, a large file takes time and memory
/// in proportion to its size.
struct FeatureTexts
{
    // Owns its bytes, while the views in Features point into the text that was split and are valid
    // only as long as that lives.
    QByteArray Collection;
    std::vector<QByteArrayView> Features;
};

/// The index behind the string that starts at `index`.
qsizetype SkipString(QByteArrayView text, qsizetype index)
{
    // A backslash takes the next byte with it, so an escaped quote does not end the string.
    for (++index; index < text.size(); ++index) {
        if (text[index] == '\\')
            ++index;
        else if (text[index] == '"')
            return index + 1;
    }
    return text.size();
}

/// Empty when the array that opens at `open` is never closed.
std::optional<FeatureTexts> SplitArray(QByteArrayView object, qsizetype open)
{
    FeatureTexts texts;
    int depth = 0;
    qsizetype start = open + 1;
    for (qsizetype i = open; i < object.size(); ++i) {
        const char c = object[i];
        if (c == '"') {
            // One less, because the loop steps on by itself.
            i = SkipString(object, i) - 1;
            continue;
        }
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
        // Depth 1 is the array itself: in [{"a":[1,2]},3] the comma between 1 and 2 is at depth 3
        // and separates nothing. Depth 0 is the closing bracket, which ends the last element.
        if ((depth == 1 && c == ',') || depth == 0) {
            // An empty array or a trailing comma leaves only blanks here, which give no element.
            if (const QByteArrayView element = object.sliced(start, i - start).trimmed(); !element.isEmpty())
                texts.Features.push_back(element);
            start = i + 1;
        }
        if (depth == 0) {
            // {"type":"T","features":[A,B]} becomes {"type":"T","features":[]}.
            texts.Collection = object.first(open + 1).toByteArray() + object.sliced(i).toByteArray();
            return texts;
        }
    }
    return std::nullopt;
}

/// Empty when the object has no "features" array of its own.
std::optional<FeatureTexts> SplitFeatures(QByteArrayView object)
{
    int depth = 0;
    QByteArrayView lastString;
    QByteArrayView key;
    for (qsizetype i = 0; i < object.size(); ++i) {
        const char c = object[i];
        if (c == '"') {
            const qsizetype end = SkipString(object, i);
            // The lower bound of 0 covers an opening quote that is the last byte of the text.
            lastString = object.sliced(i + 1, std::max<qsizetype>(end - i - 2, 0));
            i = end - 1;
            continue;
        }
        // Tested before the depth is raised, so the bracket of the object's own member is met at
        // depth 1, and that of a nested object deeper.
        if (depth == 1 && c == '[' && key == "features")
            return SplitArray(object, i);
        // A string becomes the key only once a colon follows. In {"type":"features","x":[1]} the
        // value "features" is therefore not taken for one.
        if (depth == 1 && (c == ':' || c == ','))
            key = c == ':' ? lastString : QByteArrayView();
        depth += (c == '{' || c == '[') - (c == '}' || c == ']');
    }
    return std::nullopt;
}

void ShowCount(int featureCount)
{
    DProgress::SetInfo(STR::Process() + QString::number(featureCount));
}

// The parameters are taken by value because the coroutine's frame keeps them across each co_await,
// where a reference could dangle.
Task<DPlacemarkCollection> ImportJsonFile(QString jsonFilePath, MapDataParseConfig parseConfig)
{
    DPlacemarkCollection collection;
    if (!IsFileToRead(jsonFilePath))
        co_return collection;
    BeginReading(jsonFilePath, collection);

    const QByteArray text = ToUtf8(ReadWholeFile(jsonFilePath).value_or(QByteArray()));
    int featureCount = 0;
    for (QByteArrayView rest = text, object; !(object = TakeJsonObject(rest)).isEmpty();) {
        const std::optional<FeatureTexts> split = SplitFeatures(object);
        // The first part is the object itself, without its array if that was cut out; the others
        // are the elements.
        std::vector<QByteArrayView> parts = {split ? QByteArrayView(split->Collection) : object};
        if (split)
            parts.insert(parts.end(), split->Features.begin(), split->Features.end());

        for (std::size_t part = 0; part < parts.size(); ++part) {
            std::optional<JsonDocument> document;
            std::vector<JsonValue> features;
            bool isUsable = false;
            SkippingFaults([&] {
                // The raw data is not copied here, so `text` and `split` have to outlive the
                // document.
                document.emplace(QByteArray::fromRawData(parts[part].data(), parts[part].size()));
                if (part == 0) {
                    features = FeaturesOf(document->Root(), parseConfig);
                } else {
                    // An element of the array, and the features of any collection nested in it.
                    features = {document->Root()};
                    CollectFeatures(document->Root(), features);
                }
                // Set last, so that a fault in parsing or in collecting leaves it false.
                isUsable = true;
            });
            // A collection without a type gives none of its features.
            if (part == 0 && !isUsable)
                break;
            // An element that cannot be parsed still counts, as does a feature that is filtered
            // out below: the number shows features read, not placemarks made.
            if (!isUsable)
                ++featureCount;

            for (const JsonValue feature : features) {
                ++featureCount;
                SkippingFaults([&] {
                    if (!PassesFilter(feature, parseConfig.ImportPreset.ContentFilter))
                        return;
                    if (auto placemark = ParseGeoJsonPlacemark(feature, parseConfig))
                        collection.Placemarks.push_back(std::move(*placemark));
                });
            }
            if (FrameLoop::IsFrameBudgetSpent()) {
                ShowCount(featureCount);
                co_await NextFrame();
            }
        }
        co_await YieldIfBusy();
    }
    // The loop shows the count only when a frame is due, so the final number has to be set here.
    ShowCount(featureCount);
    co_return collection;
}

} // namespace

// Only braces count towards the depth, so an array around the objects is passed over. From
// [{"a":1},{"b":2}] the first call takes {"a":1} and leaves ,{"b":2}] for the next.
QByteArrayView TakeJsonObject(QByteArrayView& text)
{
    // Starting at the end makes the result empty when no brace opens.
    qsizetype start = text.size();
    qsizetype depth = 0;
    bool inString = false;
    qsizetype end = 0;
    while (end < text.size()) {
        const char c = text[end++];
        // The bound keeps `end` inside the text when a backslash is its last byte.
        if (inString && c == '\\')
            end = std::min(end + 1, text.size());
        else if (c == '"')
            inString = !inString;
        else if (!inString && c == '{' && depth++ == 0)
            start = end - 1;
        else if (!inString && c == '}' && depth > 0) {
            --depth;
            if (depth == 0)
                break;
        }
    }
    const QByteArrayView object = text.sliced(start, end - start);
    text = text.sliced(end);
    return object;
}

std::vector<JsonValue> FeaturesOf(JsonValue object, const MapDataParseConfig& parseConfig)
{
    if (object["type"].IsNull())
        throw GeodataError("A GeoJSON object has no type.");
    // An object whose own type is that of a placemark is the only feature; others are searched for
    // theirs. A collection whose array was cut out gives only what its other members hold.
    if (parseConfig.PlacemarkPath.IsFit(object["type"].AsUtf8()))
        return {object};

    std::vector<JsonValue> features;
    CollectFeatures(object, features);
    return features;
}

std::optional<DPlacemark> ParseGeoJsonPlacemark(JsonValue feature, const MapDataParseConfig& parseConfig)
{
    if (!feature.IsObject())
        throw GeodataError("A GeoJSON feature is not an object.");
    const JsonValue geometry = feature[parseConfig.GeometryPath.front().NodeTags.front()];
    // An empty geometry is no fault: the feature is passed over without a log line, whereas the
    // throws around it get one.
    if (geometry.Size() == 0)
        return std::nullopt;
    if (geometry["type"].IsNull())
        Log::Warning("No Geometry Type Token Found!");
    const JsonValue coordinates = geometry[parseConfig.GeometryPath.back().NodeTags.back()];
    if (!coordinates.IsArray())
        throw GeodataError("A GeoJSON geometry has no coordinates.");

    DPlacemark placemark;
    if (parseConfig.ImportPreset.UseNames) {
        // A name that is an array or an object costs the whole feature, but only when names are in
        // use.
        const JsonValue name = feature[parseConfig.NamePath.NodeTags.back()];
        if (name.IsArray() || name.IsObject())
            throw GeodataError("The name of a GeoJSON feature is not a single value.");
        placemark.Name = name.AsText();
    }
    // A part that gives no points is left out, and the others still make the placemark.
    for (const JsonValue part : PartsOf(geometry["type"].AsUtf8(), coordinates)) {
        if (auto points = ToGeometryPoints(PositionsOf(part), parseConfig.SwapCoords))
            placemark.Geometries.push_back({placemark.Name, std::move(*points)});
    }
    if (placemark.Geometries.empty())
        return std::nullopt;
    return placemark;
}

Task<DPlacemarkCollection> GetGEOJSONMapData(QString geojsonFilePath, ImportPreset importPreset)
{
    return ImportJsonFile(geojsonFilePath, MapDataParseConfig::GeoJson(importPreset));
}

} // namespace Dravik::VelantoConnect::DImporter
