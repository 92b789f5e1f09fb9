/*
 * Writes sample map files for benchmarks to read, in KML, GeoJSON and GML. The three area writers
 * share one geometry: `Ring` computes the positions from an index alone, so a ring has the same
 * shape and place in each format, and `RingForm` changes only the punctuation and the axis order.
 * The world is converted from a shapefile where that works. Otherwise it is generated from a fixed
 * random seed, so that the generated file comes out alike on each run.
 */
#include "Samples.h"

#include "support/geodata/GeodataSamples.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <numbers>

namespace Dravik::VelantoConnect::Benchmark {

using namespace Testing;

namespace {

constexpr int Vertices = 50;

/// How a ring writes its positions: `Open` longitude `Within` latitude `Close`, the positions joined by
/// `Between`; GML writes the latitude first.
struct RingForm
{
    // The defaults suit KML: a comma inside a position and a space between positions.
    const char* Open = "";
    const char* Close = "";
    char Within = ',';
    char Between = ' ';
    bool LatitudeFirst = false;
};

/// A closed ring of `Vertices` positions.
QByteArray Ring(int index, const RingForm& form)
{
    QByteArrayList positions;
    for (int vertex = 0; vertex < Vertices; ++vertex) {
        // The remainder turns vertex 49 back into vertex 0, so the last position repeats the first
        // digit for digit and closes the ring; 49 positions are distinct.
        const double angle = 2 * std::numbers::pi * (vertex % (Vertices - 1)) / (Vertices - 1);
        // Columns lie 0.09 degrees apart and a ring is 0.08 wide; rows lie 0.06 apart and a ring
        // is 0.04 high, so neighbours do not touch. `index / 200` is a whole-number division that
        // gives the row: index 401 falls in column 1 of row 2, centred on 26.09, 36.12.
        const QByteArray longitude =
            QByteArray::number(26 + index % 200 * 0.09 + 0.04 * std::cos(angle), 'f', 7);
        const QByteArray latitude =
            QByteArray::number(36 + index / 200 * 0.06 + 0.02 * std::sin(angle), 'f', 7);
        positions += form.Open + (form.LatitudeFirst ? latitude : longitude) + form.Within
                     + (form.LatitudeFirst ? longitude : latitude) + form.Close;
    }
    return positions.join(form.Between);
}

/// What the shapefile holds: 1,862 rings of about 80,000 vertices in all, most of them small.
QString WriteRaggedWorld()
{
    constexpr int Rings = 1862;
    // The seed and the order of the three draws below decide the geometry: one more draw in
    // between would change the rings that follow.
    QRandomGenerator random(3);
    QByteArray placemarks;
    for (int i = 0; i < Rings; ++i) {
        const double longitude = random.bounded(340.0) - 170;
        const double latitude = random.bounded(140.0) - 70;
        // The fourth power keeps most rings small: a draw of 0.5 gives a radius of 0.95 and 15
        // sides, a draw near 1 a radius of about 12.2 and 105 sides.
        const double radius = 0.2 + std::pow(random.bounded(1.0), 4) * 12;
        const int count = 8 + int(radius * 8);
        QByteArrayList positions;
        for (int vertex = 0; vertex <= count; ++vertex) {
            const double angle = 2 * std::numbers::pi * (vertex % count) / count;
            // Five bulges of a fifth of the radius, shifted by the ring's index, make the outline
            // ragged.
            const double reach = radius * (1 + 0.2 * std::sin(5 * angle + i));
            positions += QByteArray::number(longitude + reach * std::cos(angle), 'f', 5) + ','
                         + QByteArray::number(latitude + reach * 0.7 * std::sin(angle), 'f', 5);
        }
        placemarks += "<Placemark><name>Land " + QByteArray::number(i)
                      + "</name><Polygon><outerBoundaryIs><LinearRing><coordinates>" + positions.join(' ')
                      + "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>\n";
    }
    return WriteSample("world.kml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Kml(placemarks));
}

} // namespace

QString WriteAreasKml(int count)
{
    QByteArray placemarks;
    for (int i = 0; i < count; ++i) {
        // `Close` appends an altitude to each position: ring 0 begins with
        // `26.0400000,36.0000000,0`.
        placemarks += "<Placemark><name>Area " + QByteArray::number(i)
                      + "</name><Polygon><outerBoundaryIs><LinearRing><coordinates>"
                      + Ring(i, {.Close = ",0"})
                      + "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>\n";
    }
    return WriteSample(QString("areas%1.kml").arg(count),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Kml(placemarks));
}

QString WriteAreasGeoJson(int count)
{
    QByteArrayList features;
    for (int i = 0; i < count; ++i) {
        // The line break at a feature's end lands before the comma that `join` adds, where JSON
        // allows white space.
        features += R"({"type":"Feature","properties":{"name":"Area )" + QByteArray::number(i)
                    + R"("},"geometry":{"type":"Polygon","coordinates":[[)"
                    + Ring(i, {.Open = "[", .Close = "]", .Between = ','}) + "]]}}\n";
    }
    return WriteSample(QString("areas%1.geojson").arg(count),
                       R"({"type":"FeatureCollection","features":[)" + features.join(',') + "]}");
}

QString WriteAreasGml(int count)
{
    QByteArray members;
    for (int i = 0; i < count; ++i) {
        // Both names of a feature's element, as files of either version of the format write them.
        const QByteArray member = i % 2 == 0 ? "gml:featureMember" : "gml:member";
        const QByteArray id = QByteArray::number(i);
        // The list is flat, `36.0000000 26.0400000` and so on, and `srsDimension` tells a reader
        // to take the numbers in pairs. A `gml:id` must be unique in its file, so the polygon's
        // differs from its feature's.
        members += "<" + member + "><ogr:areas gml:id=\"areas." + id
                   + "\"><ogr:geometryProperty><gml:Polygon srsName=\"urn:ogc:def:crs:EPSG::4326\" "
                     "gml:id=\"areas.geom."
                   + id + "\"><gml:exterior><gml:LinearRing><gml:posList srsDimension=\"2\">"
                   + Ring(i, {.Within = ' ', .LatitudeFirst = true})
                   + "</gml:posList></gml:LinearRing></gml:exterior></gml:Polygon></"
                     "ogr:geometryProperty><ogr:name>Area "
                   + id + "</ogr:name></ogr:areas></" + member + ">\n";
    }
    return WriteSample(
        QString("areas%1.gml").arg(count),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ogr:FeatureCollection "
        "xmlns:ogr=\"http://ogr.maptools.org/\" xmlns:gml=\"http://www.opengis.net/gml/3.2\">\n"
            + members + "</ogr:FeatureCollection>\n");
}

QString WorldKml()
{
    const QString shapefile = WORLD_SHAPEFILE;
    const QString kml = TempFolder() + "/world.kml";
    // `execute` gives a negative number when the program cannot start or crashes, and otherwise
    // its exit code, so a missing or failing `ogr2ogr` leads to the ragged rings too.
    if (QFileInfo::exists(shapefile) && QProcess::execute("ogr2ogr", {"-f", "KML", kml, shapefile}) == 0)
        return kml;
    std::puts("The base map's shapefile is missing: the world is drawn as ragged rings instead.");
    return WriteRaggedWorld();
}

} // namespace Dravik::VelantoConnect::Benchmark
