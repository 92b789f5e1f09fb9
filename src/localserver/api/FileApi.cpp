#include "localserver/api/FileApi.h"

#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "localserver/api/UserApi.h"

#include <map>

namespace Dravik::VelantoConnect {

namespace {

void StoreContent(const ApiCall& call, int id, const PostedFile& file)
{
    if (file.Format <= FileFormat::none || file.Format > FileFormat::mp4 || !file.Data)
        throw Refusal(Refusal::Malformed, "The file has no known format or no data.");
    const qint64 size = file.Data->size();
    if (size > MaxUploadBytes)
        throw Refusal(Refusal::TooLarge, "The file is too large.");

    // The content goes in from its temporary file, never whole in memory.
    call.Store.Run("UPDATE files SET format = ?, data = zeroblob(?), preview = ? WHERE id = ?",
                   static_cast<int>(file.Format), size, file.Preview, id);
    file.Data->reset();
    call.Store.WriteBlob("files", "data", id, *file.Data);
    if (file.Format == FileFormat::txt) {
        file.Data->reset();
        SetFileUses(call, Resource::File, id, FileIdsIn(file.Data->readAll()));
    }
}

SqlRows ReadFile(const ApiCall& call, const char* query, int id)
{
    RequireReader(call, Resource::File, id);
    SqlRows file = call.Store.Query(query, id);
    file.Next();
    return file;
}

} // namespace

UploadFileResponse UploadFile(const ApiCall& call, const PostedFile& file)
{
    const int id = call.Store.Insert(
        "INSERT INTO files (owner, format, name, description, preview, data) VALUES (?, 0, ?, ?, x'', x'')",
        call.UserId, file.Name, file.Description);
    StoreContent(call, id, file);
    return {.Id = id};
}

DataServerResponse UpdateFile(const ApiCall& call, const PostedFile& file)
{
    RequireOwner(call, Resource::File, file.Id);
    call.Store.Run("UPDATE files SET name = ?, description = ? WHERE id = ?", file.Name, file.Description,
                   file.Id);
    if (file.Data)
        StoreContent(call, file.Id, file);
    return {};
}

StoredFileAnswer Answer(const ApiCall& call, const DataServer_GetFile& request)
{
    // The file and its preview go out as Base64, four bytes for every three.
    HoldAnswerMemory(
        ReadFile(call, "SELECT length(data) + length(preview) FROM files WHERE id = ?", request.Id).Int64(0)
        * 4 / 3);
    const SqlRows file = ReadFile(call, "SELECT format, data, preview FROM files WHERE id = ?", request.Id);
    return {.Format = static_cast<FileFormat>(file.Int(0)), .Data = file.Bytes(1), .Preview = file.Bytes(2)};
}

StoredPreviewAnswer Answer(const ApiCall& call, const DataServer_GetPreview& request)
{
    const SqlRows file =
        ReadFile(call, "SELECT format, preview, description FROM files WHERE id = ?", request.Id);
    return {.Format = static_cast<FileFormat>(file.Int(0)),
            .Preview = file.Bytes(1),
            .Description = file.Text(2)};
}

FileDataListResponse Answer(const ApiCall& call, const DataServer_FileDataList& request)
{
    // Each file is read once, however often it is named; the answer gives it as often. An id that was never
    // handed out is not looked up at all, so that many made-up ids hold nobody up.
    const int lastId = LastIdOf(call, Resource::File);
    std::map<int, std::optional<QString>> descriptions;
    qint64 bytes = 0;
    for (const int id : request.FileIds) {
        if (id <= 0 || id > lastId)
            continue;
        auto [found, isNew] = descriptions.try_emplace(id);
        if (isNew && CanRead(call, Resource::File, id)) {
            SqlRows file = call.Store.Query("SELECT description FROM files WHERE id = ?", id);
            if (file.Next())
                found->second = file.Text(0);
        }
        // Room for the id and the keys beside the text, which may take three bytes a character.
        bytes += found->second ? 32 + found->second->size() * 3 : 0;
        RequireAnswerFits(bytes);
    }

    FileDataListResponse response;
    for (const int id : request.FileIds) {
        const auto found = descriptions.find(id);
        if (found == descriptions.end())
            continue;
        if (const std::optional<QString>& description = found->second)
            response.FileDataList.push_back({id, *description});
    }
    return response;
}

GetUserFileListResponse Answer(const ApiCall& call, const DataServer_GetUserFiles& request)
{
    GetUserFileListResponse response;
    SqlRows files = call.Store.Query(
        "SELECT id, name, format FROM files WHERE owner = ? AND ? IN (0, format) ORDER BY id", call.UserId,
        static_cast<int>(request.FileFormat));
    while (files.Next())
        response.FileInfos.push_back({files.Int(0), files.Text(1), static_cast<FileFormat>(files.Int(2))});
    return response;
}

CloneFileResponse Answer(const ApiCall& call, const DataServer_CloneFile& request)
{
    RequireReader(call, Resource::File, request.FileId);
    const int id =
        call.Store.Insert("INSERT INTO files (owner, format, name, description, preview, data) "
                          "SELECT ?, format, name, description, preview, data FROM files WHERE id = ?",
                          call.UserId, request.FileId);
    SetFileUses(
        call, Resource::File, id,
        call.Store.Ids("SELECT file FROM file_uses WHERE kind = 'card' AND holder = ?", request.FileId));
    return {.CloneId = id};
}

} // namespace Dravik::VelantoConnect
