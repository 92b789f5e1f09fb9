/*
 * Moves a presentation with its media between the server and a file on this device. Export fetches
 * it, loads it, packs its files and writes one JSON file. Import goes the other way: it reads the
 * file, queues its media, waits until the uploads are done and then saves the presentation to the
 * server. The file dialogs answer through callbacks, which Deferred turns into something a
 * coroutine can await.
 */
#include "home/actions/PresentTransfer.h"

#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "home/Prompts.h"
#include "home/list/PresentListController.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/data/DataServerController.h"
#include "storage/forms/ExportForms.h"
#include "storage/forms/Importing.h"
#include "storage/forms/LocalForms.h"
#include "storage/presents/Loader.h"
#include "storage/presents/PresentSync.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/progress/DProgress.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

constexpr bool Cancellable = true;

/// Both give an empty path when the user cancels.
Task<QString> AskExportPath(QString presentName)
{
    // The name may be a team-mate's, and must not choose the folder.
    const QString fileName = presentName.replace('/', '-').replace('\\', '-') + STR::VelantoPresent();
    const Deferred<QString> path;
    // The dialog is told not to ask about replacing a file, since ChooseFileAndExport asks that
    // itself. A second question would come if both did.
    FileDialogs::SaveFilePanel(
        STR::ex_dmtp, [path](const QString& chosen) { path.Resolve(chosen); }, [path] { path.Resolve({}); },
        STR::ExportPresentation(), {}, QDir::currentPath(), fileName, /*asksToReplace=*/false);
    co_return co_await path.Result();
}

Task<QString> AskImportPath()
{
    const Deferred<QString> path;
    FileDialogs::LoadFilePanel(
        {STR::ex_dmtp}, [path](const QStringList& chosen) { path.Resolve(chosen.value(0)); }, {}, false,
        STR::ImportPresentation(), STR::Import(), QDir::currentPath());
    co_return co_await path.Result();
}

Task<> Export(PresentPtr listed, QString path)
{
    DProgress::Begin(STR::ExportingPresentation(), Cancellable);
    const PresentResult fetched = co_await GetPresentCoroutine(listed->Id);
    if (!fetched) {
        Log::Error(fetched.Message);
        ReportFailure(STR::Error_DownloadPresentFailedX() + listed->Name);
        co_return;
    }

    DProgress::SetInfo(STR::PresentLoading());
    // The presentation must be loaded in full before GetForExport can pack its files.
    if (!co_await GetForEditCoroutine(*fetched))
        co_return;

    DProgress::SetInfo(STR::PackagingFiles());
    const PresentPtr package = co_await GetForExport(*fetched);
    if (!package) {
        ReportFailure(ExportFailureText());
    } else if (!FileManager::SaveAsJson(*package, path)) {
        // The path is shown so that the user can see which place could not be written.
        ReportFailure(STR::Pick("Dosya yazılamadı: ", "The file could not be written: ") + path);
    } else {
        DProgress::End();
        Araclar::uyariPenceresi(STR::Message_PresentExportSucceed());
    }
}

// Runs when the user cancels the wait, and spares what was queued before the import. With A and B
// queued earlier, C in progress and D waiting, only D is cancelled here.
void CancelUploadsOtherThan(const std::vector<DFilePtr>& earlier)
{
    // The loop goes over a copy because cancelling may change the upload list.
    for (const DFilePtr& file : std::vector(FileWizard::UploadList)) {
        if (file != FileWizard::DFileInProgress && std::ranges::find(earlier, file) == earlier.end())
            FileWizard::Cancel(file);
    }
}

Task<> WaitForUploads(std::vector<DFilePtr> queuedBeforeImport)
{
    DProgress::Begin(STR::UploadingFiles(), Cancellable,
                     std::bind_front(&CancelUploadsOtherThan, queuedBeforeImport));
    FileWizard::StackUploadingFiles();
    // It lives as long as this coroutine's frame and stands for the wait as the owner of the
    // progress handler below.
    const QObject stepCounter;
    FileWizard::OnAnyFileProgressCompleted.Attach(&stepCounter, &DProgress::RemoveProcess);

    // The file in progress is tested as well as the count, so the wait does not end while a
    // transfer is still running. The text is refreshed once a frame.
    while (OwnTransferCount() > 0 || FileWizard::DFileInProgress) {
        DProgress::SetInfo(STR::DFilesLeft() + QString::number(OwnTransferCount()));
        co_await NextFrame();
    }
}

Task<> ImportPresentation(PresentListController* list, QString path)
{
    DProgress::Begin(STR::ImportingPresentation());
    // Loading blocks the thread, so one frame passes first to let the overlay be drawn.
    co_await NextFrame();
    const PresentPtr present = Version::Loader::LoadFromPath(path);
    if (!present) {
        DProgress::End();
        co_return;
    }

    DProgress::SetInfo(STR::Format(STR::UploadingDataToXServer(), DataServerController::DataServerAdress));
    co_await NextFrame();
    // This copy must be made before ImportDataCoroutine, or the import's own files would count as
    // earlier ones and survive a cancel.
    std::vector<DFilePtr> queuedBeforeImport = FileWizard::UploadList;
    co_await ImportDataCoroutine(present);
    co_await WaitForUploads(std::move(queuedBeforeImport));

    DProgress::Begin(STR::UploadingPresent());
    const PresentResult saved = co_await SaveToServerCoroutine(present);
    // Reaching the server and succeeding are tested apart. A save that got there but still reports
    // a failure adds its row and then shows the message.
    if (ReachedTheServer(saved))
        list->AddPresentation(present);
    if (!saved) {
        Log::Error(saved.Message);
        ReportFailure(saved.Message);
        co_return;
    }
    DProgress::End();
}

} // namespace

Task<> ChooseFileAndExport(PresentPtr present)
{
    const QString path = co_await AskExportPath(present->Name);
    if (path.isEmpty())
        co_return;
    // The question comes only when the file exists. A refusal ends the action before anything is
    // fetched.
    if (!FileManager::IsFileExist(path) || co_await Confirm(STR::Confirm_OverwritePresentFile()))
        co_await Export(present, path);
}

Task<> ChooseAndImportPresentation(PresentListController* list)
{
    const QString path = co_await AskImportPath();
    if (!path.isEmpty())
        co_await ImportPresentation(list, path);
}

} // namespace Dravik::VelantoConnect
