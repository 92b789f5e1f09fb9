#pragma once

#include "model/messages/DataServerMessage.h"
#include "model/sources/WfsServiceConnection.h"

namespace Dravik::VelantoConnect {

/// Longitudes and latitudes as texts; all empty for no box.
struct WfsBoundingBox
{
    QString MinX;
    QString MaxX;
    QString MinY;
    QString MaxY;

    JSON_FIELDS(MinX, MaxX, MinY, MaxY)
};

/// One attribute of a feature.
struct WfsSimpleData
{
    QString Name;
    QString Value;
};

struct GetFeatureListResponse : DataServerResponse
{
    std::vector<WfsFeatureType> FeatureTypes;

    JSON_FIELDS(Error, FeatureTypes)
};

struct GetFeatureResponse : DataServerResponse
{
    /// The service's own answer in UTF-8, KML or GML.
    QByteArray Content;

    JSON_FIELDS(Error, Content)
};

/// What every request has that the data server passes on to a WFS service.
struct DataServer_Wfs
{
    static constexpr bool IsSlow = true;

    QString Url;
    QString Version = "1.0.0";
};

struct DataServer_Wfs_GetFeatureList : DataServer_Wfs
{
    static constexpr auto EndPoint = "/api/wfs/featurelist";
    using Response = GetFeatureListResponse;

    explicit DataServer_Wfs_GetFeatureList(QString url = {}) { Url = std::move(url); }

    JSON_FIELDS(Url, Version)
};

struct DWfsRequest_GetFeature : DataServer_Wfs
{
    static constexpr auto EndPoint = "/api/wfs/feature";
    using Response = GetFeatureResponse;

    DWfsRequest_GetFeature() = default;
    /// A `count` of 0 asks for every feature.
    DWfsRequest_GetFeature(QString url, const WfsFeatureType& featureType, QString outputFormat,
                           WfsBoundingBox boundingBox, QString filter, int count)
        : DataServer_Wfs{std::move(url)}
        , TypeName(featureType.Name)
        , OutputFormat(std::move(outputFormat))
        , Count(count)
        , BoundingBox(std::move(boundingBox))
        , Filter(std::move(filter))
    {}

    QString TypeName;
    QString OutputFormat;
    int Count = 0;
    QString FeatureId;
    QString SortBy;
    QString PropertyName;
    WfsBoundingBox BoundingBox;
    QString Filter;

    JSON_FIELDS(Url, Version, TypeName, OutputFormat, Count, FeatureId, SortBy, PropertyName, BoundingBox,
                Filter)
};

} // namespace Dravik::VelantoConnect
