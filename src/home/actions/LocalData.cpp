#include "home/actions/LocalData.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/system/ScreenManager.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QDir>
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

/// The old data is deleted only once the new has taken its place.
bool ReplaceDataFolder(const QString& source)
{
    QTemporaryDir workshop(DataFolder() + "-restore-XXXXXX");
    const QString fresh = workshop.filePath("new");
    const QString old = workshop.filePath("old");
    if (!workshop.isValid() || !FileManager::CopyDirectory(source, fresh)
        || !QDir().rename(DataFolder(), old))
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
    WithChosenFolder(STR::RestoreDatabase(), STR::Restore(), STR::RestoringDatabase(),
                     [](const QString& folder) {
                         if (const auto problem = RestoreDatabase(folder))
                             Araclar::uyariPenceresi(*problem);
                         else
                             Static::LoadHomeScreen();
                     });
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
        return CopyFailureText();
    if (FileManager::CopyDirectory(PathOf::Data, target))
        return std::nullopt;

    // Half a backup could later be taken for a whole one.
    FileManager::DeleteDirectory(target);
    return CopyFailureText();
}

std::optional<QString> LocalData::RestoreDatabase(const QString& backupFolder)
{
    const QString presentsFolder = QDir(PathOf::PresentsFolder).dirName();
    const bool overlaps = FileManager::IsInside(backupFolder, PathOf::Data)
                          || FileManager::IsInside(PathOf::Data, backupFolder);
    if (overlaps || !FileManager::IsDirectoryExist(QDir(backupFolder).filePath(presentsFolder)))
        return STR::Pick("Seçilen klasör bir Velanto yedeği değil.",
                         "The chosen folder is not a Velanto backup.");
    if (!ReplaceDataFolder(backupFolder))
        return CopyFailureText();

    ForgetOldData();
    return std::nullopt;
}

} // namespace Dravik::VelantoConnect
