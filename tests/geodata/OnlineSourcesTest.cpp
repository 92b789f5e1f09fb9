/*
 * Runs the place search, the service catalogue and the survey import against local HTTP servers
 * with prepared answers. Each server's address goes into the shared InitConfig before the window
 * or import that reads it starts. The tests then check what is shown or built and, for the search
 * and the survey, which requests went out.
 */
#include "geodata/catalogue/KatmanListesi.h"
#include "geodata/survey/SurveyImport.h"
#include "geodata/survey/SurveyPhotos.h"
#include "support/FakeHttpServer.h"
#include "support/geodata/PresentationInEditor.h"
#include "ui/progress/DProgress.h"

#include <QBuffer>
#include <QDirIterator>

namespace Dravik::VelantoConnect::Testing {
namespace {

class PlaceSearch : public PresentationInEditor
{
protected:
    // Members are constructed before this body runs, so the server already has its address.
    PlaceSearch() { InitConfig::Get().GeocoderAddress = m_geocoder.Url(); }

    // Answers by path: /reverse gives a boundary of two rings, anything else a search result of
    // twelve places, more than the list shows. The two ids exceed 4294967295, so they would not
    // survive being kept in 32 bits.
    static FakeAnswer Answer(const ReceivedRequest& request)
    {
        if (request.Path() == "/reverse") {
            const QByteArray ring = "<coordinates>30,40\n31,40\n31,41\n30,40</coordinates>";
            return {.Body = "<reversegeocode><geokml>" + ring + ring + "</geokml></reversegeocode>"};
        }
        QByteArrayList features;
        for (int i = 0; i < 12; ++i) {
            features +=
                R"({"properties":{"place_id":5000000001,"osm_id":6000000002,"type":"administrative","display_name":"Bursa )"
                + QByteArray::number(i)
                + R"(, Türkiye"},"bbox":[28,39,30,41],"geometry":{"coordinates":[29.06,40.18]}})";
        }
        return {.Body = R"({"features":[)" + features.join(',') + "]}"};
    }

    void Submit(const QString& text)
    {
        m_window.Fill("Search for a place", text);
        m_window.Press(Qt::Key_Return);
    }

    // Declared before the window, so the server outlives the items that send requests to it.
    FakeHttpServer m_geocoder{Answer};
    TestWindow m_window{"import QtQuick\nimport Velanto.Geodata\nimport Velanto.Ui\n"
                        "Rectangle { color: 'gray'; PlaceSearch { x: 20; y: 20 } DialogLayer {} }"};
};

TEST_F(PlaceSearch, ListsEightResultsAndImportsABoundary)
{
    Submit("ab");
    // Sent right after "ab", which must cause no request of its own: the first one recorded below
    // is already for this text.
    Submit("a&b ğ");
    m_window.MoveTo(m_window.CenterOf("Bursa 7"));
    // Counting starts at 0, so "Bursa 7" is the eighth and last result shown.
    EXPECT_FALSE(m_window.Find("Bursa 8"));
    m_window.Screenshot("place-search");

    m_window.Click("Add the boundary to the scene");
    ASSERT_TRUE(StepUntil([&] { return m_present->IsChanged; }));
    // Each of the two rings becomes a marker with the name of the place.
    EXPECT_EQ(MarkerNames(m_west), "West Bursa 7, Türkiye Bursa 7, Türkiye");
    ASSERT_EQ(m_geocoder.Requests().size(), 2u);
    // The typed & is sent as %26, so it does not start a new parameter, and ğ goes out as its two
    // UTF-8 bytes.
    EXPECT_EQ(m_geocoder.Requests()[0].Target, "/search?q=a%26b%20%C4%9F&format=geojson&point=1");
    // The result gives its point as longitude and latitude; the request has to name each
    // correctly, 40.18 as lat and 29.06 as lon.
    EXPECT_EQ(m_geocoder.Requests()[1].Target,
              "/reverse?q=Turkey&polygon_kml=1&format=xml&place_id=5000000001&osm_id=6000000002"
              "&lat=40.18&lon=29.06&class=boundary&type=administrative&osm_type=R");
}

TEST_F(PlaceSearch, AFailureSaysThatTheSearchFailedForTwoSeconds)
{
    m_geocoder.SetHandler([](const auto&) { return FakeAnswer{.Status = 503}; });
    Submit("Bursa");
    m_window.WaitFor("The place search failed: HTTP 503 Fake");
    StepSeconds(2);
    EXPECT_FALSE(m_window.Find("The place search failed: HTTP 503 Fake"));

    m_geocoder.SetHandler([](const auto&) { return FakeAnswer::Silence(); });
    // The message expected below is the English one.
    ASSERT_FALSE(InitConfig::IsTurkish());
    Submit("Bursa");
    m_window.WaitFor("No answer came from the place search.");
}

TEST(Catalogue, KeepsTheTickedAddressesAndEndsAtAnIncompleteEntry)
{
    const QByteArray longSummary =
        QByteArray("Parcels of the land registry with their owners and uses. ").repeated(8);
    // The line break and the spaces around the address have to be trimmed; the selected addresses
    // are compared without them.
    const auto entry = [](const QByteArray& name) {
        return "<tucbsServis><servisAdi>" + name
               + "</servisAdi><ozetBilgi>About</ozetBilgi><servisUrl>\n http://" + name
               + " </servisUrl></tucbsServis>";
    };
    // The empty entry ends the list, so "late" behind it must not appear although it is complete.
    FakeHttpServer server([&](const auto&) {
        return FakeAnswer{.Body = "<a>" + entry("roads") + entry("lakes") + "<tucbsServis><servisAdi>parcels"
                                  + "</servisAdi><ozetBilgi>" + longSummary
                                  + "</ozetBilgi><servisUrl>http://parcels"
                                  + "</servisUrl></tucbsServis><tucbsServis/>" + entry("late") + "</a>"};
    });
    InitConfig::Get().CatalogueAddress = server.Url();
    DialogWindow window;
    KatmanListesi::Show();

    window.Click("lakes");
    window.Click("roads");
    window.Screenshot("catalogue");
    EXPECT_FALSE(window.Find("late"));
    // A long summary is shown on three lines, and its row grows to hold them.
    const QQuickItem* summary = window.Find(QString(longSummary).simplified());
    // The repeated summary ends in a space, so it is searched for in the simplified form in which
    // it is shown.
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->property("lineCount").toInt(), 3);
    EXPECT_TRUE(summary->property("truncated").toBool());
    EXPECT_GT(window.Find("parcels")->height(), window.Find("roads")->height() + summary->height() / 2);
    // The addresses keep the order of the clicks, lakes before roads, not that of the catalogue.
    EXPECT_EQ(KatmanListesi::aktif_katmanlar, (QStringList{"http://lakes", "http://roads"}));
    window.Click("Disable All");
    EXPECT_TRUE(KatmanListesi::aktif_katmanlar.isEmpty());
}

TEST(Catalogue, SaysWhetherItFailedOrListsNothing)
{
    // The first two answers are well-formed but hold no usable entry; the third has mismatched
    // tags and the fourth is an HTTP error. Only the last two count as not available.
    const std::vector<std::pair<FakeAnswer, QString>> cases{
        {{.Body = "<servisHavuzu/>"}, "The catalogue lists no services"},
        {{.Body = "<servisHavuzu><tucbsServis/></servisHavuzu>"}, "The catalogue lists no services"},
        {{.Body = "<html><b></html>"}, "The service catalogue is not available"},
        {{.Status = 503}, "The service catalogue is not available"},
    };
    for (const auto& [answer, text] : cases) {
        FakeHttpServer server([&](const auto&) { return answer; });
        InitConfig::Get().CatalogueAddress = server.Url();
        DialogWindow window;
        KatmanListesi::Show();
        EXPECT_TRUE(window.WaitFor(text)) << text.toStdString();
        window.Press(Qt::Key_Escape);
    }
}

class Survey : public PresentationInEditor
{
protected:
    Survey() { InitConfig::Get().SurveyAddress = m_photos.Url(); }

    // Writes one survey form as JSON. The photo count follows from the ids, 0 without any and
    // otherwise 2, and the province is null in every form.
    static QByteArray Form(const QByteArray& status, const QByteArray& neighbourhood,
                           const QByteArray& photoIds)
    {
        return R"({"onHasarDurumu":")" + status + R"(","mahalle":")" + neighbourhood
               + R"(","ilce":{"dsc":"Merkez","id":4},"il":null,
            "koordinat":"41.01,28.97","memurAdi":"Ali","fotoCount":)"
               + (photoIds.isEmpty() ? "0" : "2")
               + R"(,"fotograflarLink":"<a target=\"_blank\" href=\"https://survey.example/yigm/gallery.jsp?ids=)"
               + photoIds + R"(\">Fotograflar</a>"})";
    }

    // Any request gets a small valid PNG, so the requests themselves show which photos were asked
    // for.
    FakeHttpServer m_photos{[](const auto&) {
        QBuffer png;
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(&png, "PNG");
        return FakeAnswer{.Body = png.data()};
    }};
    // The first and third forms share status, district and neighbourhood and so meet in one group;
    // the second has no status. The first also has ".." as its neighbourhood and path separators
    // in a photo id, for the folder test below.
    QString m_file =
        WriteSample("forms.json", R"({"object":{"list":[)" + Form("Ağır", "..", "11,../../12") + ","
                                      + Form("", "Yeni", "") + "," + Form("Ağır", "..", "") + "]}}");
    DialogWindow m_window;
};

TEST_F(Survey, BuildsGroupsByStatusDistrictAndNeighbourhood)
{
    RunTask(DImporter::ImportSurvey(m_file, m_present));

    const std::vector<GroupPtr>& statuses = m_present->RootGroup->Groups;
    // Ağır, and a group for the form without a status.
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1]->Name, "Hsr. Blg. Yok.");
    const std::vector<ScenePtr>& scenes = statuses[0]->Groups.at(0)->Groups.at(0)->Scenes;
    ASSERT_EQ(scenes.size(), 2u);
    EXPECT_NE(scenes[0]->Id, 0);
    EXPECT_EQ(scenes[0]->Notes, "Memur: Ali");
    // The form gives the latitude first, At() takes the longitude first.
    EXPECT_EQ(scenes[0]->MapData->MapMarkers.at(0)->Coordinates, std::vector{At(28.97, 41.01)});
    EXPECT_EQ(scenes[0]->Medias.size(), 2u);
    EXPECT_EQ(m_photos.Requests().at(0).Target, "/yigm/DownloadYigmTespitDosya.do?id=11");
}

TEST_F(Survey, KeepsThePresentationWhenTheServerRefusesEveryScene)
{
    m_server.FailAlways("/api/scene/new", Failure::ErrorNumber);
    RunTask(DImporter::ImportSurvey(m_file, m_present));
    // Compares pointers: the root still holds the very group it had, with no empty status groups
    // beside it.
    EXPECT_EQ(m_present->RootGroup->Groups, std::vector{m_group});
    EXPECT_FALSE(m_present->IsChanged || DProgress::InProgress());
    m_window.WaitFor("The server created no scene. The presentation is unchanged.");
}

TEST_F(Survey, PhotosStayInsideTheirFolderAndAreFetchedOnce)
{
    RunTask(DImporter::DownloadSurveyPhotos(m_file));
    // The second run has to find the photos in place; the request count at the end stays at two.
    RunTask(DImporter::DownloadSurveyPhotos(m_file));

    QStringList photos;
    // Hidden files are included because a name that starts with a dot, like the first one expected
    // below, counts as hidden on Unix.
    for (QDirIterator file(TempFolder(), {"*.jpg"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();)
        photos += QDir(TempFolder()).relativeFilePath(file.next());
    photos.sort();
    // The null province and the neighbourhood ".." are both replaced by a BilgiYok name, and the
    // slashes in the id "../../12" become underscores, so no part of the path leads out of the
    // folder.
    const QString folder = "forms_Photos/Ağır/BilgiYok_İl/Merkez/BilgiYok_Mahalle/";
    EXPECT_EQ(photos, (QStringList{folder + ".._.._12.jpg", folder + "11.jpg"}));
    EXPECT_EQ(m_photos.Requests().size(), 2u);
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
