/*
 * Tries export, import, backup, restore, rename and clearing of a user's local data against real
 * folders on disk, some by calling LocalData directly and some by clicking through the home
 * window. The backup and restore calls return a problem text, or nothing when they succeed, so
 * EXPECT_FALSE around such a call means that it worked. Many tests publish one presentation, back
 * up, publish a second and then restore: which of the two still has a local copy tells whether the
 * data was replaced. Refusals are also checked for folders left beside the data folder. The data
 * folder, the upload queue and the chosen language are shared by the whole process, so the order
 * of steps within a test matters.
 */
#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "home/actions/LocalData.h"
#include "storage/presents/PresentFiles.h"
#include "support/FolderEntries.h"
#include "support/FullDisk.h"
#include "support/home/BackupLists.h"
#include "support/home/HomeFixture.h"
#include "support/storage/SampleMedia.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <sys/inotify.h>
#include <unistd.h>

namespace Dravik::VelantoConnect::Testing {

namespace {

// Day, month, hour and minute all have one digit here, so the name below shows that no zeros are
// padded in: 09:07:30 on 5 March becomes "5.3.2024 9.7.30". The two constants must change
// together, because the tests build the backup's path from the name and do not ask CreateBackup
// for it.
const QDateTime BackupTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC);
const QString BackupName = "Velanto Database Backup 5.3.2024 9.7.30";

class FileActions : public HomeFixture
{
protected:
    /// "Before" published and backed up into a folder of its own, then "After" published.
    struct Backup
    {
        // The tests unpack this struct by position, as [before, after, whole, presentation].
        // Swapping two members of the same type would still compile and would quietly turn the
        // checks round.
        PresentPtr Before, After;
        QString Folder;
        /// Of "Before", below the backup.
        QString Presentation;
    };
    // The order of the steps is the point: "Before" is in the backup and "After" is not. A refused
    // restore therefore leaves After readable, and one that took place makes it disappear.
    static Backup BackUpBetweenTwo()
    {
        Backup backup{.Before = Publish("Before"), .Folder = TempFolder() + "/backups/" + BackupName};
        // EXPECT and not ASSERT, since ASSERT leaves the function with a plain return and this one
        // has to return a value.
        EXPECT_FALSE(LocalData::CreateBackup(TempFolder() + "/backups", BackupTime));
        backup.After = Publish("After");
        backup.Presentation = "p/" + QString::number(backup.Before->Id) + ".dprs";
        return backup;
    }

    // Answers a file prompt that is already open, for saving as well as for opening: it types the
    // path and accepts it with Return. Whatever follows, such as a question about overwriting, is
    // left to the caller.
    void ChooseFile(const QString& path) const
    {
        m_window.Fill("fileName", path);
        m_window.Press(Qt::Key_Return);
    }

    // Needs the home window to be open and a presentation published under the name "Tour", since
    // the menu is found by that name.
    void Export(const QString& path) const
    {
        ChooseFromRowMenu(m_window, "Tour", "Export Presentation");
        ChooseFile(path);
    }

    void Import(const QString& path) const
    {
        m_window.Click("Import");
        ChooseFile(path);
    }

    const QString m_file = TempFolder() + "/tour.dmtp";
};

/// Whether anything opened a file or a folder in the watched folders since the last call.
class OpenWatch
{
public:
    // Non-blocking, so that reading an empty queue returns at once and does not hang the test. A
    // watch covers a folder and its direct entries but not what lies deeper, so subfolders have to
    // be passed as well.
    explicit OpenWatch(const QStringList& folders)
        : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& folder : folders)
            EXPECT_GE(
                inotify_add_watch(m_descriptor, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS),
                0);
    }
    ~OpenWatch() { ::close(m_descriptor); }
    // The object owns its descriptor, and a copy would close the same descriptor a second time.
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    // Reads until the queue is empty, so a call also forgets what it has reported and the next one
    // tells of later openings alone. Calling it just before an action therefore clears away the
    // events of the setup.
    bool SawAnOpening() const
    {
        // The kernel writes inotify_event records here, hence the alignment. A buffer too small
        // for one record would make read fail, which would look like no event at all; a record
        // with a name of 255 bytes needs 272, so 4096 leaves ample room.
        alignas(inotify_event) char events[4096];
        bool saw = false;
        while (::read(m_descriptor, events, sizeof events) > 0)
            saw = true;
        return saw;
    }

private:
    int m_descriptor;
};

/// The backup's list, to change it as an earlier version or someone else would have written it.
QJsonObject ReadList(const QString& backup)
{
    // Text that does not parse gives an empty object and no error, so a caller that relies on
    // entries has to check that there are some.
    return QJsonDocument::fromJson(FileManager::ReadAllBytes(backup + "/VelantoBackup.json")).object();
}

// Changes the list alone and leaves the files beside it, which is how a test makes the two
// disagree.
void WriteList(const QString& backup, const QJsonObject& list)
{
    FileManager::WriteAllBytes(backup + "/VelantoBackup.json", QJsonDocument(list).toJson());
}

} // namespace

TEST_F(FileActions, AnExportBecomesAnotherUsersOwnPresentation)
{
    const PresentPtr original = Publish("Tour", MakeSamplePresent());
    // A file already stands at the target, so the export has to ask first. "No" must leave these
    // bytes alone, and "Yes" must replace them.
    FileManager::WriteAllText(m_file, "older");
    OpenHome();
    Export(m_file);
    m_window.Click("No");
    EXPECT_EQ(FileManager::ReadAllText(m_file), "older");
    Export(m_file);
    m_window.Click("Yes");
    ExpectWarning("Presentation Exported Succesfully");

    SwitchToDevice("burak");
    m_server.SignIn(Burak);
    OpenHome();
    Import(m_file);
    m_window.WaitFor("presentation:Tour");
    // The new presentation is expected at the end of the list, which holds only once its row has
    // shown up, hence the wait before.
    const PresentPtr imported = PresentListController::LoadedPresentations.back();
    // The id of the account that has just signed in, not of the one that exported the file.
    EXPECT_EQ(imported->UserId, 2);
    EXPECT_EQ(imported->GetScenes().size(), original->GetScenes().size());
    // A higher id shows that the logo was taken in as a new file of the second user and does not
    // point to the one of the first.
    EXPECT_GT(imported->Logo->Id, original->Logo->Id);
}

TEST_F(FileActions, AFailedWriteIsNotReportedAsSuccess)
{
    Publish("Tour");
    OpenHome();
    // With its ending the name has 305 characters, more than the 255 bytes that common Linux file
    // systems allow. Writing it fails even for root, which a folder without write permission would
    // not ensure.
    const QString unwritable = TempFolder() + '/' + QString(300, 'x') + ".dmtp";
    Export(unwritable);
    ExpectWarning("The file could not be written: " + unwritable);
}

TEST_F(FileActions, ARefusedOrCancelledImportSavesNothing)
{
    Publish("Tour", MakeSamplePresent());
    OpenHome();
    Export(m_file);
    ExpectWarning("Presentation Exported Succesfully");
    // Counted after the setup, so that requests made by publishing do not matter and any later
    // rise comes from an import.
    const int adds = m_server.RequestCount("/api/present/add");

    const QString newer = TempFolder() + "/newer.dmtp";
    FileManager::WriteAllText(newer, R"({"Version":99})");
    Import(newer);
    m_window.WaitFor(STR::ToOpenThisPresentationPleaseUpdateYourApplication());
    WaitForOverlayToEnd();

    // Without an answer the upload cannot end, which holds the import at its progress screen long
    // enough to cancel it.
    m_server.FailAlways("/api/file/upload", Failure::Silence);
    Import(m_file);
    m_window.WaitFor("Uploading Files");
    // Cancelling is to happen while a file is on its way. Clicking earlier would try the simpler
    // case in which no upload has started.
    ASSERT_TRUE(StepUntil([] { return FileWizard::DFileInProgress != nullptr; }));
    m_window.Screenshot("import");
    m_window.Click("Cancel");
    // After the cancel the queue has shrunk to the one file in progress; the import's other files
    // no longer wait in it.
    EXPECT_EQ(FileWizard::UploadList, std::vector{FileWizard::DFileInProgress});
    EXPECT_EQ(m_server.RequestCount("/api/present/add"), adds);
}

TEST_F(FileActions, ARestoreBringsBackTheBackupWithItsUploadQueue)
{
    // Uploads that get no answer stay queued, so the red picture is still waiting when the backup
    // is made.
    m_server.FailAlways("/api/file/upload", Failure::Silence);
    const PresentPtr before = Publish("Before");
    const int queuedId = ImportPicture(Qt::red)->CacheId;
    EXPECT_FALSE(LocalData::CreateBackup(TempFolder(), QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    ImportPicture(Qt::blue);

    EXPECT_FALSE(LocalData::RestoreDatabase(TempFolder() + "/Velanto Database Backup 5.3.2024 9.7.30"));
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    // The queue in memory must follow the restored data: one entry, the red picture from the
    // backup. The blue one, queued after the backup, has to be gone.
    ASSERT_EQ(FileWizard::UploadList.size(), 1u);
    EXPECT_EQ(FileWizard::UploadList[0]->CacheId, queuedId);
    // The pattern also matches the working folders that a restore makes beside the data, so a
    // single "Data" means that none was left behind.
    EXPECT_EQ(QDir(PathOf::Data + "..").entryList({"Data*"}), QStringList{"Data"});
}

TEST_F(FileActions, AWrongFolderNeverCostsTheData)
{
    const PresentPtr present = Publish("Tour");
    const QString parent = QDir::cleanPath(PathOf::Data + "..");
    // The parent folder and "inner" get a "p" folder as a real backup has, so the presence of "p"
    // alone must not be enough to accept them. "holiday" stays empty.
    for (const QString& folder : {parent + "/p", PathOf::Data + "inner/p", TempFolder() + "/holiday"})
        QDir().mkpath(folder);
    // A link has a path that shares nothing with the data folder's, so comparing the paths as text
    // would not notice that both are the same folder.
    QFile::link(PathOf::Data, TempFolder() + "/link");

    for (const QString& folder :
         {PathOf::Data, parent, PathOf::Data + "inner", TempFolder() + "/holiday", TempFolder() + "/link"})
        EXPECT_TRUE(LocalData::RestoreDatabase(folder)) << folder.toStdString();
    // This target lies inside the data itself, where a backup would become part of what it copies.
    EXPECT_TRUE(LocalData::CreateBackup(PathOf::PresentsFolder, QDateTime::currentDateTime()));
    // /dev/null is a device and not a folder, so nothing can be created below it, whatever rights
    // the test runs with.
    EXPECT_TRUE(LocalData::CreateBackup("/dev/null/nowhere", QDateTime::currentDateTime()));
    EXPECT_TRUE(ReadLocalCopy(present->Id));
}

TEST_F(FileActions, ARestoreTakesOnlyAWholeBackup)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    const QString whole = backups + "/Velanto Database Backup 5.3.2024 9.7.30";
    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    // The finished backup is the sole entry: the folder it was built in must not remain beside it.
    EXPECT_EQ(QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QFileInfo(whole).fileName()});
    const PresentPtr after = Publish("After");
    // A path inside the good backup. The cases below swap the front part for that of their own
    // copy, working on a temporary string because replace changes the string it is called on.
    const QString savedCopy = QDir(whole).filePath("p/" + QString::number(before->Id) + ".dprs");

    const QString unfinished = STR::Pick("yarım kalmış", "never finished");
    const QString earlier = STR::Pick("eski bir sürümüyle", "earlier version");
    // Each case has a name, a way to damage its own copy of the good backup, and words that the
    // refusal must contain. "unfinished" and "earlier" do the same damage, removing the list; it
    // is the folder's name that makes the answers differ.
    const std::vector<std::tuple<const char*, std::function<void(const QString&)>, QString>> cases{
        {"unfinished", [](const QString& copy) { QFile::remove(copy + "/VelantoBackup.json"); }, unfinished},
        {"lost-file", [&](const QString& copy) { QFile::remove(QString(savedCopy).replace(whole, copy)); },
         unfinished},
        {"cut-file", [&](const QString& copy) { QFile(QString(savedCopy).replace(whole, copy)).resize(10); },
         unfinished},
        {"unreadable-list",
         [](const QString& copy) {
             FileManager::WriteAllText(copy + "/VelantoBackup.json", "{\"Files\": [");
         },
         unfinished},
        // A list far larger than any backup's, as a damaged file system may show one, is not read whole.
        {"huge-list",
         [](const QString& copy) { QFile(copy + "/VelantoBackup.json").resize(std::int64_t(1) << 40); },
         unfinished},
        {"wrong-types",
         [](const QString& copy) {
             // Valid JSON with a number for the path and a string for the size, so a successful
             // parse alone must not count as a readable list.
             FileManager::WriteAllText(copy + "/VelantoBackup.json",
                                       "{\"Files\": [{\"Path\": 7, \"Size\": \"x\"}]}");
         },
         unfinished},
        {"outside-paths",
         [&](const QString& copy) {
             QJsonObject list = ReadList(copy);
             QJsonArray files = list["Files"].toArray();
             for (const QString& path : {QString("../outside.dprs"), TempFolder() + "/outside.dprs"}) {
                 // The file exists and has the 7 bytes its entry claims, so neither a missing file
                 // nor a wrong size explains the refusal. Both paths lead to it, since the copy
                 // lies directly in the temporary folder and ".." is that folder.
                 FileManager::WriteAllText(TempFolder() + "/outside.dprs", "outside");
                 files.append(QJsonObject{{"Path", path}, {"Size", 7}, {"Sha256", QString(64, 'a')}});
             }
             list["Files"] = files;
             WriteList(copy, list);
         },
         unfinished},
        {"earlier", [](const QString& copy) { QFile::remove(copy + "/VelantoBackup.json"); }, earlier},
    };
    for (const auto& [name, damage, text] : cases) {
        SCOPED_TRACE(name);
        // The "-unfinished-" part marks a folder in which a backup is still being built. Comparing
        // with a std::string compares the characters, where two char pointers would compare
        // addresses.
        const QString copy =
            TempFolder() + '/' + name + (name == std::string("unfinished") ? "-unfinished-abc123" : "");
        ASSERT_TRUE(FileManager::CopyDirectory(whole, copy));
        damage(copy);
        const auto problem = LocalData::RestoreDatabase(copy);
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains(text)) << qPrintable(*problem);
        // All cases share the same data, so this also makes sure that the next one starts with
        // After still in place.
        EXPECT_TRUE(ReadLocalCopy(after->Id));
    }

    // An earlier version's backup, once the user has said to take it all the same.
    EXPECT_FALSE(LocalData::RestoreDatabase(TempFolder() + "/earlier", true));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    const PresentPtr later = Publish("Later");
    EXPECT_FALSE(LocalData::RestoreDatabase(whole));
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(later->Id));
    // The list describes the backup and is not part of the data, so a restore must not carry it
    // over.
    EXPECT_FALSE(FileManager::IsFileExist(PathOf::Data + "VelantoBackup.json"));
}

TEST_F(FileActions, ACraftedListTakesNoMoreMemoryThanAGenuineOneOfItsSize)
{
    const PresentPtr kept = Publish("Kept");
    // The list of a backup of 150 000 files, about 26 MB, and as many empty entries as fit into that size.
    // Neither folder holds the files.
    const QByteArray genuine = GenuineBackupList(150'000);
    // An empty entry with its comma takes 3 bytes, so 26 MB hold some 8.7 million entries against
    // 150 000 genuine ones. The last "{}" has no comma because JSON allows none there. The whole
    // is at most 14 bytes longer than the genuine list, which keeps the two comparable.
    const QByteArray crafted = "{\"Files\":[" + QByteArray("{},").repeated(genuine.size() / 3) + "{}]}";
    // The genuine list is the yardstick. The crafted one may cost up to five times as much, with
    // the yardstick counted as at least 10 MB: if the genuine list cost 4 MB, the limit would be
    // 50 MB and not 20.
    const ListRestore fromGenuine = RestoreFromList(TempFolder() + "/genuine", genuine);
    const ListRestore fromCrafted = RestoreFromList(TempFolder() + "/crafted", crafted);
    std::printf("lists of %lld bytes cost %.0f MB (genuine) and %.0f MB (crafted)\n", genuine.size(),
                fromGenuine.Megabytes, fromCrafted.Megabytes);
    // Both must be refused because their files are absent; a list that was turned away for another
    // reason would say nothing about the cost of going through its entries.
    for (const ListRestore& restore : {fromGenuine, fromCrafted})
        EXPECT_TRUE(restore.Problem && restore.Problem->contains(STR::Pick("yarım kalmış", "never finished")))
            << qPrintable(restore.Problem.value_or("restored"));
    // The parsed text of any list takes about ten times its size, a genuine list's entries then little more.
    EXPECT_LT(fromCrafted.Megabytes, 5 * std::max(fromGenuine.Megabytes, 10.0));
    EXPECT_TRUE(ReadLocalCopy(kept->Id));
}

TEST_F(FileActions, ARestoreOpensNothingButTheFilesAndFoldersOfTheBackup)
{
    const auto [before, after, whole, presentation] = BackUpBetweenTwo();

    // Outside every backup: a file as large as the presentation, and a copy of the presentations' folder.
    const QString outside = TempFolder() + "/outside";
    ASSERT_TRUE(QDir().mkpath(outside));
    // With the same size as the presentation, this file would pass a check of the size if a link
    // to it were followed. The copied folder goes further: its files match the list in content
    // too.
    FileManager::WriteAllBytes(outside + "/secret",
                               QByteArray(QFileInfo(whole + '/' + presentation).size(), 's'));
    ASSERT_TRUE(FileManager::CopyDirectory(whole + "/p", outside + "/p"));
    const OpenWatch watch({outside, outside + "/p"});

    struct Case
    {
        const char* name;
        // Returns whether the damage could be done, so that the loop can tell a missing right from
        // a restore that went wrong.
        std::function<bool(const QString& copy)> damage;
        // The entry's path below the backup and the words for what it is, both as the message has
        // to name them.
        QString entry, kind;
    };
    // The file has to go first, since the new entry takes its name. If deleting fails, nothing is
    // made and the case reports it.
    const auto replaced = [](const QString& path, const char* kind, const QString& to = {}) {
        return FileManager::DeleteFile(path) && MakeFolderEntry(kind, path, to);
    };
    // Links stand in for a listed file, an unlisted one, a subfolder, the presentations' folder
    // and the list itself. The other kinds are no less awkward to open: a named pipe, for one, can
    // block its reader until somebody writes.
    const std::vector<Case> cases{
        {"listed-link",
         [&](const QString& copy) {
             return replaced(copy + '/' + presentation, "link", outside + "/secret");
         },
         presentation, "a link"},
        {"unlisted-link",
         [&](const QString& copy) {
             return MakeFolderEntry("link", copy + "/p/9999.dprs", outside + "/secret");
         },
         "p/9999.dprs", "a link"},
        {"folder-link",
         [&](const QString& copy) { return MakeFolderEntry("link", copy + "/c/more", outside); }, "c/more",
         "a link"},
        {"linked-folder",
         [&](const QString& copy) {
             return FileManager::DeleteDirectory(copy + "/p")
                    && MakeFolderEntry("link", copy + "/p", outside + "/p");
         },
         "p", "a link"},
        {"linked-list",
         [&](const QString& copy) {
             return QFile::copy(copy + "/VelantoBackup.json", outside + "/list")
                    && replaced(copy + "/VelantoBackup.json", "link", outside + "/list");
         },
         "VelantoBackup.json", "a link"},
        {"socket", [&](const QString& copy) { return MakeFolderEntry("socket", copy + "/c/s"); }, "c/s",
         "a socket"},
        {"device", [&](const QString& copy) { return MakeFolderEntry("device", copy + "/c/t/null"); },
         "c/t/null", "a device"},
        {"pipe", [&](const QString& copy) { return MakeFolderEntry("pipe", copy + "/c/queue"); }, "c/queue",
         "a named pipe"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const QString copy = TempFolder() + '/' + each.name;
        ASSERT_TRUE(FileManager::CopyDirectory(whole, copy));
        // Making a device node takes a right that an ordinary user lacks, so that case may be
        // skipped. Any other case that cannot be set up fails the test and does not drop out
        // unseen.
        if (!each.damage(copy)) {
            EXPECT_EQ(each.name, std::string("device")) << "Only a device needs a right to make.";
            continue;
        }
        (void)watch.SawAnOpening();
        // The events so far were discarded just before, as the setup itself opens watched files:
        // "linked-list" copies the list into the outside folder. What is seen from here on comes
        // from the restore.
        const auto problem = LocalData::RestoreDatabase(copy);
        ASSERT_TRUE(problem);
        EXPECT_EQ(*problem,
                  each.entry + " in the backup is not a file but " + each.kind
                      + ". A backup holds only files and folders, so nothing was restored. The data "
                        "on this device is as it was.");
        EXPECT_TRUE(ReadLocalCopy(after->Id));
        EXPECT_FALSE(watch.SawAnOpening());
        // Nor would an earlier version's backup be taken with it.
        QFile::remove(copy + "/VelantoBackup.json");
        // For "linked-list" the offending entry was the link just removed. What remains is an
        // ordinary backup without a list, which would be restored and would replace the data for
        // the cases that follow.
        if (each.entry != "VelantoBackup.json")
            EXPECT_EQ(LocalData::RestoreDatabase(copy, true), problem);
        EXPECT_FALSE(watch.SawAnOpening());
        EXPECT_EQ(QDir(PathOf::Data + "..").entryList({"Data*"}), QStringList{"Data"});
    }

    // Uses the copy that the "socket" case left behind, already without its list. The language
    // holds for the whole process, so it is set back below; with EXPECT in between, a mismatch
    // does not skip that step.
    InitConfig::SetIsTurkish(true);
    EXPECT_EQ(
        LocalData::RestoreDatabase(TempFolder() + "/socket"),
        "Yedekteki c/s bir dosya değil, bir soket. Yedekte yalnızca dosyalar ve klasörler olur, bu yüzden "
        "hiçbir şey geri yüklenmedi. Bu cihazdaki veriler olduğu gibi duruyor.");
    InitConfig::SetIsTurkish(false);
    EXPECT_TRUE(ReadLocalCopy(after->Id));
}

TEST_F(FileActions, ARestoreChecksWhatEveryFileHolds)
{
    std::vector<PresentPtr> before;
    for (const char* name : {"Bir", "İki", "Üç"})
        before.push_back(Publish(name));
    ImportPicture(Qt::red);
    const QString backups = TempFolder() + "/backups";
    const QString whole = backups + '/' + BackupName;
    ASSERT_FALSE(LocalData::CreateBackup(backups, BackupTime));
    const PresentPtr after = Publish("After");

    // The list holds the SHA-256 of every file.
    const QJsonArray files = ReadList(whole)["Files"].toArray();
    // Keeps the loop below from passing without having compared anything, which it would do on an
    // empty array.
    ASSERT_GE(files.size(), 5);
    for (const QJsonValue file : files) {
        const QString path = file["Path"].toString();
        EXPECT_EQ(file["Sha256"].toString(),
                  QCryptographicHash::hash(FileManager::ReadAllBytes(whole + '/' + path),
                                           QCryptographicHash::Sha256)
                      .toHex())
            << path.toStdString();
    }

    // Every presentation of the backup overwritten by as many random bytes.
    const QString damaged = TempFolder() + "/damaged";
    ASSERT_TRUE(FileManager::CopyDirectory(whole, damaged));
    QStringList presentations = QDir(damaged + "/p").entryList(QDir::Files);
    ASSERT_EQ(presentations.size(), 3);
    for (const QString& name : presentations) {
        const QString path = damaged + "/p/" + name;
        QByteArray bytes(QFileInfo(path).size(), Qt::Uninitialized);
        // The size stays the same, so the content alone gives the damage away. The fixed seed
        // produces the same random words in each run.
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        FileManager::DeleteFile(path);
        FileManager::WriteAllBytes(path, bytes);
    }
    // The message names the first damaged file in the order of the names as text, not of the ids
    // as numbers: "10.dprs" would come before "9.dprs".
    presentations.sort();
    EXPECT_EQ(LocalData::RestoreDatabase(damaged),
              "The file p/" + presentations.first()
                  + " in the backup is not as it was when the backup was made, so nothing was restored. The "
                    "data on this device is as it was.");
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    EXPECT_EQ(QDir(PathOf::Data + "..").entryList({"Data*"}), QStringList{"Data"});

    // A list that has lost the digest of one file is no earlier version's: that file is not taken unchecked,
    // even once the user has said to take an earlier version's backup.
    const QString stripped = TempFolder() + "/stripped";
    ASSERT_TRUE(FileManager::CopyDirectory(whole, stripped));
    QJsonObject strippedList = ReadList(stripped);
    QJsonArray strippedFiles = strippedList["Files"].toArray();
    // toObject and toArray return copies, so the change has to be put back step by step, the entry
    // into the array and the array into the list, before it is written.
    QJsonObject strippedEntry = strippedFiles[1].toObject();
    strippedEntry.remove("Sha256");
    strippedFiles[1] = strippedEntry;
    strippedList["Files"] = strippedFiles;
    WriteList(stripped, strippedList);
    const QString lost = "The file " + strippedEntry["Path"].toString() + " in the backup is not as it was";
    // The other entries still have their digests, so this is a damaged list and not an old one.
    // Agreeing to an earlier version's backup must not change the answer.
    for (const bool acceptEarlierVersion : {false, true}) {
        const auto problem = LocalData::RestoreDatabase(stripped, acceptEarlierVersion);
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->startsWith(lost)) << qPrintable(*problem);
        EXPECT_TRUE(ReadLocalCopy(after->Id));
    }

    // A list from before the files' digests were kept is asked about, and taken once the user says so.
    const QString earlier = TempFolder() + "/earlier-list";
    ASSERT_TRUE(FileManager::CopyDirectory(whole, earlier));
    QJsonObject list = ReadList(earlier);
    // Here all entries lose their digest, and that is what makes the list count as an earlier
    // version's. One entry without it, as above, does not.
    QJsonArray undigested;
    for (const QJsonValue file : list["Files"].toArray()) {
        QJsonObject entry = file.toObject();
        entry.remove("Sha256");
        undigested.append(entry);
    }
    list["Files"] = undigested;
    WriteList(earlier, list);
    // The question comes back the same way as a refusal, and nothing has been restored yet. Saying
    // yes means calling again with true.
    const auto question = LocalData::RestoreDatabase(earlier);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->endsWith("Restore it all the same?")) << qPrintable(*question);
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    EXPECT_FALSE(LocalData::RestoreDatabase(earlier, true));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    for (const PresentPtr& present : before)
        EXPECT_TRUE(ReadLocalCopy(present->Id));
    EXPECT_FALSE(FileManager::IsFileExist(PathOf::Data + "VelantoBackup.json"));
}

TEST_F(FileActions, ARestoreThatCannotReadAFileSaysSo)
{
    const auto [before, after, whole, presentation] = BackUpBetweenTwo();
    ASSERT_TRUE(QFile::setPermissions(whole + '/' + presentation, {}));
    {
        // Root can read a file whatever its permissions say, so the refusal is tried while this
        // object lives. The block ends before the later steps, which need the usual rights again.
        const WithoutFileRights asAUser;
        EXPECT_EQ(LocalData::RestoreDatabase(whole), presentation
                                                         + " in the backup could not be read, so nothing was "
                                                           "restored. The data on this device is as it was.");
    }
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    // The same backup is restored once it can be read, so the refused attempt has damaged neither
    // it nor the data.
    ASSERT_TRUE(QFile::setPermissions(whole + '/' + presentation, QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(LocalData::RestoreDatabase(whole));
    EXPECT_TRUE(ReadLocalCopy(before->Id));
}

TEST_F(FileActions, TheWindowKeepsDrawingWhileALargeBackupIsMadeAndRestored)
{
    const PresentPtr before = Publish("Before");
    // Enough files that copying them takes many frames.
    const QString bulk = PathOf::DFilesFolder + "bulk/";
    ASSERT_TRUE(QDir().mkpath(bulk));
    for (int i = 0; i < 20000; ++i) {
        // The 20000 files of 4096 bytes come to about 82 MB. Each is filled with the low byte of
        // its number, so two neighbours that got mixed up would differ.
        QFile file(bulk + QString::number(i));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(QByteArray(4096, char(i))) == 4096);
    }
    const QString backups = TempFolder() + "/backups";
    QDir().mkpath(backups);
    OpenHome();

    // From the choice of the folder to the end of the wait screen, the longest frame is a small part.
    const auto chooseAndMeasure = [&](const QString& item, const QString& folder, const QString& waitText,
                                      const std::function<void()>& eachFrame = {}) {
        m_window.Click("Data on this device");
        m_window.Click(item);
        m_window.Fill("fileName", folder);
        m_window.Press(Qt::Key_Return);
        QElapsedTimer whole, frame;
        whole.start();
        qint64 longest = 0;
        bool sawWaitScreen = false;
        while (whole.elapsed() < 120'000) {
            const bool isWaiting = m_window.Find(waitText);
            if (sawWaitScreen && !isWaiting)
                break;
            sawWaitScreen |= isWaiting;
            if (eachFrame)
                eachFrame();
            // Started after eachFrame, so file work done by the test itself does not count as a
            // slow frame.
            frame.start();
            StepFrames(1);
            longest = std::max(longest, frame.elapsed());
        }
        EXPECT_TRUE(sawWaitScreen);
        std::printf("%s: the longest frame took %lld ms of %lld ms\n", qPrintable(item), longest,
                    whole.elapsed());
        // The limit is relative so that it suits slow and fast machines: if the whole job took
        // 4000 ms, no frame may reach 1000 ms.
        EXPECT_LT(longest * 4, whole.elapsed()) << "The work held the window for most of its time.";
    };
    // Halfway through the copy the program writes to the data, as the upload queue may: the backup has the
    // data as it is at its end.
    bool hasChanged = false;
    // Runs before every frame but acts once, as soon as file 5000 shows up in the folder being
    // built. That proves the copy is under way.
    const auto changeHalfway = [&] {
        const QStringList building = QDir(backups).entryList({"*-unfinished-*"}, QDir::Dirs);
        if (hasChanged || building.isEmpty()
            || !QFileInfo::exists(backups + '/' + building[0] + "/c/bulk/5000"))
            return;
        hasChanged = true;
        // The changes cover the ways a file can differ from its copy: "0" is replaced by a new
        // file, "1" is changed in place and keeps its size, "new" is added and "9999" is removed.
        // One more and one less leaves 20000 files, the number checked at the end.
        FileManager::DeleteFile(bulk + "0");
        FileManager::WriteAllBytes(bulk + "0", QByteArray(4096, 'n'));
        QFile inPlace(bulk + "1");
        ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite) && inPlace.write("changed") == 7);
        FileManager::WriteAllBytes(bulk + "new", "new");
        ASSERT_TRUE(QFile::remove(bulk + "9999"));
    };
    chooseAndMeasure(STR::CreateDatabaseBackup(), backups, STR::CreatingBackup(), changeHalfway);
    // Were the copy over before a frame could catch it, the changes would never have been made and
    // the rest would pass without testing them.
    ASSERT_TRUE(hasChanged);
    ExpectWarning(STR::BackupSucceed());
    const auto bulkFiles = [](const QString& folder) {
        QHash<QString, QByteArray> files;
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            files[name] = FileManager::ReadAllBytes(folder + '/' + name);
        return files;
    };
    // Read from the live folder after the backup has ended, since the backup is expected to match
    // that state. The folder is then deleted, so the files found after the restore can have come
    // from nowhere but the backup.
    const QHash<QString, QByteArray> backedUp = bulkFiles(bulk);
    const PresentPtr after = Publish("After");
    ASSERT_TRUE(FileManager::DeleteDirectory(bulk));

    // value(0) gives an empty string when there is no backup, where indexing with [0] would be out
    // of range.
    const QString backup = QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
    chooseAndMeasure(STR::RestoreDatabase(), backups + '/' + backup, STR::RestoringDatabase());
    m_window.WaitFor("presentation:Before");
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    EXPECT_EQ(backedUp.size(), 20000);
    // Compared inside EXPECT_TRUE, so that a mismatch does not try to print some 80 MB of file
    // contents.
    EXPECT_TRUE(bulkFiles(bulk) == backedUp);
}

TEST_F(FileActions, AnEarlierVersionsBackupIsRestoredThroughTheWindowOnlyOnceTheUserSaysSo)
{
    const auto [before, after, whole, presentation] = BackUpBetweenTwo();
    ASSERT_TRUE(QFile::remove(whole + "/VelantoBackup.json"));
    OpenHome();
    // Stops at the question and leaves the answer to the caller, so both answers start from the
    // same point.
    const auto chooseRestore = [&] {
        m_window.Click("Data on this device");
        m_window.Click(STR::RestoreDatabase());
        m_window.Fill("fileName", whole);
        m_window.Press(Qt::Key_Return);
        m_window.WaitFor(
            "This backup was made by an earlier version of the application, and whether it was "
            "finished cannot be told. Half a backup would lose presentations. Restore it all the "
            "same?");
    };
    chooseRestore();
    m_window.Click("No");
    // Gives a restore that was wrongly started after "No" time to show itself; checking at once
    // could miss it.
    StepSeconds(1);
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    m_window.WaitFor("presentation:After");

    chooseRestore();
    m_window.Click("Yes");
    // The restore goes on after the click returns, so its effect is waited for and not checked
    // right away.
    ASSERT_TRUE(StepUntil([&] { return !ReadLocalCopy(after->Id); }));
    m_window.WaitFor("presentation:Before");
    EXPECT_TRUE(ReadLocalCopy(before->Id));
}

TEST_F(FileActions, TheNextStartSetsRightAKilledRestoreOrBackup)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    // Without the slash at its end, the path can be extended to a neighbour: ".../Data/" becomes
    // ".../Data" and then ".../Data-restore-abc123".
    const QString data = QDir::cleanPath(PathOf::Data);

    // Killed between setting the old data aside and putting the new in its place.
    ASSERT_TRUE(FileManager::CopyDirectory(backups + "/Velanto Database Backup 5.3.2024 9.7.30",
                                           data + "-restore-abc123/new"));
    // From here on there is no data folder at all, just "new" and "old" inside the working folder.
    // The checks below expect the restore to be completed with "new", and not undone with "old".
    ASSERT_TRUE(QDir().rename(data, data + "-restore-abc123/old"));
    // Killed while copying, and while building a backup; a note that names a folder of the user's.
    ASSERT_TRUE(FileManager::CopyDirectory(data + "-restore-abc123/new", data + "-restore-def456/new"));
    // BeginBackup returns the folder to build in. Files are copied there and the backup is never
    // completed, which is the state a killed program leaves.
    const QString building =
        DataFolderJobs::BeginBackup(backups + "/Velanto Database Backup 6.3.2024 9.7.30");
    ASSERT_TRUE(FileManager::CopyDirectory(data + "-restore-abc123/new", building));
    const QString own = backups + "/holiday";
    QDir().mkpath(own);
    // The note's content is a path, and this one names a folder that is no half-built backup.
    // Tidying up has to remove the note and spare the folder.
    FileManager::WriteAllText(data + "-backup-xyz789", own);

    // Has to come before CreatePaths, while the data folder's name is still free for the restored
    // data to be moved to.
    DataFolderJobs::TidyUp();
    PathOf::CreatePaths();
    EXPECT_TRUE(ReadLocalCopy(before->Id));
    EXPECT_FALSE(ReadLocalCopy(after->Id));
    EXPECT_EQ(QDir(data + "/..").entryList({"Data*"}), QStringList{"Data"});
    // Names are sorted without regard to case, which puts the "h" before the "V". Comparing the
    // whole list also shows that the half-built backup of 6 March is gone.
    EXPECT_EQ(QDir(backups).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"holiday", "Velanto Database Backup 5.3.2024 9.7.30"}));
}

TEST_F(FileActions, AFullDiskLeavesNoHalfBackupAndTheDataAsItWas)
{
    const PresentPtr before = Publish("Before");
    const QString backups = TempFolder() + "/backups";
    const QString whole = backups + "/Velanto Database Backup 5.3.2024 9.7.30";
    // At 65536 bytes this file is sixteen times the 4096 given to FullDisk below, so copying it
    // has to fail. It is written first, while there is still room.
    FileManager::WriteAllBytes(PathOf::DFilesFolder + "large", QByteArray(64 * 1024, 'x'));
    // The "?" asks for at least one more character after "Data", so the data folder itself does
    // not count and any working folder or note beside it does.
    const auto strays = [&] {
        return QDir(backups).entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
               + QDir(PathOf::Data + "..").entryList({"Data?*"}, QDir::AllEntries);
    };
    {
        const FullDisk full(4096);
        const auto problem = LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC));
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains("could not be copied")) << qPrintable(*problem);
    }
    EXPECT_EQ(strays(), QStringList{});

    ASSERT_FALSE(LocalData::CreateBackup(backups, QDateTime({2024, 3, 5}, {9, 7, 30}, Qt::UTC)));
    const PresentPtr after = Publish("After");
    {
        // Limited to this block, so that the checks after it run with a normal disk again.
        const FullDisk full(4096);
        const auto problem = LocalData::RestoreDatabase(whole);
        ASSERT_TRUE(problem);
        EXPECT_TRUE(problem->contains("could not be copied")) << qPrintable(*problem);
    }
    EXPECT_TRUE(ReadLocalCopy(after->Id));
    // The good backup is all that remains: the failed restore left nothing beside the data and did
    // not touch its source.
    EXPECT_EQ(strays(), QStringList{QFileInfo(whole).fileName()});
}

TEST_F(FileActions, ABackupNeverGoesIntoOneOfTheSameName)
{
    // The name is made from the time, so using the same time twice forces the clash.
    const QDateTime now({2024, 3, 5}, {9, 7, 30}, Qt::UTC);
    const QString backups = TempFolder() + "/backups";
    ASSERT_FALSE(LocalData::CreateBackup(backups, now));
    const QString listed = backups + "/Velanto Database Backup 5.3.2024 9.7.30/VelantoBackup.json";
    const QByteArray list = FileManager::ReadAllBytes(listed);
    // Changes the data between the two backups. Without it a second backup could write an
    // identical list, and the comparison at the end would not notice.
    Publish("After");

    const auto problem = LocalData::CreateBackup(backups, now);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains("Velanto Database Backup 5.3.2024 9.7.30")) << qPrintable(*problem);
    EXPECT_TRUE(problem->contains("already")) << qPrintable(*problem);
    EXPECT_EQ(FileManager::ReadAllBytes(listed), list);
}

TEST_F(FileActions, ARenameThatThisDeviceCannotKeepSaysSo)
{
    const PresentPtr present = Publish("Tour");
    // Marks the local copy as having unsaved edits, the situation that the warning below speaks
    // of.
    present->IsChanged = true;
    ASSERT_TRUE(SaveToCache(*present));
    OpenHome();
    // Held in an optional so that the disk can be freed in the middle of the test. The wait for
    // the overlay comes before the reset, so that the attempt to save the name falls into the time
    // when there is no room.
    std::optional<FullDisk> full(std::in_place);
    ChooseFromRowMenu(m_window, "Tour", "Rename");
    AnswerNamePrompt(m_window, "Gezi");
    WaitForOverlayToEnd();
    full.reset();
    ExpectWarning("The server has the new name, but this device could not keep it; its disk may be full. "
                  "Rename it again once there is room, or the unsaved edits on this device will bring "
                  "back the old name.");
    m_window.WaitFor("presentation:Gezi");
    // The window already shows the new name while the copy on disk keeps the old one, which is
    // exactly what the warning has told the user.
    EXPECT_EQ(ReadLocalCopy(present->Id)->Name, "Tour");
}

TEST_F(FileActions, ClearingEmptiesTheDataAndTheQueueButKeepsTheTiles)
{
    // Keeps the picture in the upload queue. If it could be uploaded, the queue might be empty
    // before the clearing and the check below would prove nothing.
    m_server.FailAlways("/api/file/upload", Failure::Silence);
    const PresentPtr present = Publish("Tour");
    ImportPicture(Qt::red);
    FileManager::WriteAllText(PathOf::Maps + "tile", "pixels");
    OpenHome();

    m_window.Click("Data on this device");
    m_window.Screenshot("data-menu");
    m_window.Click("Clear Offline Data");
    m_window.Click("Yes");
    // The clearing is not finished when the click returns, so the test waits for the local copy to
    // go before it looks at the queue and the tile.
    ASSERT_TRUE(StepUntil([&] { return !ReadLocalCopy(present->Id); }));
    EXPECT_TRUE(FileWizard::UploadList.empty());
    EXPECT_TRUE(FileManager::IsFileExist(PathOf::Maps + "tile"));
}

} // namespace Dravik::VelantoConnect::Testing
