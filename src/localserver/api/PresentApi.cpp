#include "localserver/api/PresentApi.h"

#include "localserver/api/Access.h"
#include "localserver/api/FormScan.h"
#include "localserver/api/SceneApi.h"
#include "model/Records.h"
#include "model/web/Holders.h"
#include "platform/json/JsonAsRead.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <utility>

namespace Dravik::VelantoConnect {

namespace {

/// A presentation's form from this size on is held without its scenes' records while its answer is made: each
/// record is an id and the empty fields of a scene, and a tree of many scenes holds a good part of a megabyte
/// of them.
constexpr qsizetype LargeFormBytes = 64 << 10;
/// What a form of another shape costs beyond its size, in times its size, while it is parsed and written
/// again: one of 100 MiB took 201 MiB at its peak.
constexpr qint64 TakenApartCost = 2;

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
void StoreScenes(const ApiCall& call, int presentId, const PresentToStore& save)
{
    struct Known
    {
        bool IsOwner = false;
        bool HasContent = false;
        std::optional<std::size_t> StoredContent;
    };
    std::map<int, Known> known;
    for (const PresentToStore::Place& place : save.Places) {
        auto [found, isNew] = known.try_emplace(place.SceneId);
        Known& seen = found->second;
        if (isNew) {
            RequireReader(call, Resource::Scene, place.SceneId);
            seen.IsOwner = IsOwner(call, Resource::Scene, place.SceneId);
            seen.HasContent = HasSceneContent(call, place.SceneId);
        }
        const bool isNewLink = !save.IsUpdate && place.Placement.IsLinked && seen.HasContent;
        if (isNewLink || !seen.IsOwner || seen.StoredContent == place.Content)
            continue;
        RequireOwnBoxes(call, place.Boxes);
        StoreScene(call, save.Contents[place.Content]);
        seen.HasContent = true;
        seen.StoredContent = place.Content;
    }

    call.Store.Run("DELETE FROM placements WHERE present = ?", presentId);
    std::set<int> placed;
    for (const PresentToStore::Place& place : save.Places) {
        // The first place that shows a scene says how.
        if (placed.insert(place.SceneId).second)
            call.Store.Run("INSERT INTO placements VALUES (?, ?, ?, ?)", presentId, place.SceneId,
                           place.Placement.IsLinked, place.Placement.IsDataBound);
    }
}

/// The form names each scene by its id; its first member is the id of the presentation.
QByteArray FormWithId(const PresentToStore& save, int id)
{
    constexpr std::string_view Unnumbered = R"({"Id":0,)";
    if (save.Present.Id == id || !save.Form.startsWith(Unnumbered))
        return save.Form;
    return R"({"Id":)" + QByteArray::number(id) + "," + save.Form.sliced(Unnumbered.size());
}

/// Owner, date and sharing are the server's to say, whatever the form holds.
PresentUpdateResponse Save(const ApiCall& call, int id, const PresentToStore& save)
{
    SetFileUses(call, Resource::Present, id, save.FileIds);
    StoreScenes(call, id, save);

    const PresentDataWeb& present = save.Present;
    call.Store.Run(
        "UPDATE presents SET name = ?, date = max(date + 1, ?), is_data_source = ?, properties = ?, "
        "intro = ?, logo = ?, version = ?, form = ? WHERE id = ?",
        present.Name, FileTime::Now(), save.IsDataSource, present.Properties, present.Intro, present.Logo,
        present.Version, FormWithId(save, id), id);
    return {.PresentInfo = LoadInfo(call, id)};
}

/// Reads each scene of the tree once, once the whole answer has been measured: its form of `formBytes`, and
/// the scenes. Making the answer holds `beyondBytes` more while it is made.
void ReadScenes(const ApiCall& call, StoredPresentAnswer& answer, std::vector<int> sceneIds, qint64 formBytes,
                qint64 beyondBytes)
{
    {
        std::map<int, qint64> sizes;
        qint64 bytes = formBytes;
        for (const int id : sceneIds) {
            auto [size, isNew] = sizes.try_emplace(id);
            if (isNew)
                size->second = SceneAnswerBytes(call, id);
            bytes += size->second;
            RequireAnswerFits(bytes, bytes + beyondBytes);
        }
        answer.MeasuredBytes = bytes;
    }
    // Each scene once, in the order of their ids, with how many places show it.
    std::ranges::sort(sceneIds);
    std::size_t distinct = 0;
    for (std::size_t index = 0; index < sceneIds.size(); ++index)
        distinct += index == 0 || sceneIds[index] != sceneIds[index - 1] ? 1 : 0;
    answer.Scenes.reserve(distinct);
    for (auto first = sceneIds.begin(); first != sceneIds.end();) {
        const auto past = std::upper_bound(first, sceneIds.end(), *first);
        answer.Scenes.push_back({.Scene = {.Id = *first}, .Places = static_cast<int>(past - first)});
        first = past;
    }
    for (StoredPresentAnswer::PlacedScene& placed : answer.Scenes) {
        placed.Scene = ReadScene(call, placed.Scene.Id);
        SqlRows placement = call.Store.Query(
            "SELECT is_linked, is_data_bound FROM placements WHERE present = ? AND scene = ?", answer.Info.Id,
            placed.Scene.Id);
        if (placement.Next())
            placed.Placement = ScenePlacement{placement.Int(0) != 0, placement.Int(1) != 0};
    }
}

/// Takes a group as the writer gives it, and the places of its scenes, its own and those of the groups in it.
bool TakeGroup(FormScan& scan, PresentFormLayout& layout, int depth)
{
    // Deeper than the JSON reader takes: a tree written again after it was taken apart is never refused.
    constexpr int DeepestGroup = 512;
    if (depth > DeepestGroup)
        return false;
    return TakeMembers<GroupDataWeb>(scan, [&]<typename Field>(std::string_view name,
                                                               std::type_identity<Field>) {
        if (name == "Groups") {
            if (!scan.Take("["))
                return false;
            if (scan.Take("]"))
                return true;
            do {
                if (!TakeGroup(scan, layout, depth + 1))
                    return false;
            } while (scan.Take(","));
            return scan.Take("]");
        }
        if (name != "Scenes")
            return TakeWritten<Field>(scan);
        if (!scan.Take("["))
            return false;
        if (scan.Take("]"))
            return true;
        do {
            // A scene of the tree is reduced to its id, and what else it holds is not given out.
            PresentFormLayout::Place place{.From = scan.At()};
            qint64 id = 0;
            const bool isScene = TakeMembers<SceneDataWeb>(
                scan, [&]<typename SceneField>(std::string_view sceneName, std::type_identity<SceneField>) {
                    if (sceneName != "Id")
                        return TakeWritten<SceneField>(scan);
                    return scan.TakeInteger(&id) && std::in_range<int>(id);
                });
            if (!isScene)
                return false;
            place.SceneId = static_cast<int>(id);
            place.To = scan.At();
            layout.Places.push_back(place);
        } while (scan.Take(","));
        return scan.Take("]");
    });
}

/// Opens the record's object and writes its members that come before the one named `last`, and that one's
/// key.
template <JsonRecord T>
QByteArray MembersBefore(const T& record, std::string_view last)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    auto name = Detail::FieldNames<T>.begin();
    bool isPast = false;
    std::apply(
        [&](const auto&... field) {
            const auto write = [&](const auto& value) {
                isPast = isPast || *name == last;
                if (!isPast)
                    Json::WriteMember(writer, *name, value);
                ++name;
            };
            (write(field), ...);
        },
        record.JsonFields());
    writer.Key(last);
    return writer.Take();
}

} // namespace

std::optional<PresentFormLayout> PresentFormLayout::Of(const QByteArray& form)
{
    PresentFormLayout layout;
    FormScan scan(form);
    const bool isWritten = TakeMembers<PresentDataWeb>(
        scan, [&]<typename Field>(std::string_view name, std::type_identity<Field>) {
            if (name != "RootGroup")
                return TakeWritten<Field>(scan);
            layout.TreeStart = scan.At();
            return TakeGroup(scan, layout, 0);
        });
    if (!isWritten || !scan.IsAtEnd())
        return std::nullopt;
    return layout;
}

void PresentFormLayout::LeaveOutScenes(QByteArray& form)
{
    qsizetype left = form.size();
    for (const Place& place : Places)
        left -= place.To - place.From;
    QByteArray around;
    around.reserve(left);
    qsizetype from = 0;
    for (Place& place : Places) {
        around.append(form.constData() + from, place.From - from);
        from = place.To;
        place.From = place.To = around.size();
    }
    around.append(form.constData() + from, form.size() - from);
    form = std::move(around);
}

PresentToStore PresentToStore::Of(PresentDataWeb present, bool isUpdate)
{
    PresentToStore save{.IsUpdate = isUpdate};
    if (!isUpdate)
        present.Id = 0;
    save.FileIds = FileIdsIn(present.POIs.toUtf8());
    save.FileIds.insert(save.FileIds.end(), {present.Intro, present.Logo});
    save.IsDataSource = DeserializeObject<PresentProperties>(present.Properties).IsDataSource;

    // A place whose scene holds what the place before it with the same scene holds shares its content. Each
    // place keeps only its id, and the content of the last place of each scene is kept to compare with.
    std::map<int, std::pair<SceneDataWeb, std::size_t>> lastOfScene;
    for (SceneDataWeb* scene : ScenesOf(present)) {
        Place place{.SceneId = scene->Id, .Placement = ScenePlacement::Of(*scene), .Boxes = scene->Medias};
        auto [last, isFirst] = lastOfScene.try_emplace(scene->Id);
        if (!isFirst && StoresTheSame(last->second.first, *scene)) {
            place.Content = last->second.second;
        } else {
            place.Content = save.Contents.size();
            save.Contents.push_back(SceneToStore::Of(*scene));
            last->second = {std::move(*scene), place.Content};
        }
        save.Places.push_back(std::move(place));
        *scene = {.Id = place.SceneId};
    }
    save.Form = Json::ToText(present, JsonStyle::Compact);
    save.Present = std::move(present);
    return save;
}

PresentToStore Prepare(const DataServer_AddPresent& request)
{
    return PresentToStore::Of(request.Present, false);
}

PresentToStore Prepare(const DataServer_UpdatePresent& request)
{
    return PresentToStore::Of(request.Present, true);
}

PresentUpdateResponse Answer(const ApiCall& call, const PresentToStore& save)
{
    if (save.IsUpdate) {
        RequireOwner(call, Resource::Present, save.Present.Id);
        return Save(call, save.Present.Id, save);
    }
    return Save(call, call.Store.Insert("INSERT INTO presents (owner) VALUES (?)", call.UserId), save);
}

AnswerText StoredPresentAnswer::Finish()
{
    AnswerText text;
    const QByteArray start = AnswerStart("Present");
    text.Append(start, 0, start.size());
    PresentDataWeb own;
    own.ApplyInfoData(Info);
    const QByteArray fields = MembersBefore(own, "RootGroup");
    text.Append(fields, 0, fields.size());

    // A scene that the tree shows once goes straight into the answer; one that it shows several times is
    // written once and given from there. Each place gives the text before it and its scene, and a scene
    // mostly a piece or two.
    text.Reserve(2 * Layout->Places.size() + 4);
    std::map<int, AnswerText> written;
    PlacedExtras placedExtras{.AnswerBytes = MeasuredBytes};
    qsizetype from = Layout->TreeStart;
    for (const PresentFormLayout::Place& place : Layout->Places) {
        text.Append(Form, from, place.From - from);
        from = place.To;
        PlacedScene& placed = SceneOf(place.SceneId);
        if (placed.Places == 1) {
            placed.Scene.WriteTo(text, placed.Placement, placedExtras);
            continue;
        }
        auto [scene, isNew] = written.try_emplace(place.SceneId);
        if (isNew)
            placed.Scene.WriteTo(scene->second, placed.Placement, placedExtras);
        text.Append(scene->second);
    }
    text.Append(Form, from, Form.size() - from);
    text.Append("}");
    return text;
}

StoredPresentAnswer::PlacedScene& StoredPresentAnswer::SceneOf(int sceneId)
{
    const auto scene = std::ranges::lower_bound(Scenes, sceneId, {},
                                                [](const PlacedScene& placed) { return placed.Scene.Id; });
    if (scene == Scenes.end() || scene->Scene.Id != sceneId)
        throw std::logic_error("A presentation's tree shows a scene that was not read.");
    return *scene;
}

StoredPresentAnswer Answer(const ApiCall& call, const DataServer_GetPresent& request)
{
    RequireReader(call, Resource::Present, request.PresentId);
    // A small form comes with its length, which SQLite knows without reading it; a large one is read on its
    // own, once it fits the budget.
    SqlRows row = call.Store.Query(
        "SELECT length(form), CASE WHEN length(form) <= ?1 THEN form END FROM presents WHERE id = ?2",
        LargeFormBytes, request.PresentId);
    row.Next();
    qint64 formBytes = row.Int64(0);
    const bool isLarge = formBytes > LargeFormBytes;
    if (isLarge)
        RequireAnswerFits(formBytes);
    StoredPresentAnswer answer{.Form = isLarge ? call.Store.ReadBlob("presents", "form", request.PresentId)
                                               : row.Bytes(1)};
    // The tree names the scenes to read.
    answer.Layout = PresentFormLayout::Of(answer.Form);
    qint64 beyondBytes = 0;
    if (!answer.Layout) {
        // A form of another shape goes out as the application's reader takes it, written again straight from
        // its parsed text, which is held beside what is written; that is held of the budget before it is
        // parsed. The form as read goes once it has been.
        beyondBytes = RewriteCost(answer.Form, TakenApartCost);
        RequireAnswerFits(formBytes, formBytes + beyondBytes);
        // With room beyond its end for the parser, which would otherwise copy it: a large text grows where it
        // lies.
        answer.Form.reserve(answer.Form.size() + JsonDocument::Padding);
        // What is written can be far longer than the form, and holds what it grows past the form's size too.
        const auto grown = [&](std::size_t size, std::size_t capacity) {
            const qint64 beyondForm = std::max<qint64>(0, static_cast<qint64>(capacity) - formBytes);
            RequireAnswerFits(std::max(formBytes, static_cast<qint64>(size)),
                              formBytes + beyondBytes + beyondForm);
        };
        answer.Form = Json::RewriteText<PresentDataWeb>(std::move(answer.Form), JsonStyle::Compact, grown);
        formBytes = answer.Form.size();
        answer.Layout = PresentFormLayout::Of(answer.Form);
        if (!answer.Layout)
            throw std::logic_error("A presentation's form, written again, has another shape.");
    }
    // Only what comes around the scenes' records is held while they are read and written, where that is
    // much less.
    if (answer.Form.size() > LargeFormBytes)
        answer.Layout->LeaveOutScenes(answer.Form);
    std::vector<int> sceneIds;
    sceneIds.reserve(answer.Layout->Places.size());
    for (const PresentFormLayout::Place& place : answer.Layout->Places)
        sceneIds.push_back(place.SceneId);
    answer.Info = LoadInfo(call, request.PresentId);
    ReadScenes(call, answer, std::move(sceneIds), formBytes, beyondBytes);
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
