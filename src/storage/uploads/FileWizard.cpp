#include "storage/uploads/FileWizard.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "storage/files/MediaStore.h"
#include "storage/presents/PresentFiles.h"
#include "storage/uploads/FileTransfer.h"
#include "storage/uploads/UploadAnimator.h"
#include "storage/uploads/UploadRequests.h"
#include "storage/uploads/UploadsWindow.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

#include <QElapsedTimer>

namespace Dravik::VelantoConnect {

namespace {

constexpr double StartDelaySeconds = 0.35;
constexpr double PollSeconds = 0.25;
/// The most time that the queue takes in one frame before it lets the frame go on.
constexpr qint64 SliceMilliseconds = 3;

struct StoredQueue
{
    std::vector<DFilePtr> UploadList;

    JSON_FIELDS(UploadList)
};

std::vector<DFilePtr> RestoreQueue()
{
    StoredQueue stored;
    if (!FileManager::FromStoredJson(stored, PathOf::UploadListFile))
        return {};
    for (const DFilePtr& file : stored.UploadList) {
        ReconcileIds(*file);
        // A file that the server has already can only have been waiting for an update.
        file->UpdateRequired = file->HasUploaded();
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
    EventManager::OnFileUploadStatusChanged.Raise(
        {static_cast<int>(sizeLeft), static_cast<int>(FileWizard::UploadList.size())});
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
    StoredQueue stored{UploadList};
    for (const std::vector<DFilePtr>* held : {&s_failed, &s_asked, &s_kept})
        stored.UploadList.insert(stored.UploadList.end(), held->begin(), held->end());
    FileManager::SaveAsJson(stored, PathOf::UploadListFile);
}

int FileWizard::HeldBackCount()
{
    return static_cast<int>(s_failed.size() + s_asked.size() + s_kept.size());
}

void FileWizard::Forget(const DFile& file)
{
    for (std::vector<DFilePtr>* held : {&s_failed, &s_asked, &s_kept})
        std::erase_if(*held, [&](const DFilePtr& other) { return IsSameFile(*other, file); });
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
    s_kept.clear();
    if (FileManager::IsFileExist(PathOf::UploadListFile))
        UploadList = RestoreQueue();
    else
        Save();
}

void FileWizard::StackUploadingFiles()
{
    DProgress::AddProcess(static_cast<int>(UploadList.size()));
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
        if (CanUpload()) {
            QElapsedTimer slice;
            slice.start();
            while (!UploadList.empty() && !IsImporting()) {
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
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the list changes while this task waits.
    const DFilePtr file = UploadList.front();
    const bool wasNew = !file->HasUploaded();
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

    const bool isSent = isLoaded && co_await Transfer(file);
    file->UploadError = !isSent;
    ReleaseFile(file, isSent);

    if (isSent && s_mustSendAgain)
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
        s_failed.push_back(file);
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

void FileWizard::AskAboutFailedFiles()
{
    if (s_failed.empty() || !s_asked.empty())
        return;
    s_asked = std::exchange(s_failed, {});
    const auto answer = [](bool keep) {
        if (keep)
            s_kept.insert(s_kept.end(), s_asked.begin(), s_asked.end());
        s_asked.clear();
        Save();
    };
    Araclar::onayPenceresi(
        STR::Format(STR::KeepUnsentFilesForLater(), static_cast<int>(s_asked.size())),
        [answer] { answer(true); }, [answer] { answer(false); });
}

} // namespace Dravik::VelantoConnect
