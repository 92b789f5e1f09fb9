#include "localserver/Refusal.h"
#include "localserver/store/Database.h"
#include "model/Records.h"
#include "model/messages/FileMessages.h"
#include "model/messages/SceneMessages.h"
#include "model/sources/DataSource.h"
#include "model/web/Holders.h"
#include "platform/json/Json.h"
#include "platform/system/Files.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"
#include "support/server/RawClient.h"

#include <QElapsedTimer>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>
#include <thread>

namespace Dravik::VelantoConnect::Testing {

namespace {

using namespace std::chrono_literals;

/// A figure of the process's status in MiB.
qint64 StatusMiB(qint64 processId, const QByteArray& key)
{
    const QByteArray status = ReadWholeFile(QString("/proc/%1/status").arg(processId)).value_or("");
    const qsizetype at = status.indexOf(key) + key.size();
    return status.mid(at, status.indexOf('\n', at) - at).trimmed().split(' ').first().toLongLong() / 1024;
}

/// The most memory that the process has occupied since it started or since `ForgetPeak`, in MiB.
qint64 PeakMiB(qint64 processId)
{
    return StatusMiB(processId, "VmHWM:");
}

void ForgetPeak(qint64 processId)
{
    QFile refs(QString("/proc/%1/clear_refs").arg(processId));
    ASSERT_TRUE(refs.open(QIODevice::WriteOnly));
    refs.write("5");
}

struct Answered
{
    int Status = 0;
    int Error = -1;
    qint64 Bytes = 0;
};

/// Sends the request and reads the whole answer as it comes, keeping only its head and the beginning of its
/// content.
Answered Ask(int port, const char* from, const QByteArray& request)
{
    RawClient client(port, from);
    client.Send(request);
    const QByteArray start = client.Receive(60s);
    Answered answered{.Status = start.mid(9, 3).toInt()};
    const qsizetype headEnd = start.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return answered;
    answered.Bytes = start.size() - headEnd - 4;
    QByteArray beginning = start.mid(headEnd + 4, 4096);
    // The rest straight from the socket, without keeping it.
    char buffer[1 << 16];
    pollfd entry{.fd = client.Socket(), .events = POLLIN, .revents = 0};
    while (poll(&entry, 1, 60'000) > 0) {
        const ssize_t count = recv(client.Socket(), buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        if (beginning.size() < 4096)
            beginning.append(buffer, std::min<ssize_t>(count, 4096 - beginning.size()));
        answered.Bytes += count;
    }
    // The error record comes first in every answer.
    const qsizetype errorEnd = beginning.indexOf("}");
    answered.Error = errorEnd < 0 ? -1 : ErrorNumberIn("\r\n\r\n" + beginning.left(errorEnd + 1) + "}");
    return answered;
}

/// The content of the whole answer to a request, which closes its connection after it.
QByteArray ContentOf(int port, const QByteArray& request)
{
    RawClient client(port);
    client.Send(request);
    const QByteArray answer = client.Receive(60s, true);
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

/// The credentials of the user who has signed in, as the first fields of a request whose others follow.
QByteArray OpenCredentials()
{
    QByteArray credentials = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);
    credentials.chop(1);
    return credentials;
}

/// Uploads a file as the user who has signed in, and gives its id.
int Upload(int port, const QByteArray& data, const QByteArray& preview = {})
{
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    const QByteArray boundary = "b0undary";
    const auto part = [&](const QByteArray& name, const QByteArray& value) {
        return "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" + value
               + "\r\n";
    };
    RawClient client(port);
    client.Send(Post("/api/file/upload",
                     part("UserId", QByteArray::number(credentials.UserId))
                         + part("SessionToken", credentials.SessionToken.toUtf8())
                         + part("UserToken", credentials.UserToken.toUtf8())
                         + part("ApplicationId", credentials.ApplicationId.toUtf8()) + part("Format", "1")
                         + part("Name", "big.png") + part("Data", data) + part("PreviewData", preview) + "--"
                         + boundary + "--\r\n",
                     "multipart/form-data; boundary=" + boundary));
    const QByteArray answer = client.Receive(30s, true);
    return Json::FromText<UploadFileResponse>(answer.mid(answer.indexOf("\r\n\r\n") + 4)).Id;
}

/// What `atOnce` clients asking for the same large answer at once came to, while another user asked for
/// something small beside them.
struct ManyAtOnce
{
    std::map<std::pair<int, int>, int> Outcomes;
    qint64 PeakMiB = 0;
    qint64 SlowestOtherMilliseconds = 0;
};

/// Sends `request` from `atOnce` clients at once, each from an address of its own, and `other` ten times
/// beside them; checks that every answer that came whole is as long as `expectedBytes`.
ManyAtOnce AskManyAtOnce(int port, qint64 processId, const QByteArray& request, int atOnce,
                         const QByteArray& other, qint64 expectedBytes)
{
    ForgetPeak(processId);
    ManyAtOnce result;
    std::mutex mutex;
    std::vector<std::thread> askers;
    for (int index = 0; index < atOnce; ++index) {
        askers.emplace_back([&, index] {
            const QByteArray from = "127.0.0." + QByteArray::number(10 + index);
            const Answered answered = Ask(port, from.constData(), request);
            const std::scoped_lock lock(mutex);
            ++result.Outcomes[{answered.Status, answered.Error}];
            if (answered.Error == 0)
                EXPECT_EQ(answered.Bytes, expectedBytes);
        });
    }
    std::this_thread::sleep_for(100ms);
    for (int check = 0; check < 10; ++check) {
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(Ask(port, "127.0.0.2", other).Error, 0);
        result.SlowestOtherMilliseconds = std::max(result.SlowestOtherMilliseconds, timer.elapsed());
        std::this_thread::sleep_for(100ms);
    }
    for (std::thread& asker : askers)
        asker.join();
    result.PeakMiB = PeakMiB(processId);
    std::cout << atOnce << " at once: the server's peak " << result.PeakMiB
              << " MiB, the other user's slowest " << result.SlowestOtherMilliseconds << " ms;";
    for (const auto& [outcome, count] : result.Outcomes)
        std::cout << " " << count << " with status " << outcome.first << " and error " << outcome.second;
    std::cout << std::endl;
    return result;
}

/// Burak's home list, which he asks for beside the large answers; Ayşe is signed in afterwards.
QByteArray OtherUsersList(LocalServerFixture& server)
{
    server.SignIn(Burak);
    const QByteArray list = Post("/api/present/infolistV2",
                                 Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact));
    server.SignIn(Ayse);
    return list;
}

/// What many at once come to under a limit of 2 GiB of address space: the server's peak under 1 GiB, the
/// other user answered within a second, and each answer whole or refused as busy, some of them whole.
void ExpectKeptToTheBudget(ManyAtOnce& many)
{
    EXPECT_LT(many.PeakMiB, 1024);
    EXPECT_LT(many.SlowestOtherMilliseconds, 1000);
    for (const auto& [outcome, count] : many.Outcomes)
        EXPECT_TRUE(outcome == std::make_pair(200, 0) || outcome == std::make_pair(200, 5003))
            << count << " with status " << outcome.first << " and error " << outcome.second;
    EXPECT_GT((many.Outcomes[{200, 0}]), 0);
}

/// Stores a scene's form again as the same record in another shape, indented, as an earlier store might.
void StoreInAnotherShape(const LocalServerFixture& server, int sceneId)
{
    Database store(server.DatabaseFile());
    SqlRows row = store.Query("SELECT form FROM scenes WHERE id = ?", sceneId);
    ASSERT_TRUE(row.Next());
    store.Run("UPDATE scenes SET form = ? WHERE id = ?",
              Json::ToText(Json::FromText<SceneDataWeb>(row.Bytes(0)), JsonStyle::Indented), sceneId);
}

/// Asks each request of a server just started alone, then eight and sixteen at once beside another user's
/// requests, and expects them to keep to the budget.
void ExpectEachKeptToTheBudget(LocalServerFixture& server,
                               const std::vector<std::pair<const char*, QByteArray>>& requests,
                               const QByteArray& credentials, const QByteArray& otherUser)
{
    server.Stop();
    server.Start();
    const int port = PortOf(server);
    const qint64 processId = server.ProcessId();
    for (const auto& [path, fields] : requests) {
        SCOPED_TRACE(path);
        const QByteArray request = Post(path, credentials + fields);
        ForgetPeak(processId);
        const qint64 resting = PeakMiB(processId);
        const Answered alone = Ask(port, "127.0.0.5", request);
        ASSERT_EQ(alone.Error, 0);
        std::cout << path << ": an answer of " << (alone.Bytes >> 20) << " MiB took "
                  << PeakMiB(processId) - resting << " MiB" << std::endl;
        for (const int atOnce : {8, 16}) {
            std::cout << path << ": ";
            ManyAtOnce many = AskManyAtOnce(port, processId, request, atOnce, otherUser, alone.Bytes);
            ExpectKeptToTheBudget(many);
        }
    }
}

} // namespace

TEST(LocalServerAnswers, ScenesGoOutByteForByteAsTheirRecordsWouldBeWritten)
{
    LocalServerFixture server({Ayse});
    server.SignIn(Ayse);
    const int port = PortOf(server);
    const QByteArray credentials = OpenCredentials();

    // Texts that a writer may escape in more than one way, and a scene large enough to go out in pieces.
    const QString awkward = QString::fromUtf8("\"q\" \\ / \b\f\n\r\t \x01\x1f\x7f ğüşİı \u2028 😀 </x>");
    std::vector<SceneDataWeb> scenes;
    const QString quoted = QString::fromUtf8(Json::ToText(awkward, JsonStyle::Compact));
    for (const QString& notes : {quoted, "\"" + QString(3 << 20, 'm') + "\"", quoted}) {
        const QString mapData = R"({"obj":{"Notes":)" + notes + "}}";
        SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{awkward}))->Id,
                           .Name = awkward,
                           .Description = awkward,
                           .Notes = "notes",
                           .Medias = {{.Id = 0, .MediaType = 2, .Properties = awkward}},
                           .MapData = mapData,
                           .ExternalLinks = {awkward, "https://example.org/a?b=c&d"},
                           .ExtraData = R"({"IsConnected":true})"};
        const auto updated = RunTask(Process(DataServer_UpdateScene{scene}));
        ASSERT_TRUE(updated);
        ASSERT_EQ(updated->Error.Number, 0);
        scenes.push_back(scene);
    }
    // One that was only reserved, and one renamed after its content was stored.
    const int reserved = RunTask(Process(DataServer_GetNewScene{"Reserved"}))->Id;
    ASSERT_EQ(RunTask(Process(DataServer_RenameScene{scenes[0].Id, "Renamed \"again\""}))->Error.Number, 0);

    QByteArray ids;
    for (const int id : {scenes[1].Id, reserved, scenes[0].Id, scenes[1].Id, scenes[2].Id, scenes[0].Id})
        ids += (ids.isEmpty() ? "" : ",") + QByteArray::number(id);
    const QByteArray list =
        ContentOf(port, Post("/api/scene/getlist", credentials + R"(,"SceneIds":[)" + ids + "]}"));
    const auto listed = Json::FromText<SceneGetListResponse>(list);
    EXPECT_EQ(Json::ToText(listed, JsonStyle::Compact), list);
    ASSERT_EQ(listed.Scenes.size(), 6U);
    EXPECT_EQ(listed.Scenes[0].MapData, scenes[1].MapData);
    EXPECT_EQ(listed.Scenes[1].Name, "Reserved");
    EXPECT_EQ(listed.Scenes[2].Name, "Renamed \"again\"");
    EXPECT_EQ(listed.Scenes[4].ExternalLinks, scenes[2].ExternalLinks);

    for (const int id : {scenes[0].Id, scenes[1].Id, scenes[2].Id, reserved}) {
        const QByteArray one = ContentOf(
            port, Post("/api/scene/get", credentials + R"(,"SceneId":)" + QByteArray::number(id) + "}"));
        const auto got = Json::FromText<SceneGetResponse>(one);
        EXPECT_EQ(Json::ToText(got, JsonStyle::Compact), one);
        ASSERT_TRUE(got.Scene);
        EXPECT_EQ(got.Scene->Id, id);
        EXPECT_NE(got.Scene->UserId, 0);
        EXPECT_NE(got.Scene->Date, 0);
        if (id == scenes[1].Id) {
            EXPECT_EQ(got.Scene->Description, awkward);
            EXPECT_EQ(got.Scene->Medias.at(0).Properties, awkward);
            EXPECT_EQ(got.Scene->MapData, scenes[1].MapData);
        }
    }
}

// An answer up to 1 MiB is copied out whole and a larger one goes out in pieces; on both sides of that the
// answer is its record, byte for byte.
TEST(LocalServerAnswers, AnswersJustUnderAndOverOneMebibyteGoOutAsTheirRecords)
{
    LocalServerFixture server({Ayse});
    server.SignIn(Ayse);
    const int port = PortOf(server);
    const QByteArray credentials = OpenCredentials();
    const int id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id;
    const auto answerWith = [&](int length) {
        const SceneDataWeb scene{
            .Id = id, .Name = "Import", .MapData = R"({"obj":{"Notes":")" + QString(length, 'n') + R"("}})"};
        EXPECT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
        return ContentOf(
            port, Post("/api/scene/get", credentials + R"(,"SceneId":)" + QByteArray::number(id) + "}"));
    };
    const qsizetype around = answerWith(1000).size() - 1000;
    for (const int beyond : {-1, 0, 1}) {
        const QByteArray answer = answerWith(static_cast<int>((1 << 20) - around + beyond));
        EXPECT_EQ(answer.size(), (1 << 20) + beyond);
        EXPECT_EQ(Json::ToText(Json::FromText<SceneGetResponse>(answer), JsonStyle::Compact), answer)
            << beyond;
    }
}

TEST(LocalServerAnswers, AFileGoesOutByteForByteAsItsRecordWouldBeWritten)
{
    LocalServerFixture server({Ayse});
    server.SignIn(Ayse);
    const int port = PortOf(server);
    const QByteArray credentials = OpenCredentials();

    // Every remainder of three, on both sides of a piece of the server's Base64, with bytes of every value.
    constexpr int Piece = 3 << 14;
    for (const qsizetype bytes :
         {1, 2, 3, 4, 5, Piece - 1, Piece, Piece + 1, Piece + 2, (1 << 20) + 1, 5 << 20}) {
        QByteArray data(bytes, Qt::Uninitialized);
        for (qsizetype at = 0; at < bytes; ++at)
            data[at] = static_cast<char>((at * 7 + at / 251) & 0xFF);
        const QByteArray preview = data.right(bytes / 3);
        const int id = Upload(port, data, preview);
        DownloadFileResponse expected;
        expected.FileFormat = static_cast<FileFormat>(1);
        expected.Data = data.toBase64();
        expected.PreviewData = preview.toBase64();
        const QByteArray answer = ContentOf(
            port, Post("/api/file/download", credentials + R"(,"Id":)" + QByteArray::number(id) + "}"));
        EXPECT_TRUE(answer == Json::ToText(expected, JsonStyle::Compact))
            << bytes << " bytes: " << answer.left(200).constData();
        // Its preview alone, with the description.
        const FilePreviewResponse expectedPreview{
            .FileFormat = expected.FileFormat, .PreviewData = expected.PreviewData, .Description = ""};
        const QByteArray previewAnswer = ContentOf(
            port, Post("/api/file/preview", credentials + R"(,"Id":)" + QByteArray::number(id) + "}"));
        EXPECT_TRUE(previewAnswer == Json::ToText(expectedPreview, JsonStyle::Compact))
            << bytes << " bytes: " << previewAnswer.left(200).constData();
    }
}

TEST(LocalServerAnswers, LargeAnswersAtOnceKeepToOneBudgetAndNobodyWaitsLong)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const int port = PortOf(server);
    const qint64 processId = server.ProcessId();

    // A scene of 1 MiB named 250 times: an answer just under the bound of 256 MiB.
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(1 << 20, 'n') + R"("}})"};
    ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
    QByteArray ids = QByteArray::number(scene.Id);
    for (int index = 1; index < 250; ++index)
        ids += "," + QByteArray::number(scene.Id);
    const QByteArray credentials = OpenCredentials();
    const QByteArray huge = Post("/api/scene/getlist", credentials + R"(,"SceneIds":[)" + ids + "]}");

    // One alone costs little more than its size.
    const qint64 before = PeakMiB(processId);
    ForgetPeak(processId);
    const qint64 resting = PeakMiB(processId);
    const Answered alone = Ask(port, "127.0.0.5", huge);
    ASSERT_EQ(alone.Error, 0);
    const qint64 aloneMiB = PeakMiB(processId) - resting;
    std::cout << "one answer of " << (alone.Bytes >> 20) << " MiB took " << aloneMiB << " MiB, the server "
              << before << " MiB before" << std::endl;
    EXPECT_LT(static_cast<double>(aloneMiB), 1.2 * static_cast<double>(alone.Bytes >> 20));

    for (const int atOnce : {8, 16}) {
        ManyAtOnce many = AskManyAtOnce(port, processId, huge, atOnce, otherUser, alone.Bytes);
        EXPECT_LT(many.PeakMiB, 1024);
        EXPECT_LT(many.SlowestOtherMilliseconds, 1000);
        // The scene is held once however often the answers name it, and the budget counts it so.
        EXPECT_EQ((many.Outcomes[{200, 0}]), atOnce);
    }
}

TEST(LocalServerAnswers, PresentationsAndFilesAskedForManyAtOnceKeepToTheBudgetAndNobodyWaitsLong)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const int port = PortOf(server);
    const qint64 processId = server.ProcessId();
    const QByteArray credentials = OpenCredentials();

    // A presentation that shows a scene of 1 MiB 120 times, and a file whose download is about 130 MiB. Each
    // answer is counted at its size, so only a few fit the budget at once; the others wait for room or are
    // refused as busy, never with a server error.
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(1 << 20, 'n') + R"("}})"};
    ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
    const auto added = RunTask(Process(DataServer_AddPresent{
        {.Name = "Tour", .RootGroup = {.Scenes = std::vector<SceneDataWeb>(120, scene)}}}));
    ASSERT_TRUE(added);
    ASSERT_EQ(added->Error.Number, 0) << added->Error.Message.toStdString();
    const int fileId = Upload(port, QByteArray(100 << 20, 'y'));
    // And a file's preview of 30 MiB, about all that an upload may bring beside its file.
    const int previewedId = Upload(port, "y", QByteArray(30 << 20, 'p'));
    const std::vector<std::pair<const char*, QByteArray>> requests = {
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}"},
        {"/api/file/download", R"(,"Id":)" + QByteArray::number(fileId) + "}"},
        {"/api/file/preview", R"(,"Id":)" + QByteArray::number(previewedId) + "}"},
    };
    for (const auto& [path, fields] : requests) {
        const QByteArray request = Post(path, credentials + fields);
        const Answered alone = Ask(port, "127.0.0.5", request);
        ASSERT_EQ(alone.Error, 0) << path;
        for (const int atOnce : {8, 16}) {
            std::cout << path << ": ";
            SCOPED_TRACE(path);
            ManyAtOnce many = AskManyAtOnce(port, processId, request, atOnce, otherUser, alone.Bytes);
            ExpectKeptToTheBudget(many);
        }
    }
}

TEST(LocalServerAnswers, AnAnswerWithOneLargeSceneCostsLittleMoreThanItsSize)
{
    LocalServerFixture server({Ayse}, {.AddressSpaceBytes = 2LL << 30});
    server.SignIn(Ayse);
    const int port = PortOf(server);
    const qint64 processId = server.ProcessId();
    const QByteArray credentials = OpenCredentials();

    // A scene of 100 MiB, shown by a presentation, and a file whose download is as large.
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(100 << 20, 'n') + R"("}})"};
    // Its saves, alone and in a presentation, cost a few times what they send: the scene's texts are held as
    // the model holds them, in UTF-16, and as the store holds them, once each.
    const auto measureSave = [&](const char* what, const auto& save) {
        ForgetPeak(processId);
        const qint64 resting = PeakMiB(processId);
        const auto saved = RunTask(Process(save));
        EXPECT_TRUE(saved && saved->Error.Number == 0) << what;
        const qint64 peak = PeakMiB(processId) - resting;
        std::cout << what << " of a scene of 100 MiB took " << peak << " MiB, with "
                  << StatusMiB(processId, "VmPeak:") << " MiB of address space at most" << std::endl;
        EXPECT_LT(peak, 350) << what;
        return saved;
    };
    ASSERT_TRUE(measureSave("scene/update", DataServer_UpdateScene{scene}));
    const auto added = measureSave(
        "present/add",
        DataServer_AddPresent{{.Name = "Tour", .RootGroup = {.Groups = {GroupDataWeb{.Scenes = {scene}}}}}});
    ASSERT_TRUE(added);
    PresentDataWeb changed = {.Id = added->PresentInfo.value().Id,
                              .Name = "Tour",
                              .RootGroup = {.Groups = {GroupDataWeb{.Scenes = {scene}}}}};
    changed.RootGroup.Groups[0].Scenes[0].Name = "Changed";
    ASSERT_TRUE(measureSave("present/update", DataServer_UpdatePresent{changed}));
    // And presentations of many scenes, each with a text of `length` characters.
    const auto addMany = [](const QString& name, int count, int length) {
        std::vector<SceneDataWeb> scenes;
        for (int index = 0; index < count; ++index)
            scenes.push_back(
                {.Id = RunTask(Process(DataServer_GetNewScene{name}))->Id,
                 .Name = name,
                 .MapData = R"({"obj":{"Notes":")" + QString(length, QChar('a' + index % 26)) + R"("}})"});
        return RunTask(Process(DataServer_AddPresent{{.Name = name, .RootGroup = {.Scenes = scenes}}}));
    };
    // A thousand scenes of 50 KiB, each shared into the answer, and eight thousand of 3 KiB, whose texts are
    // shared too however small, and whose places each cost some bookkeeping beside them.
    const auto addedSmall = addMany("Small", 1000, 50 << 10);
    ASSERT_TRUE(addedSmall);
    const auto addedTiny = addMany("Tiny", 8000, 2000);
    ASSERT_TRUE(addedTiny);
    const int fileId = Upload(port, QByteArray(75 << 20, 'y'));

    const QByteArray sceneId = QByteArray::number(scene.Id);
    const std::vector<std::pair<const char*, QByteArray>> requests = {
        {"/api/scene/get", R"(,"SceneId":)" + sceneId + "}"},
        {"/api/scene/getlist", R"(,"SceneIds":[)" + sceneId + "]}"},
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}"},
        {"/api/present/get",
         R"(,"PresentId":)" + QByteArray::number(addedSmall->PresentInfo.value().Id) + "}"},
        {"/api/present/get",
         R"(,"PresentId":)" + QByteArray::number(addedTiny->PresentInfo.value().Id) + "}"},
        {"/api/file/download", R"(,"Id":)" + QByteArray::number(fileId) + "}"},
    };
    for (const auto& [path, fields] : requests) {
        // What an earlier request freed stays with the server and would be taken again unseen, so each answer
        // is measured by a server just started.
        server.Stop();
        server.Start();
        const qint64 started = server.ProcessId();
        ForgetPeak(started);
        const qint64 resting = PeakMiB(started);
        const Answered answered = Ask(PortOf(server), "127.0.0.5", Post(path, credentials + fields));
        ASSERT_EQ(answered.Error, 0) << path;
        const qint64 peak = PeakMiB(started) - resting;
        const double mebibytes = static_cast<double>(answered.Bytes) / (1 << 20);
        std::cout << path << ": an answer of " << mebibytes << " MiB took " << peak << " MiB" << std::endl;
        // At its peak, an answer takes little more than its size.
        EXPECT_LT(static_cast<double>(peak), 1.2 * mebibytes) << path;
    }
}

// A presentation that places its scenes as linked copies or bound to data writes their extra data again.
// Where many distinct ones are large, the answer still costs little more than its size.
TEST(LocalServerAnswers, PlacedScenesWithLargeExtraDataCostLittleMoreThanTheirSize)
{
    LocalServerFixture server({Ayse}, {.AddressSpaceBytes = 2LL << 30});
    server.SignIn(Ayse);
    const QByteArray credentials = OpenCredentials();
    // Scenes stored as they are, then shown by a new presentation that links every other one, and binds the
    // others to data.
    std::vector<SceneDataWeb> scenes;
    for (int index = 0; index < 800; ++index) {
        const auto source = std::make_shared<DataSource>(
            DataSource{.Name = QString(128 << 10, QChar('a' + index % 26)), .SceneId = index});
        SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Extra"}))->Id,
                           .Name = "Extra",
                           .ExtraData = SerializeObject(SceneExtraData{.DataSources = {source}})};
        ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
        scene.ExtraData = SerializeObject(SceneExtraData{
            .IsConnected = index % 2 == 0, .IsDataBinded = index % 2 != 0, .DataSources = {source}});
        scenes.push_back(std::move(scene));
    }
    const auto added =
        RunTask(Process(DataServer_AddPresent{{.Name = "Placed", .RootGroup = {.Scenes = scenes}}}));
    ASSERT_TRUE(added && added->Error.Number == 0);
    server.Stop();
    server.Start();
    const qint64 started = server.ProcessId();
    ForgetPeak(started);
    const qint64 resting = PeakMiB(started);
    const Answered answered =
        Ask(PortOf(server), "127.0.0.5",
            Post("/api/present/get",
                 credentials + R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}"));
    ASSERT_EQ(answered.Error, 0);
    const qint64 peak = PeakMiB(started) - resting;
    const double mebibytes = static_cast<double>(answered.Bytes) / (1 << 20);
    std::cout << "an answer of " << mebibytes << " MiB took " << peak << " MiB" << std::endl;
    EXPECT_GT(mebibytes, 99);
    EXPECT_LT(static_cast<double>(peak), 1.2 * mebibytes);
}

// A presentation's own form that an earlier store left in another shape is taken apart and written again. The
// budget counts what that costs, so that many such answers at once wait for each other or are refused as
// busy, and never run out of memory.
TEST(LocalServerAnswers, LargeFormsOfAnotherShapeAskedForManyAtOnceKeepToTheBudget)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const QByteArray credentials = OpenCredentials();
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id, .Name = "Import"};
    const auto added = RunTask(Process(DataServer_AddPresent{
        {.Name = "Tour", .RootGroup = {.Scenes = {scene}}, .POIs = QString(100 << 20, 'p')}}));
    ASSERT_TRUE(added && added->Error.Number == 0);
    const int id = added->PresentInfo.value().Id;
    QByteArray stored;
    {
        Database store(server.DatabaseFile());
        SqlRows row = store.Query("SELECT form FROM presents WHERE id = ?", id);
        ASSERT_TRUE(row.Next());
        stored = row.Bytes(0);
    }
    // Indented, and then with a member of its own of many small values, which the parser records one by one
    // and which cost far more than their text.
    PresentDataWeb withoutPois = Json::FromText<PresentDataWeb>(stored);
    withoutPois.POIs.clear();
    QByteArray manyValues = R"({"Own":[1)";
    manyValues.reserve(48 << 20);
    while (manyValues.size() < (40 << 20))
        manyValues += ",1";
    manyValues += "],";
    for (const QByteArray& form : {Json::ToText(Json::FromText<PresentDataWeb>(stored), JsonStyle::Indented),
                                   manyValues + Json::ToText(withoutPois, JsonStyle::Compact).mid(1)}) {
        Database(server.DatabaseFile()).Run("UPDATE presents SET form = ? WHERE id = ?", form, id);
        const QByteArray request =
            Post("/api/present/get", credentials + R"(,"PresentId":)" + QByteArray::number(id) + "}");
        server.Stop();
        server.Start();
        const int port = PortOf(server);
        const qint64 processId = server.ProcessId();
        ForgetPeak(processId);
        const qint64 resting = PeakMiB(processId);
        const Answered alone = Ask(port, "127.0.0.5", request);
        ASSERT_EQ(alone.Error, 0);
        std::cout << "a form of " << (form.size() >> 20) << " MiB and an answer of " << (alone.Bytes >> 20)
                  << " MiB took " << PeakMiB(processId) - resting << " MiB" << std::endl;
        for (const int atOnce : {8, 16}) {
            ManyAtOnce many = AskManyAtOnce(port, processId, request, atOnce, otherUser, alone.Bytes);
            ExpectKeptToTheBudget(many);
        }
    }
}

// A form of another shape can say little and be written again as much more: each empty group takes all its
// fields. What is written holds of the budget as it grows, and an answer that grows past the bound of one
// answer is refused rather than made.
TEST(LocalServerAnswers, AFormOfAnotherShapeThatGrowsAsItIsWrittenAgainKeepsToTheBound)
{
    LocalServerFixture server({Ayse}, {.AddressSpaceBytes = 2LL << 30});
    server.SignIn(Ayse);
    const QByteArray credentials = OpenCredentials();
    // Empty records one after the other: 12 MiB of them are written again as more than 256 MiB.
    const auto empties = [](const QByteArray& before, const QByteArray& after) {
        QByteArray text = before + "{}";
        text.reserve(13 << 20);
        while (text.size() < (12 << 20))
            text += ",{}";
        return text + after;
    };
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Empty"}))->Id, .Name = "Empty"};
    SceneDataWeb placed{.Id = RunTask(Process(DataServer_GetNewScene{"Placed"}))->Id,
                        .Name = "Placed",
                        .ExtraData = SerializeObject(SceneExtraData{.IsConnected = true})};
    ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{placed}))->Error.Number, 0);
    const auto added = RunTask(Process(DataServer_AddPresent{{.Name = "Tour"}}));
    const auto linked =
        RunTask(Process(DataServer_AddPresent{{.Name = "Linked", .RootGroup = {.Scenes = {placed}}}}));
    ASSERT_TRUE(added && added->Error.Number == 0 && linked && linked->Error.Number == 0);
    const int id = added->PresentInfo.value().Id;
    {
        Database store(server.DatabaseFile());
        store.Run("UPDATE presents SET form = ? WHERE id = ?", empties(R"({"RootGroup":{"Groups":[)", "]}}"),
                  id);
        store.Run("UPDATE scenes SET form = ? WHERE id = ?", empties(R"({"Medias":[)", "]}"), scene.Id);
        // The placed scene as this server stores it, but for its extra data.
        QByteArray form;
        {
            SqlRows row = store.Query("SELECT form FROM scenes WHERE id = ?", placed.Id);
            ASSERT_TRUE(row.Next());
            form = row.Bytes(0);
        }
        form.truncate(form.lastIndexOf(R"("ExtraData":)"));
        form += R"("ExtraData":")" + empties(R"({\"obj\":{\"DataSources\":[)", "]}}") + "\"}";
        store.Run("UPDATE scenes SET form = ? WHERE id = ?", form, placed.Id);
    }
    const std::vector<std::pair<const char*, QByteArray>> requests = {
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(id) + "}"},
        {"/api/scene/get", R"(,"SceneId":)" + QByteArray::number(scene.Id) + "}"},
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(linked->PresentInfo.value().Id) + "}"},
    };
    for (const auto& [path, fields] : requests) {
        SCOPED_TRACE(path);
        server.Stop();
        server.Start();
        const qint64 processId = server.ProcessId();
        ForgetPeak(processId);
        const qint64 resting = PeakMiB(processId);
        const Answered answered = Ask(PortOf(server), "127.0.0.5", Post(path, credentials + fields));
        const qint64 peak = PeakMiB(processId) - resting;
        std::cout << path << ": status " << answered.Status << ", error " << answered.Error << ", "
                  << (answered.Bytes >> 20) << " MiB, the server took " << peak << " MiB" << std::endl;
        EXPECT_EQ(answered.Status, 200);
        EXPECT_EQ(answered.Error, Refusal::TooLarge);
        EXPECT_LT(peak, 600);
    }
}

// A scene's form that an earlier store left in another shape is taken apart and written again, alone, in a
// list and in a presentation; the budget counts what that costs too.
TEST(LocalServerAnswers, ScenesOfAnotherShapeAskedForManyAtOnceKeepToTheBudget)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const QByteArray credentials = OpenCredentials();
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(100 << 20, 'n') + R"("}})"};
    const auto added =
        RunTask(Process(DataServer_AddPresent{{.Name = "Tour", .RootGroup = {.Scenes = {scene}}}}));
    ASSERT_TRUE(added && added->Error.Number == 0);
    StoreInAnotherShape(server, scene.Id);
    const QByteArray sceneId = QByteArray::number(scene.Id);
    const std::vector<std::pair<const char*, QByteArray>> requests = {
        {"/api/scene/get", R"(,"SceneId":)" + sceneId + "}"},
        {"/api/scene/getlist", R"(,"SceneIds":[)" + sceneId + "," + sceneId + "]}"},
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}"},
    };
    ExpectEachKeptToTheBudget(server, requests, credentials, otherUser);
}

// Each scene of another shape that an answer writes again stays in it as a record of its own, so their costs
// add up: a list or a presentation of many of them keeps to the budget too.
TEST(LocalServerAnswers, ManyScenesOfAnotherShapeInOneAnswerKeepToTheBudget)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const QByteArray credentials = OpenCredentials();
    std::vector<SceneDataWeb> scenes;
    for (int index = 0; index < 40; ++index) {
        scenes.push_back(
            {.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
             .Name = "Import",
             .MapData = R"({"obj":{"Notes":")" + QString(3 << 20, QChar('a' + index % 26)) + R"("}})",
             .ExtraData = SerializeObject(SceneExtraData{.IsConnected = true})});
    }
    const auto added =
        RunTask(Process(DataServer_AddPresent{{.Name = "Tour", .RootGroup = {.Scenes = scenes}}}));
    ASSERT_TRUE(added && added->Error.Number == 0);
    QByteArray list;
    for (const SceneDataWeb& scene : scenes) {
        StoreInAnotherShape(server, scene.Id);
        list += (list.isEmpty() ? "" : ",") + QByteArray::number(scene.Id);
    }
    const std::vector<std::pair<const char*, QByteArray>> requests = {
        {"/api/scene/getlist", R"(,"SceneIds":[)" + list + "]}"},
        {"/api/present/get", R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}"},
    };
    ExpectEachKeptToTheBudget(server, requests, credentials, otherUser);
}

// A linked scene's extra data is written again to place it. Where it lies as this server writes it, only its
// beginning changes, and the answer costs little more than its size. Where it lies otherwise, it is taken
// apart, which for a moment costs several times its size: the budget counts that too, so that many such
// answers at once never run out of memory.
TEST(LocalServerAnswers, LinkedScenesWithHugeExtraDataCostLittleMoreThanTheirSizeAndKeepToTheBudget)
{
    LocalServerFixture server({Ayse, Burak}, {.AddressSpaceBytes = 2LL << 30});
    const QByteArray otherUser = OtherUsersList(server);
    const QByteArray credentials = OpenCredentials();
    const auto source = std::make_shared<DataSource>(DataSource{.Name = QString(40 << 20, 'x')});
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Extra"}))->Id,
                       .Name = "Extra",
                       .ExtraData = SerializeObject(SceneExtraData{.DataSources = {source}})};
    ASSERT_EQ(RunTask(Process(DataServer_UpdateScene{scene}))->Error.Number, 0);
    scene.ExtraData = SerializeObject(SceneExtraData{.IsConnected = true, .DataSources = {source}});
    const auto added =
        RunTask(Process(DataServer_AddPresent{{.Name = "Linked", .RootGroup = {.Scenes = {scene}}}}));
    ASSERT_TRUE(added && added->Error.Number == 0);
    const QByteArray request =
        Post("/api/present/get",
             credentials + R"(,"PresentId":)" + QByteArray::number(added->PresentInfo.value().Id) + "}");

    server.Stop();
    server.Start();
    ForgetPeak(server.ProcessId());
    const qint64 resting = PeakMiB(server.ProcessId());
    const Answered written = Ask(PortOf(server), "127.0.0.5", request);
    ASSERT_EQ(written.Error, 0);
    const qint64 peak = PeakMiB(server.ProcessId()) - resting;
    const double mebibytes = static_cast<double>(written.Bytes) / (1 << 20);
    std::cout << "an answer of " << mebibytes << " MiB took " << peak << " MiB" << std::endl;
    EXPECT_LT(static_cast<double>(peak), 1.2 * mebibytes);

    {
        Database store(server.DatabaseFile());
        SqlRows row = store.Query("SELECT form FROM scenes WHERE id = ?", scene.Id);
        ASSERT_TRUE(row.Next());
        QByteArray form = row.Bytes(0);
        ASSERT_EQ(form.count(R"(\"POIVisibility\": true,)"), 1);
        store.Run("UPDATE scenes SET form = ? WHERE id = ?",
                  form.replace(R"(\"POIVisibility\": true,)", R"(\"POIVisibility\":true,)"), scene.Id);
    }
    server.Stop();
    server.Start();
    const int port = PortOf(server);
    ForgetPeak(server.ProcessId());
    const qint64 restingAgain = PeakMiB(server.ProcessId());
    const Answered alone = Ask(port, "127.0.0.5", request);
    ASSERT_EQ(alone.Error, 0);
    EXPECT_EQ(alone.Bytes, written.Bytes);
    std::cout << "where it lies otherwise, an answer of " << mebibytes << " MiB took "
              << PeakMiB(server.ProcessId()) - restingAgain << " MiB" << std::endl;
    ManyAtOnce many = AskManyAtOnce(port, server.ProcessId(), request, 8, otherUser, alone.Bytes);
    ExpectKeptToTheBudget(many);
}

TEST(LocalServerAnswers, ASceneKeepsToTheBudget)
{
    LocalServerFixture server({Ayse}, {.Arguments = {"--answer-memory", "8"}});
    server.SignIn();
    const int port = PortOf(server);
    const QByteArray credentials = OpenCredentials();
    for (const int mebibytes : {4, 10}) {
        SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                           .Name = "Import",
                           .MapData = R"({"obj":{"Notes":")" + QString(mebibytes << 20, 'n') + R"("}})"};
        ASSERT_TRUE(RunTask(Process(DataServer_UpdateScene{scene})));
        const QByteArray id = QByteArray::number(scene.Id);
        const int error = mebibytes < 8 ? 0 : Refusal::TooLarge;
        EXPECT_EQ(
            Ask(port, "127.0.0.2", Post("/api/scene/get", credentials + R"(,"SceneId":)" + id + "}")).Error,
            error);
        EXPECT_EQ(
            Ask(port, "127.0.0.2", Post("/api/scene/getlist", credentials + R"(,"SceneIds":[)" + id + "]}"))
                .Error,
            error);
    }
}

// A client that stops reading its large answer, or goes away in the middle of it, gives its share of the
// budget back: at once when it goes, and once it has fallen behind the slowest rate that the server waits
// for.
TEST(LocalServerAnswers, AClientThatStopsReadingOrGoesAwayGivesItsShareBack)
{
    LocalServerFixture server({Ayse}, {.Arguments = {"--answer-memory", "64"}});
    server.SignIn();
    const int port = PortOf(server);
    SceneDataWeb scene{.Id = RunTask(Process(DataServer_GetNewScene{"Import"}))->Id,
                       .Name = "Import",
                       .MapData = R"({"obj":{"Notes":")" + QString(40 << 20, 'n') + R"("}})"};
    ASSERT_TRUE(RunTask(Process(DataServer_UpdateScene{scene})));
    const QByteArray request =
        Post("/api/scene/get", OpenCredentials() + R"(,"SceneId":)" + QByteArray::number(scene.Id) + "}");
    // Two answers of 40 MiB do not fit the budget of 64 MiB at once.
    for (const bool goesAway : {true, false}) {
        auto stalled = std::make_unique<RawClient>(port, "127.0.0.3");
        stalled->Send(request);
        ASSERT_FALSE(stalled->Receive(5s).isEmpty()) << goesAway;
        QElapsedTimer timer;
        timer.start();
        if (goesAway)
            stalled.reset();
        int error = -1;
        while (timer.elapsed() < 40'000 && (error = Ask(port, "127.0.0.4", request).Error) != 0) {}
        std::cout << (goesAway ? "gone" : "stalled") << ": answered after " << timer.elapsed() << " ms"
                  << std::endl;
        EXPECT_EQ(error, 0) << goesAway;
        EXPECT_LT(timer.elapsed(), goesAway ? 6'000 : 15'000) << goesAway;
    }
}

TEST(LocalServerAnswers, AFilesDownloadKeepsToTheBudget)
{
    LocalServerFixture server({Ayse}, {.Arguments = {"--answer-memory", "40"}});
    server.SignIn();
    const int port = PortOf(server);
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    const auto upload = [port](qsizetype bytes) { return Upload(port, QByteArray(bytes, 'y')); };
    QByteArray signedIn = Json::ToText(credentials, JsonStyle::Compact);
    signedIn.chop(1);
    const auto download = [&](int id) {
        return Ask(port, "127.0.0.2",
                   Post("/api/file/download", signedIn + R"(,"Id":)" + QByteArray::number(id) + "}"));
    };
    // As Base64, 24 MiB fit in the budget of 40 MiB, and 36 MiB do not.
    const Answered fits = download(upload(24 << 20));
    EXPECT_EQ(fits.Error, 0);
    EXPECT_GT(fits.Bytes, 32 << 20);
    EXPECT_EQ(download(upload(36 << 20)).Error, Refusal::TooLarge);
}

} // namespace Dravik::VelantoConnect::Testing
