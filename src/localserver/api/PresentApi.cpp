#include "localserver/api/PresentApi.h"

#include "localserver/api/Access.h"
#include "localserver/api/SceneApi.h"
#include "model/Records.h"
#include "model/web/Holders.h"

#include <algorithm>
#include <map>
#include <set>

namespace Dravik::VelantoConnect {

namespace {

enum class SaveKind { Add, Update };

void CollectScenes(GroupDataWeb& group, std::vector<SceneDataWeb*>& scenes)
{
    for (SceneDataWeb& scene : group.Scenes)
        scenes.push_back(&scene);
    for (GroupDataWeb& child : group.Groups)
        CollectScenes(child, scenes);
}

std::vector<SceneDataWeb*> ScenesOf(PresentDataWeb& present)
{
    std::vector<SceneDataWeb*> scenes;
    CollectScenes(present.RootGroup, scenes);
    return scenes;
}

PresentInfoWeb LoadInfo(const ApiCall& call, int id)
{
    SqlRows row = call.Store.Query(
        "SELECT owner, name, date, is_shared, properties, intro, logo, version FROM presents WHERE id = ?",
        id);
    row.Next();
    PresentInfoWeb info{.Id = id,
                        .UserId = row.Int(0),
                        .Name = row.Text(1),
                        .Date = row.Int64(2),
                        .IsShared = row.Int(3) != 0,
                        .Properties = row.Text(4),
                        .Intro = row.Int(5),
                        .Logo = row.Int(6),
                        .Version = row.Int(7)};
    if (const auto owner = call.Users.Find(info.UserId))
        info.UserInfo = {owner->FullName(), owner->corporate};
    if (info.UserId == call.UserId)
        info.SharedUsers = call.Store.Ids("SELECT user FROM shares WHERE present = ? ORDER BY rowid", id);
    return info;
}

/// Whether two forms of one scene hold the same, field for field, but for the owner and the date, which are
/// the server's to say.
bool StoresTheSame(const SceneDataWeb& one, const SceneDataWeb& other)
{
    const auto sameBoxes = [](const MediaBoxDataWeb& a, const MediaBoxDataWeb& b) {
        return a.Id == b.Id && a.MediaType == b.MediaType && a.MediaIds == b.MediaIds
               && a.Properties == b.Properties && a.ExtraData == b.ExtraData;
    };
    return one.Name == other.Name && one.Description == other.Description && one.Notes == other.Notes
           && one.MapData == other.MapData && one.ExternalLinks == other.ExternalLinks
           && one.ExtraData == other.ExtraData && std::ranges::equal(one.Medias, other.Medias, sameBoxes);
}

/// Moves the scenes out of the form into their own table, and leaves their ids. A team-mate's scene is only
/// referred to. So is a linked scene of a new presentation: making a copy must not change the original. A
/// scene that the tree shows many times is asked about once, and showing again what was just stored of it
/// changes nothing, so that a long tree of one scene holds nobody up.
void StoreScenes(const ApiCall& call, PresentDataWeb& present, SaveKind kind)
{
    struct Known
    {
        bool IsOwner = false;
        bool HasContent = false;
        const SceneDataWeb* Stored = nullptr;
    };
    std::map<int, Known> known;
    const std::vector<SceneDataWeb*> scenes = ScenesOf(present);
    for (const SceneDataWeb* scene : scenes) {
        auto [found, isNew] = known.try_emplace(scene->Id);
        Known& seen = found->second;
        if (isNew) {
            RequireReader(call, Resource::Scene, scene->Id);
            seen.IsOwner = IsOwner(call, Resource::Scene, scene->Id);
            seen.HasContent = HasSceneContent(call, scene->Id);
        }
        const bool isNewLink =
            kind == SaveKind::Add && ScenePlacement::Of(*scene).IsLinked && seen.HasContent;
        if (isNewLink || !seen.IsOwner || (seen.Stored && StoresTheSame(*seen.Stored, *scene)))
            continue;
        RequireOwnBoxes(call, *scene);
        StoreScene(call, *scene);
        seen.HasContent = true;
        seen.Stored = scene;
    }

    call.Store.Run("DELETE FROM placements WHERE present = ?", present.Id);
    std::set<int> placed;
    for (SceneDataWeb* scene : scenes) {
        // The first place that shows a scene says how.
        if (placed.insert(scene->Id).second) {
            const ScenePlacement placement = ScenePlacement::Of(*scene);
            call.Store.Run("INSERT INTO placements VALUES (?, ?, ?, ?)", present.Id, scene->Id,
                           placement.IsLinked, placement.IsDataBound);
        }
        *scene = {.Id = scene->Id};
    }
}

/// Owner, date and sharing are the server's to say, whatever the form holds.
PresentUpdateResponse Save(const ApiCall& call, int id, PresentDataWeb present, SaveKind kind)
{
    present.Id = id;
    std::vector<int> files = FileIdsIn(present.POIs.toUtf8());
    files.insert(files.end(), {present.Intro, present.Logo});
    SetFileUses(call, Resource::Present, id, std::move(files));
    StoreScenes(call, present, kind);

    const bool isDataSource = DeserializeObject<PresentProperties>(present.Properties).IsDataSource;
    call.Store.Run(
        "UPDATE presents SET name = ?, date = max(date + 1, ?), is_data_source = ?, properties = ?, "
        "intro = ?, logo = ?, version = ?, form = ? WHERE id = ?",
        present.Name, FileTime::Now(), isDataSource, present.Properties, present.Intro, present.Logo,
        present.Version, Json::ToText(present, JsonStyle::Compact), id);
    return {.PresentInfo = LoadInfo(call, id)};
}

StoredPresentAnswer::PlacedScene PlacedScene(const ApiCall& call, int presentId, int sceneId)
{
    StoredPresentAnswer::PlacedScene placed{.Scene = ReadScene(call, sceneId)};
    SqlRows placement =
        call.Store.Query("SELECT is_linked, is_data_bound FROM placements WHERE present = ? AND scene = ?",
                         presentId, sceneId);
    if (placement.Next())
        placed.Placement = ScenePlacement{placement.Int(0) != 0, placement.Int(1) != 0};
    return placed;
}

/// Reads each scene of the tree once, once the whole answer has been measured.
void ReadScenes(const ApiCall& call, StoredPresentAnswer& answer, qint64 formBytes)
{
    const std::vector<SceneDataWeb*> scenes = ScenesOf(answer.Present);
    std::map<int, qint64> sizes;
    qint64 bytes = formBytes;
    for (const SceneDataWeb* scene : scenes) {
        auto [size, isNew] = sizes.try_emplace(scene->Id);
        if (isNew)
            size->second = SceneAnswerBytes(call, scene->Id);
        bytes += size->second;
        RequireAnswerFits(bytes);
    }

    for (const SceneDataWeb* scene : scenes) {
        if (!answer.Scenes.contains(scene->Id))
            answer.Scenes.emplace(scene->Id, PlacedScene(call, answer.Present.Id, scene->Id));
    }
}

} // namespace

PresentUpdateResponse Answer(const ApiCall& call, const DataServer_AddPresent& request)
{
    const int id = call.Store.Insert("INSERT INTO presents (owner) VALUES (?)", call.UserId);
    return Save(call, id, request.Present, SaveKind::Add);
}

PresentUpdateResponse Answer(const ApiCall& call, const DataServer_UpdatePresent& request)
{
    RequireOwner(call, Resource::Present, request.Present.Id);
    return Save(call, request.Present.Id, request.Present, SaveKind::Update);
}

PresentGetResponse StoredPresentAnswer::Finish()
{
    // A scene that the tree shows several times is taken apart once. Scenes often hold the same extra data,
    // which then takes each placement once.
    std::map<int, SceneDataWeb> placed;
    std::map<std::tuple<QString, bool, bool>, QString> placedExtras;
    for (const auto& [id, stored] : Scenes) {
        SceneDataWeb scene = stored.Scene.TakeApart();
        if (const std::optional<ScenePlacement>& placement = stored.Placement) {
            auto [extra, isNew] =
                placedExtras.try_emplace({scene.ExtraData, placement->IsLinked, placement->IsDataBound});
            if (isNew) {
                placement->ApplyTo(scene);
                extra->second = scene.ExtraData;
            }
            scene.ExtraData = extra->second;
        }
        placed.emplace(id, std::move(scene));
    }
    for (SceneDataWeb* scene : ScenesOf(Present))
        *scene = placed.at(scene->Id);
    return {.Present = std::move(Present)};
}

StoredPresentAnswer Answer(const ApiCall& call, const DataServer_GetPresent& request)
{
    RequireReader(call, Resource::Present, request.PresentId);
    SqlRows row = call.Store.Query("SELECT form FROM presents WHERE id = ?", request.PresentId);
    row.Next();
    const QByteArray form = row.Bytes(0);
    // The tree names the scenes to read.
    StoredPresentAnswer answer{.Present = Json::FromText<PresentDataWeb>(form)};
    answer.Present.ApplyInfoData(LoadInfo(call, request.PresentId));
    ReadScenes(call, answer, form.size());
    return answer;
}

PresentInfoResponse Answer(const ApiCall& call, const DataServer_GetPresentInfo& request)
{
    RequireReader(call, Resource::Present, request.PresentId);
    return {.PresentInfo = LoadInfo(call, request.PresentId)};
}

PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresents&)
{
    PresentsInfoListResponse response;
    for (const int id :
         call.Store.Ids("SELECT id FROM readable_presents WHERE user = ? ORDER BY id", call.UserId)) {
        PresentInfoWeb info = LoadInfo(call, id);
        auto& list = info.UserId == call.UserId ? response.UserPresentsInfo : response.SubUserPresentsInfo;
        list.push_back(std::move(info));
    }
    return response;
}

PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresentsV1&)
{
    return Answer(call, DataServer_GetMyPresents{});
}

DataServerResponse Answer(const ApiCall& call, const DataServer_RemovePresent& request)
{
    // Its scenes stay: other presentations, unsaved edits and the clipboard may still link to them.
    RequireOwner(call, Resource::Present, request.PresentId);
    SetFileUses(call, Resource::Present, request.PresentId, {});
    call.Store.Run("DELETE FROM presents WHERE id = ?", request.PresentId);
    return {};
}

PresentRenameResponse Answer(const ApiCall& call, const DataServer_RenamePresent& request)
{
    // The date stays, because a newer one would count as a conflict with unsaved edits.
    RequireOwner(call, Resource::Present, request.PresentId);
    call.Store.Run("UPDATE presents SET name = ? WHERE id = ?", request.Name, request.PresentId);
    return {};
}

DataServerResponse Answer(const ApiCall& call, const DataServer_TogglePresentShare& request)
{
    RequireOwner(call, Resource::Present, request.PresentId);
    call.Store.Run("UPDATE presents SET is_shared = ? WHERE id = ?", request.IsShared, request.PresentId);
    call.Store.Run("DELETE FROM shares WHERE present = ?", request.PresentId);
    return {};
}

DataServerResponse Answer(const ApiCall& call, const DataServer_SetPresentShare& request)
{
    Answer(call, DataServer_TogglePresentShare{request.PresentId, false});
    // The team is asked once, however long the list: it may name one user many times, or many users who
    // are not in the team. Each mate is shared with in the order of the list.
    const std::vector<int> team = call.Store.Ids("SELECT mate FROM team_mates WHERE user = ?", call.UserId);
    std::set<int> mates(team.begin(), team.end());
    for (auto user = request.SharedUsers.begin(); user != request.SharedUsers.end() && !mates.empty();
         ++user) {
        if (mates.erase(*user) > 0)
            call.Store.Run("INSERT INTO shares VALUES (?, ?)", request.PresentId, *user);
    }
    return {};
}

} // namespace Dravik::VelantoConnect
