#pragma once

#include <QString>

/// Geodata files that several benchmarks read.
namespace Dravik::VelantoConnect::Benchmark {

/// A KML file of `count` polygons of 50 vertices on a grid over Turkey; 20,000 of them take about 25 MB.
QString WriteAreasKml(int count);
/// The same polygons as GeoJSON.
QString WriteAreasGeoJson(int count);
/// The same polygons as GML, latitude first, their features' elements by turns of either name.
QString WriteAreasGml(int count);

/// The countries of the world as KML, 1,862 polygons: the base map's shapefile written by `ogr2ogr`. Where
/// that shapefile is missing, as many ragged rings of as many vertices in all, spread over the world.
QString WorldKml();

} // namespace Dravik::VelantoConnect::Benchmark
