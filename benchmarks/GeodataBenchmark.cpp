/*
 * Compares each geodata reader with ogr2ogr on the same generated file, and with itself on a file
 * of a tenth of the polygons. Measure writes both files before any timing starts; ReadAll then
 * steps frames until the reading task's owner is idle, so a timing covers the whole read.
 */
#include "Benchmark.h"
#include "Samples.h"
#include "geodata/readers/GeoJsonReader.h"
#include "geodata/readers/XmlReaders.h"
#include "platform/loop/FrameLoop.h"
#include "support/geodata/GeodataSamples.h"

#include <QFileInfo>
#include <QProcess>

namespace Dravik::VelantoConnect::Benchmark {
namespace {

using namespace Testing;
using Reader = Task<DPlacemarkCollection> (*)(QString, ImportPreset);

constexpr int PolygonCount = 20'000;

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

void Measure(const QString& format, Reader read, QString (*write)(int), double readLimit = 0.5)
{
    const QString large = write(PolygonCount);
    const QString small = write(PolygonCount / 10);

    double milliseconds = 0;
    // The timed runs happen inside the memory measurement, so one set of reads yields both
    // figures.
    const double megabytes =
        PeakMegabytesOf([&] { milliseconds = MillisecondsToRead(read, large, PolygonCount); });
    // Wall-clock time, because the converter is a process of its own, whose processor time this
    // process's clocks leave out.
    const double gdal = BestMilliseconds(
        [&] { EXPECT_EQ(QProcess::execute("ogr2ogr", {"-f", "Memory", "unused", large}), 0); }, 3);
    Report({format + "-read", milliseconds, gdal, readLimit});
    // The yardstick is the file's size: reading a 10 MB file may take up to 120 MB.
    Report({format + "-memory", megabytes, QFileInfo(large).size() / (1024.0 * 1024), 12, "MB"});
    const auto [largeMilliseconds, smallMilliseconds] = MedianProcessorMilliseconds(
        [&] { ReadAll(read, large, PolygonCount); }, [&] { ReadAll(read, small, PolygonCount / 10); });
    Report({format + "-growth", largeMilliseconds, smallMilliseconds, 12});
}

TEST(GeodataBenchmark, Kml)
{
    Measure("kml", DImporter::GetKMLMapData, WriteAreasKml);
}

TEST(GeodataBenchmark, GeoJson)
{
    Measure("geojson", DImporter::GetGEOJSONMapData, WriteAreasGeoJson);
}

TEST(GeodataBenchmark, Gml)
{
    Measure("gml", DImporter::GetGMLMapData, WriteAreasGml, 0.3);
}

} // namespace
} // namespace Dravik::VelantoConnect::Benchmark
