/*
 * Sends the data API's requests to a local server and checks what is stored, who may read or
 * change it, and what is refused. Small helpers build a presentation of one group, store it and
 * read it back, so that a test can compare what it sent with what the server kept. The signed-in
 * user is shared state: a request counts as coming from whoever SignIn named last, so the order of
 * sign-ins decides what a test proves. The FileIds tests need no server and call the search for
 * media records directly.
 */
#include "localserver/Refusal.h"
#include "localserver/api/Access.h"
#include "model/Records.h"
#include "model/web/Holders.h"
#include "server/data/DataServer.h"
#include "server/data/DataServerFileController.h"
#include "support/FullDisk.h"
#include "support/ResidentMemory.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"

#include <QFileInfo>
#include <QRandomGenerator>

namespace Dravik::VelantoConnect::Testing {

namespace {

// These must match the ids of Burak and Outsider in the fixture, since shares and owners are
// compared by number.
constexpr int BurakId = 2;
constexpr int OutsiderId = 3;

// Looks at whether a reply came, not at its Error.Number; a test that expects a refusal uses
// ErrorOf instead.
template <typename Request>
auto Ask(Request request)
{
    auto reply = RunTask(Process(std::move(request)));
    EXPECT_TRUE(reply) << Request::EndPoint << ": " << reply.Message.toStdString();
    return *reply;
}

// Gives 0 for a request that was carried out, or else the Refusal number.
template <typename Request>
int ErrorOf(Request request)
{
    return RunTask(Process(std::move(request)))->Error.Number;
}

// The upload works on the shared file itself, so its Id can be used from the returned pointer
// afterwards. The bytes need not be a real image: tests send short words as png.
DFilePtr Upload(const QByteArray& bytes, FileFormat format = FileFormat::png)
{
    auto file = std::make_shared<DFile>();
    file->Format = format;
    file->DataBytes = bytes;
    EXPECT_EQ(RunTask(DataServerFileController::UploadFileCoroutine(file)), OperationStatus::COMPLETED);
    return file;
}

// The file's record as JSON, ready to be set into a scene's map data or a card, where the server
// has to find it.
QByteArray RecordOf(const DFilePtr& file)
{
    return Json::ToText(*file);
}

// Sends two requests as the signed-in user: one for the scene's Id and one for a media box holding
// the files. The box is made even when there are no files, so Medias.at(0) exists.
SceneDataWeb NewScene(const QString& name, const std::vector<int>& files = {})
{
    return {.Id = Ask(DataServer_GetNewScene{name}).Id,
            .Name = name,
            .Medias = {Ask(DataServer_AddMediaBox{{.MediaIds = SerializeList(files)}}).MediaBoxData.value()}};
}

// Replaces the whole ExtraData of its own copy, so the caller's scene stays unlinked.
SceneDataWeb Linked(SceneDataWeb scene)
{
    scene.ExtraData = SerializeObject(SceneExtraData{.IsConnected = true});
    return scene;
}

// Puts the scenes into a single group, the shape that FirstScene relies on.
PresentDataWeb With(std::vector<SceneDataWeb> scenes)
{
    return {.Name = "Tour", .RootGroup = {.Groups = {GroupDataWeb{.Scenes = std::move(scenes)}}}};
}

int Add(PresentDataWeb present)
{
    return Ask(DataServer_AddPresent{std::move(present)}).PresentInfo.value().Id;
}

PresentDataWeb Get(int id)
{
    return Ask(DataServer_GetPresent{id}).Present.value();
}

// Returns a reference into the presentation, so that a test can edit the scene in place before it
// sends it back.
SceneDataWeb& FirstScene(PresentDataWeb& present)
{
    return present.RootGroup.Groups.at(0).Scenes.at(0);
}

// Each test gets its own server that knows three users, and starts signed in as Ayse.
class DataApi : public testing::Test
{
protected:
    DataApi() { server.SignIn(Ayse); }

    LocalServerFixture server{{Ayse, Burak, Outsider}};
};

} // namespace

TEST_F(DataApi, ALinkedSceneIsStoredOnceAndItsEditRedatesTheOthers)
{
    // The quote and the SQL in the name must be stored as plain text; the name is compared after
    // the restart.
    const SceneDataWeb scene = NewScene("Port'); DROP TABLE scenes; --");
    const int originalId = Add(With({scene}));
    const qint64 firstDate = Get(originalId).Date;

    PresentDataWeb copy = Get(Add(With({Linked(scene)})));
    // Saving the copy without a change must leave the original's date alone; the edit below must
    // move it forward.
    Ask(DataServer_UpdatePresent{copy});
    EXPECT_EQ(Get(originalId).Date, firstDate);

    FirstScene(copy).Notes = "edited";
    Ask(DataServer_UpdatePresent{copy});
    // The restart makes the checks below read what was stored, not what the running server
    // remembered.
    server.Stop();
    server.Start();

    PresentDataWeb original = Get(originalId);
    EXPECT_GT(original.Date, firstDate);
    EXPECT_EQ(FirstScene(original).Notes, "edited");
    EXPECT_EQ(FirstScene(original).Name, scene.Name);
    // The link mark belongs to the scene's place in one presentation: the notes are shared, while
    // the original stays unlinked and the copy linked.
    EXPECT_FALSE(DeserializeObject<SceneExtraData>(FirstScene(original).ExtraData).IsConnected);
    EXPECT_TRUE(DeserializeObject<SceneExtraData>(FirstScene(copy).ExtraData).IsConnected);
}

// The files are reached in four ways: the logo by its id, the card through a media box, the icon
// from the map data, and the picture from inside the card's own text.
TEST_F(DataApi, SharingOpensThePresentationWithAllItsFilesToTheChosenTeamMates)
{
    const DFilePtr icon = Upload("icon");
    const DFilePtr logo = Upload("logo");
    const DFilePtr cardPicture = Upload("picture");
    // The card names its picture with the record's key escaped, as a JSON writer may.
    const DFilePtr card = Upload(
        R"({"List":[{"DFile":)" + RecordOf(cardPicture).replace("\"CacheId\"", R"("Cache\u0049d")") + "}]}",
        FileFormat::txt);
    // No scene or logo names this file, so it must stay closed to the others even after the
    // presentation is shared.
    const DFilePtr unused = Upload("private");
    SceneDataWeb scene = NewScene("Port", {card->Id});
    scene.MapData = R"({"obj":{"MapMarkers":[{"Icon":)" + RecordOf(icon) + "}]}}";
    PresentDataWeb present = With({scene});
    present.Logo = logo->Id;
    const int id = Add(present);
    // A data source is shared below as well, but must not be listed: Burak's count stays at 1, not
    // 2.
    const int sourcesId = Add({.Properties = SerializeObject(PresentProperties{.IsDataSource = true})});

    // Takes 0 when the presentation should be open, or the refusal expected for the presentation,
    // its scene and its files alike.
    const auto expectErrors = [&](int number) {
        EXPECT_EQ(ErrorOf(DataServer_GetPresent{id}), number);
        EXPECT_EQ(ErrorOf(DataServer_GetPresentInfo{id}), number);
        EXPECT_EQ(ErrorOf(DataServer_GetScene{scene.Id}), number);
        for (const DFilePtr& file : {icon, logo, card, cardPicture})
            EXPECT_EQ(ErrorOf(DataServer_GetFile{file->Id}), number) << file->DataBytes.constData();
        EXPECT_EQ(ErrorOf(DataServer_GetPreview{unused->Id}), Refusal::NotFound);
        // A list leaves out files that the user may not see instead of failing: of the two asked
        // for, the logo comes back once shared, and the unused file does not.
        EXPECT_EQ(Ask(DataServer_FileDataList{{logo->Id, unused->Id}}).FileDataList.size(),
                  number == 0 ? 1u : 0u);
        EXPECT_EQ(Ask(DataServer_GetMyPresents{}).SubUserPresentsInfo.size(), number == 0 ? 1u : 0u);
    };
    server.SignIn(Burak);
    expectErrors(Refusal::NotFound);

    server.SignIn(Ayse);
    Ask(DataServer_SetPresentShare{id, {OutsiderId, BurakId}});
    Ask(DataServer_TogglePresentShare{sourcesId, true});
    // The outsider was named in the share too, but the stored list keeps just the team mate.
    EXPECT_EQ(Ask(DataServer_GetPresentInfo{id}).PresentInfo->SharedUsers, std::vector{BurakId});
    server.SignIn(Burak);
    expectErrors(0);
    server.SignIn(Outsider);
    expectErrors(Refusal::NotFound);
}

TEST_F(DataApi, ATeamMateCopiesButChangesNothing)
{
    const DFilePtr file = Upload("picture");
    const int id = Add(With({NewScene("Port", {file->Id})}));
    Ask(DataServer_TogglePresentShare{id, true});

    server.SignIn(Burak);
    PresentDataWeb present = Get(id);
    FirstScene(present).Name = "Mine now";
    EXPECT_EQ(ErrorOf(DataServer_UpdatePresent{present}), Refusal::NotOwner);
    EXPECT_EQ(ErrorOf(DataServer_RenamePresent{id, "x"}), Refusal::NotOwner);
    EXPECT_EQ(ErrorOf(DataServer_SetPresentShare{id, {}}), Refusal::NotOwner);
    EXPECT_EQ(ErrorOf(DataServer_RemovePresent{id}), Refusal::NotOwner);
    EXPECT_EQ(ErrorOf(DataServer_UpdateScene{FirstScene(present)}), Refusal::NotOwner);
    EXPECT_EQ(ErrorOf(DataServer_RenameScene{FirstScene(present).Id, "x"}), Refusal::NotOwner);
    EXPECT_EQ(RunTask(DataServerFileController::UpdateFileCoroutine(file)), OperationStatus::FAILED);
    // The copy is sent with the scene named "Mine now", yet must come back as "Port": adding a
    // presentation does not change a scene that belongs to someone else.
    const int copyId = Add(present);

    server.SignIn(Ayse);
    // Removing the original first shows that the copy still has its scene, and that Burak can
    // still read the file through it.
    Ask(DataServer_RemovePresent{id});
    server.SignIn(Burak);
    PresentDataWeb copy = Get(copyId);
    EXPECT_EQ(copy.UserId, BurakId);
    EXPECT_EQ(FirstScene(copy).Name, "Port");
    EXPECT_EQ(Ask(DataServer_GetFile{file->Id}).Data, QByteArray("picture").toBase64());
}

// Knowing a number gives no right to what it names, whether it is put into a media box, a linked
// scene or a direct request.
TEST_F(DataApi, NamingAnIdOpensNothingAndARefusedSaveLeavesNoTrace)
{
    const DFilePtr secret = Upload("secret");
    const SceneDataWeb hidden = NewScene("Hidden");
    Add(With({hidden}));

    server.SignIn(Burak);
    const SceneDataWeb own = NewScene("Own", {secret->Id});
    // The user's own scene stands before the refused one, so a save done step by step would have
    // stored its media box already. The checks below find neither a presentation nor that box.
    EXPECT_EQ(ErrorOf(DataServer_AddPresent{With({own, Linked(hidden)})}), Refusal::NotFound);
    EXPECT_TRUE(Ask(DataServer_GetMyPresents{}).UserPresentsInfo.empty());
    EXPECT_TRUE(Ask(DataServer_GetScene{own.Id}).Scene->Medias.empty());

    // Without the hidden scene the save goes through, although its box names the secret file; the
    // file itself must stay closed.
    Add(With({own}));
    EXPECT_EQ(ErrorOf(DataServer_GetFile{secret->Id}), Refusal::NotFound);
    EXPECT_EQ(ErrorOf(DataServer_CloneFile{secret->Id}), Refusal::NotFound);
}

TEST_F(DataApi, FilesComeBackByteForByteAndKeepALongDescription)
{
    QByteArray bytes(3 << 20, Qt::Uninitialized);
    // A fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::ranges::generate(bytes,
                          [random = QRandomGenerator(1)]() mutable { return static_cast<char>(random()); });
    const DFilePtr file = Upload(bytes, FileFormat::mp4);
    // 12000 characters, among them a non-ASCII letter and the plus, space and ampersand that URL
    // encoding treats specially.
    file->Description = QString("ş+ &").repeated(3000);
    ASSERT_EQ(RunTask(DataServerFileController::UpdateFileCoroutine(file)), OperationStatus::COMPLETED);

    const int cloneId = Ask(DataServer_CloneFile{file->Id}).CloneId;
    EXPECT_TRUE(Ask(DataServer_GetFile{cloneId}).Data == bytes.toBase64());
    EXPECT_EQ(Ask(DataServer_GetPreview{cloneId}).Description, file->Description);
    // The file and its clone are listed separately, hence two.
    EXPECT_EQ(Ask(DataServer_GetUserFiles{FileFormat::mp4}).FileInfos.size(), 2u);
    EXPECT_TRUE(Ask(DataServer_GetUserFiles{FileFormat::jpg}).FileInfos.empty());
}

TEST_F(DataApi, FilesAndPreviewsOfEverySizeComeBackAsTheirPlainBase64)
{
    // The answer's Base64 is made where the stored bytes lie, a piece of 48 KiB at a time: every short size,
    // sizes about each piece's end, and a file and a preview of very different sizes.
    QByteArray bytes(3 * (3 << 14) + 5 + (1 << 20), Qt::Uninitialized);
    std::ranges::generate(bytes,
                          [random = QRandomGenerator(7)]() mutable { return static_cast<char>(random()); });
    std::vector<std::pair<int, int>> sizes;
    // 37 and 201 share no factor, so the previews also run through every length from 0 to 200
    // once, in another order: a file of 6 bytes gets a preview of 222 % 201 = 21.
    for (int size = 0; size <= 200; ++size)
        sizes.emplace_back(size, (size * 37) % 201);
    // 3 << 14 is 49152 bytes, a multiple of three, so a full piece becomes 65536 Base64 characters
    // without padding, and pieces can be joined as they are.
    for (const int piece : {3 << 14, 2 * (3 << 14), 3 * (3 << 14)}) {
        for (int size = piece - 4; size <= piece + 4; ++size) {
            for (const int other : {0, 1, 2, size})
                sizes.emplace_back(size, other);
            // The same lengths again with the parts exchanged, so that the preview meets the
            // piece's end behind a file of one byte.
            sizes.emplace_back(1, size);
        }
        sizes.emplace_back(piece + 1, 1 << 20);
        sizes.emplace_back(1 << 20, piece - 1);
    }
    for (const auto& [dataBytes, previewBytes] : sizes) {
        auto file = std::make_shared<DFile>();
        file->Format = FileFormat::jpg;
        file->DataBytes = bytes.first(dataBytes);
        // Taken from the far end of the random bytes, so that a preview mixed up with the file's
        // data would show.
        file->PreviewBytes = bytes.sliced(bytes.size() - previewBytes);
        ASSERT_EQ(RunTask(DataServerFileController::UploadFileCoroutine(file)), OperationStatus::COMPLETED);
        const DownloadFileResponse answer = Ask(DataServer_GetFile{file->Id});
        EXPECT_EQ(answer.FileFormat, FileFormat::jpg);
        EXPECT_TRUE(answer.Data == file->DataBytes.toBase64()) << dataBytes << " " << previewBytes;
        EXPECT_TRUE(answer.PreviewData == file->PreviewBytes.toBase64()) << dataBytes << " " << previewBytes;
    }
}

TEST_F(DataApi, ASceneSavedUnchangedKeepsItsDateAndOneThatFindsTheDiskFullLeavesTheOldForm)
{
    PresentDataWeb present = Get(Add(With({NewScene("Harbour")})));
    const SceneDataWeb before = FirstScene(present);
    // Saving the same form again must not count as an edit.
    Ask(DataServer_UpdateScene{before});
    EXPECT_EQ(Get(present.Id).Date, present.Date);

    // The changed form is larger than what is left of the disk.
    SceneDataWeb changed = before;
    changed.Notes = QString(2 << 20, 'n');
    server.Stop();
    {
        // Leaves room for the write-ahead log as it is now plus 256 KiB, while the new notes alone
        // have 2097152 characters. The log is measured while the server is stopped, so its size
        // stands still.
        const FullDisk full(
            static_cast<rlim_t>(QFileInfo(server.DatabaseFile() + "-wal").size() + (256 << 10)));
        server.Start();
        // The server answers 500 and says why in its error output.
        const auto reply = RunTask(Process(DataServer_UpdateScene{changed}));
        // Either no reply or one with an error number will do; what must not happen is a reported
        // success.
        EXPECT_FALSE(reply && reply->Error.Number == 0);
        server.Stop();
    }
    server.Start();
    PresentDataWeb after = Get(present.Id);
    EXPECT_EQ(after.Date, present.Date);
    EXPECT_EQ(FirstScene(after).Notes, before.Notes);

    // A small edit of the same scene must go through once there is room again, so the failed save
    // has left nothing in its way.
    changed.Notes = "edited";
    Ask(DataServer_UpdateScene{changed});
    after = Get(present.Id);
    EXPECT_GT(after.Date, present.Date);
    EXPECT_EQ(FirstScene(after).Notes, "edited");
}

TEST(FileIds, AreFoundWhereverAMediaRecordStandsHoweverItsKeyIsWritten)
{
    // A text that plainly holds no media record is not taken apart; one whose key is written with escapes
    // still is.
    const struct
    {
        QByteArray Text;
        // The key must read exactly CacheId once its escapes are undone, and its value must be a
        // number: -1 and 0 count, the string "1" does not. JSON inside a string is not searched,
        // and a text cut off before its end gives nothing, even if a record in it was complete.
        std::vector<int> Ids;
    } cases[] = {
        {R"({"a":[{"Id":5,"CacheId":1}]})", {5}},
        {R"({"a":[{"Id":5,"Cache\u0049d":1}]})", {5}},
        {R"([{"Id":6,"\u0043\u0061cheId":2},{"Id":7,"CacheI\u0064":0}])", {6, 7}},
        {R"({"x":{"y":[[{"CacheId" : 3, "Id" : 8}]]}})", {8}},
        {"\xEF\xBB\xBF"
         R"({"Id":9,"CacheId":-1})",
         {9}},
        {R"({"Id":10,"CacheId":"1"})", {}},
        {R"({"Id":11,"cacheid":1})", {}},
        {R"({"Notes":"{\"Id\":12,\"CacheId\":1}"})", {}},
        {R"({"Id":13,"Cache\/Id":1})", {}},
        {"Id 14, CacheId 1", {}},
        {R"({"Id":15,"CacheId":1)", {}},
    };
    for (const auto& [text, ids] : cases)
        EXPECT_EQ(FileIdsIn(text), ids) << text.constData();
}

// Memory that runs out while a text is searched says nothing of which files it uses: taken as none, a save
// would record its files as unused.
TEST(FileIds, MemoryThatRunsOutIsNotATextThatUsesNoFiles)
{
    // One number of 64 Mi digits makes the text large, while the record at its start is one that
    // must not be lost.
    const QByteArray text = R"({"Id":5,"CacheId":1,"a":[)" + QByteArray(64 << 20, '1') + "]}";
    // Runs in a child process, so that neither the memory limit nor the exit touches the other
    // tests.
    EXPECT_EXIT(
        {
            // Room for what the process holds now and a little more, but not for the parser's room.
            LimitAddressSpaceToAFewMore(96);
            try {
                // 4 tells that the failure was taken for a text without files, 0 that ids were
                // found after all; just 3, from the handler below, passes.
                std::_Exit(FileIdsIn(text).empty() ? 4 : 0);
            } catch (const JsonMemoryError&) {
                std::_Exit(3);
            }
        },
        testing::ExitedWithCode(3), "");
}

TEST_F(DataApi, AListThatNamesOneLargeDescriptionManyTimesIsRefusedBeforeItIsBuilt)
{
    const DFilePtr file = Upload("picture");
    file->Description = QString(1 << 20, 'd');
    ASSERT_EQ(RunTask(DataServerFileController::UpdateFileCoroutine(file)), OperationStatus::COMPLETED);
    // An id named twice is answered twice, so the size of an answer grows with the list and not
    // with the number of different files.
    const FileDataListResponse twice = Ask(DataServer_FileDataList{{file->Id, file->Id}});
    ASSERT_EQ(twice.FileDataList.size(), 2u);
    EXPECT_EQ(twice.FileDataList.at(1).Description, file->Description);
    // 300 times a description of 1 Mi characters comes to over 300 million characters.
    EXPECT_EQ(ErrorOf(DataServer_FileDataList{std::vector<int>(300, file->Id)}), Refusal::TooLarge);
}

TEST_F(DataApi, EveryRouteThatStoresASceneTakesOnlyTheUsersOwnMediaBoxesOrNewOnes)
{
    SceneDataWeb mine = NewScene("Mine");
    // An Id of 0 asks for a new box; the answer carries the number it was given, and saving with
    // that number must keep the same box.
    mine.Medias = {{.Id = 0}};
    mine.Medias = Ask(DataServer_UpdateScene{mine}).Scene.Medias;
    const int myBox = mine.Medias.at(0).Id;
    EXPECT_GT(myBox, 0);
    EXPECT_EQ(Ask(DataServer_UpdateScene{mine}).Scene.Medias.at(0).Id, myBox);

    server.SignIn(Burak);
    SceneDataWeb theirs = NewScene("Theirs");
    const int theirBox = theirs.Medias.at(0).Id;
    const int presentId = Add(With({theirs}));
    // Another user's box is refused as NotOwner, and a number far beyond the boxes made here as
    // NotFound.
    for (const auto& [box, error] :
         {std::pair{myBox, int(Refusal::NotOwner)}, {myBox + 1000, Refusal::NotFound}}) {
        SceneDataWeb changed = theirs;
        changed.Notes = "changed";
        // The new box stands before the refused one, so a save that stopped halfway would leave an
        // extra box behind.
        changed.Medias = {{.Id = 0}, {.Id = box}};
        EXPECT_EQ(ErrorOf(DataServer_UpdateScene{changed}), error);
        PresentDataWeb present = With({changed});
        EXPECT_EQ(ErrorOf(DataServer_AddPresent{present}), error);
        // With its Id set, the same content goes out as a change to the stored presentation
        // instead of a new one.
        present.Id = presentId;
        EXPECT_EQ(ErrorOf(DataServer_UpdatePresent{present}), error);
    }
    const SceneDataWeb stored = Ask(DataServer_GetScene{theirs.Id}).Scene.value();
    // After all the refused saves the scene still has its one box and no notes, and the list still
    // holds the single presentation added at the start.
    ASSERT_EQ(stored.Medias.size(), 1u);
    EXPECT_EQ(stored.Medias.at(0).Id, theirBox);
    EXPECT_TRUE(stored.Notes.isEmpty());
    EXPECT_EQ(Ask(DataServer_GetMyPresents{}).UserPresentsInfo.size(), 1u);
}

} // namespace Dravik::VelantoConnect::Testing
