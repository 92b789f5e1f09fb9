#include "core/config/ImageResolution.h"
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/FileSizeFormatter.h"
#include "core/files/PathOf.h"
#include "support/TestEnvironment.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect {

using namespace Testing;

TEST(PathOf, RecreatesWhatWasDeleted)
{
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    ASSERT_TRUE(FileManager::DeleteDirectory(PathOf::Data));
    ASSERT_FALSE(FileManager::IsDirectoryExist(PathOf::Data));

    PathOf::CreatePaths();
    EXPECT_TRUE(FileManager::IsDirectoryExist(TempFolder() + "/Data/c/t"));
    EXPECT_FALSE(QFileInfo::exists(PathOf::UploadListFile));
}

TEST(FileManager, NeverOverwritesByCopyOrMove)
{
    const QString a = TempFolder() + "/a", b = TempFolder() + "/b";
    FileManager::WriteAllText(a, "ilk");
    FileManager::WriteAllText(b, "ığüş");

    EXPECT_FALSE(FileManager::CopyFile(a, b));
    EXPECT_FALSE(FileManager::MoveFile(a, b));
    EXPECT_TRUE(FileManager::MoveFile(b, b));
    EXPECT_EQ(FileManager::ReadAllText(b), "ığüş");
    EXPECT_TRUE(LogContains("Dosya Kopyalanamadı: Kaynak: " + a + "\nHedef: " + b));
    EXPECT_THROW(FileManager::WriteAllText(a + "/below-a-file", "x"), FileError);
}

TEST(FileManager, CopiesATreeButNotIntoItself)
{
    const QString tree = TempFolder() + "/tree";
    ASSERT_TRUE(FileManager::CreateDirectory(tree + "/sub"));
    FileManager::WriteAllText(tree + "/sub/.hidden", "x");

    EXPECT_TRUE(FileManager::CopyDirectory(tree + '/', tree + "2"));
    EXPECT_EQ(FileManager::ReadAllText(tree + "2/sub/.hidden"), "x");
    EXPECT_FALSE(FileManager::CopyDirectory(tree, tree + "/sub/copy"));
    EXPECT_FALSE(FileManager::CopyDirectory(tree + "-missing", tree + "3"));
    EXPECT_FALSE(FileManager::DeleteDirectory(tree, false));
}

TEST(FileManager, JsonOverwritesOnlyWhatTheFileMentions)
{
    const QString path = TempFolder() + "/record";
    ImageResolution record{1, 2};
    EXPECT_FALSE(FileManager::FromJsonOverwrite(record, path));

    FileManager::WriteAllText(path, R"({"Height": 9})");
    EXPECT_TRUE(FileManager::FromJsonOverwrite(record, path));
    EXPECT_EQ(record.ToString(), "1x9");

    FileManager::WriteAllText(path, "{");
    EXPECT_FALSE(FileManager::FromJsonOverwrite(record, path));
    EXPECT_TRUE(LogContains("Json Uygulanamadı: ImageResolution  Hata: "));
    EXPECT_FALSE(FileManager::SaveAsJson(record, path + "/below-a-file"));
}

TEST(FileSizeFormatter, SwitchesUnitPastOneHalfInTheLanguageShown)
{
    // The system's own locale must not decide: the sizes follow the language of the texts around them.
    QLocale::setDefault(QLocale("de_DE"));
    InitConfig::SetIsTurkish(false);
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.0 Bytes"}, {512, "512.0 Bytes"}, {513, "0.5 KB"},
        {1536, "1.5 KB"}, {1048576, "1.0 MB"},  {std::int64_t{1} << 62, "4,096.0 PB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileSizeFormatter::FormatSize(bytes), text);

    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(FileSizeFormatter::FormatSize(1536), "1,5 KB");
    EXPECT_EQ(FileSizeFormatter::FormatSize(std::int64_t{1} << 62), "4.096,0 PB");
    QLocale::setDefault(QLocale::c());
}

} // namespace Dravik::VelantoConnect
