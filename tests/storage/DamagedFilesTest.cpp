/*
 * Damages files that the program stored on the device and checks that reading them falls back to a
 * good copy or a default while the damaged bytes stay on disk under a new name. The reading tests
 * first let the program write a good file, then overwrite it with a cut or ill-typed version, read
 * it again and look at the list from TakeSetAsideFiles. That list is shared state which a call
 * empties, so each check consumes what came before it. The last test sets files aside directly and
 * follows them into the message box that tells the user.
 */
#include "core/clipboard/Clipboard.h"
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/MapCacheData.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "model/tree/GroupData.h"
#include "model/tree/SceneData.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaPaths.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"
#include "ui/Araclar.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QFile>
#include <QFileInfo>

#include <ranges>

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

constexpr char TruncatedBy40[] = "truncated";
constexpr char WrongTypes[] = "wrong types";

// Picks the damage by the address of the label, not its text, so callers must pass one of the two
// constants above; an equal literal may lie elsewhere and select the other branch. The file must
// hold at least 40 bytes, as chopped() requires.
QByteArray Damaged(const QString& path, const char* how)
{
    const QByteArray whole = FileManager::ReadAllBytes(path);
    // The second form is valid JSON with a text where a list of groups belongs, so it passes the
    // parser and fails only when the values are converted.
    return how == TruncatedBy40 ? whole.chopped(40) : R"({"Id": 7, "RootGroup": {"Groups": "not a list"}})";
}

// Adds to a signed-in device the saving of a small presentation and the check of what was set
// aside.
class DamagedFiles : public SignedInDevice
{
protected:
    // Empties the list that earlier tests of the process may have filled, since ExpectKept demands
    // exactly one entry.
    DamagedFiles() { (void)TakeSetAsideFiles(); }

    // Makes one group with one scene and saves it, so that both the server and the saved copy on
    // the device know the name. A failed save is recorded, and the presentation is returned all
    // the same.
    static PresentPtr Saved(const QString& sceneName)
    {
        const int user = ApplicationContainer::UserId();
        const auto present = std::make_shared<PresentData>(PresentData{.Name = "Liman", .UserId = user});
        present->RootGroup->Groups = {ToGroupData(ToSceneData(std::vector<MarkerPtr>(), sceneName, user))};
        EXPECT_TRUE(RunTask(SaveToServerCoroutine(present)));
        return present;
    }

    /// That the damaged bytes are kept, under the one new name, and nowhere else.
    static void ExpectKept(const QString& path, const QByteArray& bytes)
    {
        const std::vector<SetAsideFile> files = TakeSetAsideFiles();
        // ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(files.size(), 1U) << path.toStdString();
        EXPECT_EQ(files[0].Path, path);
        EXPECT_EQ(files[0].KeptAs, path + ".unreadable");
        EXPECT_EQ(FileManager::ReadAllBytes(files[0].KeptAs), bytes) << path.toStdString();
        // The path may exist again with new content, as after a fresh clipboard copy; only the
        // same damaged bytes still lying there are a failure.
        EXPECT_FALSE(QFile::exists(path) && FileManager::ReadAllBytes(path) == bytes) << path.toStdString();
    }
};

TEST_F(DamagedFiles, UnreadableUnsavedEditsAreKeptAndTheSavedCopyOpens)
{
    for (const char* how : {TruncatedBy40, WrongTypes}) {
        // Each round needs a presentation of its own: its files have other names, so the plain
        // ".unreadable" name is free again.
        const PresentPtr present = Saved("Saved");
        present->GetScenes()[0]->Name = "Renamed";
        present->IsChanged = true;
        // The device now holds two versions: the edits with "Renamed" here and the saved copy with
        // "Saved". The name read below therefore tells which of them was opened.
        SaveToCache(*present);
        const QByteArray bytes = Damaged(CachePath(*present), how);
        FileManager::WriteAllBytes(CachePath(*present), bytes);

        const PresentResult opened = RunTask(GetPresentCoroutine(present->Id));
        ASSERT_TRUE(opened) << how;
        EXPECT_EQ((*opened)->GetScenes()[0]->Name, "Saved");
        ExpectKept(CachePath(*present), bytes);

        // Again, so that a second damaged copy does not take the first one's name.
        SaveToCache(*present);
        FileManager::WriteAllBytes(CachePath(*present), bytes);
        EXPECT_TRUE(RunTask(GetPresentCoroutine(present->Id)));
        // The first damaged copy still lies under ".unreadable", so the second gets a number. The
        // list was emptied by ExpectKept, which makes the new entry number 0.
        EXPECT_EQ(TakeSetAsideFiles().at(0).KeptAs, CachePath(*present) + ".unreadable-2");
    }
}

TEST_F(DamagedFiles, AnUnreadableSavedCopyIsKeptAndTheServersVersionOpens)
{
    const PresentPtr present = Saved("Saved");
    const QByteArray bytes = Damaged(Path(*present), TruncatedBy40);
    FileManager::WriteAllBytes(Path(*present), bytes);

    // Without a connection nothing can be opened, and the damaged copy is set aside all the same.
    ApplicationContainer::IsLoggedIn = false;
    EXPECT_FALSE(RunTask(GetPresentCoroutine(present->Id)));
    ApplicationContainer::IsLoggedIn = true;
    const PresentResult opened = RunTask(GetPresentCoroutine(present->Id));
    ASSERT_TRUE(opened);
    EXPECT_EQ((*opened)->GetScenes()[0]->Name, "Saved");
    // Taken only after both openings: the single entry shows that the offline attempt set the copy
    // aside and the online one had nothing more to set aside.
    const std::vector<SetAsideFile> files = TakeSetAsideFiles();
    ASSERT_EQ(files.size(), 1U);
    EXPECT_EQ(FileManager::ReadAllBytes(files[0].KeptAs), bytes);
}

TEST_F(DamagedFiles, EveryOtherStoredFileIsKeptAndTheDefaultServes)
{
    // The import fills two of the files under test, the upload list and the media record.
    const DFilePtr picture = ImportPicture(Qt::green);
    const QString preferences = TempFolder() + "/damaged-preferences.json";
    Preferences::Open(preferences);
    Clipboard::Copy(SceneData{.Name = "Liman"});
    Preferences::SetString("kept", "yes");
    Preferences::Save();
    // Each file gets content that differs from its default, here one id, so that an empty answer
    // later can only come from the fallback.
    MapCacheData{.presentationsID = {4}}.Save();

    struct Case
    {
        const char* Name;
        QString Path;
        // Makes the program read the file anew and tells whether it answered with the default.
        std::function<bool()> ReadsTheDefault;
    };
    const std::vector<Case> cases{
        {"upload list", PathOf::UploadListFile,
         [] {
             // The queue lives in memory, so the damage shows only once it is loaded from the file
             // again.
             FileWizard::ReloadQueue();
             return FileWizard::UploadList.empty();
         }},
        {"offline list", PathOf::MapCacheListFile,
         [] { return MapCacheData::Get().presentationsID.empty(); }},
        {"media record", DFilePath_CacheId(*picture),
         [&] { return !ReadRecordFile(DFilePath_CacheId(*picture)); }},
        {"clipboard", PathOf::ClipboardFile, [] { return !Clipboard::TryPaste<SceneData>(); }},
        {"preferences", preferences,
         [&] {
             // Opening again replaces the values in memory, so "kept" has to come from the damaged
             // file; "default" means that it could not.
             Preferences::Open(preferences);
             return Preferences::GetString("kept", "default") == "default";
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Name);
        const QByteArray bytes = FileManager::ReadAllBytes(each.Path).chopped(4);
        // Guards the setup: without remaining bytes there would be no damaged content to keep.
        ASSERT_FALSE(bytes.isEmpty());
        FileManager::WriteAllBytes(each.Path, bytes);
        EXPECT_TRUE(each.ReadsTheDefault());
        ExpectKept(each.Path, bytes);
    }
    // Preferences are shared by the process, so they are pointed back at another file than the one
    // damaged here.
    Preferences::Open(TempFolder() + "/preferences.json");
}

TEST_F(DamagedFiles, ANewCopyDoesNotGoOverADamagedOneThatWasNeverPasted)
{
    Clipboard::Copy(SceneData{.Name = "Liman"});
    const QByteArray bytes = FileManager::ReadAllBytes(PathOf::ClipboardFile).chopped(4);
    FileManager::WriteAllBytes(PathOf::ClipboardFile, bytes);
    // The copy itself has to notice the unreadable file and set it aside before writing "Kule"
    // over it; no paste has read it until now.
    Clipboard::Copy(SceneData{.Name = "Kule"});
    ExpectKept(PathOf::ClipboardFile, bytes);
    const ScenePtr pasted = Clipboard::TryPaste<SceneData>();
    ASSERT_TRUE(pasted);
    EXPECT_EQ(pasted->Name, "Kule");
}

TEST_F(DamagedFiles, TheUserIsToldOnceWhatWasKeptWhere)
{
    // Runs once for each language, since both the kinds and the sentence around them are
    // translated.
    for (const bool turkish : {false, true}) {
        InitConfig::SetIsTurkish(turkish);
        const Araclar tools;
        // Each says what it held; only the first five are listed.
        const std::vector<std::pair<QString, QString>> files = {
            {PathOf::UploadListFile, STR::SetAsideUploadList()},
            {PathOf::PresentsFolder + "7.dprc", STR::SetAsideUnsavedEdits()},
            {PathOf::DFilesFolder + "_3.dfile", STR::SetAsideMediaRecord()},
            {PathOf::DFilesFolder + "3.txt", STR::SetAsideMediaContent()},
            {TempFolder() + "/notice-4.json", STR::SetAsideOtherFile()},
            {TempFolder() + "/notice-5.json", STR::SetAsideOtherFile()},
            {TempFolder() + "/notice-6.json", STR::SetAsideOtherFile()},
        };
        for (const auto& [path, kind] : files) {
            FileManager::WriteAllText(path, "{");
            ASSERT_TRUE(SetAside(path, "test"));
        }
        StepFrames(2);

        ASSERT_TRUE(UyariPenceresi::aktif);
        const QString message = UyariPenceresi::aktif->Message();
        // Seven files are set aside and five are listed, so "notice-5" and "notice-6" remain, and
        // the closing line has to say 2.
        for (const auto& [path, kind] : files | std::views::take(5)) {
            const QString line = kind + ": " + path + " → " + QFileInfo(path).fileName() + ".unreadable";
            EXPECT_TRUE(message.contains(line)) << message.toStdString() << "\nlacks " << line.toStdString();
        }
        EXPECT_FALSE(message.contains("notice-5.json"));
        EXPECT_TRUE(message.contains(STR::Format(STR::AndMoreFiles(), 2)));
        EXPECT_TRUE(message.contains(turkish ? "okunamadı" : "could not be read"));
        // Closed so that the next round meets a message of its own.
        UyariPenceresi::aktif->kapat();
        StepFrames(2);
        // Frees the names; otherwise the second round would get numbered ones such as
        // ".unreadable-2" and its lines would not match.
        for (const auto& [path, kind] : files)
            QFile::remove(path + ".unreadable");
    }
    InitConfig::SetIsTurkish(false);
}

} // namespace

} // namespace Dravik::VelantoConnect
