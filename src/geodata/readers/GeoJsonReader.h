#pragma once

#include "geodata/records/DPlacemark.h"
#include "geodata/records/MapDataParseConfig.h"
#include "platform/json/JsonDocument.h"
#include "platform/loop/Task.h"

namespace Dravik::VelantoConnect::DImporter {

/// Reads a Feature, a FeatureCollection, or any number of them in an array or one after the other. What is
/// malformed is logged and skipped.
Task<DPlacemarkCollection> GetGEOJSONMapData(QString geojsonFilePath, ImportPreset importPreset);

/// Nothing for a feature without a usable geometry. Throws `GeodataError` for one that is malformed.
std::optional<DPlacemark> ParseGeoJsonPlacemark(JsonValue feature, const MapDataParseConfig& parseConfig);

/// Takes the next outermost {...} off the front of the text; empty when there is no further one. One that is
/// never closed reaches to the end.
QByteArrayView TakeJsonObject(QByteArrayView& text);
/// The features of one such object. Throws `GeodataError` when it has no type.
std::vector<JsonValue> FeaturesOf(JsonValue object, const MapDataParseConfig& parseConfig);

} // namespace Dravik::VelantoConnect::DImporter
