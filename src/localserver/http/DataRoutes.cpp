#include "localserver/api/FileApi.h"
#include "localserver/api/PresentApi.h"
#include "localserver/api/SceneApi.h"
#include "localserver/api/UserApi.h"
#include "localserver/api/WfsGateway.h"
#include "localserver/http/PostedForm.h"
#include "localserver/http/Routes.h"

namespace Dravik::VelantoConnect {

namespace {

using httplib::ContentReader;
using httplib::Request;
using httplib::Response;

/// The only way to an `ApiCall`: runs `work` in one transaction, as the user whom the credentials prove.
template <typename Work>
auto AsUser(const Backend& backend, const DataServerRequest& credentials, Work work)
{
    return backend.Store.InTransaction([&] {
        backend.Users.Authenticate(credentials);
        return work(ApiCall{backend.Store, backend.Users, credentials.UserId});
    });
}

template <DataServerMessage Message>
std::pair<DataServerRequest, Message> ReadMessage(const Request& request)
{
    const JsonDocument body(QByteArray::fromStdString(request.body));
    std::pair<DataServerRequest, Message> parts;
    Json::ReadMembers(body.Root(), parts.first);
    if constexpr (JsonRecord<Message>)
        Json::ReadMembers(body.Root(), parts.second);
    return parts;
}

template <DataServerMessage Message>
void AnswerFromStore(const Backend& backend, const Request& request, Response& response)
{
    const auto [credentials, message] = ReadMessage<Message>(request);
    SetJson(response,
            AsUser(backend, credentials, [&](const ApiCall& call) { return Answer(call, message); }));
}

template <DataServerMessage... Messages>
void AddStoreRoutes(httplib::Server& server, const Backend& backend)
{
    (server.Post(Messages::EndPoint,
                 httplib::Server::Handler(std::bind_front(&AnswerFromStore<Messages>, backend))),
     ...);
}

/// The service is asked outside the transaction, so that a slow one holds nobody else up.
template <DataServerMessage Message>
void AddWfsRoute(httplib::Server& server, const Backend& backend)
{
    server.Post(Message::EndPoint, [&](const Request& request, Response& response) {
        const auto [credentials, message] = ReadMessage<Message>(request);
        AsUser(backend, credentials, [](const ApiCall&) { return true; });
        SetJson(response, WfsGateway(backend.Options.WfsTimeoutSeconds).Answer(message));
    });
}

template <typename Reply>
void AddFileRoute(httplib::Server& server, const Backend& backend, const char* endPoint,
                  Reply (*store)(const ApiCall&, const PostedFile&))
{
    server.Post(
        endPoint, [&backend, store](const Request& request, Response& response, const ContentReader& body) {
            const PostedForm form(request, body);
            const DataServerRequest credentials{.SessionToken = form.Text("SessionToken"),
                                                .UserId = form.Int("UserId"),
                                                .UserToken = form.Text("UserToken"),
                                                .ApplicationId = form.Text("ApplicationId")};
            const PostedFile file{.Id = form.Int("Id"),
                                  .Format = static_cast<FileFormat>(form.Int("Format")),
                                  .Name = form.Text("Name"),
                                  .Description = form.Text("Description"),
                                  .Data = form.Bytes("Data"),
                                  .Preview = form.Bytes("PreviewData").value_or(QByteArray())};
            SetJson(response,
                    AsUser(backend, credentials, [&](const ApiCall& call) { return store(call, file); }));
        });
}

} // namespace

void AddDataRoutes(httplib::Server& server, const Backend& backend)
{
    server.Get(ConnectionTestEndPoint,
               [](const Request&, Response& response) { SetJson(response, DataServerResponse()); });

    AddStoreRoutes<DataServer_UserCheckRequest, DataServer_GetTeamUsers, DataServer_GetUploadFileSize,
                   DataServer_ChangePassword>(server, backend);
    AddStoreRoutes<DataServer_AddPresent, DataServer_UpdatePresent, DataServer_GetPresent,
                   DataServer_GetPresentInfo, DataServer_GetMyPresents, DataServer_GetMyPresentsV1,
                   DataServer_RemovePresent, DataServer_RenamePresent, DataServer_TogglePresentShare,
                   DataServer_SetPresentShare>(server, backend);
    AddStoreRoutes<DataServer_GetNewScene, DataServer_GetScene, DataServer_GetScenes, DataServer_UpdateScene,
                   DataServer_RenameScene, DataServer_AddMediaBox>(server, backend);
    AddStoreRoutes<DataServer_GetFile, DataServer_GetPreview, DataServer_FileDataList,
                   DataServer_GetUserFiles, DataServer_CloneFile>(server, backend);

    AddFileRoute(server, backend, FileUploadEndPoint, &UploadFile);
    AddFileRoute(server, backend, FileUpdateEndPoint, &UpdateFile);
    AddWfsRoute<DataServer_Wfs_GetFeatureList>(server, backend);
    AddWfsRoute<DWfsRequest_GetFeature>(server, backend);
}

} // namespace Dravik::VelantoConnect
