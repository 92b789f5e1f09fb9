#include "localserver/api/SceneApi.h"

#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "model/Records.h"
#include "model/web/Holders.h"

#include <map>

namespace Dravik::VelantoConnect {

namespace {

std::vector<int> FilesOf(const SceneDataWeb& scene)
{
    std::vector<int> ids = FileIdsIn(scene.MapData.toUtf8());
    for (const MediaBoxDataWeb& box : scene.Medias)
        std::ranges::copy(DeserializeList<int>(box.MediaIds), std::back_inserter(ids));
    return ids;
}

int NewMediaBoxId(const ApiCall& call)
{
    return call.Store.Insert("INSERT INTO media_boxes (owner) VALUES (?)", call.UserId);
}

/// A box belongs to one scene of its owner's; naming another's would make two scenes hold it.
void RequireOwnBox(const ApiCall& call, int boxId)
{
    if (call.Store.HasRow("SELECT 1 FROM media_boxes WHERE id = ? AND owner = ?", boxId, call.UserId))
        return;
    if (call.Store.HasRow("SELECT 1 FROM media_boxes WHERE id = ?", boxId))
        throw Refusal(Refusal::NotOwner, QString("Media box %1 belongs to another user.").arg(boxId));
    throw Refusal(Refusal::NotFound, QString("Media box %1 does not exist.").arg(boxId));
}

} // namespace

void RequireOwnBoxes(const ApiCall& call, const std::vector<MediaBoxDataWeb>& boxes)
{
    for (const MediaBoxDataWeb& box : boxes) {
        if (box.Id != 0)
            RequireOwnBox(call, box.Id);
    }
}

ScenePlacement ScenePlacement::Of(const SceneDataWeb& scene)
{
    const auto extra = DeserializeObject<SceneExtraData>(scene.ExtraData);
    return {extra.IsConnected, extra.IsDataBinded};
}

void ScenePlacement::ApplyTo(SceneDataWeb& scene) const
{
    auto extra = DeserializeObject<SceneExtraData>(scene.ExtraData);
    extra.IsConnected = IsLinked;
    extra.IsDataBinded = IsDataBound;
    scene.ExtraData = SerializeObject(extra);
}

bool HasSceneContent(const ApiCall& call, int sceneId)
{
    return call.Store.HasRow("SELECT 1 FROM scenes WHERE id = ? AND form IS NOT NULL", sceneId);
}

qint64 SceneAnswerBytes(const ApiCall& call, int sceneId)
{
    // Room for the id, the owner, the date and the keys beside the stored texts.
    constexpr qint64 FieldBytes = 256;
    SqlRows row = call.Store.Query("SELECT length(CAST(coalesce(form, '') AS BLOB)) + length(CAST(name AS "
                                   "BLOB)) FROM scenes WHERE id = ?",
                                   sceneId);
    return FieldBytes + (row.Next() ? row.Int64(0) : 0);
}

SceneDataWeb StoredScene::TakeApart() const
{
    auto scene = Json::FromText<SceneDataWeb>(Form);
    scene.Id = Id;
    scene.UserId = UserId;
    scene.Name = Name;
    scene.Date = Date;
    return scene;
}

StoredScene ReadScene(const ApiCall& call, int sceneId)
{
    SqlRows row =
        call.Store.Query("SELECT owner, name, date, coalesce(form, '{}') FROM scenes WHERE id = ?", sceneId);
    row.Next();
    return {
        .Id = sceneId, .UserId = row.Int(0), .Name = row.Text(1), .Date = row.Int64(2), .Form = row.Bytes(3)};
}

SceneDataWeb LoadScene(const ApiCall& call, int sceneId)
{
    return ReadScene(call, sceneId).TakeApart();
}

SceneGetListResponse StoredSceneListAnswer::Finish() const
{
    std::vector<SceneDataWeb> distinct;
    distinct.reserve(Scenes.size());
    for (const StoredScene& scene : Scenes)
        distinct.push_back(scene.TakeApart());
    SceneGetListResponse response;
    response.Scenes.reserve(Order.size());
    for (const std::size_t index : Order)
        response.Scenes.push_back(distinct[index]);
    return response;
}

SceneToStore SceneToStore::Of(SceneDataWeb scene)
{
    ScenePlacement().ApplyTo(scene);
    scene.UserId = 0;
    scene.Date = 0;
    return {.Id = scene.Id,
            .Name = scene.Name,
            .Form = Json::ToText(scene, JsonStyle::Compact),
            .FileIds = FilesOf(scene)};
}

void StoreScene(const ApiCall& call, const SceneToStore& scene)
{
    if (call.Store.HasRow("SELECT 1 FROM scenes WHERE id = ? AND form = ?", scene.Id, scene.Form))
        return;

    const qint64 now = FileTime::Now();
    SetFileUses(call, Resource::Scene, scene.Id, scene.FileIds);
    call.Store.Run("UPDATE scenes SET name = ?, date = ?, form = ? WHERE id = ?", scene.Name, now, scene.Form,
                   scene.Id);
    call.Store.Run("UPDATE presents SET date = max(date + 1, ?) WHERE id IN (SELECT present FROM placements "
                   "WHERE scene = ?)",
                   now, scene.Id);
}

void StoreScene(const ApiCall& call, SceneDataWeb scene)
{
    StoreScene(call, SceneToStore::Of(std::move(scene)));
}

NewSceneResponse Answer(const ApiCall& call, const DataServer_GetNewScene& request)
{
    return {.Id = call.Store.Insert("INSERT INTO scenes (owner, name, date) VALUES (?, ?, ?)", call.UserId,
                                    request.Name, FileTime::Now())};
}

StoredSceneAnswer Answer(const ApiCall& call, const DataServer_GetScene& request)
{
    RequireReader(call, Resource::Scene, request.SceneId);
    return {ReadScene(call, request.SceneId)};
}

StoredSceneListAnswer Answer(const ApiCall& call, const DataServer_GetScenes& request)
{
    // Each scene is read once, however often it is named; the answer gives it as often.
    std::map<int, qint64> sizes;
    qint64 bytes = 0;
    for (const int id : request.SceneIds) {
        auto [size, isNew] = sizes.try_emplace(id);
        if (isNew) {
            RequireReader(call, Resource::Scene, id);
            size->second = SceneAnswerBytes(call, id);
        }
        bytes += size->second;
        RequireAnswerFits(bytes);
    }

    std::map<int, std::size_t> loaded;
    StoredSceneListAnswer answer;
    answer.Order.reserve(request.SceneIds.size());
    for (const int id : request.SceneIds) {
        auto [index, isNew] = loaded.try_emplace(id, answer.Scenes.size());
        if (isNew)
            answer.Scenes.push_back(ReadScene(call, id));
        answer.Order.push_back(index->second);
    }
    return answer;
}

SceneUpdateResponse Answer(const ApiCall& call, const DataServer_UpdateScene& request)
{
    RequireOwner(call, Resource::Scene, request.Scene.Id);
    SceneDataWeb scene = request.Scene;
    RequireOwnBoxes(call, scene.Medias);
    for (MediaBoxDataWeb& box : scene.Medias) {
        if (box.Id == 0)
            box.Id = NewMediaBoxId(call);
    }
    StoreScene(call, scene);
    return {.Scene = {scene.Medias, scene.ExtraData}};
}

SceneRenameResponse Answer(const ApiCall& call, const DataServer_RenameScene& request)
{
    RequireOwner(call, Resource::Scene, request.SceneId);
    SceneDataWeb scene = LoadScene(call, request.SceneId);
    scene.Name = request.Name;
    StoreScene(call, std::move(scene));
    return {};
}

MediaBoxDataAddResponse Answer(const ApiCall& call, const DataServer_AddMediaBox& request)
{
    // The box itself is stored with its scene.
    MediaBoxDataWeb box = request.MediaBoxData;
    box.Id = NewMediaBoxId(call);
    return {.MediaBoxData = box};
}

} // namespace Dravik::VelantoConnect
