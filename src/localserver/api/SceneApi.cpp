#include "localserver/api/SceneApi.h"

#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "model/Records.h"
#include "model/web/Holders.h"

#include "platform/json/JsonWriter.h"

#include <QBuffer>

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

/// Where the text that `SceneToStore` wrote goes on past the fields that the answer gives from the store's
/// columns (`{"Id":1,"UserId":0,"Name":"…","Date":0,`), or -1 for a text of another shape.
qsizetype ContentStart(const QByteArray& stored)
{
    // A view, as a slice of the text itself would be a copy of it.
    const QByteArrayView form(stored);
    qsizetype at = 0;
    const auto take = [&](QByteArrayView expected) {
        if (!form.sliced(at).startsWith(expected))
            return false;
        at += expected.size();
        return true;
    };
    const auto takeInteger = [&] {
        if (at < form.size() && form[at] == '-')
            ++at;
        const qsizetype digits = at;
        while (at < form.size() && form[at] >= '0' && form[at] <= '9')
            ++at;
        return at > digits;
    };
    const auto takeString = [&] {
        if (!take("\""))
            return false;
        for (; at < form.size(); ++at) {
            if (form[at] == '\\')
                ++at;
            else if (form[at] == '"')
                return ++at, true;
        }
        return false;
    };
    const bool isExpected = take("{\"Id\":") && takeInteger() && take(",\"UserId\":") && takeInteger()
                            && take(",\"Name\":") && takeString() && take(",\"Date\":") && takeInteger()
                            && take(",") && form.sliced(at).startsWith("\"Description\":")
                            && form.endsWith('}');
    return isExpected ? at : -1;
}

/// The answer's error record, then the key of what it gives.
QByteArray AnswerStart(std::string_view key)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    writer.Key("Error");
    Json::Write(writer, DError{});
    writer.Key(key);
    return writer.Take();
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
    // The form is stored as a BLOB, whose length SQLite knows without reading it; a cast would read it whole,
    // twice over.
    SqlRows row = call.Store.Query(
        "SELECT coalesce(length(form), 0) + length(CAST(name AS BLOB)) FROM scenes WHERE id = ?", sceneId);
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

void StoredScene::WriteTo(AnswerText& text) const
{
    const qsizetype content = ContentStart(Form);
    if (content < 0) {
        const QByteArray record = Json::ToText(TakeApart(), JsonStyle::Compact);
        text.Append(record, 0, record.size());
        return;
    }
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    writer.Key("Id");
    writer.Integer(Id);
    writer.Key("UserId");
    writer.Integer(UserId);
    writer.Key("Name");
    writer.String(Name);
    writer.Key("Date");
    writer.Integer(Date);
    const QByteArray head = writer.Take() + ',';
    text.Append(head, 0, head.size());
    text.Append(Form, content, Form.size() - content);
}

StoredScene ReadScene(const ApiCall& call, int sceneId)
{
    // The form is read on its own, once: as a column it would be held twice for a while, and SQLite tells
    // its type without reading it.
    StoredScene scene{.Id = sceneId};
    bool isReserved = true;
    {
        SqlRows row = call.Store.Query(
            "SELECT owner, name, date, typeof(form) = 'null' FROM scenes WHERE id = ?", sceneId);
        row.Next();
        scene.UserId = row.Int(0);
        scene.Name = row.Text(1);
        scene.Date = row.Int64(2);
        isReserved = row.Int(3) != 0;
    }
    scene.Form = isReserved ? QByteArray("{}") : call.Store.ReadBlob("scenes", "form", sceneId);
    return scene;
}

AnswerText StoredSceneAnswer::Finish() const
{
    AnswerText text;
    const QByteArray start = AnswerStart("Scene");
    text.Append(start, 0, start.size());
    Scene.WriteTo(text);
    text.Append("}");
    return text;
}

SceneDataWeb LoadScene(const ApiCall& call, int sceneId)
{
    return ReadScene(call, sceneId).TakeApart();
}

AnswerText StoredSceneListAnswer::Finish() const
{
    AnswerText text;
    const QByteArray start = AnswerStart("Scenes") + '[';
    text.Append(start, 0, start.size());
    for (std::size_t place = 0; place < Order.size(); ++place) {
        if (place > 0)
            text.Append(",");
        Scenes[Order[place]].WriteTo(text);
    }
    text.Append("]}");
    return text;
}

SceneToStore SceneToStore::Of(SceneDataWeb scene)
{
    ScenePlacement().ApplyTo(scene);
    scene.UserId = 0;
    scene.Date = 0;
    // The files first, whose search holds a copy of the map's text for a while, and then the form.
    std::vector<int> fileIds = FilesOf(scene);
    return {.Id = scene.Id,
            .Name = scene.Name,
            .Form = Json::ToText(scene, JsonStyle::Compact),
            .FileIds = std::move(fileIds)};
}

namespace {

/// Whether the scene's stored form is the one given.
bool HoldsForm(const ApiCall& call, const SceneToStore& scene)
{
    SqlRows stored = call.Store.Query(
        "SELECT CASE typeof(form) WHEN 'blob' THEN length(form) ELSE -1 END FROM scenes WHERE id = ?",
        scene.Id);
    return stored.Next() && stored.Int64(0) == scene.Form.size()
           && call.Store.HoldsBlob("scenes", "form", scene.Id, scene.Form);
}

} // namespace

void StoreScene(const ApiCall& call, const SceneToStore& scene)
{
    // The form is compared and written a piece at a time: as a value, SQLite would hold a copy of it for
    // each, and one more of the row that it makes of it.
    if (HoldsForm(call, scene))
        return;

    const qint64 now = FileTime::Now();
    SetFileUses(call, Resource::Scene, scene.Id, scene.FileIds);
    call.Store.Run("UPDATE scenes SET name = ?, date = ?, form = zeroblob(?) WHERE id = ?", scene.Name, now,
                   scene.Form.size(), scene.Id);
    QBuffer form;
    form.setData(scene.Form);
    form.open(QIODevice::ReadOnly);
    call.Store.WriteBlob("scenes", "form", scene.Id, form);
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
    RequireAnswerFits(SceneAnswerBytes(call, request.SceneId));
    return {ReadScene(call, request.SceneId)};
}

StoredSceneListAnswer Answer(const ApiCall& call, const DataServer_GetScenes& request)
{
    // Each scene is read once, however often it is named; the answer gives it as often, and a large one from
    // where it was read each time, so that it costs little more than once.
    std::map<int, qint64> sizes;
    qint64 bytes = 0;
    qint64 heldBytes = 0;
    for (const int id : request.SceneIds) {
        auto [size, isNew] = sizes.try_emplace(id);
        if (isNew) {
            RequireReader(call, Resource::Scene, id);
            size->second = SceneAnswerBytes(call, id);
            heldBytes += size->second;
        }
        bytes += size->second;
        heldBytes += std::min(size->second, qint64{SharedPieceBytes});
        RequireAnswerFits(bytes, heldBytes);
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
