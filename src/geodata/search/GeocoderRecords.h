#pragma once

#include "platform/json/JsonFields.h"

#include <QString>

#include <vector>

namespace Dravik::VelantoConnect::Geocoder {

/// The answer of the geocoding service to a search, under the service's own names.

struct Properties
{
    qint64 place_id = 0;
    QString osm_type;
    qint64 osm_id = 0;
    QString display_name;
    int place_rank = 0;
    QString category;
    QString type;
    double importance = 0;
    QString icon;

    JSON_FIELDS(place_id, osm_type, osm_id, display_name, place_rank, category, type, importance, icon)
};

struct Geometry
{
    QString type;
    /// Longitude, latitude.
    std::vector<double> coordinates;

    JSON_FIELDS(type, coordinates)
};

struct Feature
{
    QString type;
    Properties properties;
    /// West, south, east, north.
    std::vector<double> bbox;
    Geometry geometry;

    JSON_FIELDS(type, properties, bbox, geometry)
};

struct RootObject
{
    QString type;
    QString licence;
    std::vector<Feature> features;

    JSON_FIELDS(type, licence, features)
};

} // namespace Dravik::VelantoConnect::Geocoder
