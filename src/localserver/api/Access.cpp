#include "localserver/api/Access.h"

#include "localserver/Refusal.h"

#include <array>

namespace Dravik::VelantoConnect {

namespace {

struct ResourceRules
{
    const char* Noun;
    const char* HolderKind;
    const char* ReaderQuery;
    const char* OwnerQuery;
    const char* LastIdQuery;
};

const ResourceRules& RulesOf(Resource kind)
{
    static constexpr std::array rules{
        ResourceRules{"Presentation", "present", "SELECT 1 FROM readable_presents WHERE user = ? AND id = ?",
                      "SELECT 1 FROM presents WHERE owner = ? AND id = ?",
                      "SELECT coalesce(max(id), 0) FROM presents"},
        ResourceRules{"Scene", "scene", "SELECT 1 FROM readable_scenes WHERE user = ? AND id = ?",
                      "SELECT 1 FROM scenes WHERE owner = ? AND id = ?",
                      "SELECT coalesce(max(id), 0) FROM scenes"},
        ResourceRules{"File", "card", "SELECT 1 FROM readable_files WHERE user = ? AND id = ?",
                      "SELECT 1 FROM files WHERE owner = ? AND id = ?",
                      "SELECT coalesce(max(id), 0) FROM files"},
    };
    return rules[static_cast<std::size_t>(kind)];
}

void CollectFileIds(JsonValue value, std::vector<int>& ids)
{
    // Only a media record has a local id beside its server id.
    if (value.IsObject() && value["CacheId"].IsNumber()) {
        if (const auto id = value["Id"].AsInteger(); id && std::in_range<int>(*id))
            ids.push_back(static_cast<int>(*id));
        return;
    }
    for (const JsonMember member : value.Members())
        CollectFileIds(member.Value, ids);
    for (const JsonValue element : value.Elements())
        CollectFileIds(element, ids);
}

} // namespace

bool CanRead(const ApiCall& call, Resource kind, int id)
{
    return IsOwner(call, kind, id) || call.Store.HasRow(RulesOf(kind).ReaderQuery, call.UserId, id);
}

bool IsOwner(const ApiCall& call, Resource kind, int id)
{
    return call.Store.HasRow(RulesOf(kind).OwnerQuery, call.UserId, id);
}

int LastIdOf(const ApiCall& call, Resource kind)
{
    SqlRows row = call.Store.Query(RulesOf(kind).LastIdQuery);
    row.Next();
    return row.Int(0);
}

void RequireReader(const ApiCall& call, Resource kind, int id)
{
    if (!CanRead(call, kind, id))
        throw Refusal(
            Refusal::NotFound,
            QString("%1 %2 does not exist or is not shared with you.").arg(RulesOf(kind).Noun).arg(id));
}

void RequireOwner(const ApiCall& call, Resource kind, int id)
{
    RequireReader(call, kind, id);
    if (!IsOwner(call, kind, id))
        throw Refusal(Refusal::NotOwner,
                      QString("%1 %2 belongs to another user.").arg(RulesOf(kind).Noun).arg(id));
}

void SetFileUses(const ApiCall& call, Resource holderKind, int holderId, std::vector<int> fileIds)
{
    // What was never handed out is left out unasked, so that a text full of made-up ids costs no lookups.
    const int lastId = LastIdOf(call, Resource::File);
    std::erase_if(fileIds, [&](int id) { return id <= 0 || id > lastId; });
    std::ranges::sort(fileIds);
    fileIds.erase(std::unique(fileIds.begin(), fileIds.end()), fileIds.end());
    // Asked before the old uses go, since one of them may be what lets the user read the file.
    std::erase_if(fileIds, [&](int id) { return !CanRead(call, Resource::File, id); });

    const QString kind = RulesOf(holderKind).HolderKind;
    call.Store.Run("DELETE FROM file_uses WHERE kind = ? AND holder = ?", kind, holderId);
    for (const int id : fileIds)
        call.Store.Run("INSERT INTO file_uses VALUES (?, ?, ?)", kind, holderId, id);
}

std::vector<int> FileIdsIn(const QByteArray& json)
{
    // A text without a media record's key is not taken apart, which would cost many times its size. The key
    // stands in it as it is unless it is written with a \u escape.
    if (!json.contains("\"CacheId\"") && !json.contains("\\u"))
        return {};
    try {
        std::vector<int> ids;
        CollectFileIds(JsonDocument(json).Root(), ids);
        return ids;
    } catch (const JsonMemoryError&) {
        // Says nothing of the files that the text uses; taken as none, they would count as unused.
        throw;
    } catch (const JsonError&) {
        return {};
    }
}

} // namespace Dravik::VelantoConnect
