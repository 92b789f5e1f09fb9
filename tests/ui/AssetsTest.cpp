/*
 * Checks the icons and fonts that the program ships, the fallbacks for bad stored indices, and two
 * tools: shrinking pictures and counting tile requests. Several tests read the log to tell a
 * silent fallback from a reported one.
 */
#include "core/files/PathOf.h"
#include "platform/system/Files.h"
#include "support/TestEnvironment.h"
#include "ui/Araclar.h"
#include "ui/registry/RuntimeAssets.h"

#include <QDir>
#include <QFontInfo>
#include <QFontMetrics>
#include <QSet>

namespace Dravik::VelantoConnect::Testing {

namespace {

TEST(Assets, EveryCatalogueIconDrawsAPictureOfItsOwn)
{
    for (const char* category : {"Shapes", "Vehicles", "Humans", "Pin", "Env", "Buildings"}) {
        const QStringList names = ManifestEntries(QString("Icons/%1/").arg(category));
        QSet<QByteArray> pictures;
        for (const QString& name : names) {
            const QImage image = Sprite(name).Render(48);
            const QByteArray pixels(reinterpret_cast<const char*>(image.bits()), image.sizeInBytes());
            // A fully transparent picture has no byte of 0xff, so an icon that fails to draw is
            // caught here.
            EXPECT_GT(pixels.count('\xff'), 200) << name.toStdString();
            pictures << pixels;
        }
        // Equal pictures fall together in the set. If every name of a category drew the same
        // substitute, the size would be 1.
        EXPECT_GE(pictures.size(), 20) << category;
    }
}

TEST(Assets, CardFontsAreInstalledWithTurkishLetters)
{
    for (const QString& family : RuntimeAssets::GetFonts()) {
        QFont font(family);
        // Without this Qt may borrow missing letters from another font, which would hide a gap in
        // this one.
        font.setStyleStrategy(QFont::NoFontMerging);
        // `QFontInfo` names the font actually found, so a missing family shows up as a different
        // name.
        EXPECT_TRUE(QFontInfo(font).family().startsWith(family)) << family.toStdString();
        for (const QChar letter : QString("ğĞıİşŞ"))
            EXPECT_TRUE(QFontMetrics(font).inFont(letter)) << family.toStdString();
    }
}

TEST(Assets, StoredIndicesKeepTheirMeaningAndBadOnesFallBack)
{
    auto& icons = RuntimeAssets::IconLoader();
    EXPECT_EQ(RuntimeAssets::GetFont(6), "Inter");
    EXPECT_EQ(RuntimeAssets::GetShape(5).Name, "figure_circle");
    EXPECT_EQ(icons.GetSprite({IconCategory::Markers, 0}).Name, "place");
    EXPECT_EQ(icons.GetSprite({IconCategory{7}, 0}), RuntimeAssets::Transparent1X1);
    // An unknown category falls back without a log entry. This has to be checked before the index
    // 9999 below, which does write one.
    EXPECT_FALSE(LogContains("loading icon"));

    EXPECT_EQ(icons.GetSprite({IconCategory::Markers, 9999}), RuntimeAssets::Transparent1X1);
    EXPECT_TRUE(LogContains("loading icon"));
    EXPECT_EQ(RuntimeAssets::GetFont(-3), RuntimeAssets::GetFont(0));
    EXPECT_TRUE(LogContains("no font"));
}

TEST(Tools, PicturesShrinkByTheSideThatOverflowsMore)
{
    // The side to fit is the one with more pixels over its limit, not the larger ratio. 4000x3000
    // is 2080 too wide and 1920 too high, so the width becomes 1920 and the height 1440, which is
    // still above 1080. 1080x1920 is too high alone: its width of 607.5 rounds to 608. 9000x1
    // keeps a height of 1 instead of shrinking to nothing.
    const std::pair<QSize, QSize> cases[]{{{1000, 500}, {1000, 500}},
                                          {{1080, 1920}, {608, 1080}},
                                          {{4000, 3000}, {1920, 1440}},
                                          {{9000, 1}, {1920, 1}}};
    for (const auto& [from, to] : cases) {
        QImage picture(from, QImage::Format_RGB32);
        picture.fill(Qt::red);
        EXPECT_EQ(Araclar::ResimKucult(picture, 1920, 1080).size(), to);
    }
}

TEST(Tools, TileRequestsAddUpOverRunsAndAFailedReportIsOnlyLogged)
{
    PathOf::Initialize(TempFolder());
    // Each round acts as one run of the application: the counter starts at 0, gains 3, and is
    // reported when `tools` goes out of scope. The second round adds its 3 to the 3 in the file.
    for (int run = 0; run < 2; ++run) {
        Araclar::TileRequestCounter = 0;
        const Araclar tools;
        Araclar::TileRequestCounter += 3;
    }
    EXPECT_EQ(ReadWholeFile(PathOf::DebugFolder + "LocalAnalytics.txt"), "Total Tile Requests: 6");

    {
        const Araclar tools;
        // The folder vanishes while `tools` is alive, so the report at the end of the scope can't
        // be written; it must leave a log entry and not throw.
        QDir(PathOf::DebugFolder).removeRecursively();
    }
    EXPECT_TRUE(LogContains("LocalAnalytics.txt"));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
