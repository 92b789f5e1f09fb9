#include "storage/uploads/FileWizard.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/presents/PresentFiles.h"
#include "storage/uploads/FileTransfer.h"
#include "storage/uploads/UploadAnimator.h"
#include "storage/uploads/UploadRequests.h"
#include "storage/uploads/UploadsWindow.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

#include <QElapsedTimer>

#include <ranges>

namespace Dravik::VelantoConnect {

namespace {

constexpr double StartDelaySeconds = 0.35;
constexpr double PollSeconds = 0.25;
/// The most time that the queue takes in one frame before it lets the frame go on.
constexpr qint64 SliceMilliseconds = 3;

/// Who queued each file, by its place in the list: a queue written before that was recorded lacks it, or
/// has fewer.
struct StoredQueue
{
    std::vector<DFilePtr> UploadList;
    std::vector<int> QueuedBy;

    JSON_FIELDS(UploadList, QueuedBy)

    void Add(const DFilePtr& file, int queuedBy)
    {
        UploadList.push_back(file);
        QueuedBy.push_back(queuedBy);
    }
};

std::vector<DFilePtr> RestoreQueue()
{
    StoredQueue stored;
    if (!FileManager::FromStoredJson(stored, PathOf::UploadListFile))
        return {};
    for (std::size_t place = 0; place < stored.UploadList.size(); ++place) {
        const DFilePtr& file = stored.UploadList[place];
        ReconcileIds(*file);
        // A file that the server has already can only have been waiting for an update.
        file->UpdateRequired = file->HasUploaded();
        file->QueuedBy = place < stored.QueuedBy.size() ? stored.QueuedBy[place] : 0;
    }
    return stored.UploadList;
}

/// The queue's own object, and the other objects of the same file in the open presentation.
std::vector<DFilePtr> ObjectsOf(const DFilePtr& file)
{
    std::vector<DFilePtr> objects;
    if (Static::ActivePresent)
        objects = Static::ActivePresent->GetDFiles();
    std::erase_if(objects,
                  [&](const DFilePtr& other) { return other == file || !IsSameFile(*other, *file); });
    objects.push_back(file);
    return objects;
}

void RaiseStatus(qsizetype sizeLeft)
{
    EventManager::OnFileUploadStatusChanged.Raise({static_cast<int>(sizeLeft), OwnTransferCount()});
}

void TakeOutOfQueue(const DFilePtr& file)
{
    if (!FileWizard::UploadList.empty() && FileWizard::UploadList.front() == file)
        FileWizard::UploadList.erase(FileWizard::UploadList.begin());
    else
        std::erase(FileWizard::UploadList, file);
    if (UploadsWindow* window = UploadsWindow::Instance())
        window->RemoveFile(file);
}

void RemoveFromQueue(const DFilePtr& file)
{
    TakeOutOfQueue(file);
    FileWizard::Save();
}

} // namespace

FileWizard::FileWizard(QObject* parent)
    : Behaviour(parent)
{
    Tasks().OnFailed.Attach(this, &FileWizard::RestartLoop);
    RemoveStrayRecords();
    ReloadQueue();
}

FileWizard::~FileWizard()
{
    UploadList.clear();
    DFileInProgress = nullptr;
}

void FileWizard::Save()
{
    s_saveDue = false;
    s_claimsUnsaved = false;
    StoredQueue stored;
    for (const DFilePtr& file : UploadList)
        stored.Add(file, file->QueuedBy);
    for (const std::vector<FailedTransfer>* held : {&s_failed, &s_asked}) {
        for (const FailedTransfer& transfer : *held)
            stored.Add(transfer.File, transfer.QueuedBy);
    }
    FileManager::SaveAsJson(stored, PathOf::UploadListFile);
}

int FileWizard::HeldBackCount()
{
    const auto isOwn = [](const FailedTransfer& transfer) { return IsOwnTransfer(transfer.QueuedBy); };
    return static_cast<int>(std::ranges::count_if(s_failed, isOwn) + std::ranges::count_if(s_asked, isOwn));
}

void FileWizard::Forget(const DFile& file, int account)
{
    for (std::vector<FailedTransfer>* held : {&s_failed, &s_asked})
        std::erase_if(*held, [&](const FailedTransfer& other) {
            return IsQueuedBy(other.QueuedBy, account) && IsSameFile(*other.File, file);
        });
}

void FileWizard::ReloadQueue()
{
    if (DFileInProgress)
        EventManager::OnFileUploadStopped.Raise();
    if (FileWizard* wizard = Instance())
        wizard->RestartLoop();

    UploadList.clear();
    s_failed.clear();
    s_asked.clear();
    s_dropped = 0;
    if (FileManager::IsFileExist(PathOf::UploadListFile))
        UploadList = RestoreQueue();
    else
        Save();
}

void FileWizard::StackUploadingFiles()
{
    DProgress::AddProcess(OwnTransferCount());
}

void FileWizard::Update()
{
    if (const int account = ApplicationContainer::SignedInUserId(); account != s_account) {
        s_account = account;
        OnAccountChanged();
    }
}

void FileWizard::OnAccountChanged()
{
    // A transfer in progress goes on only under the account that queued it, which has signed out.
    // It stays queued, as it was.
    if (const DFilePtr stopped = DFileInProgress; stopped && !IsOwnTransfer(*stopped)) {
        RestartLoop();
        if (stopped->Format == FileFormat::mp4)
            stopped->DataBytes = {};
        EventManager::OnFileUploadStopped.Raise();
    }
    // A question about failed transfers that is still open is that account's: its answer changes nothing
    // now, and the account is asked again after its next sign-in.
    std::ranges::move(s_asked, std::back_inserter(s_failed));
    s_asked.clear();
}

void FileWizard::ClaimUnowned()
{
    bool isClaimed = false;
    const auto claim = [&isClaimed](int& queuedBy) {
        if (queuedBy == 0) {
            queuedBy = ApplicationContainer::UserId();
            isClaimed = true;
        }
    };
    for (const DFilePtr& file : UploadList)
        claim(file->QueuedBy);
    for (FailedTransfer& transfer : s_failed)
        claim(transfer.QueuedBy);
    // A pass that is about to run writes the queue once for all its changes, but before it sends anything:
    // a run that ends during a transfer would leave them to whichever account signs in next.
    if (isClaimed && CanUpload())
        s_saveDue = s_claimsUnsaved = true;
    else if (isClaimed)
        Save();
}

DFilePtr FileWizard::NextOwnFile()
{
    const auto found =
        std::ranges::find_if(UploadList, [](const DFilePtr& file) { return IsOwnTransfer(*file); });
    return found == UploadList.end() ? nullptr : *found;
}

void FileWizard::Cancel(const DFilePtr& file)
{
    const DFilePtr queued = GetDFileFromUploadList(file);
    if (!queued)
        return;

    RemoveFromQueue(queued);
    if (queued == DFileInProgress) {
        Instance()->RestartLoop();
        EventManager::OnFileUploadStopped.Raise();
    }
    OnAnyFileProgressCompleted.Raise();
}

void FileWizard::RestartLoop()
{
    m_loop.Stop();
    DFileInProgress = nullptr;
    m_loop = Tasks().Run(UploadWizard());
}

Task<> FileWizard::UploadWizard()
{
    co_await WaitSeconds(StartDelaySeconds);
    while (true) {
        bool processed = false;
        bool uploaded = false;
        if (ApplicationContainer::IsLoggedIn)
            ClaimUnowned();
        if (CanUpload()) {
            QElapsedTimer slice;
            slice.start();
            while (NextOwnFile() && !IsImporting()) {
                processed = true;
                if (co_await SendFirstFile())
                    uploaded = true;
                // A long queue of files that fail at once must leave the frames to the screens.
                if (slice.hasExpired(SliceMilliseconds)) {
                    co_await NextFrame();
                    slice.restart();
                }
                co_await YieldIfBusy();
            }
            // The failures of a whole pass make one change to the stored queue, and one question.
            if (s_saveDue) {
                Save();
                RaiseStatus(0);
            }
            AskAboutFailedFiles();
            co_await WaitSeconds(PollSeconds);
        }

        if (processed)
            EventManager::OnFileUploadStopped.Raise();
        // A save that was waiting for these uploads may be over by now, and has left nothing unsaved.
        if (uploaded && Static::ActivePresent && Static::ActivePresent->IsChanged)
            SaveToCache(*Static::ActivePresent);
        co_await WaitSeconds(PollSeconds);
    }
}

/// True when that gave a new file its server id.
Task<bool> FileWizard::SendFirstFile()
{
    const DFilePtr file = NextOwnFile();
    const bool wasNew = !file->HasUploaded();
    // The release forgets it.
    const bool wasUpdate = file->UpdateRequired;
    DFileInProgress = file;
    s_mustSendAgain = false;
    file->UploadError = false;
    std::ranges::for_each(ObjectsOf(file), OnUploadResumed);

    const bool isLoaded = co_await LoadForTransfer(file);
    if (UploadsWindow* window = UploadsWindow::Instance())
        window->RefreshFileInfo(file);
    // A file that cannot even be read is not shown as going: a long queue of them would only flicker.
    if (isLoaded)
        RaiseStatus(wasNew ? file->DataBytes.size() : 0);

    if (isLoaded && s_claimsUnsaved)
        Save();
    const bool isSent = isLoaded && co_await Transfer(file);
    file->UploadError = !isSent;
    ReleaseFile(file, isSent);

    if (!isSent)
        HoldBack(file, wasUpdate);
    else if (s_mustSendAgain)
        SaveToServer(file, true);
    co_return (isSent && wasNew);
}

void FileWizard::ReleaseFile(const DFilePtr& file, bool isSent)
{
    Log::Info(QString("File Released: %1   Id: %2  CacheId: %3")
                  .arg(FormatName(file->Format))
                  .arg(file->Id)
                  .arg(file->CacheId));
    if (isSent) {
        RemoveFromQueue(file);
        SaveDFile(*file);
    } else {
        // Nothing of it has changed, so its record stays as it is, or absent.
        TakeOutOfQueue(file);
        s_saveDue = true;
    }
    DFileInProgress = nullptr;
    if (file->Format == FileFormat::mp4)
        file->DataBytes = {};

    for (const DFilePtr& object : ObjectsOf(file)) {
        object->Id = file->Id;
        object->UpdateRequired = false;
        object->IsUploading = false;
        if (auto* badge = qobject_cast<UploadAnimator*>(object->UploadAnimator))
            badge->OnUploadCompleted();
        object->OnUploadCompleted.Raise();
        object->OnUploadCompleted.Clear();
    }
    if (isSent)
        RaiseStatus(0);
    OnAnyFileProgressCompleted.Raise();
}

void FileWizard::HoldBack(const DFilePtr& file, bool wasUpdate)
{
    // What a new file or a text would carry is not on this device any more, so no try can send it.
    const bool needsContent = !file->HasUploaded() || file->Format == FileFormat::txt;
    if (needsContent && !IsLocalDataReady(*file))
        ++s_dropped;
    else
        s_failed.push_back({file, wasUpdate, file->QueuedBy});
}

void FileWizard::AskAboutFailedFiles()
{
    // One question at a time: what fails while it is open is asked about after its answer.
    // Only the signed-in account is asked, about its own.
    const auto isOwn = [](const FailedTransfer& transfer) { return IsOwnTransfer(transfer.QueuedBy); };
    const bool hasOwnFailures = std::ranges::any_of(s_failed, isOwn);
    if (!s_asked.empty() || (!hasOwnFailures && s_dropped == 0))
        return;
    const int dropped = std::exchange(s_dropped, 0);
    const QString droppedText = dropped == 0   ? QString()
                                : dropped == 1 ? STR::UnsentFileIsGone()
                                               : STR::Format(STR::UnsentFilesAreGone(), dropped);
    if (!hasOwnFailures) {
        Araclar::uyariPenceresi(droppedText);
        return;
    }

    const auto others = std::ranges::stable_partition(s_failed, isOwn);
    s_asked.assign(s_failed.begin(), others.begin());
    s_failed.erase(s_failed.begin(), others.begin());
    const QString question = s_asked.size() == 1 ? STR::AnErrorOccuredWhileUploadingAMediaFile()
                                                 : STR::Format(STR::ErrorsWhileUploadingMediaFiles(),
                                                               static_cast<int>(s_asked.size()));
    const auto answer = [](bool isTriedAgain) {
        const std::vector<FailedTransfer> asked = std::exchange(s_asked, {});
        if (isTriedAgain)
            SaveToServer(asked);
        else
            Save();
    };
    Araclar::onayPenceresi(
        droppedText.isEmpty() ? question : question + "\n\n" + droppedText, [answer] { answer(true); },
        [answer] { answer(false); });
}

} // namespace Dravik::VelantoConnect
