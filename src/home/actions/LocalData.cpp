#include "home/actions/LocalData.h"

#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/loop/Background.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"
#include "platform/system/ScreenManager.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QDir>
#include <QTemporaryDir>
#include <QThreadPool>

#include <filesystem>

namespace Dravik::VelantoConnect {

namespace {

QString DataFolder()
{
    return QDir::cleanPath(PathOf::Data);
}

QString CopyFailureText()
{
    return STR::Pick("Dosyalar kopyalanamadı. Hiçbir şey değiştirilmedi.",
                     "The files could not be copied. Nothing was changed.");
}

QString NotABackupText()
{
    return STR::Pick("Seçilen klasör bir Velanto yedeği değil.",
                     "The chosen folder is not a Velanto backup.");
}

QString UnfinishedBackupText()
{
    return STR::Pick(
        "Seçilen klasör yarım kalmış ya da eksik bir yedek, geri yüklenmedi. Bu cihazdaki veriler "
        "olduğu gibi duruyor.",
        "The chosen folder is a backup that was never finished or has lost files, so it was not "
        "restored. The data on this device is as it was.");
}

QString EarlierBackupQuestion()
{
    return STR::Pick(
        "Bu yedek uygulamanın eski bir sürümüyle alınmış ve tamamlanıp tamamlanmadığı "
        "anlaşılamıyor. Yarım bir yedek bazı sunumları kaybettirir. Yine de geri yüklensin mi?",
        "This backup was made by an earlier version of the application, and whether it was "
        "finished cannot be told. Half a backup would lose presentations. Restore it all the same?");
}

QString EarlierListQuestion()
{
    return STR::Pick(
        "Bu yedek uygulamanın, dosyaların içeriğini denetlemeye yarayan özetleri kaydetmeyen eski bir "
        "sürümüyle alınmış; dosyaların bozulup bozulmadığı anlaşılamıyor. Bozuk bir dosya bir sunumu "
        "açılmaz kılar. Yine de geri yüklensin mi?",
        "This backup was made by an earlier version of the application, which kept no check of what the "
        "files hold, so whether any of them is damaged cannot be told. A damaged file would leave a "
        "presentation that does not open. Restore it all the same?");
}

QString EntryKindText(FolderEntryError::Problem problem)
{
    switch (problem) {
    case FolderEntryError::Problem::Link:
        return STR::Pick("bir bağlantı", "a link");
    case FolderEntryError::Problem::Pipe:
        return STR::Pick("adlandırılmış bir kanal", "a named pipe");
    case FolderEntryError::Problem::Device:
        return STR::Pick("bir aygıt", "a device");
    case FolderEntryError::Problem::Socket:
        return STR::Pick("bir soket", "a socket");
    case FolderEntryError::Problem::Unreadable:
        break;
    }
    return {};
}

QString EntryText(FolderEntryError::Problem problem, const QString& path)
{
    if (problem == FolderEntryError::Problem::Unreadable)
        return STR::Pick("Yedekteki %1 okunamadı, bu yüzden hiçbir şey geri yüklenmedi. Bu cihazdaki veriler "
                         "olduğu gibi duruyor.",
                         "%1 in the backup could not be read, so nothing was restored. The data on this "
                         "device is as it was.")
            .arg(path);
    return STR::Pick("Yedekteki %1 bir dosya değil, %2. Yedekte yalnızca dosyalar ve klasörler olur, bu "
                     "yüzden hiçbir şey geri yüklenmedi. Bu cihazdaki veriler olduğu gibi duruyor.",
                     "%1 in the backup is not a file but %2. A backup holds only files and folders, so "
                     "nothing was restored. The data on this device is as it was.")
        .arg(path, EntryKindText(problem));
}

QString DiffersText(const QString& path)
{
    return STR::Pick("Yedekteki %1 dosyası yedek alındığındaki hâliyle aynı değil, bu yüzden hiçbir şey geri "
                     "yüklenmedi. Bu cihazdaki veriler olduğu gibi duruyor.",
                     "The file %1 in the backup is not as it was when the backup was made, so nothing was "
                     "restored. The data on this device is as it was.")
        .arg(path);
}

/// A backup lists its files last, once they are all copied, so a folder that holds the list and each file
/// in it at its listed size is a whole backup, and each file's SHA-256 (in hexadecimal) tells whether it
/// still holds what was copied. Earlier versions wrote no list, and then a list without the SHA-256.
struct BackupFile
{
    QString Path;
    std::int64_t Size = 0;
    QByteArray Sha256;

    JSON_FIELDS(Path, Size, Sha256)
};

struct BackupContents
{
    std::vector<BackupFile> Files;

    JSON_FIELDS(Files)
};

const QString ContentsFile = "VelantoBackup.json";

/// Why a backup or a restore stopped. The work on the files runs on a pool thread, where nothing may be
/// logged and no text for the user is made, so it gives this, and the UI thread puts it into words.
struct Refusal
{
    enum Kind { NotABackup, Unfinished, EarlierVersion, EarlierList, Entry, Differs, CopyFailed };

    Kind What = CopyFailed;
    /// Of the entry or the file, for `Entry` and `Differs`.
    QString Path;
    FolderEntryError::Problem Problem = FolderEntryError::Problem::Unreadable;
    /// For the log.
    QString Detail;

    bool IsQuestion() const { return What == EarlierVersion || What == EarlierList; }
};

QString Words(const Refusal& refusal)
{
    switch (refusal.What) {
    case Refusal::NotABackup:
        return NotABackupText();
    case Refusal::Unfinished:
        return UnfinishedBackupText();
    case Refusal::EarlierVersion:
        return EarlierBackupQuestion();
    case Refusal::EarlierList:
        return EarlierListQuestion();
    case Refusal::Entry:
        return EntryText(refusal.Problem, refusal.Path);
    case Refusal::Differs:
        return DiffersText(refusal.Path);
    case Refusal::CopyFailed:
        break;
    }
    return CopyFailureText();
}

std::optional<QString> Reported(const std::optional<Refusal>& refusal)
{
    if (!refusal)
        return std::nullopt;
    if (!refusal->Detail.isEmpty())
        Log::Error(refusal->Detail);
    return Words(*refusal);
}

/// Removes a folder without a word to the log, for the pool thread.
void RemoveQuietly(const QString& folder)
{
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(folder).toStdString(), ignored);
}

/// What a backup needs to know, read on the UI thread beforehand.
struct BackupPlaces
{
    QString Data;
    QString Building;
    QString Target;
};

/// A file of the data as it was copied into the backup, with the SHA-256 of what was copied.
struct CopiedFile
{
    FolderFile File;
    QByteArray Sha256;
};

struct BackupCopy
{
    std::optional<Refusal> Refused;
    std::vector<CopiedFile> Files;
};

Refusal CopyFailure(const std::runtime_error& error)
{
    return {.Detail = "The backup could not be copied: " + QString::fromUtf8(error.what())};
}

/// Copies the data folder into the building folder. May run on any thread.
BackupCopy CopyData(const BackupPlaces& places)
{
    BackupCopy copy;
    try {
        FileManager::CopyFiles(
            places.Data, places.Building, {},
            [&](const FolderFile& file, const QByteArray& sha256) { copy.Files.push_back({file, sha256}); });
    } catch (const std::runtime_error& error) {
        copy.Refused = CopyFailure(error);
    }
    return copy;
}

/// The program goes on while the data is copied on a pool thread, and may write to the data meanwhile, as
/// the upload queue does. This runs on the UI thread, where nothing else writes to it, and copies again
/// what changed, so that the backup holds the data of one moment. It costs one look at every file and the
/// copies of the few that changed.
void CatchUp(const BackupPlaces& places, BackupCopy& copy)
{
    if (copy.Refused)
        return;
    try {
        QHash<QString, std::size_t> copied;
        copied.reserve(qsizetype(copy.Files.size()));
        for (std::size_t i = 0; i < copy.Files.size(); ++i)
            copied.insert(copy.Files[i].File.Path, i);
        std::vector<bool> isCurrent(copy.Files.size());
        QStringList changed;
        FileManager::VisitFiles(places.Data, [&](const FolderFile& now) {
            if (const auto at = copied.constFind(now.Path);
                at != copied.cend() && copy.Files[*at].File.IsSameVersion(now))
                isCurrent[*at] = true;
            else
                changed.append(now.Path);
        });
        std::vector<CopiedFile> current;
        for (std::size_t i = 0; i < copy.Files.size(); ++i) {
            if (isCurrent[i])
                current.push_back(std::move(copy.Files[i]));
            else if (!QFile::remove(QDir(places.Building).filePath(copy.Files[i].File.Path)))
                throw FileError("Cannot remove an outdated copy: " + copy.Files[i].File.Path);
        }
        for (const QString& path : changed) {
            const QString target = QDir(places.Building).filePath(path);
            QByteArray sha256;
            if (!QDir().mkpath(QFileInfo(target).path()))
                throw FileError("Cannot make the folder of " + target);
            if (auto file = FileManager::CopyRegularFile(QDir(places.Data).filePath(path), target, sha256)) {
                file->Path = path;
                current.push_back({std::move(*file), std::move(sha256)});
            }
        }
        copy.Files = std::move(current);
    } catch (const std::runtime_error& error) {
        copy.Refused = CopyFailure(error);
    }
}

/// Lists the files of the copy in the building folder, and gives the backup its name. May run on any thread;
/// leaves the building folder to the caller.
std::optional<Refusal> ListAndName(const BackupPlaces& places, const BackupCopy& copy)
{
    if (copy.Refused)
        return copy.Refused;
    BackupContents contents;
    contents.Files.reserve(copy.Files.size());
    for (const auto& [file, sha256] : copy.Files)
        contents.Files.push_back({file.Path, file.Size, sha256.toHex()});
    QString error;
    if (!WriteFileSafely(QDir(places.Building).filePath(ContentsFile),
                         Json::ToText(contents, JsonStyle::Indented), &error))
        return Refusal{.Detail = "The backup's list could not be written: " + error};
    if (!QDir().rename(places.Building, places.Target))
        return Refusal{.Detail = "The backup could not be named " + places.Target};
    return std::nullopt;
}

/// What a restore needs to know, read on the UI thread beforehand.
struct RestorePlaces
{
    QString Backup;
    bool IsNamedUnfinished = false;
    QString PresentsFolder;
    QString WorkshopTemplate;
};

RestorePlaces RestorePlacesOf(const QString& backupFolder)
{
    return {backupFolder, DataFolderJobs::IsUnfinishedBackup(backupFolder),
            QDir(PathOf::PresentsFolder).dirName(), DataFolderJobs::RestoreWorkshopTemplate()};
}

/// A restore's copy, in "new" of its working folder, checked and ready to take the data folder's place;
/// or why there is none.
struct PreparedRestore
{
    std::optional<Refusal> Refused;
    std::shared_ptr<QTemporaryDir> Workshop;
};

/// The first file of the copy that is not what the list says.
struct FileDiffers
{
    QString Path;
};

/// Far more than the list of any data folder needs, and little enough to be read into memory.
constexpr std::int64_t MostListBytes = std::int64_t(512) << 20;

/// The shortest entry that a backup writes, {"Path":"a","Size":0} and the comma before the next, even were it
/// written without blanks and without the SHA-256.
constexpr qsizetype ShortestEntryBytes = 22;

std::optional<BackupContents> ReadContents(const QString& path)
{
    // Opened as the files of the backup are, so that a link or a pipe put in its place since it was looked
    // at is neither followed nor waited for.
    const auto text = FileManager::ReadRegularFile(path, MostListBytes);
    if (!text)
        return std::nullopt;
    try {
        const JsonDocument document(*text);
        // A read entry takes some sixty bytes and more, even an empty one of three bytes of text, so a list
        // of more entries than a backup's list of its size could hold is refused before they are read: no
        // backup wrote it, and it would take the memory of a list many times its size.
        const JsonValue files = document.Root()["Files"];
        if (document.Root().IsNull() || files.Size() > std::size_t(text->size() / ShortestEntryBytes))
            return std::nullopt;
        BackupContents contents;
        Json::Read(document.Root(), contents);
        return contents;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// Looks at everything below the backup, then copies it beside the data folder and checks the copy, so that
/// the data folder is not touched. May run on any thread.
PreparedRestore PrepareRestore(const RestorePlaces& places, bool acceptEarlierVersion)
{
    const auto refused = [](Refusal refusal) { return PreparedRestore{std::move(refusal), nullptr}; };
    const QString listPath = QDir(places.Backup).filePath(ContentsFile);
    std::error_code ignored;
    const auto listType =
        std::filesystem::symlink_status(QFile::encodeName(listPath).toStdString(), ignored).type();
    const bool hasList =
        listType != std::filesystem::file_type::not_found && listType != std::filesystem::file_type::none;
    if (!hasList && places.IsNamedUnfinished)
        return refused({Refusal::Unfinished});
    if (!hasList && !FileManager::IsDirectoryExist(QDir(places.Backup).filePath(places.PresentsFolder)))
        return refused({Refusal::NotABackup});

    try {
        // Only a list that is a file is read; anything else below the backup stops the walk that follows.
        const std::optional<BackupContents> contents =
            listType == std::filesystem::file_type::regular ? ReadContents(listPath) : std::nullopt;
        QHash<QString, std::size_t> listed;
        if (contents) {
            listed.reserve(qsizetype(contents->Files.size()));
            for (std::size_t i = 0; i < contents->Files.size(); ++i)
                listed.insert(contents->Files[i].Path, i);
        }
        // Everything is looked at before anything is copied.
        qsizetype found = 0;
        bool isWhole = true;
        FileManager::VisitFiles(places.Backup, [&](const FolderFile& file) {
            if (const auto at = listed.constFind(file.Path); at != listed.cend()) {
                ++found;
                isWhole &= contents->Files[*at].Size == file.Size;
            }
        });
        if (hasList && (!contents || !isWhole || found != listed.size()))
            return refused({Refusal::Unfinished});
        // A list with any SHA-256 is not an earlier version's, so a file whose SHA-256 it has lost differs.
        // An empty list has nothing to check.
        const bool hasDigests =
            contents
            && (contents->Files.empty() || std::ranges::any_of(contents->Files, [](const BackupFile& file) {
                    return !file.Sha256.isEmpty();
                }));
        if (!hasDigests && !acceptEarlierVersion)
            return refused({contents ? Refusal::EarlierList : Refusal::EarlierVersion});

        auto workshop = std::make_shared<QTemporaryDir>(places.WorkshopTemplate);
        if (!workshop->isValid())
            return refused({.Detail = "Cannot make a folder like " + places.WorkshopTemplate});
        qsizetype copied = 0;
        const auto take = [&](const QString& path) { return listed.contains(path); };
        const auto check = [&](const FolderFile& file, const QByteArray& sha256) {
            const BackupFile& entry = contents->Files[listed.value(file.Path)];
            if (entry.Size != file.Size
                || (hasDigests && entry.Sha256.compare(sha256.toHex(), Qt::CaseInsensitive) != 0))
                throw FileDiffers{file.Path};
            ++copied;
        };
        // A backup without a list is taken whole, as earlier versions made it.
        if (contents)
            FileManager::CopyFiles(places.Backup, workshop->filePath("new"), take, check);
        else
            FileManager::CopyFiles(places.Backup, workshop->filePath("new"), {}, {});
        if (contents && copied != listed.size())
            return refused({Refusal::Unfinished});
        return {std::nullopt, std::move(workshop)};
    } catch (const FileDiffers& differs) {
        return refused({Refusal::Differs, differs.Path});
    } catch (const FolderEntryError& error) {
        return refused({Refusal::Entry, error.Path, error.What, QString::fromUtf8(error.what())});
    } catch (const std::runtime_error& error) {
        return refused(CopyFailure(error));
    }
}

/// What is kept in memory describes files that are no longer there.
void ForgetOldData()
{
    Guarded(&PathOf::CreatePaths);
    FileWizard::ReloadQueue();
    DCache::ResetShortTermCaches();
    DCache::DataSourcePresent = nullptr;
}

/// The old data is set aside, in the working folder, only once the new is whole and checked, and deleted
/// with that folder. A kill in between is set right at the next start (`DataFolderJobs::TidyUp`).
bool ReplaceDataFolder(QTemporaryDir& workshop)
{
    const QString fresh = workshop.filePath("new");
    const QString old = workshop.filePath("old");
    if (!QDir().rename(DataFolder(), old))
        return false;
    if (QDir().rename(fresh, DataFolder()))
        return true;
    workshop.setAutoRemove(QDir().rename(old, DataFolder()));
    return false;
}

bool Overlaps(const QString& backupFolder)
{
    return FileManager::IsInside(backupFolder, PathOf::Data)
           || FileManager::IsInside(PathOf::Data, backupFolder);
}

/// The part of a restore after its copy, on the UI thread.
std::optional<QString> FinishRestore(PreparedRestore& prepared)
{
    if (const auto problem = Reported(prepared.Refused))
        return problem;
    if (!ReplaceDataFolder(*prepared.Workshop))
        return CopyFailureText();
    ForgetOldData();
    return std::nullopt;
}

/// The wait screen's work when the user has chosen a folder to restore from.
Task<> RestoreCovered(QString backupFolder, bool acceptEarlierVersion)
{
    if (Overlaps(backupFolder)) {
        Araclar::uyariPenceresi(NotABackupText());
        co_return;
    }
    PreparedRestore prepared =
        co_await InBackground([places = RestorePlacesOf(backupFolder), acceptEarlierVersion] {
            return PrepareRestore(places, acceptEarlierVersion);
        });
    if (prepared.Refused && prepared.Refused->IsQuestion() && !acceptEarlierVersion) {
        Araclar::onayPenceresi(Words(*prepared.Refused), [backupFolder] {
            Araclar::yukluGorev(STR::RestoringDatabase(),
                                [backupFolder] { return RestoreCovered(backupFolder, true); });
        });
        co_return;
    }
    const std::optional<QString> problem = FinishRestore(prepared);
    // The old data, or a copy that was not taken, goes on a pool thread: it may be many files.
    QThreadPool::globalInstance()->start(
        [workshop = std::move(prepared.Workshop)]() mutable { workshop.reset(); });
    if (problem)
        Araclar::uyariPenceresi(*problem);
    else
        Static::LoadHomeScreen();
}

/// Where a backup made at `now` goes, and its building folder, noted; or why it cannot be made there.
std::optional<QString> PlanBackup(const QString& parentFolder, const QDateTime& now, BackupPlaces& places)
{
    const QString target = FileManager::CombinePaths(
        {parentFolder, STR::VelantoFullBackup() + now.toUTC().toString("d.M.yyyy H.m.s")});
    if (FileManager::IsInside(target, PathOf::Data))
        return STR::Pick("Yedek, veri klasörünün içine alınamaz.",
                         "A backup cannot be made inside the data folder.");
    if (QFileInfo::exists(target))
        return STR::Pick("Seçilen klasörde bu adla bir yedek zaten var: %1. Hiçbir şey değiştirilmedi.",
                         "The chosen folder already holds a backup of this name: %1. Nothing was changed.")
            .arg(QFileInfo(target).fileName());
    // Built beside its name, which it takes only when whole.
    places = {PathOf::Data, DataFolderJobs::BeginBackup(target), target};
    return places.Building.isEmpty() ? std::optional(CopyFailureText()) : std::nullopt;
}

std::optional<QString> FinishBackup(const BackupPlaces& places, const std::optional<Refusal>& refused)
{
    DataFolderJobs::EndBackup(places.Building);
    return Reported(refused);
}

/// The wait screen's work when the user has chosen a folder to back up into.
Task<> BackupCovered(QString parentFolder)
{
    BackupPlaces places;
    if (const auto problem = PlanBackup(parentFolder, QDateTime::currentDateTime(), places)) {
        Araclar::uyariPenceresi(*problem);
        co_return;
    }
    BackupCopy copy = co_await InBackground([places] { return CopyData(places); });
    CatchUp(places, copy);
    const std::optional<Refusal> refused = co_await InBackground([places, copy = std::move(copy)] {
        auto refused = ListAndName(places, copy);
        // What was copied of a backup that failed may be many files.
        if (refused)
            RemoveQuietly(places.Building);
        return refused;
    });
    Araclar::uyariPenceresi(FinishBackup(places, refused).value_or(STR::BackupSucceed()));
}

void Clear()
{
    if (!FileManager::DeleteDirectory(PathOf::Data))
        Araclar::uyariPenceresi(STR::Pick("Bazı dosyalar silinemedi.", "Some files could not be deleted."));
    ForgetOldData();
    ScreenManager::Load(STR::SceneHome());
}

} // namespace

void LocalData::OfferBackup()
{
    const auto onChosen = [](const QString& folder) {
        if (!folder.isEmpty())
            Araclar::yukluGorev(STR::CreatingBackup(), [folder] { return BackupCovered(folder); });
    };
    FileDialogs::SelectFolderPanel(onChosen, {}, STR::CreateDatabaseBackup(), STR::Create(),
                                   QDir::currentPath());
}

void LocalData::OfferRestore()
{
    const auto onChosen = [](const QString& folder) {
        if (!folder.isEmpty())
            Araclar::yukluGorev(STR::RestoringDatabase(), [folder] { return RestoreCovered(folder, false); });
    };
    FileDialogs::SelectFolderPanel(onChosen, {}, STR::RestoreDatabase(), STR::Restore(), QDir::currentPath());
}

void LocalData::OfferClear()
{
    Araclar::onayPenceresi(STR::YouWillLoseUnuploadedChangesInPresentations() + '\n' + STR::DoYouConfirm(),
                           [] { Araclar::yukluIslem(STR::ClearingOfflineData(), &Clear); });
}

std::optional<QString> LocalData::CreateBackup(const QString& parentFolder, const QDateTime& now)
{
    BackupPlaces places;
    if (const auto problem = PlanBackup(parentFolder, now, places))
        return problem;
    BackupCopy copy = CopyData(places);
    CatchUp(places, copy);
    return FinishBackup(places, ListAndName(places, copy));
}

std::optional<QString> LocalData::RestoreDatabase(const QString& backupFolder, bool acceptEarlierVersion)
{
    if (Overlaps(backupFolder))
        return NotABackupText();
    PreparedRestore prepared = PrepareRestore(RestorePlacesOf(backupFolder), acceptEarlierVersion);
    return FinishRestore(prepared);
}

} // namespace Dravik::VelantoConnect
