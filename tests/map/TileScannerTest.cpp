#include "map/offline/TileScanner.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/files/PathOf.h"
#include "core/settings/Translators.h"
#include "core/settings/UserSettings.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "map/offline/TileDownload.h"
#include "map/tiles/MapsConfig.h"
#include "map/tiles/TileGrid.h"
#include "platform/system/Files.h"
#include "server/session/ConnectionStatus.h"
#include "support/map/FakeTileServer.h"
#include "support/map/MapWindow.h"
#include "support/ui/DialogWindow.h"
#include "ui/progress/DProgress.h"
#include "ui/theme/Markup.h"

#include <QDir>

namespace Dravik::VelantoConnect::Testing {

namespace {

class TileScan : public testing::Test
{
protected:
    TileScan()
    {
        Static::ScanMapLinear = true;
        present->StartCam.y = 20000;
        EventManager::OnScanCompleted.Attach(window.Root(), [this](int id) { completed.push_back(id); });
    }

    static bool WaitForEnd()
    {
        return StepUntil([] { return !Static::ActivePresent; }, 90);
    }
    static bool IsListed() { return MapCacheData::Get().IsPresentationCached(1); }

    /// Whether the tile in the middle of that view is in the cache.
    static bool IsCached(Vector3 pose)
    {
        MapCamera camera;
        camera.SetPose(pose);
        const int provider = MapsConfig::GetDefaultTileProvider().Id;
        return QFile::exists(
            TileGrid::TilesInView(camera, TileGrid::ZoomLevelAt(pose.y), provider).front().GetFilePath());
    }

    FakeTileServer tiles;
    PresentPtr present = OpenPresentation(true);
    DialogWindow window;
    std::vector<int> completed;
    TileScanner scanner;
};

TEST(ScanRoute, VisitsEveryOtherPoseAfterEachUnlessItIsLinear)
{
    const auto headings = [](bool isLinear) {
        std::vector<int> visited;
        for (const MapTileVector3& pose :
             VisitList({{.Rotation = 0}, {.Rotation = 1}, {.Rotation = 2}}, isLinear))
            visited.push_back(pose.Rotation);
        return visited;
    };
    EXPECT_EQ(headings(true), (std::vector{0, 1, 2}));
    EXPECT_EQ(headings(false), (std::vector{0, 1, 2, 1, 0, 2, 2, 0, 1}));
}

TEST_F(TileScan, CachesThePlayedScenesAndNotTheHiddenOnes)
{
    const Vector3 played{Ankara.x, 4000, Ankara.y};
    const Vector3 hidden{-30000, 4000, -9000};
    AddScene()->MapData->ForcedCamera = played;
    const ScenePtr hiddenScene = AddScene();
    hiddenScene->MapData->ForcedCamera = hidden;
    present->RootGroup->Groups.front()->DisableScene(hiddenScene->Id);

    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_TRUE(IsCached(played));
    EXPECT_FALSE(IsCached(hidden));
    EXPECT_TRUE(IsListed());
    EXPECT_EQ(completed, std::vector{1});
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(TileScan, NeverHasMoreDownloadsOpenThanTheLimit)
{
    // Fewer than the connections that Qt opens to one host, or that would be what is measured.
    Static::IsMobile = false;
    InitConfig::Get().ParallelDownloadLimit_Low = 3;
    UserSettings::SetParallelDownloadLimit(ParallelDownloadLimit::LOW);
    tiles.SetHandler([](const ReceivedRequest& request) {
        FakeAnswer answer = FakeTileServer::Tile(request);
        answer.DelayMilliseconds = 40;
        return answer;
    });

    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(tiles.MostOpenRequests(), 3);
}

TEST_F(TileScan, KeepsAsManyDownloadsOpenAsTheChosenLimitAgainstASlowServer)
{
    const auto slowly = [](const ReceivedRequest& request) {
        FakeAnswer answer = FakeTileServer::Tile(request);
        answer.DelayMilliseconds = 250;
        return answer;
    };
    tiles.SetHandler(slowly);
    Static::IsMobile = false;
    UserSettings::SetParallelDownloadLimit(ParallelDownloadLimit::HIGH);
    scanner.StartCompleteScan();
    ASSERT_TRUE(WaitForEnd());
    ASSERT_GT(tiles.Requests().size(), 30u);
    EXPECT_EQ(tiles.MostOpenRequests(), 30);
    EXPECT_TRUE(IsListed());

    // The pass on its own at the other choices and on a phone, each over tiles of a level of its own.
    const struct
    {
        ParallelDownloadLimit Choice;
        bool IsMobile;
        int MostOpen;
    } cases[] = {{ParallelDownloadLimit::LOW, false, 10},
                 {ParallelDownloadLimit::MEDIUM, false, 20},
                 {ParallelDownloadLimit::HIGH, true, 15}};
    int zoom = 8;
    for (const auto& [choice, isMobile, mostOpen] : cases) {
        std::vector<TileIdentifier> list;
        for (int column = 0; column < 8; ++column) {
            for (int row = 1; row <= 8; ++row)
                list.push_back({zoom, {column, row}, MapsConfig::GetDefaultTileProvider().Id});
        }
        ++zoom;
        FakeTileServer server;
        server.SetHandler(slowly);
        Static::IsMobile = isMobile;
        UserSettings::SetParallelDownloadLimit(choice);
        EXPECT_TRUE(RunTask(CacheZoomTiles(list, InitConfig::ParallelDownloadLimit())));
        EXPECT_EQ(server.Requests().size(), list.size());
        EXPECT_EQ(server.MostOpenRequests(), mostOpen)
            << ParallelDownloadLimitTranslator::GetName(choice).toStdString();
    }
}

TEST_F(TileScan, RetriesOnlyTheTilesThatFailed)
{
    int failuresLeft = 4;
    tiles.SetHandler([&](const ReceivedRequest& request) {
        return --failuresLeft >= 0 ? FakeAnswer{.Status = 503} : FakeTileServer::Tile(request);
    });
    scanner.StartCompleteScan();
    window.WaitFor("Yes");
    window.Screenshot("scan-retry");
    const std::size_t firstPass = tiles.Requests().size();

    window.Click("Yes");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_EQ(tiles.Requests().size(), firstPass + 4);
    EXPECT_TRUE(IsListed());
}

TEST_F(TileScan, TilesThatCannotBeWrittenAreSkippedAndLeaveThePresentationUnlisted)
{
    ASSERT_TRUE(QDir().mkpath(PathOf::Maps)
                && WriteFileSafely(QDir(PathOf::Maps).filePath("256px"), "in the way"));
    scanner.StartCompleteScan();
    window.WaitFor("No");
    window.Click("No");

    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
    EXPECT_EQ(completed, std::vector{1});
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(TileScan, TilesOfAnotherSizeThanTheConfiguredOneDoNotCountAsCached)
{
    InitConfig::Get().TileResolution = 512;
    scanner.StartCompleteScan();
    window.WaitFor("No");
    window.Click("No");

    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
}

TEST_F(TileScan, WaitsForTheDataServerUntilItIsCancelled)
{
    ConnectionStatus::DataServerConnection = false;
    scanner.StartCompleteScan();
    StepSeconds(1);
    EXPECT_TRUE(DProgress::Instance().Info().startsWith("Downloading Map Tiles\nRemaining: "));
    EXPECT_TRUE(tiles.Requests().empty());

    window.Click("Cancel");
    ASSERT_TRUE(WaitForEnd());
    EXPECT_FALSE(IsListed());
    EXPECT_TRUE(completed.empty());
}

TEST_F(TileScan, TheRetryQuestionNamesTheBaseMapWithMostFailuresAndCountsAll)
{
    const TileProviderBase& few = *MapsConfig::OfferedProviders().front();
    const TileProviderBase& many = *MapsConfig::OfferedProviders().back();
    std::vector skipped(3, TileIdentifier{.MapType = few.Id});
    skipped.resize(6, {.MapType = many.Id});
    EXPECT_TRUE(Markups().plain(RetryQuestion(skipped)).contains(few.Name() + " haritasına ait 6 adet"));
    skipped.resize(8, {.MapType = many.Id});
    EXPECT_TRUE(Markups().plain(RetryQuestion(skipped)).contains(many.Name() + " haritasına ait 8 adet"));

    EXPECT_EQ((std::vector{RetryLimit(30), RetryLimit(15), RetryLimit(7)}), (std::vector{15, 7, 5}));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
