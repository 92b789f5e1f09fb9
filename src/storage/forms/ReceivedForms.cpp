/*
 * Converts received forms level by level: a presentation converts its root group, a group its
 * child groups and scenes, a scene its media boxes and map. The entry points wrap these coroutines
 * in `NullIfMalformed`, so a `JsonError` from a nested text ends the whole conversion with null. A
 * scene that gets no id fails its group, and that failure climbs to the root. For a presentation,
 * `StackProcess` walks the form first to count the steps and leaves the parsed maps in it for
 * `ConvertScene`.
 */
#include "storage/forms/ReceivedForms.h"

#include "core/text/STR.h"
#include "model/web/Holders.h"
#include "platform/system/Log.h"
#include "storage/editing/Unlinking.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/forms/LocalForms.h"
#include "storage/forms/WalkSteps.h"
#include "storage/uploads/FileWizard.h"
#include "ui/progress/DProgress.h"

#include <map>

namespace Dravik::VelantoConnect {

namespace {

/// Puts the records into the order of `sorting`. Those that it has no place for follow as they came.
template <typename Record>
void RestoreOrder(std::vector<std::shared_ptr<Record>>& records, const std::vector<int>& sorting)
{
    std::multimap<int, std::size_t> freePlaces;
    // With sorting {7, 3, 9} and records 3, 5, 7, record 3 goes to slot 1, 5 is appended behind
    // the slots and 7 goes to slot 0. Slot 2 stays empty and is erased, which leaves 7, 3, 5.
    for (std::size_t place = 0; place < std::min(sorting.size(), records.size()); ++place)
        freePlaces.emplace(sorting[place], place);

    std::vector<std::shared_ptr<Record>> ordered(records.size());
    for (const auto& record : records) {
        // Extracting the entry uses the place up, so records that share an id take its places in
        // turn instead of overwriting each other.
        if (const auto place = freePlaces.lower_bound(record->Id);
            place != freePlaces.end() && place->first == record->Id)
            ordered[freePlaces.extract(place).mapped()] = record;
        else
            ordered.push_back(record);
    }
    std::erase(ordered, nullptr);
    records = std::move(ordered);
}

/// An icon arrives with the local id of the device that saved it. One that never left that device is no icon
/// here, and could never be uploaded.
void AdoptIcon(DFile& icon)
{
    if (icon.IsValid() && !icon.HasUploaded() && !IsLocalDataReady(icon))
        icon.CacheId = 0;
    ReconcileIds(icon);
}

template <typename Record>
Task<Record> NullIfMalformed(Task<Record> conversion)
{
    try {
        // The await has to stay inside the `try`, because an exception of the conversion surfaces
        // here. Exceptions of other types pass through to the caller.
        co_return co_await conversion;
    } catch (const JsonError&) {
        LogCurrentException();
        co_return nullptr;
    }
}

Task<ScenePtr> ConvertScene(SceneDataWeb form)
{
    const auto scene = std::make_shared<SceneData>();
    scene->UserId = form.UserId;
    scene->Name = form.Name;
    scene->Description = form.Description;
    scene->Notes = form.Notes;
    scene->ExternalLinks = form.ExternalLinks;
    scene->ExtraData = DeserializeObject<SceneExtraData>(form.ExtraData);

    for (const MediaBoxDataWeb& box : form.Medias)
        scene->Medias.push_back(co_await GetForEdit(box));
    RestoreOrder(scene->Medias, scene->ExtraData.MediaSorting);

    // `StackProcess` has already parsed the map when a whole presentation is converted. A scene or
    // group that is converted by itself may not have been through it, so the text is parsed here.
    scene->MapData = form.DeserializedMapData
                         ? form.DeserializedMapData
                         : std::make_shared<MapData>(DeserializeObject<MapData>(form.MapData));
    std::vector<DFilePtr> icons;
    scene->MapData->GetDFiles(icons);
    for (const DFilePtr& icon : icons)
        AdoptIcon(*icon);
    co_await GetForEdit(scene->MapData);

    // A form with id 0 has none yet. If the reservation gives 0 as well, the scene becomes null
    // and `ConvertGroup` fails on it.
    scene->Id = form.Id != 0 ? form.Id : co_await ReserveSceneId(form.Name);
    co_return scene->Id != 0 ? scene : nullptr;
}

Task<GroupPtr> ConvertGroup(GroupDataWeb form)
{
    const auto group = std::make_shared<GroupData>();
    group->Id = form.Id;
    group->Name = form.Name;
    group->Date = form.Date;
    group->Active = form.Active;
    group->DisabledScenes = DeserializeList<int>(form.DisabledScenes);
    group->ExtraData = DeserializeObject<GroupExtraData>(form.ExtraData);

    for (GroupDataWeb& child : form.Groups)
        group->Groups.push_back(co_await ConvertGroup(std::move(child)));
    for (SceneDataWeb& scene : form.Scenes)
        group->Scenes.push_back(co_await ConvertScene(std::move(scene)));
    // This must come before `RestoreOrder`, which reads the `Id` of each scene and would
    // dereference a null. One missing child fails the group as a whole, so the user never edits a
    // tree with a part silently gone.
    if (std::ranges::count(group->Groups, nullptr) + std::ranges::count(group->Scenes, nullptr) > 0) {
        Log::Error("Editable GroupData not produced!: " + QString::number(form.Id));
        co_return nullptr;
    }

    RestoreOrder(group->Scenes, group->ExtraData.SceneSorting);
    co_return group;
}

Task<PresentPtr> ConvertPresent(PresentDataWeb form)
{
    // Has to run before `RootGroup` is moved out of the form, and inside this coroutine, so that
    // its `JsonError` reaches `NullIfMalformed` too.
    StackProcess(form);
    const GroupPtr rootGroup = co_await ConvertGroup(std::move(form.RootGroup));
    if (!rootGroup) {
        Log::Warning("Editable RootGroup " + QString::number(form.Id) + " not produced!");
        co_return nullptr;
    }
    rootGroup->IsRoot = true;

    const auto present = std::make_shared<PresentData>(PresentData{
        .Id = form.Id,
        .Name = form.Name,
        .Date = form.Date,
        .IsShared = form.IsShared,
        .UserId = form.UserId,
        .Properties = DeserializeObject<PresentProperties>(form.Properties),
        .Version = form.Version,
        .RootGroup = rootGroup,
        .StartCam = DeserializeObject<Vector3>(form.StartCam),
        .POIs = DeserializeList<POIData>(form.POIs),
        .SharedUsers = form.SharedUsers,
    });
    for (const POIData& poi : present->POIs)
        AdoptIcon(*poi.Icon);
    present->Intro = co_await FileWizard::GetDFile(form.Intro);
    present->Logo = co_await FileWizard::GetDFile(form.Logo);
    co_return present;
}

} // namespace

Task<PresentPtr> GetForEditCoroutine(PresentDataWeb form)
{
    return NullIfMalformed(ConvertPresent(std::move(form)));
}

void GetForEdit(PresentDataWeb form, std::function<void(const PresentPtr&)> callback)
{
    DProgress::Run(GetForEditCoroutine(std::move(form)), [callback](const PresentPtr& present) {
        if (present)
            Invoke(callback, present);
        else
            ReportFailure(STR::GetEditablePresentFailed());
    });
}

Task<GroupPtr> GetForEditCoroutine(GroupDataWeb form)
{
    return NullIfMalformed(ConvertGroup(std::move(form)));
}

Task<ScenePtr> GetForEditCoroutine(SceneDataWeb form)
{
    return NullIfMalformed(ConvertScene(std::move(form)));
}

Task<MediaBoxPtr> GetForEdit(MediaBoxDataWeb form)
{
    const auto box = std::make_shared<MediaBoxData>();
    box->Id = form.Id;
    box->MediaType = static_cast<MediaType>(form.MediaType);
    box->Properties = DeserializeObject<MediaBoxDataProperties>(form.Properties);
    // The files are fetched one after another, which keeps `MediaDatas` in the order of
    // `MediaIds`.
    for (const int fileId : DeserializeList<int>(form.MediaIds))
        box->MediaDatas.push_back(co_await FileWizard::GetDFile(fileId));
    co_await FinishBoxStep();
    co_return box;
}

void StackProcess(PresentDataWeb& form)
{
    // The count is cleared in this overload alone; those for groups and scenes add to whatever is
    // there.
    DProgress::ClearProcess();
    StackProcess(form.RootGroup);
}

void StackProcess(GroupDataWeb& form)
{
    for (GroupDataWeb& child : form.Groups)
        StackProcess(child);
    for (SceneDataWeb& scene : form.Scenes)
        StackProcess(scene);
}

void StackProcess(SceneDataWeb& form)
{
    DProgress::AddProcess(static_cast<int>(form.Medias.size()));
    // The polygons can be counted only in the parsed map. It is kept in the form so that
    // `ConvertScene` need not parse the same text again.
    form.DeserializedMapData = std::make_shared<MapData>(DeserializeObject<MapData>(form.MapData));
    StackPolygons(*form.DeserializedMapData);
}

} // namespace Dravik::VelantoConnect
