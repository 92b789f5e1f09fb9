/*
 * Replaces the ids of scenes and gives their editable texts files of their own. The order is
 * fixed: reserve an id for every scene, get all texts ready, and only then change records. The
 * steps that wait for the server and can report failure thus lie before the first change to a
 * scene or group in the tree. Making a copy and unlinking in place share these steps and differ in
 * the object that they work on. The forms with callbacks hand the same tasks to the runner for
 * long tasks.
 */
#include "storage/editing/Unlinking.h"

#include "core/scenes/SceneListView.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "model/tree/ViewLinks.h"
#include "platform/loop/Waits.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaStore.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int SceneIdAttempts = 3;
const QString NewSceneFailure = "New Scene Request Failed!";

/// Cards and charts: the files whose content is edited in place.
std::vector<DFilePtr> TextsOf(const std::vector<ScenePtr>& scenes)
{
    std::vector<DFilePtr> texts;
    for (const ScenePtr& scene : scenes) {
        for (const MediaBoxPtr& box : scene->Medias) {
            if (box->MediaType == MediaType::Text || box->MediaType == MediaType::Chart)
                box->GetDFiles(texts);
        }
    }
    return texts;
}

/// Gets each text onto the device, and lets a transfer that goes through the very same object end.
Task<bool> PrepareForCopying(std::vector<DFilePtr> texts)
{
    for (const DFilePtr& text : texts) {
        const auto isQueued = [&text] { return GetDFileFromUploadList(text) == text; };
        // Only this very object matters; an entry for another object of the same file does not
        // hold up the copy. The second condition ends the wait when uploading is not possible, and
        // a text that is still queued then makes the whole preparation fail.
        co_await WaitUntil([&] { return !isQueued() || !CanUpload(); });
        if (isQueued() || (text->IsValid() && !co_await DownloadDataCoroutine(text)))
            co_return false;
    }
    co_return true;
}

/// Makes the record stand for a new file with the same content.
void MoveToOwnFile(const DFilePtr& text)
{
    if (!text->IsValid() || !LoadLocalData(*text, true))
        return;
    // The content comes from the data file, not from DataString, and is first written under the
    // ids of the copy. When that fails, the text still has its old ids and goes on pointing to its
    // old file.
    const DFilePtr copy = FileWizard::CreateNewDFile(text->Format);
    copy->DataBytes = text->DataBytes;
    if (!WriteData(*copy))
        return;

    // Id 0 together with the CacheId of the copy makes the paths lead to the new file: with
    // CacheId 12 and format txt that is 12.txt. If the old server id stayed, later writes would
    // still go to the file named by it.
    text->Id = 0;
    text->CacheId = copy->CacheId;
    SaveToServer(text, false);
}

/// Otherwise editing a card of the copy would overwrite the original's, or be refused as another user's.
Task<bool> SeparateTexts(std::vector<ScenePtr> scenes)
{
    const std::vector<DFilePtr> texts = TextsOf(scenes);
    // Every text is made ready before the first one is moved, so a single text that cannot be
    // fetched leaves all of them with their old files.
    if (!co_await PrepareForCopying(texts))
        co_return false;
    std::ranges::for_each(texts, MoveToOwnFile);
    co_return true;
}

void Renew(const ScenePtr& scene, int newId)
{
    // The renewed scene only carries values. They are applied to the existing object below, so
    // pointers to the scene held by the group and the editor stay valid.
    const ScenePtr renewed = scene->GetRenewed(newId, ApplicationContainer::UserId());
    // The editor's views go on editing the boxes that they show, and the markers of the open scene.
    renewed->Medias = scene->Medias;
    for (const MediaBoxPtr& box : renewed->Medias)
        box->Id = 0;
    if (scene == SceneListView::ActiveScene())
        renewed->MapData = scene->MapData;

    // Read before ApplyData can replace it. Hidden scenes are listed by id: when a hidden scene
    // goes from 40 to 91, the group has to list 91 instead of 40, or the scene would show again.
    const int oldId = scene->Id;
    scene->ApplyData(*renewed);
    if (const GroupPtr group = scene->ParentGroup.lock())
        group->RenumberDisabledScene(oldId, newId);
    if (auto* row = LinkedView<IRecordRow>(scene->SceneBox))
        row->UpdateView();
}

void StartUnlinking(Task<bool> unlinking, Action onSuccess, Action onFailed)
{
    // The callbacks are copied into the lambda, because it runs after this function has returned.
    // One of the two is invoked, never both.
    Araclar::RunLongTasks().Run(std::move(unlinking),
                                [=](bool succeeded) { Invoke(succeeded ? onSuccess : onFailed); });
}

} // namespace

Task<int> ReserveSceneId(QString sceneName)
{
    const auto reply = co_await Process(DataServer_GetNewScene{sceneName});
    // A reply that carries id 0 is treated like a missing reply.
    if (reply && reply->Id != 0)
        co_return reply->Id;
    Log::Error(NewSceneFailure);
    co_return 0;
}

Task<bool> RequestSceneId(ScenePtr scene)
{
    // A scene that already has an id skips the loop and gives true without a request. If two
    // requests fail and the third yields 57, two warnings are logged and the loop ends with the id
    // set.
    for (int attempt = 0; attempt < SceneIdAttempts && scene->Id == 0; ++attempt) {
        DProgress::SetInfo(STR::WaitingForResponse()
                           + STR::Pick("\nİşlem: Sahne Oluştur(", "\nStep: Create Scene(") + scene->Name
                           + ")");
        scene->Id = co_await ReserveSceneId(scene->Name);
        if (scene->Id == 0)
            Log::Warning("GetNewScene(" + scene->Name + ") request failed: Retrying");
    }
    co_return scene->Id != 0;
}

Task<ScenePtr> GetNewCoroutine(ScenePtr scene)
{
    const int id = co_await ReserveSceneId(scene->Name);
    if (id == 0)
        co_return nullptr;
    const ScenePtr copy = scene->GetRenewed(id, ApplicationContainer::UserId());
    co_return (co_await SeparateTexts(std::vector(1, copy))) ? copy : nullptr;
}

Task<GroupPtr> GetNewCoroutine(GroupPtr group)
{
    // It is the linked copy that gets unlinked. The copy knows its parent, but it is not added to
    // the parent's Groups here; that is left to the caller.
    const GroupPtr copy = group->GetLinked();
    copy->ParentGroup = group->ParentGroup;
    co_return (co_await UnlinkCoroutine(copy)) ? copy : nullptr;
}

void GetNew(ScenePtr scene, std::function<void(const ScenePtr&)> onSuccess,
            std::function<void(const QString&)> onFailed)
{
    // A null copy is the only sign of failure, so the same message is passed on whether the id or
    // a text was the cause.
    Araclar::RunLongTasks().Run(GetNewCoroutine(std::move(scene)), [=](const ScenePtr& copy) {
        if (copy)
            Invoke(onSuccess, copy);
        else
            Invoke(onFailed, NewSceneFailure);
    });
}

Task<bool> UnlinkCoroutine(ScenePtr scene)
{
    const int id = co_await ReserveSceneId(scene->Name);
    if (id == 0 || !co_await SeparateTexts(std::vector(1, scene))) {
        Log::Error("GetNewScene failed for Unlink Process: " + QString::number(scene->Id));
        co_return false;
    }
    Renew(scene, id);
    co_return true;
}

Task<bool> UnlinkCoroutine(GroupPtr group)
{
    // The list is taken once, so ids[index] belongs to scenes[index] throughout. If the third of
    // three scenes gets no id, the function returns before any scene has changed, and the two ids
    // already reserved go unused.
    const std::vector<ScenePtr> scenes = group->GetScenes();
    std::vector<int> ids;
    for (const ScenePtr& scene : scenes) {
        ids.push_back(co_await ReserveSceneId(scene->Name));
        if (ids.back() == 0) {
            Log::Error("Cannot GetNew for Scene While Getting New Group");
            co_return false;
        }
    }
    if (!co_await SeparateTexts(scenes))
        co_return false;

    // Comes before the loop, because Renew reaches the list of hidden scenes through the
    // ParentGroup of each scene.
    group->LinkChildren();
    for (std::size_t index = 0; index < scenes.size(); ++index)
        Renew(scenes[index], ids[index]);

    std::vector groups{group};
    group->GetGroups(groups);
    for (const GroupPtr& renewed : groups) {
        renewed->Id = 0;
        renewed->Date = FileTime::Now();
    }
    co_return true;
}

Task<bool> UnlinkCoroutine(PresentPtr present)
{
    const bool succeeded = co_await UnlinkCoroutine(present->RootGroup);
    if (!succeeded)
        Log::Error("Sunum kök grubu bağı koparılamadı");
    co_return succeeded;
}

void Unlink(ScenePtr scene, Action onSuccess, Action onFailed)
{
    StartUnlinking(UnlinkCoroutine(std::move(scene)), std::move(onSuccess), std::move(onFailed));
}

void Unlink(GroupPtr group, Action onSuccess, Action onFailed)
{
    StartUnlinking(UnlinkCoroutine(std::move(group)), std::move(onSuccess), std::move(onFailed));
}

void Unlink(PresentPtr present, Action onSuccess, Action onFailed)
{
    StartUnlinking(UnlinkCoroutine(std::move(present)), std::move(onSuccess), std::move(onFailed));
}

} // namespace Dravik::VelantoConnect
