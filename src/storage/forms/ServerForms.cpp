/*
 * Builds the forms from the leaves up, because each part refers to the ids inside it: files are
 * uploaded, then their box is registered, then the scene asks for its id, then the group lists its
 * scenes. New ids are written into the records themselves, so a repeated save does not register a
 * box or upload a file again. A part that fails yields `nullopt`, and its parents pass that on up
 * to `GetForWebCoroutine`.
 */
#include "storage/forms/ServerForms.h"

#include "core/text/STR.h"
#include "model/web/Holders.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "storage/editing/Unlinking.h"
#include "storage/files/MediaLoading.h"
#include "storage/forms/WalkSteps.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

/// What the server's columns hold, in UTF-16 units.
constexpr int MaxGroupNameLength = 39;
constexpr int MaxDescriptionLength = 299;

// A lambda, because `GetForWeb` is overloaded and its bare name would not tell `FileStep` which
// one is meant.
const FileStep UploadStep = [](DFilePtr file) { return GetForWeb(std::move(file)); };

QString Cut(const QString& text, int length)
{
    // When the first dropped unit is a low surrogate, its high half would be left alone at the
    // end, so the cut moves back by one. A name of 45 units is cut to 39, or to 38 if index 39
    // holds a low surrogate.
    const bool splitsCharacter = text.size() > length && text[length].isLowSurrogate();
    return text.left(splitsCharacter ? length - 1 : length);
}

template <typename Record>
std::vector<int> IdsOf(const std::vector<std::shared_ptr<Record>>& records)
{
    std::vector<int> ids(records.size());
    std::ranges::transform(records, ids.begin(), &Record::Id);
    return ids;
}

/// Stops at the first record that fails: the save is lost anyway, and each further try could take a time-out.
template <typename Form, typename Record>
Task<bool> CollectForms(std::vector<Record> records, std::vector<Form>* forms, QString failureWarning)
{
    for (const Record& record : records) {
        std::optional<Form> form = co_await GetForWeb(record);
        if (!form) {
            Log::Warning(failureWarning);
            co_return false;
        }
        forms->push_back(std::move(*form));
    }
    co_return true;
}

/// Each scene in turn, so that a scene asks for its id only once its own boxes are on the server. A group
/// lists its hidden scenes by id, so it has to follow when one of them gets its first.
Task<bool> CollectSceneForms(GroupPtr group, std::vector<SceneDataWeb>* forms)
{
    // Walks a copy of the list, so that a change to the group's scenes during an await cannot
    // invalidate the loop.
    for (const ScenePtr& scene : std::vector(group->Scenes)) {
        const bool wasNumbered = scene->Id != 0;
        std::optional<SceneDataWeb> form = co_await GetForWeb(scene);
        // This comes before the check for failure, because a scene can get its id and still fail
        // on a marker's icon afterwards. The next save would find it numbered and skip this step,
        // and the group's hidden list would keep the old 0.
        if (!wasNumbered && scene->Id != 0) {
            group->RenumberDisabledScene(0, scene->Id);
            if (std::exchange(scene->HideOnceNumbered, false))
                group->DisableScene(scene->Id);
        }
        if (!form) {
            Log::Warning("SceneWebData not produced!");
            co_return false;
        }
        forms->push_back(std::move(*form));
    }
    co_return true;
}

Task<bool> RegisterBox(MediaBoxPtr box, MediaBoxDataWeb form)
{
    const auto reply = co_await Process(DataServer_AddMediaBox{form});
    // The id goes into the record, not just the form. A reply that is missing or holds no box
    // leaves it at 0, which counts as failure.
    if (reply && reply->MediaBoxData)
        box->Id = reply->MediaBoxData->Id;
    if (box->Id == 0)
        Log::Error("Add Media Box Failed!");
    co_return box->Id != 0;
}

PresentDataWeb MakeForm(const PresentData& present, GroupDataWeb rootGroup)
{
    return {
        .Id = present.Id,
        .Name = present.Name,
        .Date = present.Date,
        .IsShared = present.IsShared,
        .UserId = present.UserId,
        .Properties = SerializeObject(present.Properties),
        .Intro = present.Intro->Id,
        .Logo = present.Logo->Id,
        .Version = present.Version,
        .RootGroup = std::move(rootGroup),
        .StartCam = SerializeObject(present.StartCam),
        .POIs = SerializeList(present.POIs),
    };
}

} // namespace

Task<std::optional<PresentDataWeb>> GetForWebCoroutine(PresentPtr present)
{
    std::optional<GroupDataWeb> rootGroup = co_await GetForWeb(present->RootGroup);
    if (rootGroup && co_await ForEachValidFile(FilesOutsideTheTree(*present), UploadStep))
        co_return MakeForm(*present, std::move(*rootGroup));

    // Logs the first cause that is found. The root group is tested first, since the files outside
    // the tree are not tried without it.
    if (!rootGroup)
        Log::Warning("RootGroup Web Data not produced!");
    else if (IsValid(present->Intro) && !present->Intro->HasUploaded())
        Log::Warning("Intro Id not produced!");
    else if (IsValid(present->Logo) && !present->Logo->HasUploaded())
        Log::Warning("Logo Id not produced!");
    Log::Error("Get Presentation For Web Failed: " + QString::number(present->Id));
    co_return std::nullopt;
}

void GetForWeb(PresentPtr present, std::function<void(const PresentDataWeb&)> callback,
               std::function<void(const QString&)> onFailed)
{
    DProgress::Run(GetForWebCoroutine(std::move(present)), [=](const std::optional<PresentDataWeb>& form) {
        if (form)
            Invoke(callback, *form);
        else
            Invoke(onFailed, STR::ConversionToWebPresentationfailed());
    });
}

Task<std::optional<GroupDataWeb>> GetForWeb(GroupPtr group)
{
    GroupDataWeb form{.Id = group->Id,
                      .Name = Cut(group->Name, MaxGroupNameLength),
                      .Date = group->Date,
                      .Active = group->Active};
    // Child groups go first, and if one fails, the scenes are not tried at all.
    if (!co_await CollectForms(group->Groups, &form.Groups, "GroupWebData not produced!")
        || !co_await CollectSceneForms(group, &form.Scenes))
        co_return std::nullopt;

    // The ids are read after the scenes were collected, since new scenes get theirs on that walk;
    // before it, the list could hold zeros. The hidden scenes are written out late for the same
    // reason.
    group->ExtraData.SceneSorting = IdsOf(group->Scenes);
    form.DisabledScenes = SerializeList(group->DisabledScenes);
    form.ExtraData = SerializeObject(group->ExtraData);
    co_return form;
}

Task<std::optional<SceneDataWeb>> GetForWeb(ScenePtr scene)
{
    std::vector<MediaBoxDataWeb> medias;
    // `||` stops at the first step that fails. The marker walk changes the record's own map, so it
    // has to be over before `MapData` is serialized below.
    if (!co_await CollectForms(scene->Medias, &medias, "MediaBoxWebData not produced!")
        || !co_await RequestSceneId(scene)
        || !co_await WalkMarkers(scene->MapData, UploadStep, &MapMarkerData::ClearTriangles))
        co_return std::nullopt;

    // `RestoreOrder` puts the boxes back by this list when the form is received again.
    scene->ExtraData.MediaSorting = IdsOf(scene->Medias);
    co_return SceneDataWeb{
        .Id = scene->Id,
        .UserId = scene->UserId,
        .Name = scene->Name,
        .Description = Cut(scene->Description, MaxDescriptionLength),
        .Notes = scene->Notes,
        .Medias = std::move(medias),
        .MapData = SerializeObject(scene->MapData),
        .ExternalLinks = scene->ExternalLinks,
        .ExtraData = SerializeObject(scene->ExtraData),
    };
}

Task<std::optional<MediaBoxDataWeb>> GetForWeb(MediaBoxPtr box)
{
    co_await ForEachValidFile(box->MediaDatas, UploadStep);
    // The walk above skips invalid files, so its result says nothing about them. `MediaIds` lists
    // the id of each file, hence each must have one.
    if (!std::ranges::all_of(box->MediaDatas, &DFile::HasUploaded))
        co_return std::nullopt;

    MediaBoxDataWeb form{
        .MediaType = static_cast<int>(box->MediaType),
        .MediaIds = SerializeList(IdsOf(box->MediaDatas)),
        .Properties = SerializeObject(box->Properties),
    };
    // A new box is sent without its id, which the server's reply supplies; the form gets it just
    // below. A box that already has an id is not registered again.
    if (box->Id == 0 && !co_await RegisterBox(box, form))
        co_return std::nullopt;

    form.Id = box->Id;
    co_await FinishBoxStep();
    co_return form;
}

Task<bool> GetForWeb(DFilePtr file)
{
    co_await InitializeCoroutine(file);
    if (file->HasUploaded())
        co_return true;

    // An upload that is already running is waited for rather than started a second time.
    // `SaveToServer` is not awaited, so the outcome comes from `WaitForUpload`.
    if (!IsUploadingNow(*file))
        SaveToServer(file, false);
    const bool isUploaded = co_await WaitForUpload(file);
    if (!isUploaded)
        Log::Warning("DFile Id not produced!");
    co_return isUploaded;
}

} // namespace Dravik::VelantoConnect
