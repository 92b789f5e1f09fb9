/*
 * Creates, renames, deletes and duplicates presentations from the home list. Each action asks the
 * user, shows the overlay, waits for the server's reply and only then changes local files and the
 * list. This order matters: a refused request returns early and leaves the device as it was. Rows
 * and their list are reached through the box, and the overlay ends on success by DProgress::End.
 */
#include "home/actions/PresentActions.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "home/Prompts.h"
#include "home/list/PresentListController.h"
#include "home/list/PresentLists.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

// Both a sign-in and a live data server connection are needed. The user has been told when this
// gives false, so callers just return. They call it after their question, because the connection
// may drop while a dialog is open.
bool RequireConnection()
{
    if (ApplicationContainer::IsLoggedIn && ConnectionStatus::DataServerConnection)
        return true;
    Araclar::uyariPenceresi(STR::ConnectionProblem());
    return false;
}

/// Otherwise the next save would send the old name back. False when a file kept its old name.
bool RenameLocalFiles(const PresentData& present)
{
    bool isRenamed = true;
    for (const QString& path : {Path(present), CachePath(present)}) {
        // The stored file is read and written back with only its name changed. Saving the list's
        // object instead would replace the edits that the file holds.
        PresentData stored;
        if (FileManager::IsFileExist(path) && FileManager::FromStoredJson(stored, path)) {
            stored.Name = present.Name;
            // The save stands first in the expression so that it runs even after the other file
            // has failed. If the first save fails and the second succeeds, the result is still
            // false.
            isRenamed = FileManager::SaveAsJson(stored, path) && isRenamed;
        }
    }
    return isRenamed;
}

QString NameNotKeptText()
{
    return STR::Pick(
        "Sunucu yeni adı aldı, ancak bu cihaz saklayamadı; diski dolu olabilir. Yer açıldığında "
        "yeniden adlandırın: yoksa bu cihazdaki kaydedilmemiş değişiklikler eski adı geri getirir.",
        "The server has the new name, but this device could not keep it; its disk may be full. "
        "Rename it again once there is room, or the unsaved edits on this device will bring "
        "back the old name.");
}

} // namespace

Task<> CreatePresent(PresentListController* list)
{
    const std::optional<QString> name = co_await AskPresentName(STR::EnterNewPresentName(), {});
    // A cancelled prompt ends the action before the connection is tested, so it brings no
    // connection warning.
    if (!name || !RequireConnection())
        co_return;

    DProgress::Begin(STR::CreatingPresent());
    const PresentResult created = co_await AddToServer({.Name = *name,
                                                        .UserId = ApplicationContainer::UserId(),
                                                        .Version = InitConfig::Get().DataModelVersion});
    // The server's message goes to the log, while the user gets a general text.
    if (!created) {
        Log::Error(created.Message);
        ReportFailure(STR::CreatingPresentFailed());
        co_return;
    }
    // The new presentation is put in the cache before its row is added to the list.
    SaveToCache(**created);
    list->AddPresentation(*created);
    DProgress::End();
}

Task<> RenamePresent(PresentBox* box)
{
    const PresentPtr present = box->Present();
    const std::optional<QString> name = co_await AskPresentName(STR::EnterPresentName(), present->Name);
    if (!name)
        co_return;

    DProgress::Begin(STR::SavingToServer());
    const auto reply = co_await Process(DataServer_RenamePresent{present->Id, *name});
    if (!reply) {
        ReportFailure(reply.Message);
        co_return;
    }
    // The new name is set only once the server has it, and RenameLocalFiles reads it from here. A
    // failed local write does not undo it: the row shows the new name, and the warning follows
    // after the overlay has ended.
    present->Name = *name;
    const bool isKept = RenameLocalFiles(*present);
    box->UpdateViews();
    DProgress::End();
    if (!isKept)
        Araclar::uyariPenceresi(NameNotKeptText());
}

Task<> DeletePresent(PresentBox* box)
{
    const PresentPtr present = box->Present();
    // The data sources are asked about in words of their own, without a name.
    const QString question = present->IsDataSource()
                                 ? STR::Confirm_DeleteDataSources()
                                 : STR::Format(STR::Confirm_DeletePresentX(), present->Name);
    if (!co_await Confirm(question) || !RequireConnection())
        co_return;

    DProgress::Begin(STR::DeletingPresent());
    DProgress::SetInfo(STR::WaitingForResponse());
    const auto reply = co_await Process(DataServer_RemovePresent{present->Id});
    if (!reply) {
        ReportFailure(reply.Message);
        co_return;
    }
    // Both local copies go, the saved one and the cached one, but only after the server has
    // removed its own.
    FileManager::DeleteFile(Path(*present));
    FileManager::DeleteFile(CachePath(*present));
    // The list is taken from the box before the row is removed, and the presentation was taken at
    // the start, so nothing below needs the box.
    PresentListController& list = box->List();
    list.NotifyPresentRemoved(box);
    DProgress::End();
    // Loading the list makes a new, empty one.
    if (present->IsDataSource())
        list.onClicked_Refresh();
}

Task<> DuplicatePresent(PresentBox* box)
{
    const std::optional<QString> name =
        co_await AskPresentName(STR::Prompt_EnterNameForDuplicatePresent(), box->Name());
    if (!name)
        co_return;

    const bool keepsLinks = co_await Confirm(STR::Confirm_ConnectScenesInDuplicatedPresent());
    DProgress::Begin(STR::DuplicatingPresent());
    // The user is asked whether to keep the links between scenes, but CopyPresent takes the
    // opposite, whether to cut them. A yes gives keepsLinks true and unlinkScenes false.
    if (!keepsLinks)
        DProgress::SetInfo(STR::UnlinkingScenes());
    CopyPresent(&box->List(), box->Present(), *name, !keepsLinks);
}

void CopyPresent(PresentListController* list, const PresentPtr& present, const QString& name,
                 bool unlinkScenes)
{
    // The job that called this can be over before the copy is, so stopping the list's jobs need
    // not stop the callback. The weak pointer covers a list that has gone by then: no row is
    // added, but the overlay still ends.
    const auto onCopied = [list = QPointer(list)](const PresentPtr& copy) {
        if (list)
            list->AddPresentation(copy);
        DProgress::End();
    };
    CopyPresentByPresentOnlyInfo(present, name, unlinkScenes, onCopied, &ReportFailure);
}

} // namespace Dravik::VelantoConnect
