/*
 * Exercises paths, copying, bounded reading, JSON loading and size texts against real entries in a
 * temporary folder. Walks and copies report the first entry they cannot take as an error with its
 * kind and its path relative to the tree, while the whole-folder and single-file copies turn that
 * into false. Whatever could block on a pipe runs in a second thread with a ten-second limit, so a
 * hang shows up as a failed check.
 */
#include "core/config/ImageResolution.h"
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/FileSizeFormatter.h"
#include "core/files/PathOf.h"
#include "support/FolderEntries.h"
#include "support/TestEnvironment.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <future>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

/// Writes the file and the folders that it needs.
void WriteFile(const QString& path, const QByteArray& bytes)
{
    // A failed assertion leaves only this helper, not the test that called it.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    FileManager::WriteAllBytes(path, bytes);
}

} // namespace

TEST(PathOf, RecreatesWhatWasDeleted)
{
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    ASSERT_TRUE(FileManager::DeleteDirectory(PathOf::Data));
    ASSERT_FALSE(FileManager::IsDirectoryExist(PathOf::Data));

    // Works again without a new Initialize. It makes folders, nested ones included, but not the
    // upload list file.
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
    // Moving a file onto itself succeeds although the target exists, and the content must survive
    // it.
    EXPECT_TRUE(FileManager::MoveFile(b, b));
    EXPECT_EQ(FileManager::ReadAllText(b), "ığüş");
    EXPECT_TRUE(LogContains("Dosya Kopyalanamadı: Kaynak: " + a + "\nHedef: " + b));
    // Since a is a file, nothing can be created below it. Writing throws here, where copy and move
    // return false.
    EXPECT_THROW(FileManager::WriteAllText(a + "/below-a-file", "x"), FileError);
}

TEST(FileManager, CopiesATreeButNotIntoItself)
{
    const QString tree = TempFolder() + "/tree";
    ASSERT_TRUE(FileManager::CreateDirectory(tree + "/sub"));
    FileManager::WriteAllText(tree + "/sub/.hidden", "x");

    // The trailing slash must not change where the entries land, and hidden files are copied as
    // well.
    EXPECT_TRUE(FileManager::CopyDirectory(tree + '/', tree + "2"));
    EXPECT_EQ(FileManager::ReadAllText(tree + "2/sub/.hidden"), "x");
    // Refused because the walk would otherwise meet its own output inside the source.
    EXPECT_FALSE(FileManager::CopyDirectory(tree, tree + "/sub/copy"));
    EXPECT_FALSE(FileManager::CopyDirectory(tree + "-missing", tree + "3"));
    // With false, a folder that still has content is left alone.
    EXPECT_FALSE(FileManager::DeleteDirectory(tree, false));
}

TEST(FileManager, CopiesOnlyRegularFilesAndFoldersAndOpensNothingThroughALink)
{
    const QString outside = TempFolder() + "/outside";
    WriteFile(outside + "/inner/secret", "not to be copied");
    using Problem = FolderEntryError::Problem;
    // The path in at is relative to the tree, the same form in which the error reports it; to is
    // used for links only.
    struct Case
    {
        const char* kind;
        QString at, to;
        Problem problem;
    };
    const std::vector<Case> cases{
        {"link", "a/secret", outside + "/inner/secret", Problem::Link},
        {"link", "a/inner", outside + "/inner", Problem::Link},
        {"link", "a/nowhere", outside + "/missing", Problem::Link},
        {"pipe", "a/b/pipe", {}, Problem::Pipe},
        {"socket", "a/socket", {}, Problem::Socket},
        {"device", "a/null", {}, Problem::Device},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.at.toStdString());
        // The reference points into the vector, so subtracting its start gives the case's index
        // and each case gets a tree of its own.
        const QString tree = TempFolder() + "/odd-" + QString::number(&each - cases.data());
        WriteFile(tree + "/a/b/file", "x");
        // Only a device may be skipped when it cannot be made; for any other kind the check inside
        // fails the test.
        if (!MakeFolderEntry(each.kind, tree + '/' + each.at, each.to)) {
            EXPECT_STREQ(each.kind, "device") << "Only a device needs a right to make.";
            continue;
        }
        try {
            FileManager::VisitFiles(tree, [](const FolderFile&) {});
            ADD_FAILURE() << "Walked past it.";
        } catch (const FolderEntryError& error) {
            EXPECT_EQ(error.What, each.problem);
            EXPECT_EQ(error.Path, each.at);
        }
        // A pipe that waits for a writer must not hold the copy.
        auto copy = std::async(std::launch::async, [&] {
            // The single-file copy runs only if the folder copy returned false, so a final false
            // means that both refused.
            return FileManager::CopyDirectory(tree, tree + "-copy")
                   || FileManager::CopyFile(tree + '/' + each.at, tree + "-one");
        });
        // Checked before get, which would wait without limit.
        ASSERT_EQ(copy.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_FALSE(copy.get());
        EXPECT_FALSE(QFileInfo::exists(tree + "-copy/" + each.at));
        EXPECT_FALSE(QFileInfo::exists(tree + "-one"));
    }
}

TEST(FileManager, AFileSwappedForSomethingElseBetweenItsLookAndItsCopyIsNotOpened)
{
    const QString outside = TempFolder() + "/outside-swap";
    WriteFile(outside + "/secret", "not to be copied");
    using Problem = FolderEntryError::Problem;
    for (const auto& [kind, problem] : {std::pair("link", Problem::Link), std::pair("pipe", Problem::Pipe)}) {
        SCOPED_TRACE(kind);
        const QString tree = TempFolder() + "/swap-" + kind;
        WriteFile(tree + "/a/b/file", "x");
        // Asked about the file once the walk has looked at it, and just before it is opened.
        const auto swap = [&](const QString& path) {
            EXPECT_TRUE(QFile::remove(tree + '/' + path));
            EXPECT_TRUE(MakeFolderEntry(kind, tree + '/' + path, outside + "/secret"));
            // Choosing the file lets the copy go on and try to open what now stands in its place.
            return true;
        };
        auto copy = std::async(std::launch::async, [&] {
            // Caught inside the task, because an exception kept in the future would go unnoticed:
            // get is not called here.
            try {
                FileManager::CopyFiles(tree, tree + "-copy", swap, {});
                ADD_FAILURE() << "Copied what took the file's place.";
            } catch (const FolderEntryError& error) {
                EXPECT_EQ(error.What, problem);
                EXPECT_EQ(error.Path, "a/b/file");
            }
        });
        ASSERT_EQ(copy.wait_for(std::chrono::seconds(10)), std::future_status::ready);
        EXPECT_FALSE(QFileInfo::exists(tree + "-copy/a/b/file"));
    }
}

TEST(FileManager, CopiesGiveTheDigestOfEachFileAndOnlyWhatIsChosen)
{
    const QString tree = TempFolder() + "/digests";
    // Covers an empty file, 3 MiB that a copy in pieces must hash and write completely, a hidden
    // file, and ten zero bytes that must not be taken for the end of the data.
    const std::vector<std::pair<QString, QByteArray>> files{
        {"a", ""}, {"b/c", QByteArray(3 << 20, 'c')}, {"b/d/.e", "e"}, {"f", QByteArray(10, '\0')}};
    for (const auto& [path, bytes] : files)
        WriteFile(tree + '/' + path, bytes);
    ASSERT_TRUE(FileManager::CreateDirectory(tree + "/empty"));

    QStringList copied;
    // The second callback runs once a file's copy is complete, so the test can read the copy back
    // and compare its size and digest. Paths arrive in sorted order, relative to the tree.
    FileManager::CopyFiles(
        tree, tree + "-copy", [](const QString& path) { return path != "b/d/.e"; },
        [&](const FolderFile& file, const QByteArray& sha256) {
            const QByteArray bytes = FileManager::ReadAllBytes(tree + "-copy/" + file.Path);
            EXPECT_EQ(file.Size, bytes.size());
            EXPECT_EQ(sha256, QCryptographicHash::hash(bytes, QCryptographicHash::Sha256))
                << qPrintable(file.Path);
            copied << file.Path;
        });
    EXPECT_EQ(copied, (QStringList{"a", "b/c", "f"}));
    EXPECT_EQ(FileManager::ReadAllBytes(tree + "-copy/b/c"), files[1].second);
    // The only file in this folder was not chosen, so the folder is not created either.
    EXPECT_FALSE(QFileInfo::exists(tree + "-copy/b/d"));
    EXPECT_FALSE(QFileInfo::exists(tree + "-copy/empty")) << "Of a choice, only the files chosen are copied.";

    // Without a choice, the whole tree is copied, empty folders included.
    ASSERT_TRUE(FileManager::CopyDirectory(tree, tree + "-all"));
    EXPECT_TRUE(FileManager::IsDirectoryExist(tree + "-all/empty"));
    EXPECT_EQ(FileManager::ReadAllText(tree + "-all/b/d/.e"), "e");
}

TEST(FileManager, ReadsOnlyARegularFileWithinItsBound)
{
    const QString folder = TempFolder() + "/read";
    WriteFile(folder + "/file", "12345");
    // Leads to a file that fits the bound, so a refusal can only come from its being a link.
    ASSERT_TRUE(MakeFolderEntry("link", folder + "/link", folder + "/file"));
    ASSERT_TRUE(MakeFolderEntry("pipe", folder + "/pipe"));
    // The bound is inclusive: five bytes pass with a limit of 5 and are refused with 4.
    EXPECT_EQ(FileManager::ReadRegularFile(folder + "/file", 5), "12345");
    // A pipe without a writer must not hold the reader.
    auto odd = std::async(std::launch::async, [&] {
        return std::vector{FileManager::ReadRegularFile(folder + "/file", 4),
                           FileManager::ReadRegularFile(folder + "/link", 5),
                           FileManager::ReadRegularFile(folder + "/pipe", 5),
                           FileManager::ReadRegularFile(folder, 5),
                           FileManager::ReadRegularFile(folder + "/missing", 5)};
    });
    ASSERT_EQ(odd.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Too large, link, pipe, folder and missing all give an empty result, not an exception.
    for (const auto& read : odd.get())
        EXPECT_FALSE(read);
}

TEST(FileManager, AFileThatCannotBeReadEndsACopyInWords)
{
    const QString tree = TempFolder() + "/unreadable";
    WriteFile(tree + "/a/locked", "x");
    WriteFile(tree + "/b/closed/x", "x");
    ASSERT_TRUE(QFile::setPermissions(tree + "/a/locked", {}));
    ASSERT_TRUE(QFile::setPermissions(tree + "/b/closed", {}));
    // A privileged user can read files whatever their permissions say, so both attempts are made
    // while this object exists.
    const WithoutFileRights asAUser;
    try {
        // Meets a/locked before b/closed, so the error names the file.
        FileManager::CopyFiles(tree, tree + "-copy", {}, {});
        ADD_FAILURE() << "Copied what it cannot read.";
    } catch (const FolderEntryError& error) {
        EXPECT_EQ(error.What, FolderEntryError::Problem::Unreadable);
        EXPECT_EQ(error.Path, "a/locked");
    }
    // Makes the file readable again, leaving the closed folder as the only obstacle for the next
    // walk.
    ASSERT_TRUE(QFile::setPermissions(tree + "/a/locked", QFile::ReadOwner | QFile::WriteOwner));
    try {
        FileManager::VisitFiles(tree, [](const FolderFile&) {});
        ADD_FAILURE() << "Walked through what it cannot read.";
    } catch (const FolderEntryError& error) {
        EXPECT_EQ(error.What, FolderEntryError::Problem::Unreadable);
        EXPECT_EQ(error.Path, "b/closed");
    }
    // A folder needs the execute right to be entered. Without these rights, its content could not
    // be removed later.
    ASSERT_TRUE(
        QFile::setPermissions(tree + "/b/closed", QFile::ExeOwner | QFile::ReadOwner | QFile::WriteOwner));
}

TEST(FileManager, JsonOverwritesOnlyWhatTheFileMentions)
{
    const QString path = TempFolder() + "/record";
    ImageResolution record{1, 2};
    // A missing file gives false and leaves the record at 1x2.
    EXPECT_FALSE(FileManager::FromJsonOverwrite(record, path));

    // Width is not mentioned and keeps its 1, so the result is 1x9.
    FileManager::WriteAllText(path, R"({"Height": 9})");
    EXPECT_TRUE(FileManager::FromJsonOverwrite(record, path));
    EXPECT_EQ(record.ToString(), "1x9");

    FileManager::WriteAllText(path, "{");
    EXPECT_FALSE(FileManager::FromJsonOverwrite(record, path));
    EXPECT_TRUE(LogContains("Json Uygulanamadı: ImageResolution  Hata: "));
    // Saving below a file fails with false, while WriteAllText throws in the same situation.
    EXPECT_FALSE(FileManager::SaveAsJson(record, path + "/below-a-file"));
}

TEST(FileSizeFormatter, SwitchesUnitPastOneHalfInTheLanguageShown)
{
    // The system's own locale must not decide: the sizes follow the language of the texts around them.
    QLocale::setDefault(QLocale("de_DE"));
    InitConfig::SetIsTurkish(false);
    // A unit is left once the value passes half of the next one: 512 stays in bytes, while 513 /
    // 1024 rounds to 0.5 KB. PB is the last unit, so 2^62 bytes become 4,096 PB.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0.0 Bytes"}, {512, "512.0 Bytes"}, {513, "0.5 KB"},
        {1536, "1.5 KB"}, {1048576, "1.0 MB"},  {std::int64_t{1} << 62, "4,096.0 PB"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FileSizeFormatter::FormatSize(bytes), text);

    // Turkish swaps the two separators: a comma before the decimals and a dot between thousands.
    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(FileSizeFormatter::FormatSize(1536), "1,5 KB");
    EXPECT_EQ(FileSizeFormatter::FormatSize(std::int64_t{1} << 62), "4.096,0 PB");
    // The default locale is shared by the whole process, so it is set back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

} // namespace Dravik::VelantoConnect
