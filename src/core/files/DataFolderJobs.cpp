#include "core/files/DataFolderJobs.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "platform/system/Files.h"
#include "platform/system/Log.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

const QString UnfinishedSuffix = "-unfinished-";
const QString BackupNotePrefix = "-backup-";
const QString RestorePrefix = "-restore-";

/// The data folder without its closing separator, and the folder that holds it.
QString DataFolder()
{
    return QDir::cleanPath(PathOf::Data);
}

QDir DataParent()
{
    return QFileInfo(DataFolder()).dir();
}

QString RandomLetters()
{
    static const QString letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString text;
    for (int i = 0; i < 6; ++i)
        text += letters[QRandomGenerator::global()->bounded(static_cast<int>(letters.size()))];
    return text;
}

QString NotePath(const QString& building)
{
    return DataFolder() + BackupNotePrefix + building.right(6);
}

void RemoveBuildingFolder(const QString& building)
{
    if (DataFolderJobs::IsUnfinishedBackup(building))
        FileManager::DeleteDirectory(building);
}

/// Puts the old data back, or the new when the old had been set aside already, whenever the data folder
/// is missing. Gives whether the working folder may go.
bool FinishRestore(const QString& workshop)
{
    if (FileManager::IsDirectoryExist(DataFolder()))
        return true;
    const QString old = workshop + "/old";
    if (!FileManager::IsDirectoryExist(old))
        return true;
    // "old" is made only once "new" is whole.
    const QString fresh = workshop + "/new";
    const QString keep = FileManager::IsDirectoryExist(fresh) ? fresh : old;
    if (QDir().rename(keep, DataFolder()))
        return true;
    Log::Error("Could not put " + keep + " back as " + DataFolder());
    return false;
}

} // namespace

QString DataFolderJobs::BeginBackup(const QString& target)
{
    const QString building = QDir::cleanPath(target) + UnfinishedSuffix + RandomLetters();
    if (QString error; !WriteFileSafely(NotePath(building), building.toUtf8(), &error)) {
        Log::Error("Cannot note the backup " + building + ": " + error);
        return {};
    }
    return building;
}

void DataFolderJobs::EndBackup(const QString& building)
{
    RemoveBuildingFolder(building);
    FileManager::DeleteFile(NotePath(building));
}

bool DataFolderJobs::IsUnfinishedBackup(const QString& folder)
{
    static const QRegularExpression pattern(QRegularExpression::escape(UnfinishedSuffix) + "[A-Za-z0-9]{6}$");
    return pattern.match(QDir::cleanPath(folder)).hasMatch();
}

QString DataFolderJobs::RestoreWorkshopTemplate()
{
    return DataFolder() + RestorePrefix + "XXXXXX";
}

void DataFolderJobs::TidyUp()
{
    const QDir parent = DataParent();
    const QString data = QFileInfo(DataFolder()).fileName();
    for (const QString& name : parent.entryList({data + BackupNotePrefix + "??????"}, QDir::Files)) {
        const QString note = parent.filePath(name);
        if (const auto building = ReadWholeFile(note))
            RemoveBuildingFolder(QString::fromUtf8(*building));
        FileManager::DeleteFile(note);
    }
    for (const QString& name : parent.entryList({data + RestorePrefix + "??????"}, QDir::Dirs)) {
        const QString workshop = parent.filePath(name);
        if (FinishRestore(workshop))
            FileManager::DeleteDirectory(workshop);
    }
}

} // namespace Dravik::VelantoConnect
