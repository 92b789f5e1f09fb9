#include "localserver/api/SceneApi.h"

#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "localserver/api/FormScan.h"
#include "model/Records.h"
#include "model/web/Holders.h"

#include "platform/json/JsonAsRead.h"
#include "platform/json/JsonWriter.h"

#include <QBuffer>

#include <array>
#include <cstring>
#include <map>
#include <optional>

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
    FormScan scan(stored);
    const bool isExpected = scan.Take("{") && scan.TakeKey("Id") && scan.TakeInteger() && scan.Take(",")
                            && scan.TakeKey("UserId") && scan.TakeInteger() && scan.Take(",")
                            && scan.TakeKey("Name") && scan.TakeString() && scan.Take(",")
                            && scan.TakeKey("Date") && scan.TakeInteger() && scan.Take(",");
    const qsizetype at = scan.At();
    return isExpected && QByteArrayView(stored).sliced(at).startsWith("\"Description\":")
                   && stored.endsWith('}')
               ? at
               : -1;
}

/// Where the value of the scene's extra data, its last member, begins in a text that `ContentStart` took, or
/// -1. The text ends with that string and the brace, and a string holds no quote but escaped ones, so the
/// string begins at the last quote before its end that is not escaped.
qsizetype ExtraDataStart(const QByteArray& stored, qsizetype content)
{
    constexpr QByteArrayView Key = R"(,"ExtraData":)";
    const char* const data = stored.constData();
    const auto isEscaped = [&](qsizetype quote) {
        qsizetype backslashes = 0;
        while (quote - backslashes > content && data[quote - backslashes - 1] == '\\')
            ++backslashes;
        return backslashes % 2 != 0;
    };
    const qsizetype closing = stored.size() - 2;
    if (closing <= content || data[closing] != '"' || isEscaped(closing))
        return -1;
    for (qsizetype end = closing; end > content;) {
        const auto* quote = static_cast<const char*>(memrchr(data + content, '"', end - content));
        if (!quote)
            return -1;
        const qsizetype at = quote - data;
        if (!isEscaped(at))
            return QByteArrayView(stored).sliced(content, at - content).endsWith(Key) ? at : -1;
        end = at;
    }
    return -1;
}

/// The beginning of extra data as this server writes it into a scene's form, up to and with how the scene is
/// placed, which comes first.
const QByteArray& PlacementHead(const ScenePlacement& placement)
{
    static const std::array<QByteArray, 4> heads = [] {
        std::array<QByteArray, 4> written;
        for (std::size_t index = 0; index < written.size(); ++index) {
            JsonWriter writer(JsonStyle::Compact);
            writer.String(SerializeObject(
                SceneExtraData{.IsConnected = (index & 1) != 0, .IsDataBinded = (index & 2) != 0}));
            written[index] = writer.Take();
            const qsizetype flag = written[index].indexOf("IsDataBinded");
            written[index].truncate(written[index].indexOf(',', flag));
        }
        return written;
    }();
    return heads[(placement.IsLinked ? 1 : 0) + (placement.IsDataBound ? 2 : 0)];
}

/// How much of the extra data `text` says how the scene is placed, as this server writes it, or 0.
qsizetype PlacementHeadSize(QByteArrayView text)
{
    for (const bool isLinked : {false, true}) {
        for (const bool isDataBound : {false, true}) {
            const QByteArray& head = PlacementHead({isLinked, isDataBound});
            if (text.startsWith(head) && text.size() > head.size() && text[head.size()] == ',')
                return head.size();
        }
    }
    return 0;
}

/// The text of a scene's extra data, which reading `values` one after the other gives; checked.
QByteArray ExtraDataText(std::span<const JsonValue> values)
{
    const JsonValue last = Json::LastNotNull(values);
    if (last.IsNull())
        return {};
    if (!last.IsString())
        return last.AsText().toUtf8();
    const std::string_view bytes = Json::TextAsRead(last.AsUtf8());
    // With room beyond its end for the parser, which would otherwise copy it.
    QByteArray text;
    text.reserve(static_cast<qsizetype>(bytes.size()) + JsonDocument::Padding);
    text.append(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return text;
}

/// What `ScenePlacement::ApplyTo` makes of the extra data `text`, as UTF-8, without taking it apart into a
/// record. The text may go once it has been parsed: pass it moved.
QByteArray PlacedExtraData(QByteArray text, const ScenePlacement& placement, JsonWriter::Growth grown)
{
    using Holder = ObjectHolder<SceneExtraData>;
    if (text.isEmpty())
        return Json::ToText(
            Holder{{.IsConnected = placement.IsLinked, .IsDataBinded = placement.IsDataBound}});
    const JsonDocument document(std::exchange(text, {}));
    const JsonValue root = document.Root();
    if (root.IsNull())
        Json::Kinds::ThrowMismatch("an object");
    Json::CheckRead<Holder>(root);
    JsonWriter writer(JsonStyle::Indented, std::move(grown));
    const auto placeFlags = [&](std::string_view name, std::span<const JsonValue>) {
        if (name == "IsConnected")
            writer.Bool(placement.IsLinked);
        else if (name == "IsDataBinded")
            writer.Bool(placement.IsDataBound);
        else
            return false;
        return true;
    };
    Json::WriteRecordAsRead(writer, Holder{}, {&root, 1},
                            [&](std::string_view, std::span<const JsonValue> obj) {
                                Json::WriteRecordAsRead(writer, SceneExtraData{}, obj, placeFlags);
                                return true;
                            });
    return writer.Take();
}

/// The extra data `stored` (its string and the scene's closing brace) as `placement` places it. Where that
/// differs from what is stored only in the beginning that says how the scene is placed, as it does for what
/// this server stored, only that beginning is kept, and the rest goes out as stored rather than as a copy.
PlacedExtra Placed(QByteArrayView stored, const ScenePlacement& placement, PlacedExtras& placedExtras)
{
    // As a scene that holds only it, whose text within is taken out of the parsed text and then goes.
    QByteArray within;
    {
        constexpr QByteArrayView Start = "{\"ExtraData\":";
        QByteArray scene;
        scene.reserve(Start.size() + stored.size() + JsonDocument::Padding);
        scene.append(Start).append(stored);
        const JsonDocument document(std::exchange(scene, {}));
        const JsonValue root = document.Root();
        if (root.IsNull())
            Json::Kinds::ThrowMismatch("an object");
        Json::CheckRead<SceneDataWeb>(root);
        within = ExtraDataText(Json::MembersNamed({&root, 1}, "ExtraData"));
    }
    const auto grown = [&](std::size_t size, std::size_t capacity) {
        placedExtras.HoldGrowth(stored.size(), size, capacity);
    };
    const QByteArray placed = PlacedExtraData(std::move(within), placement, grown);
    JsonWriter writer(JsonStyle::Compact);
    writer.Utf8String({placed.constData(), static_cast<std::size_t>(placed.size())});
    writer.Verbatim("}");
    QByteArray written = writer.Take();
    if (written == stored)
        return {};
    const QByteArray& head = PlacementHead(placement);
    const qsizetype storedHead = PlacementHeadSize(stored);
    if (storedHead > 0 && written.startsWith(head)
        && QByteArrayView(written).sliced(head.size()) == stored.sliced(storedHead))
        return {.Text = head, .Replaced = storedHead};
    return {.Text = std::move(written), .Replaced = stored.size()};
}

/// The same without taking the extra data apart, where all of it lies as this server writes it, which only
/// its beginning can differ from: nothing where that cannot be told.
std::optional<PlacedExtra> PlacedAsWritten(QByteArrayView stored, const ScenePlacement& placement)
{
    const qsizetype storedHead = PlacementHeadSize(stored);
    if (storedHead == 0)
        return std::nullopt;
    EscapedFormScan scan(stored);
    if (!TakeIndented<ObjectHolder<SceneExtraData>>(scan, 0) || !scan.TakeEnd()
        || scan.At() != stored.size() - 1)
        return std::nullopt;
    const QByteArray& head = PlacementHead(placement);
    if (stored.first(storedHead) == head)
        return PlacedExtra{};
    return PlacedExtra{.Text = head, .Replaced = storedHead};
}

} // namespace

QByteArray AnswerStart(std::string_view key)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    writer.Key("Error");
    Json::Write(writer, DError{});
    writer.Key(key);
    return writer.Take();
}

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

QByteArray StoredScene::WrittenAgain(const std::optional<ScenePlacement>& placement,
                                     const JsonWriter::Growth& grown)
{
    // As `TakeApart`, then placed and written, straight from the parsed text. With room beyond its end for
    // the parser, which would otherwise copy it: a large text grows where it lies.
    Form.reserve(Form.size() + JsonDocument::Padding);
    const std::size_t formSize = Form.size();
    const JsonDocument document(std::exchange(Form, {}));
    const JsonValue root = document.Root();
    if (root.IsNull())
        Json::Kinds::ThrowMismatch("an object");
    Json::CheckRead<SceneDataWeb>(root);
    QByteArray extra;
    if (placement) {
        QByteArray stored = ExtraDataText(Json::MembersNamed({&root, 1}, "ExtraData"));
        const std::size_t storedSize = stored.size();
        // The scene's record grows by what its extra data grows.
        const auto extraGrown = [&](std::size_t size, std::size_t capacity) {
            if (grown)
                grown(formSize + size - std::min(size, storedSize),
                      formSize + capacity - std::min(capacity, storedSize));
        };
        extra = PlacedExtraData(std::move(stored), *placement, extraGrown);
    }
    JsonWriter writer(JsonStyle::Compact, grown);
    Json::WriteRecordAsRead(
        writer, SceneDataWeb{}, {&root, 1}, [&](std::string_view name, std::span<const JsonValue>) {
            if (name == "Id")
                writer.Integer(Id);
            else if (name == "UserId")
                writer.Integer(UserId);
            else if (name == "Name")
                writer.String(Name);
            else if (name == "Date")
                writer.Integer(Date);
            else if (name == "ExtraData" && placement)
                writer.Utf8String({extra.constData(), static_cast<std::size_t>(extra.size())});
            else
                return false;
            return true;
        });
    return writer.Take();
}

void PlacedExtras::HoldRewriteOf(QByteArrayView text, qint64 copies, bool isKept)
{
    const qint64 cost = RewriteCost(text, copies);
    if (isKept)
        RewrittenBytes += cost;
    else
        PassingBytes = std::max(PassingBytes, cost);
    RequireAnswerFits(AnswerBytes + GrownBytes, AnswerBytes + RewrittenBytes + PassingBytes + GrownBytes);
}

void PlacedExtras::HoldGrowth(qint64 from, std::size_t size, std::size_t capacity)
{
    const qint64 grown = GrownBytes + std::max<qint64>(0, static_cast<qint64>(size) - from);
    const qint64 held = std::max<qint64>(0, static_cast<qint64>(capacity) - from);
    RequireAnswerFits(AnswerBytes + grown, AnswerBytes + RewrittenBytes + PassingBytes + GrownBytes + held);
}

void StoredScene::WriteTo(AnswerText& text, const std::optional<ScenePlacement>& placement,
                          PlacedExtras& placedExtras)
{
    const qsizetype content = ContentStart(Form);
    const qsizetype extra = content < 0 || !placement ? content : ExtraDataStart(Form, content);
    if (extra < 0) {
        // Its parsed text is held in its place while it is written again: a scene of 100 MiB took 201 MiB.
        constexpr qint64 FormTakenApartCost = 2;
        placedExtras.HoldRewriteOf(Form, FormTakenApartCost, false);
        const qint64 formSize = Form.size();
        const QByteArray record = WrittenAgain(placement, [&](std::size_t size, std::size_t capacity) {
            placedExtras.HoldGrowth(formSize, size, capacity);
        });
        // Its buffer is told of only as it grows, the record's whole size here.
        placedExtras.HoldGrowth(formSize, record.size(), record.size());
        placedExtras.GrownBytes += std::max<qint64>(0, record.size() - formSize);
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

    if (!placement) {
        text.Append(Form, content, Form.size() - content);
        return;
    }
    // A place writes the scene's extra data again, as linked or bound to data or neither, once for each text
    // that the answer meets. Where that comes to what the store holds, as it does for what this server
    // stored, the stored text goes out whole.
    const QByteArrayView extraText = QByteArrayView(Form).sliced(extra);
    const std::tuple key{extraText, placement->IsLinked, placement->IsDataBound};
    auto placed = placedExtras.Texts.find(key);
    if (placed == placedExtras.Texts.end()) {
        std::optional<PlacedExtra> asWritten = PlacedAsWritten(extraText, *placement);
        if (!asWritten) {
            // The text of its string and what that holds, parsed, are held beside it for a moment: extra data
            // of 40 MiB took 121 MiB.
            constexpr qint64 ExtraTakenApartCost = 3;
            placedExtras.HoldRewriteOf(extraText, ExtraTakenApartCost, true);
            asWritten = Placed(extraText, *placement, placedExtras);
            placedExtras.HoldGrowth(asWritten->Replaced, asWritten->Text.size(), asWritten->Text.size());
            placedExtras.GrownBytes += std::max<qint64>(0, asWritten->Text.size() - asWritten->Replaced);
        }
        placed = placedExtras.Texts.emplace(key, std::move(*asWritten)).first;
    }
    const PlacedExtra& extraPlaced = placed->second;
    if (extraPlaced.Replaced == 0) {
        text.Append(Form, content, Form.size() - content);
        return;
    }
    text.Append(Form, content, extra - content);
    text.Append(extraPlaced.Text, 0, extraPlaced.Text.size());
    const qsizetype rest = extra + extraPlaced.Replaced;
    text.Append(Form, rest, Form.size() - rest);
}

StoredScene ReadScene(const ApiCall& call, int sceneId)
{
    // A small form comes with the other columns. A large one is read on its own, once: as a column it would
    // be held twice for a while, but opening it alone costs as much as compiling a statement. SQLite tells a
    // form's type and length without reading it.
    constexpr qint64 ColumnBytes = 64 << 10;
    StoredScene scene{.Id = sceneId};
    bool isLarge = false;
    {
        SqlRows row = call.Store.Query("SELECT owner, name, date, typeof(form) = 'null', length(form) > ?1, "
                                       "CASE WHEN length(form) <= ?1 THEN form END FROM scenes WHERE id = ?2",
                                       ColumnBytes, sceneId);
        row.Next();
        scene.UserId = row.Int(0);
        scene.Name = row.Text(1);
        scene.Date = row.Int64(2);
        isLarge = row.Int(4) != 0;
        scene.Form = row.Int(3) != 0 ? QByteArray("{}") : isLarge ? QByteArray() : row.Bytes(5);
    }
    if (isLarge)
        scene.Form = call.Store.ReadBlob("scenes", "form", sceneId);
    return scene;
}

AnswerText StoredSceneAnswer::Finish()
{
    AnswerText text;
    const QByteArray start = AnswerStart("Scene");
    text.Append(start, 0, start.size());
    PlacedExtras extras{.AnswerBytes = HeldBytes};
    Scene.WriteTo(text, std::nullopt, extras);
    text.Append("}");
    return text;
}

SceneDataWeb LoadScene(const ApiCall& call, int sceneId)
{
    return ReadScene(call, sceneId).TakeApart();
}

AnswerText StoredSceneListAnswer::Finish()
{
    AnswerText text;
    const QByteArray start = AnswerStart("Scenes") + '[';
    text.Append(start, 0, start.size());
    // A scene that the list names several times is written once and given from there, as one of another
    // shape is written anew.
    std::vector<int> places(Scenes.size());
    for (const std::size_t index : Order)
        ++places[index];
    std::map<std::size_t, AnswerText> written;
    PlacedExtras extras{.AnswerBytes = HeldBytes};
    for (std::size_t place = 0; place < Order.size(); ++place) {
        if (place > 0)
            text.Append(",");
        const std::size_t index = Order[place];
        if (places[index] == 1) {
            Scenes[index].WriteTo(text, std::nullopt, extras);
            continue;
        }
        auto [scene, isNew] = written.try_emplace(index);
        if (isNew)
            Scenes[index].WriteTo(scene->second, std::nullopt, extras);
        text.Append(scene->second);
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
    const qint64 bytes = SceneAnswerBytes(call, request.SceneId);
    RequireAnswerFits(bytes);
    return {.Scene = ReadScene(call, request.SceneId), .HeldBytes = bytes};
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
    StoredSceneListAnswer answer{.HeldBytes = heldBytes};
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
