/*
 * Drives the data server's clients against a fake HTTP server and checks request bodies, failure
 * handling, dumps, address choice, polling and file forms. The fixture sets up fresh paths,
 * sign-in data and the server's address, and its handler returns a shared answer that a test may
 * change between requests. Tests either run a task to its end and read the reply, or send requests
 * and step the program until a condition holds. What went over the wire is then read from the
 * server's list of received requests.
 */
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "platform/system/ScreenManager.h"
#include "server/data/DataServer.h"
#include "server/data/DataServerFileController.h"
#include "server/data/VelantoHttpRequest.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

#include <QDir>

namespace Dravik::VelantoConnect::Testing {

namespace {

class DataServerClient : public testing::Test
{
protected:
    DataServerClient()
    {
        // The paths have to be known before the folders can be made; the dump tests later read
        // from the debug folder among them.
        PathOf::Initialize(TempFolder());
        PathOf::CreatePaths();
        // These values return in Credentials, in the expected forms and in the list of secrets
        // that dumps must not hold, so change them together.
        ApplicationContainer::LicenseLoginData = {
            .user_id = 7, .user_token = "USER-T", .session_token = "SESSION-T"};
        ApplicationContainer::ApplicationId = "APP-ID";
        DataServerController::DataServerConfig = DataServerConfig{.WAN = server.Url()};
        DataServerController::DataServerAdress = server.Url();
    }

    // Returns the body of the newest request that the server received, so it tells something about
    // this request only if the request really went out.
    template <typename Request>
    QByteArray BodyOf(Request request)
    {
        RunTask(Process(std::move(request)));
        return server.Requests().back().Body;
    }

    /// The latest request's body with its boundary written as B.
    QByteArray LastForm() const
    {
        const ReceivedRequest& request = server.Requests().back();
        // The boundary is not known beforehand, so it is read from the content type, where it may
        // stand in quotes. With B in its place, whole forms can be compared as text.
        const QByteArray boundary = request.Headers["content-type"].split('=').last().replace('"', "");
        return QByteArray(request.Body).replace(boundary, "B");
    }

    // Joins the texts of the files in the debug folder that match the wildcard. No match gives an
    // empty text, so a check that something is absent needs another one beside it that a dump
    // exists.
    static QString Dumps(const QString& pattern)
    {
        QString text;
        for (const QFileInfo& dump : QDir(PathOf::DebugFolder).entryInfoList({pattern}, QDir::Files))
            text += FileManager::ReadAllText(dump.filePath());
        return text;
    }

    // The plus, the space and the ç in the name show whether a form encodes its values. The
    // preview begins with the PNG signature, whose line breaks must also pass through a form
    // unchanged.
    static DFilePtr File(FileFormat format, int id = 0)
    {
        auto file = std::make_shared<DFile>();
        file->Id = id;
        file->Format = format;
        file->Name = "a+b ç";
        file->DataBytes = "data";
        file->PreviewBytes = "\x89PNG\r\n\x1a\npixels";
        return file;
    }

    // Declared before the server, whose handler reads it, so that it exists before the server
    // starts and outlives it.
    FakeAnswer answer{.Body = "{}"};
    FakeHttpServer server{[this](const ReceivedRequest&) { return answer; }};
};

// The JSON object is left open on purpose: a test adds its own fields and the closing brace, or
// only the brace for a request without fields.
const QByteArray Credentials =
    R"({"SessionToken":"SESSION-T","UserId":7,"UserToken":"USER-T","ApplicationId":"APP-ID")";

QByteArray TextPart(const QByteArray& name, const QByteArray& value)
{
    return "--B\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value + "\r\n";
}

QByteArray FilePart(const QByteArray& name, const QByteArray& fileName, const QByteArray& type,
                    const QByteArray& bytes)
{
    return "--B\r\nContent-Disposition: form-data; name=\"" + name + "\"; filename=\"" + fileName
           + "\"\r\nContent-Type: " + type + "\r\n\r\n" + bytes + "\r\n";
}

} // namespace

TEST_F(DataServerClient, BodiesStartWithTheCredentialsAndKeepTheirOrder)
{
    EXPECT_EQ(BodyOf(DataServer_GetMyPresents{}), Credentials + "}");
    EXPECT_EQ(BodyOf(DataServer_RenamePresent{12, "Kadıköy"}),
              Credentials + R"(,"PresentId":12,"Name":"Kadıköy"})");
    EXPECT_EQ(server.Requests().back().Target, "/api/present/rename");
    EXPECT_EQ(server.Requests().back().Headers["content-type"], "application/json");
    // The users go out in the order given, 9 before 4, and are not sorted.
    EXPECT_EQ(BodyOf(DataServer_SetPresentShare{3, {9, 4}}),
              Credentials + R"(,"PresentId":3,"SharedUsers":[9,4]})");
    // Filters that were not given are still sent, as empty strings, and so is the bounding box
    // with its four empty sides.
    EXPECT_EQ(
        BodyOf(DWfsRequest_GetFeature("http://w", {.Name = "ns:a"}, "KML", {}, {}, 30)),
        Credentials
            + R"(,"Url":"http://w","Version":"1.0.0","TypeName":"ns:a","OutputFormat":"KML","Count":30,)"
              R"("FeatureId":"","SortBy":"","PropertyName":"",)"
              R"("BoundingBox":{"MinX":"","MaxX":"","MinY":"","MaxY":""},"Filter":""})");
}

TEST_F(DataServerClient, EveryKindOfFailureRunsExactlyTheFailureCallback)
{
    // The silent answer ends only through the time limit, so a short one keeps the test quick.
    DataServerController::TimeoutSeconds = 0.3;
    for (const FakeAnswer& bad :
         {AnswerFor(Failure::Status500), AnswerFor(Failure::ErrorNumber), AnswerFor(Failure::Garbage),
          FakeAnswer{}, FakeAnswer::Drop(), FakeAnswer::Silence()}) {
        answer = bad;
        QStringList calls;
        Send(
            DataServer_GetNewScene{"x"}, [&](const auto&) { calls << "success"; },
            [&](const QString& text) { calls << text; });
        // Send returns before the answer is there. The callbacks write to the local list, so the
        // loop waits until the screen has no request left before it reads the list and lets it go.
        ASSERT_TRUE(StepUntil([] { return ScreenRequests().IsIdle(); }));
        // One entry proves two things at once: success did not run as well, and failure did not
        // run twice.
        ASSERT_EQ(calls.size(), 1);
        EXPECT_TRUE(calls[0].startsWith("Error: ") && calls[0].contains(" [Code: "))
            << calls[0].toStdString();
    }
}

TEST_F(DataServerClient, AReplyWithoutKeysSucceedsButHoldsNoPresentation)
{
    // An empty JSON object is a valid reply, so the request succeeds, and a caller has to check
    // for the presentation itself.
    const auto reply = RunTask(Process(DataServer_GetPresentInfo{1}));
    EXPECT_TRUE(reply);
    EXPECT_FALSE(reply->PresentInfo);
}

TEST_F(DataServerClient, ARequestBeforeSignInFailsAsNoAnswer)
{
    // Without a configuration the request fails with code 0 and never reaches the server, although
    // the server is listening.
    DataServerController::DataServerConfig.reset();
    EXPECT_TRUE(RunTask(Process(DataServer_GetFile{1})).Message.endsWith("[Code: 0]"));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(DataServerClient, SentRequestsEndWithTheScreen)
{
    // Silence keeps the request open, so that there is still something to end when the screen
    // unloads.
    answer = FakeAnswer::Silence();
    // Ending with the screen is not a failure: the callback must not run, since what it would
    // update may be going away too.
    Send(DataServer_GetTeamUsers{}, {}, [](const QString&) { ADD_FAILURE(); });
    ASSERT_TRUE(StepUntil([&] { return server.OpenRequests() == 1; }));
    ScreenManager::OnUnload.Raise();
    EXPECT_TRUE(StepUntil([&] { return server.OpenRequests() == 0; }));
}

TEST_F(DataServerClient, DumpsHoldNoSecretEvenWhenTheServerEchoesThem)
{
    // Sending the request back as the error page brings the secrets into the response part of the
    // dump too, so both halves have to be cleaned.
    server.SetHandler(
        [](const ReceivedRequest& request) { return FakeAnswer{.Status = 503, .Body = request.Body}; });
    RunTask(Process(DataServer_GetNewScene{"Harbour"}));
    RunTask(Process(DataServer_ChangePassword{"OLD-PASS", "NEW-PASS"}));

    // The tokens and the application id are taken out, while the user id and the scene name stay
    // so that the dump remains useful.
    EXPECT_TRUE(Dumps("Failed_*_.api.scene.new.txt")
                    .contains("Request Body:\n{\"UserId\":7,\"Name\":\"Harbour\"}\n\nResponse Body:\n{"));
    EXPECT_TRUE(Dumps("*changepassword.txt").contains("[Code: 503]"));
    // The log is searched as well as the dumps, because a failed request may leave its traces in
    // either.
    for (const char* secret : {"SESSION-T", "USER-T", "APP-ID", "OLD-PASS", "NEW-PASS"}) {
        EXPECT_FALSE(Dumps("*").contains(secret)) << secret;
        EXPECT_FALSE(LogContains(secret)) << secret;
    }
}

TEST_F(DataServerClient, AnyStatusMakesAnAddressReachableAndTheLanComesFirst)
{
    FakeHttpServer lan;
    auto& config = DataServerController::DataServerConfig;
    config->LAN = lan.Url();
    // Both servers are up, so the LAN address wins, and the configuration must then name it as the
    // server in use.
    EXPECT_EQ(RunTask(DataServerController::FindAvailableAdress()), lan.Url());
    EXPECT_EQ(config->GetServer(), lan.Url());

    // Stopping one server after the other walks down the choice: first the WAN address is left,
    // then none, which also resets the address type.
    lan.Stop();
    EXPECT_EQ(RunTask(DataServerController::FindAvailableAdress()), server.Url());
    server.Stop();
    EXPECT_FALSE(RunTask(DataServerController::FindAvailableAdress()));
    EXPECT_EQ(config->UsedAdressType, DataServerAddressType::None);
}

TEST_F(DataServerClient, PollingRaisesOneEventForEachChange)
{
    QObject listener;
    std::vector<bool> events;
    EventManager::OnDataServerConnectionChanged.Attach(&listener,
                                                       [&](bool connected) { events.push_back(connected); });
    // Waits for four more requests, so that the same state is seen several times and a repeated
    // event would show up in the list.
    const auto awaitPolls = [&] {
        const std::size_t before = server.Requests().size();
        return StepUntil([&] { return server.Requests().size() >= before + 4; });
    };

    ConnectionStatus::BeginDataServerConnectionTests();
    for (const FakeAnswer& state :
         {FakeAnswer{.Status = 404}, FakeAnswer::Drop(), FakeAnswer{.Status = 500}}) {
        answer = state;
        // Any status counts as connected, even 404 and 500; only the dropped connection counts as
        // lost.
        const bool expected = state.Behaviour == FakeAnswer::Manner::Answer;
        ASSERT_TRUE(StepUntil([&] { return ConnectionStatus::DataServerConnection == expected; }));
        ASSERT_TRUE(awaitPolls());
    }
    // Three states give two events. The 404 raises none, the drop raises false and the 500 raises
    // true, however often each state was polled.
    EXPECT_EQ(events, (std::vector{false, true}));
}

TEST_F(DataServerClient, TheUploadFormHasItsPartsInOrder)
{
    answer.Body = R"({"Id":57})";
    const DFilePtr file = File(FileFormat::jpg);
    // The upload writes the id from the answer into the file object that was passed in; 57
    // replaces the 0 it had.
    EXPECT_EQ(RunTask(DataServerFileController::UploadFileCoroutine(file)), OperationStatus::COMPLETED);
    EXPECT_EQ(file->Id, 57);
    // Multipart values are sent as they are, so the name keeps its plus and space here, unlike in
    // the form of an update without data.
    EXPECT_EQ(
        LastForm(),
        TextPart("UserId", "7") + TextPart("SessionToken", "SESSION-T") + TextPart("ApplicationId", "APP-ID")
            + TextPart("UserToken", "USER-T") + TextPart("Format", "2") + TextPart("Name", "a+b ç")
            + TextPart("Description", "") + FilePart("Data", "Data.dat", "application/octet-stream", "data")
            + FilePart("PreviewData", "PreviewData.png", "image/png", file->PreviewBytes) + "--B--\r\n");
}

TEST_F(DataServerClient, OnlyATextIsSentAgainByAnUpdate)
{
    // A picture's update carries only its details, so it goes out as a URL-encoded form: the plus
    // becomes %2B and the space %20. A text takes its bytes along and so needs a multipart form.
    RunTask(DataServerFileController::UpdateFileCoroutine(File(FileFormat::jpg, 5)));
    EXPECT_EQ(server.Requests().back().Body, "UserId=7&SessionToken=SESSION-T&ApplicationId=APP-ID&UserToken="
                                             "USER-T&Id=5&Format=2&Name=a%2Bb%20%C3%A7&Description=");
    RunTask(DataServerFileController::UpdateFileCoroutine(File(FileFormat::txt, 5)));
    EXPECT_TRUE(LastForm().contains(FilePart("Data", "Data.dat", "application/octet-stream", "data")));
}

TEST_F(DataServerClient, AFailedUploadLeavesTheFileWithoutId)
{
    for (const Failure failure : {Failure::Status500, Failure::ErrorNumber, Failure::InvalidSession,
                                  Failure::Garbage, Failure::DroppedConnection}) {
        answer = AnswerFor(failure);
        const DFilePtr file = File(FileFormat::png);
        EXPECT_EQ(RunTask(DataServerFileController::UploadFileCoroutine(file)), OperationStatus::FAILED);
        EXPECT_EQ(file->Id, 0);
    }
    // Five uploads failed, yet the dump equals the page of the status 500 alone: the other
    // failures added nothing to it.
    EXPECT_EQ(Dumps("InternalError.txt"), QString(AnswerFor(Failure::Status500).Body));
    EXPECT_TRUE(LogContains("UploadFileResponse  RESPONSE: "));

    // The status replaces the number that the error page gave, so the caller knows it for an HTTP error.
    answer = AnswerFor(Failure::Status500);
    // The request is posted directly because the upload coroutine hands back only a status, while
    // this check needs the error number inside the reply.
    const auto reply = RunTask(VelantoHttpRequest::Post<UploadFileResponse>(
        HttpRequest::Post(server.Url(FileUploadEndPoint), HttpForm().AddFile("Data", "x"))));
    EXPECT_EQ(reply.Status, OperationStatus::FAILED);
    EXPECT_EQ(reply->Error.Number, 500);
}

TEST_F(DataServerClient, StopAllRequestsAbortsOnlyTheFileForms)
{
    answer = FakeAnswer::Silence();
    // Two owners tell the requests apart: the upload has to end while the others go on.
    TaskOwner upload;
    TaskOwner others;
    upload.Run(DataServerFileController::UploadFileCoroutine(File(FileFormat::png)));
    others.Run(Process(DataServer_GetTeamUsers{}));
    // This request goes through the same class as the upload but carries JSON, which shows that
    // the kind of body decides what is stopped.
    others.Run(VelantoHttpRequest::PostJson<DError>(server.Url(), "{}"));
    ASSERT_TRUE(StepUntil([&] { return server.OpenRequests() == 3; }));

    VelantoHttpRequest::StopAllRequests();
    // One of three open requests is gone, and the server sees that its connection closed.
    ASSERT_TRUE(StepUntil([&] { return upload.IsIdle() && server.OpenRequests() == 2; }));
    EXPECT_EQ(others.RunningCount(), 2);
    EXPECT_TRUE(VelantoHttpRequest::Requests.empty());
}

} // namespace Dravik::VelantoConnect::Testing
