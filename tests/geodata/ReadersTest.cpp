/*
 * Feeds the geodata readers small KML, GML, GeoJSON, KMZ and archive samples and compares what
 * comes back with the expected shapes, points and messages. Plain `TEST` cases call the parsing
 * helpers directly, while the `Readers` cases write a sample file, run a `DImporter` coroutine to
 * its end and flatten the result into one line of text with `Outline`. That fixture holds one
 * preset and one dialog window per test, so a change to the preset reaches the later reads of the
 * same test. Expected points are written longitude first, whatever order the source format uses.
 */
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "geodata/readers/Coordinates.h"
#include "geodata/readers/GZipTest.h"
#include "geodata/readers/GeoJsonReader.h"
#include "geodata/readers/XmlReaders.h"
#include "geodata/tools/WfsTools.h"
#include "support/geodata/GeodataSamples.h"
#include "support/ui/DialogWindow.h"
#include "ui/progress/DProgress.h"

#include <QDir>

#include <QRandomGenerator>
#include <QStringEncoder>

#include <bit>
#include <charconv>
#include <cmath>

namespace Dravik::VelantoConnect::Testing {
namespace {

using Points = std::vector<Vector2>;

TEST(Coordinates, AreReadTupleByTuple)
{
    const Points two{At(30.5, 40.25), At(31.5, 41.25)};
    // Blanks, commas or both may part the numbers, and a plus sign is allowed. Four numbers joined
    // by commas alone are two pairs, not a triple and a rest, and the lone 7 at the end of the
    // last text is dropped.
    for (const char* text : {"30.5,40.25,0 31.5,41.25,0", "\n  30.5,40.25,5\n\t31.5,41.25,512.5\n",
                             "30.5, 40.25 +31.5 ,41.25", "30.5,40.25,31.5,41.25", "30.5 40.25 31.5 41.25 7"})
        EXPECT_EQ(DImporter::ParseGeometryPoints(text, false), two) << text;
    // Here latitude comes first and the dimension is given as 3, so 40.25 30.5 100 becomes the
    // point 30.5, 40.25 and the 100 is skipped. Blanks alone could not show where one tuple ends.
    EXPECT_EQ(DImporter::ParseGeometryPoints("40.25 30.5 100 41.25 31.5 100", true, 3), two);

    // One bad tuple refuses the whole text: "30,40 0,41" starts with a good point and still gives
    // nothing. A latitude of 90 and a longitude of 0 are refused too, although both are finite
    // numbers.
    for (const char* text : {"", "30.5", "30.5,x", "30.5,40.25abc", "30,40 0,41", "30,90", "nan,40", "900,40",
                             "+-30.25,40.5", "30.25,-+40.5", "++30.25,40.5"})
        EXPECT_FALSE(DImporter::ParseGeometryPoints(text, false)) << text;
}

TEST(Coordinates, NumbersReadAsACorrectReadingDoes)
{
    // Exactly what the standard reading gives, bit for bit, whatever path a form takes.
    const auto standard = [](std::string_view text) -> std::optional<double> {
        double number = 0;
        // One sign only: after a plus, `from_chars` would still take a minus.
        if (text.starts_with("+-"))
            return std::nullopt;
        // `from_chars` takes no leading plus, so it is stepped over here. The check above has
        // already turned away "+-5", which would otherwise read as -5.
        const char* begin = text.data() + (text.starts_with('+') ? 1 : 0);
        const auto [rest, error] = std::from_chars(begin, text.data() + text.size(), number);
        // The whole text must be used up: "5e" reads as 5 with the "e" left over, so it counts as
        // no number. "inf" and "nan" do parse and are turned away by the finite check.
        if (error != std::errc() || rest != text.data() + text.size() || !std::isfinite(number))
            return std::nullopt;
        return number;
    };
    // The list gathers forms at the edge of the grammar and of the precision. 9007199254740993 is
    // 2^53 + 1, which no double can hold, so reading it right depends on correct rounding.
    std::vector<std::string> texts{"36.0200000",
                                   "-0.0",
                                   "0.1",
                                   "+29.5",
                                   "+-5",
                                   "+-0.5",
                                   "-+5",
                                   "++5",
                                   "+",
                                   "+.5",
                                   "5e",
                                   "5e+",
                                   "+inf",
                                   "-nan",
                                   "infinity",
                                   "1e-400",
                                   "-179.9999999",
                                   "123456789012345.6",
                                   "9007199254740993.0",
                                   "1234567890123456789.5",
                                   "0.00000000000000000000001",
                                   "0.3000000000000000000000000000001",
                                   "1.5e3",
                                   "1.",
                                   ".5",
                                   "-.5",
                                   "7",
                                   "1e400",
                                   "nan",
                                   "inf",
                                   "-",
                                   "0x1p3",
                                   "4.2.1"};
    // The fixed seed gives the same texts in each run, so a failure can be repeated.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        // The upper bound is exclusive, so there are 1 to 19 digits, which goes past the 15 or so
        // that a double holds exactly.
        const int digits = random.bounded(1, 20);
        std::string text = random.bounded(2) ? "-" : "";
        for (int digit = 0; digit < digits; ++digit)
            text += char('0' + random.bounded(10));
        // The point lands anywhere from just after the first digit to the very end, never before
        // the first digit or the sign. For "-123" the position runs from 2 to 4, which gives
        // "-1.23", "-12.3" or "-123.".
        text.insert(text.size() - std::size_t(random.bounded(1, digits + 1)) + 1, 1, '.');
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        const auto expected = standard(text);
        const auto read = ReadNumber(text);
        // This has to be an ASSERT: the comparison below dereferences `expected` as soon as `read`
        // has a value.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        // Comparing bits tells -0.0 from 0.0, which `==` would call equal, and lets no rounding
        // difference through.
        if (read)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected)) << text;
    }
}

TEST(ContentFilter, MatchesWordsByItsTypeAndTheInterfaceLanguage)
{
    // Turkish casing pairs "İ" with "i", which is what lets "İZMİR" match the filter word "izmir"
    // below.
    InitConfig::SetIsTurkish(true);
    // The two commas at the end of the input must add no empty word. Every text contains the empty
    // string, so ContainsAny would then let "Muş" pass.
    const auto passes = [](ContentFilter type, const QString& text, bool matchCase = false) {
        return DImporter::CanPassContentFilter(
            ContentFilterConfig::FromInput("izmir, Van,,", type, matchCase), text);
    };
    // The digits stand for a text with both words, with one and with none; 1 means that it passes.
    // Mind the two negative kinds: NotContainsAny passes as soon as one word is missing,
    // NotContainsAll only when both are.
    const std::pair<ContentFilter, QString> expectedForBothOneNone[] = {
        {ContentFilter::None, "111"},
        {ContentFilter::ContainsAny, "110"},
        {ContentFilter::ContainsAll, "100"},
        {ContentFilter::NotContainsAny, "011"},
        {ContentFilter::NotContainsAll, "001"}};
    for (const auto& [type, expected] : expectedForBothOneNone)
        EXPECT_EQ(QString("%1%2%3")
                      .arg(passes(type, "İZMİR VAN"))
                      .arg(passes(type, "İZMİR"))
                      .arg(passes(type, "Muş")),
                  expected);
    // With case matched, neither "izmir" nor "Van" occurs in the capitals of this text.
    EXPECT_FALSE(passes(ContentFilter::ContainsAny, "İZMİR VAN", true));
}

class Readers : public testing::Test
{
protected:
    Readers()
    {
        // The tests that look into `PathOf::Maps` and `PathOf::DebugFolder` count on these folders
        // lying in the temporary folder and starting out empty.
        PathOf::Initialize(TempFolder());
        PathOf::CreatePaths();
    }

    /// "name:type/points ..." for each geometry, the features separated by "|".
    static QString Outline(const DPlacemarkCollection& collection)
    {
        QStringList features;
        for (const DPlacemark& placemark : collection.Placemarks) {
            // The colon is added even without a name or a geometry, so a nameless point reads ":
            // point/1".
            QString text = placemark.Name + ':';
            // The marker type serves as an index into the three words, so their order must follow
            // the enum's values. The count is that of the marker, which leaves out a ring's
            // closing point: four tuples with the last equal to the first read "polygon/3".
            for (const MarkerPtr& marker : placemark.ToMapMarkers())
                text += QString(" %1/%2")
                            .arg(QStringList{"point", "path", "polygon"}[int(marker->MarkerType)])
                            .arg(marker->Coordinates.size());
            features.append(text);
        }
        return features.join('|');
    }

    // Takes raw bytes rather than a QString, so that a test can choose the encoding or pass broken
    // input.
    DPlacemarkCollection ReadKml(const QByteArray& text)
    {
        return RunTask(DImporter::GetKMLMapData(WriteSample("a.kml", text), m_preset));
    }
    DPlacemarkCollection ReadJson(const QByteArray& text)
    {
        return RunTask(DImporter::GetGEOJSONMapData(WriteSample("a.geojson", text), m_preset));
    }

    DialogWindow m_window;
    // Names are switched on because `Outline` tells the features apart by them.
    ImportPreset m_preset{.UseNames = true};
};

TEST_F(Readers, KmlGivesEveryCoordinateListOfEveryPlacemark)
{
    const QByteArray ring = "<coordinates>30,40 31,40 31,41 30,40</coordinates>";
    // The CDATA name loses its outer blanks, and "bare" is left out because it has no coordinates.
    // The prefixed placemark holds four lists: the ring appears twice but is expected once, the
    // inner list of two points stays a path, and "x" is dropped without costing the others.
    const auto collection =
        ReadKml(Kml("<Folder>" + Placemark(" <![CDATA[A & B]]> ", "30,40")
                    + "<Placemark><name>bare</name></Placemark></Folder>" + "<k:Placemark><outerBoundaryIs>"
                    + ring + "</outerBoundaryIs>" + ring
                    + "<innerBoundaryIs><coordinates>30,40 "
                      "32,41</coordinates></innerBoundaryIs><coordinates>x</coordinates></k:Placemark>"));
    EXPECT_EQ(collection.Name, "a.kml");
    EXPECT_EQ(Outline(collection), "A & B: point/1|: polygon/3 path/2");
}

TEST_F(Readers, KmlTuplesAreSplitByAnyWhiteSpaceAndLoseTheirAltitude)
{
    // The second text mixes tuples with and without an altitude, so the number of values has to be
    // worked out for each tuple and not once for the list.
    for (const QByteArray& coordinates :
         {"30,40,120\n31,40,7.5\t31,41,0\r\n 30,40", "\n\t30,40\n31,40,-3\n31,41\n30,40,1e3\n"}) {
        const auto collection = ReadKml(Kml(Placemark("ring", coordinates)));
        ASSERT_EQ(Outline(collection), "ring: polygon/3") << coordinates.constData();
        // The geometry itself still holds the closing point, so four points are compared here
        // against the three in the outline.
        EXPECT_EQ(collection.Placemarks[0].Geometries[0].Points,
                  (Points{At(30, 40), At(31, 40), At(31, 41), At(30, 40)}));
    }
}

TEST_F(Readers, TurkishLettersSurviveEveryEncoding)
{
    const QString text = Kml(Placemark("Iğdır İŞ", "44,40"));
    const auto declared = [](const char* name) {
        return R"(<?xml version="1.0" encoding=")" + QByteArray(name) + "\"?>";
    };
    // These bytes are ğ, ı, İ and Ş in both Turkish eight-bit encodings declared below. The
    // literal is split because a hex escape runs on over any hex digit after it: the "d" would
    // become part of \xF0.
    const QByteArray eightBit = Kml(Placemark("I\xF0"
                                              "d\xFD"
                                              "r \xDD\xDE",
                                              "44,40"));
    // The big-endian UTF-16 text carries no byte order mark, and the last entry has no declaration
    // put before it, so in both the encoding must be found from the bytes.
    for (const QByteArray& bytes :
         QByteArrayList{"\xEF\xBB\xBF" + text.toUtf8(),
                        QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom)(text),
                        QStringEncoder(QStringEncoder::Utf16BE)(text), declared("ISO-8859-9") + eightBit,
                        declared("windows-1254") + eightBit, eightBit})
        EXPECT_EQ(Outline(ReadKml(bytes)), "Iğdır İŞ: point/1");
}

TEST_F(Readers, GmlIsLatitudeFirstAndHonoursTheDimension)
{
    // The dimension stands on the Line and not on the posList, so it must be looked up in the
    // parent. Read in pairs instead, the six numbers would give three points.
    const QString path = WriteSample("a.gml", R"(<c><member><gml:pos>41 29</gml:pos></member>
        <o:featureMember><Line srsDimension="3"><gml:posList>41 29 5 42 30 5</gml:posList></Line></o:featureMember></c>)");
    const auto collection = RunTask(DImporter::GetGMLMapData(path, m_preset));
    // An ASSERT, since the next line indexes the second placemark.
    ASSERT_EQ(Outline(collection), ": point/1|: path/2");
    EXPECT_EQ(collection.Placemarks[1].Geometries[0].Points, (Points{At(29, 41), At(30, 42)}));
}

TEST_F(Readers, ManyFeaturesKeepTheirOrderAndEachItsOwnGeometry)
{
    // Enough to be read in batches, on several threads at once.
    QByteArray members;
    QStringList expected;
    Points lastPoint;
    for (int i = 0; i < 3000; ++i) {
        // `i % 50` picks the latitude and the whole-number division `i / 50` the longitude, so
        // each feature has a place of its own: 125 lies at latitude 38.5 and longitude 26.2.
        // Swapped geometries would therefore show.
        const QByteArray latitude = QByteArray::number(36 + i % 50 * 0.1);
        const QByteArray longitude = QByteArray::number(26 + i / 50 * 0.1);
        // Every seventh member, from 3 on, has no readable position and must vanish without
        // shifting its neighbours. The very last one, 2999, is among them, so the last point
        // expected is that of 2998.
        if (i % 7 == 3) {
            members += "<featureMember><name>bad</name><pos>x</pos></featureMember>";
            continue;
        }
        members += "<featureMember><name>F" + QByteArray::number(i) + "</name><pos>" + latitude + ' '
                   + longitude + "</pos></featureMember>";
        expected.append(QString("F%1: point/1").arg(i));
        // The point is taken from the written text and not from the sums, so both sides have gone
        // through the same rounding.
        lastPoint = {At(longitude.toDouble(), latitude.toDouble())};
    }
    const auto collection =
        RunTask(DImporter::GetGMLMapData(WriteSample("many.gml", "<c>" + members + "</c>"), m_preset));
    ASSERT_EQ(Outline(collection), expected.join('|'));
    EXPECT_EQ(collection.Placemarks.back().Geometries[0].Points, lastPoint);
}

TEST_F(Readers, GeoJsonSkipsABadFeatureAndReadsEveryGeometryType)
{
    // The brace inside the "il" value would end the feature too early for a scan that counts
    // braces without heeding strings.
    const auto feature = [](const QByteArray& type, const QByteArray& coordinates) {
        return R"({"type":"Feature","name":")" + type
               + R"(","properties":{"il":"}Ankara"},"geometry":{"type":")" + type + R"(","coordinates":)"
               + coordinates + "}}";
    };
    const QByteArray rings = "[[[30,40,9],[31,40,9],[31,41,9],[30,40,9]],[[30,40],[32,42]]]";
    // The second to fourth entries have no usable geometry and must drop out. A Polygon keeps only
    // its outer ring, a MultiLineString both of its lists, and a MultiPolygon the outer ring of
    // each part, even when the two are equal.
    const QByteArrayList features{feature("Point", "[30,40,120]"),
                                  R"({"geometry":{"type":"GeometryCollection"}})",
                                  "7",
                                  R"({"geometry":null})",
                                  feature("Polygon", rings),
                                  feature("MultiLineString", rings),
                                  feature("MultiPolygon", "[" + rings + "," + rings + "]"),
                                  feature("MultiPoint", "[[30,40],[31,41]]")};
    EXPECT_EQ(Outline(ReadJson(R"({"type":"FeatureCollection","features":[)" + features.join(',') + "]}")),
              "Point: point/1|Polygon: polygon/3|MultiLineString: polygon/3 path/2|MultiPolygon: polygon/3 "
              "polygon/3|MultiPoint: point/1 point/1");
    // The 8 is the number of entries in the array, the skipped ones included.
    EXPECT_EQ(DProgress::Instance().Info(), "Process8");
    // A feature that is not even JSON costs only itself.
    EXPECT_EQ(Outline(ReadJson(R"({"type":"FeatureCollection","name":"features","features":[{"type":,},)"
                               + features[0] + R"(],"crs":{"features":[7]}})")),
              "Point: point/1");
    // A collection standing in the place of a feature is opened, and its own features are read.
    EXPECT_EQ(
        Outline(ReadJson(R"({"type":"FeatureCollection","features":[{"type":"FeatureCollection","features":[)"
                         + features[0] + "]}]}")),
        "Point: point/1");

    // The words are compared with the properties and not with the name. The match ignores case and
    // holds although the source has no blank after the colon.
    m_preset.ContentFilter =
        ContentFilterConfig::FromInput(R"("il": "}ankara")", ContentFilter::ContainsAny, false);
    // A bare array will do as the root. The second entry has no geometry type and the third is cut
    // off after 60 characters, leaving the array open, yet the first feature is kept.
    EXPECT_EQ(Outline(ReadJson("[" + features[0] + R"(,{"type":"Feature","geometry":{"coordinates":[1,2]}},)"
                               + features[4].left(60))),
              "Point: point/1");
}

TEST_F(Readers, BrokenXmlIsRepairedOrReported)
{
    // The text before the first tag and the unfinished third placemark are lost, while the two
    // whole ones between them are recovered.
    EXPECT_EQ(
        Outline(ReadKml("garbage" + Placemark("a", "30,40") + Placemark("b", "31,40") + "<Placemark><na")),
        "a: point/1|b: point/1");
    m_window.WaitFor(STR::Format(STR::XMLFileRepaired(), TempFolder() + "/a.kml"));

    EXPECT_EQ(Outline(ReadKml("<Placemark><a></Placemark>")), "");
    m_window.WaitFor(STR::Format(STR::XMLRepairFailed(), TempFolder() + "/a.kml"));
    // Exactly one file: the repair that worked above must not have left one.
    EXPECT_EQ(QDir(PathOf::DebugFolder).entryList({"xmlRepairFailed_*.xml"}).size(), 1);
}

TEST_F(Readers, HostileFilesGiveNothing)
{
    // The explicit length keeps the bytes after the leading zero, which would otherwise end the
    // string. The repeated tags and braces nest 200,000 deep, enough to exhaust the stack of a
    // reader that calls itself for each level, and the last text stops right after a backslash.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("\0\xFF\x01{<\"", 6),
          QByteArray("<Placemark>").repeated(200'000) + QByteArray("</Placemark>").repeated(200'000),
          QByteArray(R"({"type":)").repeated(200'000), QByteArray("{\"a\":\"\\")}) {
        EXPECT_EQ(Outline(ReadKml(bytes)), "");
        EXPECT_EQ(Outline(ReadJson(bytes)), "");
    }
}

TEST_F(Readers, AKmzStaysInItsOwnFolderAndLeavesNothingBehind)
{
    // A folder left over from an earlier import, with a file in it, must neither show up in the
    // result nor outlive the import.
    const QString folder = PathOf::Maps + "tempKml";
    FileManager::CreateDirectory(folder);
    FileManager::WriteAllBytes(folder + "/stale.kml", Kml(Placemark("stale", "30,40")));
    const QByteArray other = Kml(Placemark("other", "30,40"));
    // Only "doc.kml" lies at the top of the archive. The other entries sit in a subfolder or name
    // a place outside the target folder, and any of them that was read would add "other" to the
    // outline.
    const QString archive = WriteZip("a.kmz", {{"doc.kml", Kml(Placemark("doc", "30,40"))},
                                               {"files/sub.kml", other},
                                               {"../out.kml", other},
                                               {"..\\back.kml", other},
                                               {TempFolder().toUtf8() + "/rooted.kml", other}});

    const auto collection = RunTask(DImporter::GetKMZMapData(archive, m_preset));
    EXPECT_EQ(collection.Name, "a.kmz");
    EXPECT_EQ(Outline(collection), "doc: point/1");
    // "../out.kml" would have landed right here, so an empty folder shows both that it was not
    // written and that the working folder is gone.
    EXPECT_TRUE(QDir(PathOf::Maps).isEmpty());
    EXPECT_FALSE(QFile::exists(TempFolder() + "/rooted.kml"));

    EXPECT_EQ(Outline(RunTask(DImporter::GetKMZMapData(WriteSample("bad.kmz", "no zip"), m_preset))), "");
    m_window.WaitFor(STR::ErrorOnLoadingFileIfYouConfirmYourKMZFileIsNotCorruptedPleaseContact());
    // The clean-up must also happen when the archive cannot be opened.
    EXPECT_TRUE(QDir(PathOf::Maps).isEmpty());
}

TEST_F(Readers, ADirectoryArchiveComesBackUnchanged)
{
    FileManager::CreateDirectory(TempFolder() + "/in/ğ");
    WriteSample("in/ğ/ş.txt", QByteArray(100'000, 'x'));
    // A file without content must still get an entry of its own.
    WriteSample("in/empty", {});
    GZipTest::CompressDirectory(TempFolder() + "/in", TempFolder() + "/all.gz");

    QStringList entries;
    GZipTest::DecompressToDirectory(TempFolder() + "/all.gz", TempFolder() + "/out",
                                    [&](const QString& entry) { entries += entry; });
    // Sorted because the order of the entries in the archive is not what is tested.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"empty", "ğ/ş.txt"}));
    EXPECT_EQ(ReadWholeFile(TempFolder() + "/out/ğ/ş.txt"), QByteArray(100'000, 'x'));
}

TEST(WfsTools, AFeatureGivesItsOuterRingsWithoutItsBoundingBox)
{
    const auto geometries = [](const QByteArray& inside) {
        return DTools::GenerateNamedMarkersForPlacemark(Xml::Parse("<f>" + inside + "</f>")->first_child(),
                                                        "n");
    };
    const QByteArray point = "<coordinates>30,40</coordinates>";
    const QByteArray line = "<coordinates>30,40,1\n31,41,1</coordinates>";
    // The box's line is ignored, and the same point given twice counts once.
    EXPECT_EQ(geometries("<gml:boundedBy><Box>" + line + "</Box></gml:boundedBy>" + point + point).size(),
              1u);
    // The outer ring comes first although the point stands before it in the text.
    EXPECT_EQ(geometries(point + "<outerBoundaryIs>" + line + "</outerBoundaryIs>").at(0).Points,
              (Points{At(30, 40), At(31, 41)}));
    // A tuple with a single number throws here, whereas the KML reader above just drops a list
    // that it cannot read.
    EXPECT_THROW(geometries("<coordinates>30,40 31</coordinates>"), GeodataError);
}

TEST(WfsTools, TheBoxOfATurnedViewHoldsAllFourCorners)
{
    // Turned by 45 degrees, the view's corners lie west, north, east and south of its middle.
    const WfsBoundingBox box = DTools::ConvertPolygonToBBOX({At(29, 40), At(30, 41), At(31, 40), At(30, 39)});
    // The box keeps its sides as text, hence the conversion.
    const std::vector<double> degrees{box.MinX.toDouble(), box.MaxX.toDouble(), box.MinY.toDouble(),
                                      box.MaxY.toDouble()};
    // The sides come from different corners: 29 and 31 from the west and east ones, 39 and 41 from
    // the south and north ones. A box drawn from the first and third corners alone would have no
    // height.
    const std::vector<double> expected{29, 31, 39, 41};
    for (std::size_t side = 0; side < expected.size(); ++side)
        EXPECT_NEAR(degrees[side], expected[side], 1e-4) << side;
}

TEST(WfsTools, ASampleValueChoosesTheFilterKind)
{
    // Blanks around a number and a comma within it are accepted. "2021-02-30" has the form of a
    // date, but there is no such day, so it counts as text.
    for (const auto& [value, kind] : {std::pair{"2021-03-05", ValueType::Date},
                                      {"2021-03-05T10:00:00Z", ValueType::Date},
                                      {"12.5", ValueType::Number},
                                      {" -1,200 ", ValueType::Number},
                                      {"2021-02-30", ValueType::Text},
                                      {"", ValueType::Text}})
        EXPECT_EQ(DTools::GetWfsFilterAdaptorByValue(value)->Type, kind) << value;
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
