#include "Benchmark.h"
#include "geodata/readers/GeoJsonReader.h"
#include "geodata/readers/XmlReaders.h"
#include "platform/loop/FrameLoop.h"
#include "support/geodata/GeodataSamples.h"

#include <QFileInfo>
#include <QProcess>

#include <ctime>
#include <limits>
#include <numbers>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;
using Reader = Task<DPlacemarkCollection> (*)(QString, ImportPreset);

constexpr int PolygonCount = 20'000;
constexpr int Vertices = 50;

/// A closed ring, each position as `open` longitude "," latitude `close`.
QByteArray Ring(int index, const char* open, const char* close, char separator)
{
    QByteArrayList positions;
    for (int vertex = 0; vertex < Vertices; ++vertex) {
        const double angle = 2 * std::numbers::pi * (vertex % (Vertices - 1)) / (Vertices - 1);
        positions += open + QByteArray::number(26 + index % 200 * 0.09 + 0.04 * std::cos(angle), 'f', 7) + ','
                     + QByteArray::number(36 + index / 200 * 0.06 + 0.02 * std::sin(angle), 'f', 7) + close;
    }
    return positions.join(separator);
}

QString WriteKml(int count)
{
    QByteArray placemarks;
    for (int i = 0; i < count; ++i) {
        placemarks += "<Placemark><name>Area " + QByteArray::number(i)
                      + "</name><Polygon><outerBoundaryIs><LinearRing><coordinates>" + Ring(i, "", ",0", ' ')
                      + "</coordinates></LinearRing></outerBoundaryIs></Polygon></Placemark>\n";
    }
    return WriteSample(QString("areas%1.kml").arg(count),
                       "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + Kml(placemarks));
}

QString WriteGeoJson(int count)
{
    QByteArrayList features;
    for (int i = 0; i < count; ++i) {
        features += R"({"type":"Feature","properties":{"name":"Area )" + QByteArray::number(i)
                    + R"("},"geometry":{"type":"Polygon","coordinates":[[)" + Ring(i, "[", "]", ',')
                    + "]]}}\n";
    }
    return WriteSample(QString("areas%1.geojson").arg(count),
                       R"({"type":"FeatureCollection","features":[)" + features.join(',') + "]}");
}

void ReadAll(Reader read, const QString& path, std::size_t count)
{
    TaskOwner owner;
    owner.Run(read(path, {.UseNames = true}),
              [count](const DPlacemarkCollection& file) { EXPECT_EQ(file.Placemarks.size(), count); });
    while (!owner.IsIdle())
        FrameLoop::Step();
}

double MillisecondsToRead(Reader read, const QString& path, std::size_t count)
{
    return BestMilliseconds([&] { ReadAll(read, path, count); });
}

/// The processor time that this thread spends, best of five runs. Unlike the time on the clock, it does not
/// grow with what other programs do on a busy machine, so it compares a small run with a large one.
double ProcessorMillisecondsToRead(Reader read, const QString& path, std::size_t count)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < 5; ++run) {
        const double start = now();
        ReadAll(read, path, count);
        best = std::min(best, now() - start);
    }
    return best;
}

void Measure(const QString& format, Reader read, QString (*write)(int))
{
    const QString large = write(PolygonCount);
    const QString small = write(PolygonCount / 10);

    double milliseconds = 0;
    const double megabytes =
        PeakMegabytesOf([&] { milliseconds = MillisecondsToRead(read, large, PolygonCount); });
    const double gdal = BestMilliseconds(
        [&] { EXPECT_EQ(QProcess::execute("ogr2ogr", {"-f", "Memory", "unused", large}), 0); }, 3);
    Report({format + "-read", milliseconds, gdal, 0.5});
    Report({format + "-memory", megabytes, QFileInfo(large).size() / (1024.0 * 1024), 12, "MB"});
    Report({format + "-growth", ProcessorMillisecondsToRead(read, large, PolygonCount),
            ProcessorMillisecondsToRead(read, small, PolygonCount / 10), 12});
}

TEST(GeodataBenchmark, Kml)
{
    Measure("kml", DImporter::GetKMLMapData, WriteKml);
}

TEST(GeodataBenchmark, GeoJson)
{
    Measure("geojson", DImporter::GetGEOJSONMapData, WriteGeoJson);
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
