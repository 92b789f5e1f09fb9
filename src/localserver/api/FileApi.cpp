#include "localserver/api/FileApi.h"

#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "localserver/api/UserApi.h"
#include "platform/json/Json.h"

#include <cstring>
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

/// Four characters for every three bytes, the last ones filled up with '='.
constexpr qsizetype Base64Size(qsizetype bytes)
{
    return (bytes + 2) / 3 * 4;
}

/// Where a content of `place.Bytes` is read so that it can be turned into Base64 where it lies.
std::span<char> ContentRoom(QByteArray& text, StoredFileAnswer::Place place)
{
    return {text.data() + place.At + Base64Size(place.Bytes) - place.Bytes,
            static_cast<std::size_t>(place.Bytes)};
}

/// Turns the content at the end of `place` into Base64 from the place's start, a piece at a time. A piece is
/// encoded before its Base64 is written, and that never reaches the content still to be read: the content
/// begins at least a third of its size after the place's start, and the Base64 of what has been read grows
/// by a third of that.
void ToBase64InPlace(QByteArray& text, StoredFileAnswer::Place place)
{
    constexpr qsizetype PieceBytes = 3 << 14;
    const std::span<char> content = ContentRoom(text, place);
    char* const start = text.data() + place.At;
    for (qsizetype done = 0; done < place.Bytes; done += PieceBytes) {
        const QByteArray piece =
            QByteArray::fromRawData(content.data() + done, std::min(PieceBytes, place.Bytes - done))
                .toBase64();
        std::memcpy(start + done / 3 * 4, piece.constData(), static_cast<std::size_t>(piece.size()));
    }
}

/// The beginning of a file's answer as its writer gives it, up to the string that holds the content `key`.
QByteArray AnswerHead(int format, std::string_view key)
{
    JsonWriter writer(JsonStyle::Compact);
    writer.BeginObject();
    writer.Key("Error");
    Json::Write(writer, DError{});
    writer.Key("FileFormat");
    writer.Integer(format);
    writer.Key(key);
    return writer.Take() + '"';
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

AnswerText StoredFileAnswer::Finish() &&
{
    ToBase64InPlace(Text, Data);
    ToBase64InPlace(Text, Preview);
    AnswerText text;
    text.Append(Text, 0, Text.size());
    return text;
}

StoredFileAnswer Answer(const ApiCall& call, const DataServer_GetFile& request)
{
    // The record as its writer would give it, with the file's and the preview's Base64 between the texts.
    const SqlRows file =
        ReadFile(call, "SELECT format, length(data), length(preview) FROM files WHERE id = ?", request.Id);
    const QByteArray head = AnswerHead(file.Int(0), "Data");
    constexpr std::string_view Between = R"(","PreviewData":")";
    constexpr std::string_view End = R"("})";

    StoredFileAnswer answer{.Data = {.At = head.size(), .Bytes = file.Int64(1)}};
    answer.Preview = {.At = answer.Data.At + Base64Size(answer.Data.Bytes) + std::ssize(Between),
                      .Bytes = file.Int64(2)};
    const qsizetype size = answer.Preview.At + Base64Size(answer.Preview.Bytes) + std::ssize(End);
    HoldAnswerMemory(size);
    answer.Text = QByteArray(size, Qt::Uninitialized);
    char* const text = answer.Text.data();
    std::memcpy(text, head.constData(), static_cast<std::size_t>(head.size()));
    std::memcpy(text + answer.Preview.At - Between.size(), Between.data(), Between.size());
    std::memcpy(text + size - End.size(), End.data(), End.size());
    call.Store.ReadBlob("files", "data", request.Id, ContentRoom(answer.Text, answer.Data));
    call.Store.ReadBlob("files", "preview", request.Id, ContentRoom(answer.Text, answer.Preview));
    return answer;
}

StoredFileAnswer Answer(const ApiCall& call, const DataServer_GetPreview& request)
{
    // The record as its writer would give it, with the preview's Base64 before the description, so that it
    // costs its size as a file's answer does. It has no place for the file.
    const SqlRows file =
        ReadFile(call, "SELECT format, length(preview), description FROM files WHERE id = ?", request.Id);
    const QByteArray head = AnswerHead(file.Int(0), "PreviewData");
    JsonWriter description(JsonStyle::Compact);
    description.String(file.Text(2));
    const QByteArray end = R"(","Description":)" + description.Take() + '}';

    StoredFileAnswer answer{.Preview = {.At = head.size(), .Bytes = file.Int64(1)}};
    const qsizetype size = answer.Preview.At + Base64Size(answer.Preview.Bytes) + end.size();
    HoldAnswerMemory(size);
    answer.Text = QByteArray(size, Qt::Uninitialized);
    std::memcpy(answer.Text.data(), head.constData(), static_cast<std::size_t>(head.size()));
    std::memcpy(answer.Text.data() + size - end.size(), end.constData(),
                static_cast<std::size_t>(end.size()));
    call.Store.ReadBlob("files", "preview", request.Id, ContentRoom(answer.Text, answer.Preview));
    return answer;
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
