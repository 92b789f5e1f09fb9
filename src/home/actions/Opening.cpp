/*
 * Takes a row of the home list to the player or the editor. Each route shows the progress overlay,
 * loads the presentation and hands over to the next screen through Static only once everything it
 * needs is there. Fetch gets the server's copy and gives null on failure, so a caller needs one
 * null test before the local load. RefreshDescriptions then brings the stored file records up to
 * date, and the overlay ends before the screen changes.
 */
#include "home/actions/Opening.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/Prompts.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/forms/LocalForms.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr bool Cancellable = true;

// Rewrites one record on disk with the server's description and leaves its other fields as they
// were stored. A file without a record here is skipped, and an equal description costs no write.
void StoreDescription(const FileData& data)
{
    const DFilePtr stored = ReadRecordFile(DFilePath_Id(DFile{.Id = data.Id}));
    // A file that waits for upload has a newer description than the server.
    if (!stored || stored->Description == data.Description || GetDFileFromUploadList(stored))
        return;
    stored->Description = data.Description;
    SaveDFile(*stored);
}

/// A description can change without its presentation getting a new date.
Task<bool> RefreshDescriptions(PresentPtr present)
{
    std::vector<int> ids;
    for (const DFilePtr& file : present->GetDFiles()) {
        // A file that has not been uploaded is left out of the question to the server.
        if (file->HasUploaded())
            ids.push_back(file->Id);
    }
    // With nothing to ask about there is no request, and the result counts as a success, so
    // OpenForEditing does not show its warning.
    if (ids.empty())
        co_return true;

    const auto reply = co_await Process(DataServer_FileDataList{std::move(ids)});
    if (!reply) {
        Log::Error(reply.Message);
        co_return false;
    }
    std::ranges::for_each(reply->FileDataList, &StoreDescription);
    co_return true;
}

/// It was named in the language of the day on which it was made.
void TranslateDataSourceNames(PresentData& present)
{
    present.Name = STR::DataSources();
    // Only groups directly under the root are renamed, and of those only the two source types.
    // Other groups keep the name they have.
    for (const GroupPtr& group : present.RootGroup->Groups) {
        if (group->ExtraData.DataSourceType == DataSourceType::MapMarkers)
            group->Name = STR::MarkerSources();
        else if (group->ExtraData.DataSourceType == DataSourceType::GroupingPolygons)
            group->Name = STR::GroupingSources();
    }
}

/// Gives null after telling the user why.
Task<PresentPtr> Fetch(int presentId, QString failurePrefix = {})
{
    const PresentResult fetched = co_await GetPresentCoroutine(presentId);
    if (!fetched)
        ReportFailure(failurePrefix + fetched.Message);
    co_return *fetched;
}

} // namespace

Task<> OpenForEditing(PresentPtr listed, bool isShared)
{
    DProgress::Begin(STR::PresentLoading(), Cancellable);
    const PresentPtr present = co_await Fetch(listed->Id, STR::Error_LoadPresentErrorX());
    if (!present || !co_await GetForEditCoroutine(present))
        co_return;

    // Only the list knows these, and of a new name that was given on another device.
    present->IsShared = isShared;
    present->SharedUsers = listed->SharedUsers;
    present->UserInfo = listed->UserInfo;
    // A changed presentation keeps its own name, since the list's name would overwrite an edit
    // made here.
    if (!present->IsChanged)
        present->Name = listed->Name;

    SetLastOpenTime(*present, QDateTime::currentDateTime());
    // The copy on disk is left alone while it holds unsaved edits. The data source names are
    // translated after this save, so it writes the names as they were loaded.
    if (!HasUnsavedEdits(*present))
        SaveToDisk(*present);
    if (present->IsDataSource())
        TranslateDataSourceNames(*present);

    const bool isRefreshed = co_await RefreshDescriptions(present);
    DProgress::End();
    // Failed descriptions do not block editing: the user decides whether to go on with the old
    // ones.
    if (isRefreshed || co_await Confirm(STR::Confirm_ErrorUpdatingMedias()))
        Static::LoadEditor(present);
}

Task<> OpenForPlaying(PresentPtr present)
{
    DProgress::Begin(STR::PresentLoading(), Cancellable);
    // Without a sign-in the presentation from the list is used as it is, and the server is not
    // asked for it or for descriptions.
    if (ApplicationContainer::IsLoggedIn)
        present = co_await Fetch(present->Id);
    if (!present || !co_await GetForPlayerCoroutine(present))
        co_return;

    if (ApplicationContainer::IsLoggedIn)
        co_await RefreshDescriptions(present);
    DProgress::End();
    Static::LoadPresentation(present);
}

Task<> OpenForMapScan(int presentId)
{
    if (!co_await Confirm(STR::Confirm_MapScan()))
        co_return;
    const bool isLinear = co_await Confirm(STR::AskForLinearScan());

    DProgress::Begin(STR::PresentLoading(), Cancellable);
    const PresentPtr present = co_await Fetch(presentId);
    if (!present || !co_await GetForPlayerCoroutine(present))
        co_return;

    // Both flags are set only after loading has succeeded, so an opening that fails or is stopped
    // does not leave a scan waiting for the next editor. They must be set before LoadEditor, whose
    // screen acts on them.
    Static::ScanMapOnStart = true;
    Static::ScanMapLinear = isLinear;
    DProgress::End();
    Static::LoadEditor(present);
}

} // namespace Dravik::VelantoConnect
