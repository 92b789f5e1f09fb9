#include "localserver/Refusal.h"
#include "localserver/api/FileApi.h"
#include "localserver/api/PresentApi.h"
#include "localserver/api/SceneApi.h"
#include "localserver/api/UserApi.h"
#include "localserver/api/WfsGateway.h"
#include "localserver/http/Credentials.h"
#include "localserver/http/PostedForm.h"
#include "localserver/http/Routes.h"
#include "localserver/http/WholeNumbers.h"
#include "platform/json/JsonDocument.h"

namespace Dravik::VelantoConnect {

namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

/// The only way to an `ApiCall`: runs `work` in one transaction, as the user whom the credentials prove.
/// Writes take the database in the order in which they come (`Database::InTransaction`): under load, those
/// that a plain mutex lets pass first would keep others waiting many times as long.
template <typename Work>
auto AsUser(const Backend& backend, const DataServerRequest& credentials, Work work,
            Database::WriteSize size = Database::WriteSize::Small)
{
    return backend.Store.InTransaction(
        [&] {
            backend.Users.Authenticate(credentials);
            return work(ApiCall{backend.Store, backend.Users, credentials.UserId});
        },
        size);
}

/// From this size on, storing a file takes long enough that the saves before it should not wait for it.
constexpr qint64 LargeFileBytes = 4 << 20;

/// The same for a request that only reads, which does so beside the others and beside a write.
template <typename Work>
auto AsReader(const Backend& backend, const DataServerRequest& credentials, Work work)
{
    return backend.Store.InReadTransaction([&] {
        backend.Users.Authenticate(credentials);
        return work(ApiCall{backend.Store, backend.Users, credentials.UserId});
    });
}

/// The answer to a message: what it stores is made ready before its transaction, and what it answers is
/// finished after it.
template <DataServerMessage Message>
auto AnswerOf(const Backend& backend, const DataServerRequest& credentials, const Message& message)
{
    if constexpr (requires { Prepare(message); }) {
        const auto prepared = Prepare(message);
        return Finished(
            AsUser(backend, credentials, [&](const ApiCall& call) { return Answer(call, prepared); }));
    } else if constexpr (OnlyReads<Message>) {
        return Finished(
            AsReader(backend, credentials, [&](const ApiCall& call) { return Answer(call, message); }));
    } else {
        return Finished(
            AsUser(backend, credentials, [&](const ApiCall& call) { return Answer(call, message); }));
    }
}

/// The body as it came, held once, with room for the parser beyond it so that it is not copied again: its
/// length has been checked against the route's limit.
QByteArray ReadBody(const Request& request, const ContentReader& body)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(request.get_header_value<std::uint64_t>("Content-Length"))
                  + JsonDocument::Padding);
    if (!body([&](const char* data, std::size_t size) {
            bytes.append(data, static_cast<qsizetype>(size));
            return true;
        }))
        throw Refusal(Refusal::Malformed, "The request could not be read.");
    return bytes;
}

template <DataServerMessage Message>
std::pair<DataServerRequest, Message> ReadMessage(const Backend& backend, const Request& request,
                                                  const ContentReader& body)
{
    QByteArray bytes = ReadBody(request, body);
    // A large message is taken apart only for a known sender.
    if (bytes.size() > BodyLimits::List) {
        const auto sender = PeekCredentials(bytes);
        if (!sender)
            throw Refusal(Refusal::Malformed, "The request's credentials could not be read.");
        backend.Store.InTransaction([&] {
            backend.Users.Authenticate(*sender);
            return true;
        });
    }
    const JsonDocument document(bytes);
    // The document holds its texts itself: a large body would otherwise be held beside what is read from it.
    bytes = QByteArray();
    std::pair<DataServerRequest, Message> parts;
    RequireWholeNumbers<DataServerRequest>(document.Root());
    Json::ReadMembers(document.Root(), parts.first);
    if constexpr (JsonRecord<Message>) {
        RequireWholeNumbers<Message>(document.Root());
        Json::ReadMembers(document.Root(), parts.second);
    }
    return parts;
}

template <DataServerMessage Message>
void AnswerFromStore(const Backend& backend, const Request& request, Response& response,
                     const ContentReader& body)
{
    // An answer that finds no room in the budget waits for room outside the transaction, a few times at most,
    // and is then measured and built again. It takes all the room that it found missing at once, so that
    // answers that each hold a part of what they need do not keep each other out.
    constexpr int Attempts = 3;
    const auto [credentials, message] = ReadMessage<Message>(backend, request, body);
    qint64 needed = 0;
    for (int attempt = 1;; ++attempt) {
        {
            const auto share = std::make_shared<AnswerBudget::Share>(backend.Answers);
            if (needed == 0 || share->GrowTo(needed)) {
                const AnswerBudget::Scope scope(share);
                try {
                    SetJson(response, AnswerOf(backend, credentials, message));
                    return;
                } catch (const AnswerBudget::NoRoom& noRoom) {
                    needed = noRoom.Bytes();
                }
            }
        }
        if (attempt == Attempts || !backend.Answers.WaitForRoom(needed))
            throw AnswerBudget::NoRoom(needed);
    }
}

template <DataServerMessage... Messages>
void AddStoreRoutes(httplib::Server& server, const Backend& backend, long long bodyLimit)
{
    (server.Post(Messages::EndPoint, httplib::Server::HandlerWithContentReader(
                                         std::bind_front(&AnswerFromStore<Messages>, backend))),
     ...);
    (backend.Bodies.Set(Messages::EndPoint, bodyLimit), ...);
}

/// The password is hashed outside the transaction, so that nobody else waits for it.
void AddPasswordRoute(httplib::Server& server, const Backend& backend)
{
    using Message = DataServer_ChangePassword;
    server.Post(
        Message::EndPoint, [&](const Request& request, Response& response, const ContentReader& body) {
            const auto [credentials, message] = ReadMessage<Message>(backend, request, body);
            AsUser(backend, credentials, [](const ApiCall&) { return true; });
            backend.Users.ChangePassword(credentials.UserId, message.OldPassword, message.NewPassword);
            SetJson(response, ChangePasswordResponse());
        });
    backend.Bodies.Set(Message::EndPoint, BodyLimits::Few);
}

/// The service is asked outside the transaction, so that a slow one holds nobody else up, and on a thread of
/// its own, so that silent ones hold no worker. A user has a few calls under way at most.
template <DataServerMessage Message>
void AddWfsRoute(httplib::Server& server, const Backend& backend)
{
    server.Post(Message::EndPoint, [&](const Request& request, Response&, const ContentReader& body) {
        auto [credentials, message] = ReadMessage<Message>(backend, request, body);
        AsUser(backend, credentials, [](const ApiCall&) { return true; });
        const auto turn = std::make_shared<const OutsideCalls::Turn>(backend.Outside, credentials.UserId);
        AnswerLater(request, [turn, &answers = backend.Answers, timeout = backend.Options.WfsTimeoutSeconds,
                              message = std::move(message)](Response& response,
                                                            const std::function<bool()>& hasAskerGone) {
            // The service's answer keeps to the answers' budget as it arrives.
            const AnswerBudget::Scope scope(std::make_shared<AnswerBudget::Share>(answers));
            SetJson(response, WfsGateway(timeout, hasAskerGone).Answer(message));
        });
    });
    backend.Bodies.Set(Message::EndPoint, BodyLimits::List);
}

DataServerRequest CredentialsIn(const PostedForm& form)
{
    return {.SessionToken = form.Text("SessionToken"),
            .UserId = form.Int("UserId"),
            .UserToken = form.Text("UserToken"),
            .ApplicationId = form.Text("ApplicationId")};
}

template <typename Reply>
void AddFileRoute(httplib::Server& server, const Backend& backend, const char* endPoint,
                  Reply (*store)(const ApiCall&, const PostedFile&))
{
    server.Post(endPoint, [&backend, store](const Request& request, Response& response,
                                            const ContentReader& body) {
        // An unknown sender's file is not written anywhere, where the credentials come first.
        const auto checkSender = [&](const PostedForm& fields) {
            if (fields.Bytes("UserId") && fields.Bytes("SessionToken"))
                AsUser(backend, CredentialsIn(fields), [](const ApiCall&) { return true; });
        };
        const PostedForm form(request, body, {"Data"}, backend.Store.Folder(), checkSender);
        const DataServerRequest credentials = CredentialsIn(form);
        const PostedFile file{.Id = form.Int("Id"),
                              .Format = static_cast<FileFormat>(form.Int("Format")),
                              .Name = form.Text("Name"),
                              .Description = form.Text("Description"),
                              .Data = form.File("Data"),
                              .Preview = form.Bytes("PreviewData").value_or(QByteArray())};
        const bool isLarge = file.Data && file.Data->size() >= LargeFileBytes;
        SetJson(response, AsUser(
                              backend, credentials, [&](const ApiCall& call) { return store(call, file); },
                              isLarge ? Database::WriteSize::Large : Database::WriteSize::Small));
    });
    backend.Bodies.Set(endPoint, MaxRequestBytes, true);
}

} // namespace

void AddDataRoutes(httplib::Server& server, const Backend& backend)
{
    server.Get(ConnectionTestEndPoint,
               [](const Request&, Response& response) { SetJson(response, DataServerResponse()); });

    AddStoreRoutes<DataServer_UserCheckRequest, DataServer_GetTeamUsers, DataServer_GetUploadFileSize>(
        server, backend, BodyLimits::Few);
    AddPasswordRoute(server, backend);
    // A presentation or a scene may hold a whole imported map.
    AddStoreRoutes<DataServer_AddPresent, DataServer_UpdatePresent, DataServer_UpdateScene>(server, backend,
                                                                                            MaxRequestBytes);
    AddStoreRoutes<DataServer_GetPresent, DataServer_GetPresentInfo, DataServer_GetMyPresents,
                   DataServer_GetMyPresentsV1, DataServer_RemovePresent, DataServer_RenamePresent,
                   DataServer_TogglePresentShare, DataServer_GetNewScene, DataServer_GetScene,
                   DataServer_RenameScene, DataServer_GetFile, DataServer_GetPreview, DataServer_GetUserFiles,
                   DataServer_CloneFile>(server, backend, BodyLimits::Few);
    AddStoreRoutes<DataServer_SetPresentShare, DataServer_GetScenes, DataServer_AddMediaBox,
                   DataServer_FileDataList>(server, backend, BodyLimits::List);

    AddFileRoute(server, backend, FileUploadEndPoint, &UploadFile);
    AddFileRoute(server, backend, FileUpdateEndPoint, &UpdateFile);
    AddWfsRoute<DataServer_Wfs_GetFeatureList>(server, backend);
    AddWfsRoute<DWfsRequest_GetFeature>(server, backend);
}

} // namespace Dravik::VelantoConnect
