/*
 * Puts files into the upload queue and answers questions about it. Requests go through Enqueue,
 * which adds a file or merges the request into the entry that the same account already has; the
 * callers then write the queue to disk. FileWizard's loop does the sending and uses the ownership
 * and identity checks here to choose its files. Several objects can stand for one file, so most
 * lookups go by IsSameFile and not by pointer.
 */
#include "storage/uploads/UploadRequests.h"

#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "platform/loop/Waits.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/files/TextCards.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadAnimator.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

/// Among the transfers of that account.
DFilePtr FindQueued(const DFile& file, int account = ApplicationContainer::SignedInUserId())
{
    const auto found = std::ranges::find_if(FileWizard::UploadList, [&](const DFilePtr& queued) {
        return IsQueuedBy(queued->QueuedBy, account) && IsSameFile(*queued, file);
    });
    return found == FileWizard::UploadList.end() ? nullptr : *found;
}

// Declared early because a card queues its pictures through Enqueue, which in turn looks for
// cards.
bool Enqueue(const DFilePtr& file, bool isUpdate, int account);

void QueueCardPictures(const DFile& file, int account)
{
    if (const std::optional<ElementList> card = ReadCard(file)) {
        for (const DFilePtr& picture : PicturesWithoutServerId(*card)) {
            // Pictures that are queued already are skipped.
            if (picture->IsPicture() && !FindQueued(*picture, account) && Enqueue(picture, false, account))
                FileWizard::Save();
        }
    }
}

/// For that account. False when it is left alone.
bool Enqueue(const DFilePtr& file, bool isUpdate, int account)
{
    ReconcileIds(*file);
    if (!file->IsValid() || (file->HasUploaded() && !isUpdate))
        return false;

    // Only ever switched on, so a plain request cannot cancel an update that is still waiting.
    file->UpdateRequired |= isUpdate;
    SaveDFile(*file);
    // Comes before the card itself is added, so that its new pictures stand ahead of it in sending
    // order.
    QueueCardPictures(*file, account);

    if (const DFilePtr queued = FindQueued(*file, account); !queued) {
        // Save also writes the files held back after a failure, so one left there would be stored
        // twice.
        FileWizard::Forget(*file, account);
        file->QueuedBy = account;
        FileWizard::UploadList.push_back(file);
    } else {
        // The queue may hold a different object of this file, and that is the one that gets sent.
        queued->Name = file->Name;
        queued->Description = file->Description;
        queued->UpdateRequired |= isUpdate;
        if (isUpdate && queued == FileWizard::DFileInProgress)
            FileWizard::SendAgainAfterwards();
    }
    return true;
}

} // namespace

bool IsSameFile(const DFile& first, const DFile& second)
{
    if (first.HasUploaded() && second.HasUploaded())
        return first.Id == second.Id;
    // Covers a pair where only one object has its server id yet: ids 7 and none with local id 12
    // on both are the same file. A local id of 0 never matches.
    return first.CacheId != 0 && first.CacheId == second.CacheId && !HasForeignCacheId(first)
           && !HasForeignCacheId(second);
}

bool CanUpload()
{
    return ApplicationContainer::IsLoggedIn && ConnectionStatus::DataServerConnection;
}

bool IsQueuedBy(int queuedBy, int account)
{
    return queuedBy == 0 || queuedBy == account;
}

bool IsOwnTransfer(int queuedBy)
{
    return IsQueuedBy(queuedBy, ApplicationContainer::SignedInUserId());
}

bool IsOwnTransfer(const DFile& queued)
{
    return IsOwnTransfer(queued.QueuedBy);
}

int OwnTransferCount()
{
    return static_cast<int>(std::ranges::count_if(
        FileWizard::UploadList, [](const DFilePtr& queued) { return IsOwnTransfer(*queued); }));
}

void SaveToServer(const DFilePtr& file, bool isUpdate)
{
    if (Enqueue(file, isUpdate, ApplicationContainer::SignedInUserId()))
        FileWizard::Save();
}

void SaveToServer(const std::vector<FailedTransfer>& transfers)
{
    for (const FailedTransfer& transfer : transfers)
        Enqueue(transfer.File, transfer.WasUpdate, transfer.QueuedBy);
    // Needed even if nothing was queued again: the transfers have left the held-back list, and the
    // stored queue must follow.
    FileWizard::Save();
}

bool SaveData(const DFilePtr& file, bool isUpdate)
{
    if (!WriteData(*file))
        return false;
    // New content for a file that is being sent counts as an update, which makes it go again
    // afterwards.
    SaveToServer(file, isUpdate || IsUploadingNow(*file));
    return true;
}

void WarnOfFailedWrite()
{
    Araclar::uyariPenceresi(STR::Pick(
        "Medya bu cihaza yazılamadığı için kaydedilmedi. Diskte yer olduğundan emin olup yeniden deneyin.",
        "The media was not saved: it could not be written to this device. Make sure that the disk has room "
        "and try again."));
}

bool IsUploadingNow(const DFile& file)
{
    return FileWizard::DFileInProgress && IsSameFile(*FileWizard::DFileInProgress, file);
}

DFilePtr GetDFileFromUploadList(const DFilePtr& file)
{
    const DFilePtr queued = FindQueued(*file);
    // The lookup also sets this flag on the caller's object, which may not be the queue's own.
    file->IsUploading = queued != nullptr;
    return queued;
}

void TryDelete(const DFilePtr& file)
{
    if (file == FileWizard::DFileInProgress || std::ranges::count(FileWizard::UploadList, file) == 0)
        return;

    const QString dataPath = ReadDataPath(*file);
    const QString previewPath = ReadPreviewDataPath(*file);
    FileWizard::Cancel(file);
    FileManager::DeleteFile(dataPath);
    FileManager::DeleteFile(previewPath);
}

void OnUploadResumed(const DFilePtr& file)
{
    if (auto* badge = qobject_cast<UploadAnimator*>(file->UploadAnimator))
        badge->OnUploadResumed();
}

Task<bool> WaitForUpload(DFilePtr file)
{
    co_await WaitUntil([&file] {
        const DFilePtr queued = FindQueued(*file);
        // Ends the wait when nothing can move, while a transfer already running may still finish.
        // A queued file that has a server id ends it at once, so updates are not waited for.
        const bool isStalled = !CanUpload() && !FileWizard::DFileInProgress;
        return !queued || queued->HasUploaded() || isStalled;
    });
    ReconcileIds(*file);
    co_return file->HasUploaded();
}

} // namespace Dravik::VelantoConnect
