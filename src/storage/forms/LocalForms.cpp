/*
 * Gets a presentation's media onto this device and marks the record as editable or playable. Both
 * forms walk over groups, scenes and media boxes down to the files, and differ in the step run on
 * each file. The edit step loads previews and lets failures pass; the player step downloads the
 * data and hands the worst result up to the top. A flag on the record lets a prepared presentation
 * skip the walk, and the record is stored once its flags are set.
 */
#include "storage/forms/LocalForms.h"

#include "core/config/BuildInfo.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/system/Log.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaProcessing.h"
#include "storage/files/TextCards.h"
#include "storage/forms/WalkSteps.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

// A lambda is needed to pick the overload for files, as the bare name of an overloaded function
// cannot be converted to a FileStep.
const FileStep EditStep = [](DFilePtr file) { return GetForEdit(std::move(file)); };
const FileStep PlayerStep = [](DFilePtr file) { return GetForPlayer(std::move(file)); };

Playability CompleteIf(bool isComplete)
{
    return isComplete ? Playability::Complete : Playability::Incomplete;
}

Playability LogIfBroken(Playability playability, const char* record, int id)
{
    if (playability == Playability::Broken)
        Log::Error(QString("%1 GetForPlayer failed: %2").arg(record).arg(id));
    return playability;
}

void BeginPreparing(const PresentData& present)
{
    DProgress::SetInfo(STR::InitializingContent());
    StackMediasAndPolygons(present);
}

void StorePrepared(PresentData& present)
{
    // Both forms end here, so a presentation prepared for the player counts as editable too. The
    // flag is set before saving so that it is stored with the record.
    present.IsEditable = true;
    if (present.IsChanged)
        SaveToCache(present);
    else
        SaveToDisk(present);
}

PresentResult Succeed(const PresentPtr& present, const QString& debugFileName)
{
    if (BuildInfo::IsDebugBuild())
        Guarded([&] {
            FileManager::WriteAllBytes(PathOf::Data + debugFileName,
                                       Json::ToText(present, JsonStyle::Compact));
        });
    return PresentResult::Success(present);
}

/// Runs the step on a file outside the tree, and names the intro or the logo in the log when it fails.
Task<bool> RunOutsideStep(DFilePtr file, FileStep step, QString failure)
{
    const bool isDone = co_await step(file);
    if (!isDone && !failure.isEmpty())
        Log::Warning(failure + QString::number(file->Id));
    co_return isDone;
}

Task<bool> PrepareFilesOutsideTheTree(const PresentData& present, const FileStep& step, const QString& form)
{
    // The intro and the logo are recognised by pointer, not by id. A failed intro with id 7 logs
    // "Intro GetForEdit failed: 7"; other files get an empty text, which RunOutsideStep takes as a
    // sign not to log.
    const FileStep named = [step, form, intro = present.Intro, logo = present.Logo](DFilePtr file) {
        const QString record = file == intro ? "Intro" : file == logo ? "Logo" : QString();
        return RunOutsideStep(std::move(file), step,
                              record.isEmpty() ? QString() : record + " " + form + " failed: ");
    };
    return ForEachValidFile(FilesOutsideTheTree(present), named);
}

PresentResult Fail()
{
    ReportFailure(STR::ErrorOnReadingPresent());
    return PresentResult::Failure(STR::ErrorOnReadingPresent());
}

} // namespace

Task<PresentResult> GetForEditCoroutine(PresentPtr present)
{
    const PresentResult fetched = co_await GetPresentCoroutine(present->Id);
    if (!fetched)
        co_return Fail();
    // The data is copied into the caller's object, so pointers to it that are held elsewhere stay
    // good.
    present->ApplyData(**fetched);

    const bool isDataSourcePresent = present->Id == DCache::DataSourcePresentId;
    // An editable data source presentation held in DCache replaces what was just fetched, and
    // needs no further preparation.
    if (isDataSourcePresent && DCache::DataSourcePresent && DCache::DataSourcePresent->IsEditable) {
        present->ApplyData(*DCache::DataSourcePresent);
        co_return PresentResult::Success(present);
    }

    if (!present->IsEditable) {
        BeginPreparing(*present);
        // Neither this walk nor the next line's result can fail the edit form: a presentation with
        // missing previews still opens.
        co_await GetForEdit(present->RootGroup);
        co_await PrepareFilesOutsideTheTree(*present, EditStep, "GetForEdit");
        StorePrepared(*present);
    }
    if (isDataSourcePresent)
        DCache::DataSourcePresent = present;
    co_return Succeed(present, "GetForEdit_Last.txt");
}

void GetForEdit(PresentPtr present, PresentCallback callback, TextCallback onFailed)
{
    RunOnOverlay(GetForEditCoroutine(std::move(present)), std::move(callback), std::move(onFailed));
}

Task<> GetForEdit(GroupPtr group)
{
    // Loops over a copy of the list, so a change to the group's own list during a wait cannot
    // invalidate the iteration. The other walks over groups, scenes and boxes do the same.
    for (const GroupPtr& child : std::vector(group->Groups))
        co_await GetForEdit(child);
    for (const ScenePtr& scene : std::vector(group->Scenes))
        co_await GetForEdit(scene);
}

Task<> GetForEdit(ScenePtr scene)
{
    for (const MediaBoxPtr& box : std::vector(scene->Medias))
        co_await GetForEdit(box);
    co_await GetForEdit(scene->MapData);
}

Task<> GetForEdit(MapDataPtr map)
{
    co_await WalkMarkers(map, EditStep);
}

Task<> GetForEdit(MediaBoxPtr box)
{
    co_await ForEachValidFile(box->MediaDatas, EditStep);
    co_await FinishBoxStep();
}

Task<bool> GetForEdit(DFilePtr file)
{
    co_await LoadPreviewDataCoroutine(file);
    // Tells whether the record is valid, not whether a preview was loaded.
    co_return file->IsValid();
}

Task<PresentResult> GetForPlayerCoroutine(PresentPtr present)
{
    if (!present->IsPlayable) {
        BeginPreparing(*present);
        const Playability tree = co_await GetForPlayer(present->RootGroup);
        const bool hasOtherFiles = co_await PrepareFilesOutsideTheTree(*present, PlayerStep, "GetForPlayer");
        // Checked only after the files outside the tree have had their turn, so their downloads
        // are not lost. A broken tree returns before anything is stored.
        if (tree == Playability::Broken) {
            Log::Warning("RootGroup GetForPlayer failed: " + QString::number(present->Id));
            Log::Warning("PresentationData GetForPlayer failed: " + QString::number(present->Id));
            co_return Fail();
        }

        // With a complete tree but a failed logo this is false: the record is stored and the call
        // succeeds, yet the next call walks again and retries the download.
        present->IsPlayable = tree == Playability::Complete && hasOtherFiles;
        StorePrepared(*present);
    }
    co_return Succeed(present, "GetForPlayer_Last.txt");
}

void GetForPlayer(PresentPtr present, PresentCallback callback, TextCallback onFailed)
{
    RunOnOverlay(GetForPlayerCoroutine(std::move(present)), std::move(callback), std::move(onFailed));
}

Task<Playability> GetForPlayer(GroupPtr group)
{
    // The minimum works because the values are declared from worst to best: Complete, Incomplete
    // and Broken give Broken. An empty group stays Complete.
    Playability worst = Playability::Complete;
    for (const GroupPtr& child : std::vector(group->Groups))
        worst = std::min(worst, co_await GetForPlayer(child));
    for (const ScenePtr& scene : std::vector(group->Scenes))
        worst = std::min(worst, co_await GetForPlayer(scene));
    // A broken box is logged again at the scene and at each group above it, so the log shows the
    // path to it.
    co_return LogIfBroken(worst, "GroupData", group->Id);
}

Task<Playability> GetForPlayer(ScenePtr scene)
{
    Playability worst = Playability::Complete;
    for (const MediaBoxPtr& box : std::vector(scene->Medias))
        worst = std::min(worst, co_await GetForPlayer(box));
    const bool hasIcons = co_await WalkMarkers(scene->MapData, PlayerStep, &MapMarkerData::PrepareTriangles);
    // A missing icon lowers the result to Incomplete at most; only a media box can make a scene
    // Broken.
    co_return LogIfBroken(std::min(worst, CompleteIf(hasIcons)), "SceneData", scene->Id);
}

Task<Playability> GetForPlayer(MediaBoxPtr box)
{
    const bool hasData = co_await ForEachValidFile(box->MediaDatas, PlayerStep);
    // Needed beside `hasData`, since the walk covers valid files only and a record that stands for
    // no file would go unnoticed. An empty box counts as sound.
    const bool isSound = std::ranges::all_of(box->MediaDatas, &DFile::IsValid);
    co_await FinishBoxStep();
    co_return LogIfBroken(isSound ? CompleteIf(hasData) : Playability::Broken, "MediaBoxData", box->Id);
}

Task<bool> GetForPlayer(DFilePtr file)
{
    if (!co_await DownloadDataCoroutine(file)) {
        Log::Error("DFile GetForPlayer failed: " + QString::number(file->Id));
        co_return false;
    }
    // Runs once the data is known to be here. What was loaded is released right after, so memory
    // does not grow with the number of files.
    co_await ShrinkToResolutionLimit(file);
    file->Dispose();

    // ReadCard reads from disk, so it works although the file has just been disposed. A file that
    // is no card gives an empty list.
    std::vector<DFilePtr> pictures = ReadCard(*file).value_or(ElementList()).GetDFiles();
    // A card's pictures are only downloaded: they are neither shrunk here nor searched for further
    // cards. One failed picture makes the card's file count as incomplete.
    co_return co_await ForEachValidFile(std::move(pictures), DownloadDataCoroutine);
}

} // namespace Dravik::VelantoConnect
