/*
 * Checks that a copy can be pasted only as the kind it holds, by the account that made it, and
 * within an hour. The copy lives in a file, while its account and date are kept in the
 * preferences, so the tests change those entries to play another user or a later time.
 */
#include "core/clipboard/Clipboard.h"

#include "core/files/PathOf.h"
#include "platform/system/Preferences.h"
#include "support/TestEnvironment.h"

#include <QFile>

namespace Dravik::VelantoConnect {

namespace {

class ClipboardTest : public testing::Test
{
    void SetUp() override
    {
        // The paths must point into the temporary folder before they are created and before
        // anything is copied.
        PathOf::Initialize(Testing::TempFolder());
        PathOf::CreatePaths();
    }
};

TEST_F(ClipboardTest, PastesOnlyWhatItHoldsAndCanRead)
{
    Clipboard::Copy(SceneData{.Name = "Liman"});
    EXPECT_EQ(Clipboard::TryPaste<SceneData>()->Name, "Liman");
    EXPECT_FALSE(Clipboard::TryPaste<GroupData>());
    EXPECT_TRUE(Clipboard::HasAnySubScene());
    EXPECT_FALSE(Clipboard::CanPasteLinked());

    Clipboard::Copy(GroupData());
    EXPECT_FALSE(Clipboard::HasAnySubScene());
    // A group made from a scene can be pasted as linked, unlike the bare scene or the empty group
    // above.
    Clipboard::Copy(*ToGroupData(std::make_shared<SceneData>(SceneData{.Id = 5})));
    EXPECT_TRUE(Clipboard::CanPasteLinked());

    // With the file gone, pasting gives an empty result.
    QFile::remove(PathOf::ClipboardFile);
    EXPECT_FALSE(Clipboard::TryPaste<GroupData>());
}

TEST_F(ClipboardTest, PastesOnlyForTheAccountThatCopied)
{
    Preferences::SetInt("last_account", 1);
    Clipboard::Copy(SceneData{.Name = "Gizli taslak"});
    Preferences::SetInt("last_account", 2);
    EXPECT_FALSE(Clipboard::CanPaste<SceneData>());
    EXPECT_FALSE(Clipboard::TryPaste<SceneData>());
    EXPECT_FALSE(Clipboard::HasAnySubScene());

    // Kept for its own account, and a copy stored before the account was noted is anyone's.
    Preferences::SetInt("last_account", 1);
    EXPECT_EQ(Clipboard::TryPaste<SceneData>()->Name, "Gizli taslak");
    Preferences::DeleteKey("clipboard_account");
    Preferences::SetInt("last_account", 2);
    EXPECT_EQ(Clipboard::TryPaste<SceneData>()->Name, "Gizli taslak");
}

TEST_F(ClipboardTest, DropsACopyAfterAnHour)
{
    // The 25 hours cover an age whose hour part alone would read as just one.
    for (const auto [minutes, survives] : {std::pair{59, true}, {61, false}, {25 * 60, false}}) {
        Clipboard::Copy(CameraData{});
        const QDateTime copied = QDateTime::currentDateTimeUtc().addSecs(-60 * minutes);
        // Replaces the stored date after the copy, so that the copy looks older.
        Preferences::SetString("clipboard_date", QString::number(FileTime::FromDateTime(copied)));

        Clipboard::TimeoutControl();

        EXPECT_EQ(Clipboard::CanPaste<CameraData>(), survives) << minutes;
        EXPECT_EQ(QFile::exists(PathOf::ClipboardFile), survives) << minutes;
    }
}

} // namespace

} // namespace Dravik::VelantoConnect
