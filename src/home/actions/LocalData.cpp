#include "home/actions/LocalData.h"

#include "core/files/DataFolderJobs.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/system/Files.h"
#include "platform/system/ScreenManager.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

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

/// A backup lists its files last, once they are all copied, so a folder that holds the list and each file
/// in it at its listed size is a whole backup. Earlier versions wrote no list.
struct BackupFile
{
    QString Path;
    std::int64_t Size = 0;

    JSON_FIELDS(Path, Size)
};

struct BackupContents
{
    std::vector<BackupFile> Files;

    JSON_FIELDS(Files)
};

const QString ContentsFile = "VelantoBackup.json";

BackupContents ListContents(const QString& folder)
{
    BackupContents contents;
    const QDir root(folder);
    for (QDirIterator file(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
         file.hasNext();) {
        file.next();
        if (const QString path = root.relativeFilePath(file.filePath()); path != ContentsFile)
            contents.Files.push_back({path, file.fileInfo().size()});
    }
    return contents;
}

bool HoldsAll(const QString& folder, const BackupContents& contents)
{
    return std::ranges::all_of(contents.Files, [&](const BackupFile& listed) {
        const QFileInfo file(QDir(folder).filePath(listed.Path));
        return !QDir::isAbsolutePath(listed.Path) && !listed.Path.split('/').contains("..") && file.isFile()
               && file.size() == listed.Size;
    });
}

enum class BackupKind { Whole, Unfinished, Earlier, None };

BackupKind Classify(const QString& folder)
{
    const QString contentsPath = QDir(folder).filePath(ContentsFile);
    if (FileManager::IsFileExist(contentsPath)) {
        const auto text = ReadWholeFile(contentsPath);
        const auto contents = text ? Json::TryFromText<BackupContents>(*text) : std::nullopt;
        return contents && HoldsAll(folder, *contents) ? BackupKind::Whole : BackupKind::Unfinished;
    }
    if (DataFolderJobs::IsUnfinishedBackup(folder))
        return BackupKind::Unfinished;
    const QString presentsFolder = QDir(PathOf::PresentsFolder).dirName();
    return FileManager::IsDirectoryExist(QDir(folder).filePath(presentsFolder)) ? BackupKind::Earlier
                                                                                : BackupKind::None;
}

/// Asks for a folder and hands it to `work` behind the wait screen.
void WithChosenFolder(const QString& title, const QString& button, const QString& waitText,
                      FileDialogs::PathAction work)
{
    const auto onChosen = [waitText, work](const QString& folder) {
        if (!folder.isEmpty())
            Araclar::yukluIslem(waitText, std::bind_front(work, folder));
    };
    FileDialogs::SelectFolderPanel(onChosen, {}, title, button, QDir::currentPath());
}

/// What is kept in memory describes files that are no longer there.
void ForgetOldData()
{
    Guarded(&PathOf::CreatePaths);
    FileWizard::ReloadQueue();
    DCache::ResetShortTermCaches();
    DCache::DataSourcePresent = nullptr;
}

/// The old data is deleted only once the new has taken its place. A kill in between is set right at the
/// next start (`DataFolderJobs::TidyUp`).
bool ReplaceDataFolder(const QString& source, bool isListed)
{
    QTemporaryDir workshop(DataFolderJobs::RestoreWorkshopTemplate());
    const QString fresh = workshop.filePath("new");
    const QString old = workshop.filePath("old");
    if (!workshop.isValid() || !FileManager::CopyDirectory(source, fresh))
        return false;
    if (isListed) {
        const QString contentsPath = QDir(fresh).filePath(ContentsFile);
        const auto contents = Json::TryFromText<BackupContents>(ReadWholeFile(contentsPath).value_or("{"));
        if (!contents || !HoldsAll(fresh, *contents) || !FileManager::DeleteFile(contentsPath))
            return false;
    }
    if (!QDir().rename(DataFolder(), old))
        return false;
    if (QDir().rename(fresh, DataFolder()))
        return true;
    workshop.setAutoRemove(QDir().rename(old, DataFolder()));
    return false;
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
    WithChosenFolder(
        STR::CreateDatabaseBackup(), STR::Create(), STR::CreatingBackup(), [](const QString& folder) {
            Araclar::uyariPenceresi(
                CreateBackup(folder, QDateTime::currentDateTime()).value_or(STR::BackupSucceed()));
        });
}

void LocalData::OfferRestore()
{
    const auto restore = [](const QString& folder, bool acceptEarlierVersion) {
        if (const auto problem = RestoreDatabase(folder, acceptEarlierVersion))
            Araclar::uyariPenceresi(*problem);
        else
            Static::LoadHomeScreen();
    };
    const auto onChosen = [restore](const QString& folder) {
        if (folder.isEmpty())
            return;
        if (Classify(folder) != BackupKind::Earlier) {
            Araclar::yukluIslem(STR::RestoringDatabase(), std::bind(restore, folder, false));
            return;
        }
        Araclar::onayPenceresi(EarlierBackupQuestion(), [restore, folder] {
            Araclar::yukluIslem(STR::RestoringDatabase(), std::bind(restore, folder, true));
        });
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
    const QString building = DataFolderJobs::BeginBackup(target);
    const bool isMade =
        !building.isEmpty() && FileManager::CopyDirectory(PathOf::Data, building)
        && FileManager::SaveAsJson(ListContents(building), QDir(building).filePath(ContentsFile))
        && QDir().rename(building, target);
    DataFolderJobs::EndBackup(building);
    return isMade ? std::nullopt : std::optional(CopyFailureText());
}

std::optional<QString> LocalData::RestoreDatabase(const QString& backupFolder, bool acceptEarlierVersion)
{
    const bool overlaps = FileManager::IsInside(backupFolder, PathOf::Data)
                          || FileManager::IsInside(PathOf::Data, backupFolder);
    const BackupKind kind = overlaps ? BackupKind::None : Classify(backupFolder);
    if (kind == BackupKind::None)
        return NotABackupText();
    if (kind == BackupKind::Unfinished)
        return UnfinishedBackupText();
    if (kind == BackupKind::Earlier && !acceptEarlierVersion)
        return EarlierBackupQuestion();
    if (!ReplaceDataFolder(backupFolder, kind == BackupKind::Whole))
        return CopyFailureText();

    ForgetOldData();
    return std::nullopt;
}

} // namespace Dravik::VelantoConnect
