/*
 * Saves presentations and scenes through the server's own calls, changes some of their stored rows
 * by hand, and checks what comes back against fixture files, against bytes computed from the
 * stored form, or field by field. `Ask` does the set-up calls, while `PresentAnswer` and
 * `AnswerTo` send the same user's credentials over a raw connection, so that the exact bytes of an
 * answer can be compared. All of them need a user who has signed in first, as the credentials come
 * from `ApplicationContainer`. Rows are rewritten only after the presentation has been saved,
 * through a second `Database` on the server's file.
 */
#include "localserver/store/Database.h"
#include "model/Records.h"
#include "model/messages/SceneMessages.h"
#include "model/web/Holders.h"
#include "platform/system/Files.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "support/TestEnvironment.h"
#include "support/server/LocalServerFixture.h"
#include "support/server/RawClient.h"

#include <QDir>
#include <QRegularExpression>

namespace Dravik::VelantoConnect::Testing {

namespace {

using namespace std::chrono_literals;

// Sends a request as the user signed in at the moment and gives its reply by value, so that a
// caller can take one member of it in the same expression. A failure names the end point, as the
// calls are often nested in larger expressions. The checks are EXPECT because an ASSERT can't
// stand in a function that returns a value.
template <typename Request>
auto Ask(Request request)
{
    auto reply = RunTask(Process(std::move(request)));
    EXPECT_TRUE(reply) << Request::EndPoint << ": " << reply.Message.toStdString();
    EXPECT_EQ(reply->Error.Number, 0) << Request::EndPoint;
    return *reply;
}

/// The content of the whole answer to `/api/present/get`, asked as the user who has signed in.
QByteArray PresentAnswer(int port, int presentId)
{
    QByteArray body = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);
    // Without its closing brace the object can take more members: `{"A":1}` becomes `{"A":1`, and
    // then `{"A":1,"PresentId":5}`.
    body.chop(1);
    RawClient client(port);
    client.Send(Post("/api/present/get", body + R"(,"PresentId":)" + QByteArray::number(presentId) + "}"));
    const QByteArray answer = client.Receive(30s, true);
    // The head ends at the first blank line, whose four bytes are skipped; a later one in the
    // content does no harm.
    return answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

/// The status line and the content of an answer to `path`, asked as the user who has signed in.
QByteArray AnswerTo(int port, const QByteArray& path, const QByteArray& members)
{
    QByteArray body = Json::ToText(ApplicationContainer::Credentials(), JsonStyle::Compact);
    body.chop(1);
    RawClient client(port);
    // `members` comes without a comma before it or a brace after it, for example `"SceneId":5`.
    client.Send(Post(path, body + "," + members + "}"));
    const QByteArray answer = client.Receive(30s, true);
    // The status line stays, so that a refusal never equals an answer with the same content. The
    // other header lines are left out of the comparison.
    return answer.left(answer.indexOf("\r\n")) + "\n" + answer.mid(answer.indexOf("\r\n\r\n") + 4);
}

// A scene carries its extra data as a text that is itself JSON. Written into the scene's record it
// is escaped once more, so its quotes stand as `\"` in a stored form.
QString ExtraOf(SceneExtraData extra)
{
    return SerializeObject(extra);
}

} // namespace

// What the server gives out of a presentation, pinned byte for byte: a tree of nested groups that shows
// scenes several times, scenes placed as linked copies or bound to data, one of a team-mate's, a scene that
// was only reserved, one whose stored form has another shape, two whose extra data was stored otherwise,
// texts that a writer may escape in more than one way, and a scene large enough to go out in pieces. The
// second presentation's own form has another shape too.
TEST(LocalServerAnswers, APresentationGoesOutByteForByteAsItAlwaysHas)
{
    LocalServerFixture server({Ayse, Burak});
    const int port = PortOf(server);
    // Holds a quote, both slashes, control characters with and without a short escape, letters of
    // two bytes in UTF-8, a line separator, a character beyond 16 bits, and text that looks like
    // markup and like JSON.
    const QString awkward =
        QString::fromUtf8("\"q\" \\ / \b\f\n\r\t \x01\x1f\x7f ğüşİı ĞÜŞÇÖç \u2028 😀 </x> {\"obj\":1}");
    // A long run that the comparison stands a short mark for.
    const QString longRun(70 << 10, 'm');
    // These 13 bytes stand in the fixture for the 71,680 of the run (`70 << 10`).
    const QByteArray longRunMark = "<70 KiB of m>";

    // A team-mate's scene, which her presentation shares.
    server.SignIn(Burak);
    // `DataServer_GetNewScene` only yields an id here; the scene's other members reach the server
    // with the presentation that carries them.
    SceneDataWeb mates{.Id = Ask(DataServer_GetNewScene{"Burak'ın sahnesi"}).Id,
                       .Name = "Burak'ın sahnesi",
                       .Description = awkward,
                       .MapData = R"({"obj":{"Notes":"Çay"}})"};
    const int matesPresent =
        Ask(DataServer_AddPresent{{.Name = "Ortak", .Date = 1, .RootGroup = {.Date = 2, .Scenes = {mates}}}})
            .PresentInfo.value()
            .Id;
    // Done while Burak is still signed in, since Ayse's tour below places this scene too.
    Ask(DataServer_SetPresentShare{matesPresent, {1}});

    server.SignIn(Ayse);
    const auto newScene = [](const QString& name) { return Ask(DataServer_GetNewScene{name}).Id; };
    // 1.1 and 0.3 have no exact binary form, so the answer also shows how many digits a float is
    // written with.
    const SceneExtraData animated{.AnimationType = SceneAnimationType::Cloud,
                                  .AnimationSpeed = 1.1F,
                                  .AnimationDelay = 0.3F,
                                  .POIVisibility = false,
                                  .DataSources = {std::make_shared<DataSource>(
                                      DataSource{.Name = awkward, .PresentId = 7, .SceneId = 9})},
                                  .MediaSorting = {3, 1, 2}};
    // The box is made first because the scene below refers to it by its id.
    const int boxId =
        Ask(DataServer_AddMediaBox{{.MediaIds = SerializeList(std::vector{5, 6})}}).MediaBoxData.value().Id;
    // The awkward text goes into nearly every text member. In `MapData` it is first written as a
    // JSON text of its own, so it is escaped twice once the scene is written.
    SceneDataWeb plain{.Id = newScene("Düz"),
                       .Name = awkward,
                       .Description = awkward,
                       .Notes = "İstanbul\nAnkara",
                       .Medias = {{.Id = boxId,
                                   .MediaType = 2,
                                   .MediaIds = SerializeList(std::vector{5, 6}),
                                   .Properties = awkward}},
                       .MapData = R"({"obj":{"Notes":)" + QString::fromUtf8(Json::ToText(awkward)) + "}}",
                       .ExternalLinks = {awkward, "https://example.org/a?b=c&d"},
                       .ExtraData = ExtraOf(animated)};
    SceneDataWeb large{.Id = newScene("Büyük"),
                       .Name = "Büyük",
                       .MapData = R"({"obj":{"Notes":"ş)" + longRun + R"(ı"}})",
                       .ExtraData = ExtraOf(animated)};
    // A copy of all that `plain` shows, under its own id and name, with extra data that marks it
    // as connected.
    SceneDataWeb linked = plain;
    linked.Id = newScene("Bağlı");
    linked.Name = "Bağlı";
    linked.ExtraData = ExtraOf({.IsConnected = true, .AnimationSpeed = 2.5F, .MediaSorting = {8}});
    SceneDataWeb bound{.Id = newScene("Veri"), .Name = "Veri"};
    bound.ExtraData = ExtraOf({.IsDataBinded = true, .DataSources = animated.DataSources});
    SceneDataWeb both{.Id = newScene("İkisi"), .Name = "İkisi"};
    both.ExtraData = ExtraOf({.IsConnected = true, .IsDataBinded = true});
    SceneDataWeb empty{.Id = newScene("Boş"), .Name = "Boş"};
    // This scene and the next three are saved as ordinary named ones. Their rows are changed only
    // after both presentations are in, so that no later save touches them.
    SceneDataWeb reserved{.Id = newScene("Ayrılmış"), .Name = "Ayrılmış"};
    SceneDataWeb reshaped{.Id = newScene("Eski"), .Name = "Eski"};
    SceneDataWeb unextended{.Id = newScene("Eksik"), .Name = "Eksik"};
    SceneDataWeb wasLinked{.Id = newScene("Bağlıydı"), .Name = "Bağlıydı"};
    SceneDataWeb matesLinked = mates;
    matesLinked.ExtraData = ExtraOf({.IsConnected = true});

    // The id decides the members: even groups are active, group 3 has a list of disabled scenes,
    // and group 2 has the awkward extra data.
    const auto group = [&](int id, std::vector<GroupDataWeb> groups, std::vector<SceneDataWeb> scenes) {
        return GroupDataWeb{.Id = id,
                            .Name = QString("Grup %1 ı").arg(id),
                            .Date = 100 + id,
                            .Active = id % 2 == 0,
                            .Groups = std::move(groups),
                            .Scenes = std::move(scenes),
                            .DisabledScenes = id == 3 ? SerializeList(std::vector{4}) : QString(),
                            .ExtraData = id == 2 ? awkward : QString()};
    };
    // Group 1 holds groups 2 and 5, and group 2 holds 3 and the empty 4. `plain` is shown in four
    // groups (1, 2, 3 and 5), `linked` in two (2 and 3) and `large` in two (2 and 5).
    const PresentDataWeb tour{
        .Name = "Gezi " + awkward,
        .Date = 1,
        .Properties = SerializeObject(PresentProperties{.CompanyName = awkward}),
        .Version = 3,
        .RootGroup = group(
            1,
            {group(2, {group(3, {}, {plain, bound, linked}), group(4, {}, {})}, {linked, plain, large}),
             group(5, {},
                   {both, empty, reserved, reshaped, matesLinked, large, plain, unextended, wasLinked})},
            {plain}),
        .StartCam = R"({"obj":{"x":1.5}})",
        .POIs = awkward,
        .ExtraData = "ek"};
    std::vector<int> ids;
    // The same tour is saved twice: the first keeps the form that the server wrote, the second
    // gets another one below.
    for (int copy = 0; copy < 2; ++copy)
        ids.push_back(Ask(DataServer_AddPresent{tour}).PresentInfo.value().Id);

    // What an earlier store may have left: a scene only reserved, a scene's form and the second
    // presentation's form in another shape. The dates are fixed, so that the answers can be pinned.
    Database store(server.DatabaseFile());
    store.Run("UPDATE scenes SET form = NULL WHERE id = ?", reserved.Id);
    const QByteArray reshapedForm = R"({
  "MapData": "{\"obj\":{\"Notes\":\"eski \u00e7\"}}", "Name": "yok sayılır", "Unknown": [1, {"a": null}],
  "Notes": null, "Description": "Açıklama\/", "ExtraData": ""
})";
    store.Run("UPDATE scenes SET form = ? WHERE id = ?", reshapedForm, reshaped.Id);
    // Scenes whose extra data was stored empty, or as linked.
    for (const auto& [id, extra] : {std::pair{unextended.Id, QString()},
                                    {wasLinked.Id, ExtraOf({.IsConnected = true, .MediaSorting = {4}})}}) {
        // The name differs from the one that the scene was saved with, so the answer tells which
        // of the two is used.
        const SceneDataWeb old{
            .Id = id, .Name = "yok sayılır", .Date = 0, .Notes = "eski", .ExtraData = extra};
        store.Run("UPDATE scenes SET form = ? WHERE id = ?", Json::ToText(old, JsonStyle::Compact), id);
    }
    const auto formOf = [&](int id) {
        SqlRows row = store.Query("SELECT form FROM presents WHERE id = ?", id);
        row.Next();
        return row.Bytes(0);
    };
    // Reading the form and writing it indented keeps its content and changes its bytes.
    store.Run("UPDATE presents SET form = ? WHERE id = ?",
              Json::ToText(Json::FromText<PresentDataWeb>(formOf(ids[1])), JsonStyle::Indented), ids[1]);
    // Were the form still compact, the second presentation would only repeat what the first one
    // tests.
    ASSERT_TRUE(formOf(ids[1]).startsWith("{\n"));
    // Adding the id gives each row a date of its own, so that one taken from the wrong row shows.
    store.Run("UPDATE scenes SET date = 638400000000000000 + id");
    store.Run("UPDATE presents SET date = 638500000000000000 + id");

    for (std::size_t index = 0; index < ids.size(); ++index) {
        QByteArray answer = PresentAnswer(port, ids[index]);
        // The run occurs once for each place of `large`, in groups 2 and 5. Counting comes before
        // the replacement, which would hide a run that is missing or one too many.
        EXPECT_EQ(answer.count(longRun.toUtf8()), 2) << index;
        answer.replace(longRun.toUtf8(), longRunMark);
        const QString name = QString("localserver/present-get-%1.json").arg(index + 1);
        // A fixture that can't be read counts as empty, so the test fails and the answer is still
        // written out.
        const QByteArray expected = ReadWholeFile(FixturePath(name)).value_or("");
        // The answer is saved with the marks in it, in the same shape as the fixture, so the two
        // files can be compared directly.
        if (answer != expected) {
            const QString actual = QDir::temp().filePath(QString("present-get-%1.json").arg(index + 1));
            EXPECT_TRUE(WriteFileSafely(actual, answer));
            ADD_FAILURE() << "The answer differs from " << name.toStdString() << "; it is in "
                          << actual.toStdString();
        }
    }
}

// A tree of many scenes, whose stored form is held without the scenes' records while its answer is made,
// goes out as that form with each scene's record in the place of its id.
TEST(LocalServerAnswers, ATreeOfManyScenesGoesOutAsItsFormWithTheScenesInTheirPlaces)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    std::vector<SceneDataWeb> scenes;
    // The map data grows by 7 letters a scene, from none to 2,793, so records of many lengths go
    // into the tree.
    for (int index = 0; index < 400; ++index)
        scenes.push_back({.Id = Ask(DataServer_GetNewScene{"Sahne"}).Id,
                          .Name = QString("Sahne %1 \"ğ\" \\").arg(index),
                          .MapData = QString(R"({"obj":{"Notes":"%1"}})").arg(QString(index * 7, 'n'))});
    // Groups within groups, each showing some scenes once and some again.
    GroupDataWeb root{.Id = 1, .Name = "Kök"};
    // Forty groups of ten take each of the 400 scenes once, as group 3 shows scenes 30 to 39.
    for (int index = 0; index < 40; ++index) {
        GroupDataWeb group{.Id = 10 + index, .Name = QString("Grup %1").arg(index)};
        for (int scene = 0; scene < 10; ++scene)
            group.Scenes.push_back(scenes[static_cast<std::size_t>(index * 10 + scene)]);
        // One more scene for each group, mostly from another: group 11 gets 407 % 400, which is
        // scene 7 of group 0. Group 0 gets its own scene 0 again.
        group.Scenes.push_back(scenes[static_cast<std::size_t>((index * 37) % 400)]);
        // Every third group also has a group within it, which shows one of the first 40 scenes
        // once more.
        if (index % 3 == 0)
            group.Groups.push_back({.Id = 100 + index, .Scenes = {scenes[static_cast<std::size_t>(index)]}});
        root.Groups.push_back(std::move(group));
    }
    // The same scene twice in a row, so two equal records stand side by side.
    root.Scenes = {scenes[5], scenes[5]};
    const int id = Ask(DataServer_AddPresent{{.Name = "Büyük ağaç", .RootGroup = root}}).PresentInfo->Id;

    Database store(server.DatabaseFile());
    SqlRows row = store.Query("SELECT form FROM presents WHERE id = ?", id);
    row.Next();
    QByteArray expected = row.Bytes(0);
    ASSERT_GT(expected.size(), 64 << 10) << "The form is small enough to be held whole.";
    // Each scene as the store gives it alone, in the place of the record that holds only its id.
    std::vector<int> ids;
    for (const SceneDataWeb& scene : scenes)
        ids.push_back(scene.Id);
    // Found by id, as a scene that is shown several times needs its record at each place.
    std::map<int, QByteArray> records;
    for (const SceneDataWeb& scene : Ask(DataServer_GetScenes{ids}).Scenes)
        records[scene.Id] = Json::ToText(scene, JsonStyle::Compact);
    // Matches a scene's record in which only the id and the date are filled, with the members in
    // exactly this order and no spaces. Group 1 captures the id.
    const QRegularExpression stub(
        R"(\{"Id":(\d+),"UserId":0,"Name":"","Date":\d+,"Description":"","Notes":"",)"
        R"("Medias":\[\],"MapData":"","ExternalLinks":\[\],"ExtraData":""\})");
    // The matches give positions in UTF-16 units, so the cutting is done on a `QString` and the
    // result turned back into UTF-8.
    const QString form = QString::fromUtf8(expected);
    QString filled;
    qsizetype from = 0;
    // Matches come in order and don't overlap, so `from` only moves forward. Each round adds the
    // text since the last match and then the scene's record; what follows the last match is added
    // after the loop.
    for (const QRegularExpressionMatch& match : stub.globalMatch(form)) {
        filled += form.mid(from, match.capturedStart() - from)
                  + QString::fromUtf8(records.at(match.captured(1).toInt()));
        from = match.capturedEnd();
    }
    expected = (filled + form.mid(from)).toUtf8();
    // What stands before the tree, such as the presentation's own members, is left out on both
    // sides.
    expected = expected.mid(expected.indexOf(R"("RootGroup":)"));

    const QByteArray answer = PresentAnswer(port, id);
    const qsizetype tree = answer.indexOf(R"("RootGroup":)");
    // With no tree found, `mid(-1)` would give the whole answer and the comparison would say
    // little.
    ASSERT_GT(tree, 0);
    // `expected` ends with the brace that closes the presentation; the answer has one more, for
    // the object around it. EXPECT_TRUE keeps a failure from printing both texts.
    EXPECT_TRUE(answer.mid(tree) == expected + "}");
}

// A tree as deep as a presentation can be saved goes out whole, in its stored form or in an older one.
TEST(LocalServerAnswers, ADeepTreeGoesOutWhole)
{
    LocalServerFixture server;
    server.SignIn();
    constexpr int Depth = 400;
    SceneDataWeb scene{.Id = Ask(DataServer_GetNewScene{"Dip"}).Id, .Name = "Dip", .MapData = "derin"};
    // Built from the inside out: the deepest group has id 400 and the scene, and the loop wraps it
    // in 399 to 1, which makes 400 levels.
    GroupDataWeb tree{.Id = Depth, .Scenes = {scene}};
    for (int level = Depth - 1; level > 0; --level)
        tree = GroupDataWeb{.Id = level, .Groups = {std::move(tree)}};
    const int id =
        Ask(DataServer_AddPresent{{.Name = "Derin", .RootGroup = std::move(tree)}}).PresentInfo->Id;

    Database store(server.DatabaseFile());
    // The first round reads the form as the server stored it, the second the same content
    // indented.
    for (const bool isReshaped : {false, true}) {
        if (isReshaped) {
            SqlRows row = store.Query("SELECT form FROM presents WHERE id = ?", id);
            row.Next();
            const QByteArray indented =
                Json::ToText(Json::FromText<PresentDataWeb>(row.Bytes(0)), JsonStyle::Indented);
            store.Run("UPDATE presents SET form = ? WHERE id = ?", indented, id);
        }
        const auto present = Ask(DataServer_GetPresent{id}).Present;
        ASSERT_TRUE(present) << isReshaped;
        // Each level but the last has exactly one group, so following the first leads to the
        // bottom.
        const GroupDataWeb* group = &present->RootGroup;
        while (!group->Groups.empty())
            group = &group->Groups.front();
        // The ids grow with the depth, so a tree cut off at level 250 would end in group 250.
        EXPECT_EQ(group->Id, Depth);
        ASSERT_EQ(group->Scenes.size(), 1U);
        EXPECT_EQ(group->Scenes.front().MapData, "derin");
    }
}

// A presentation's stored form goes out as it lies only where taking it apart and writing it again comes to
// the same bytes: whatever an earlier store or a hand may have left, the answer is the one for the form that
// the reader takes from it, written again, or the same refusal where the reader takes nothing. So is a
// scene's extra data, which each place writes again.
TEST(LocalServerAnswers, AnOddStoredFormGoesOutAsTheRecordThatItHolds)
{
    LocalServerFixture server;
    server.SignIn();
    const int port = PortOf(server);
    const auto newScene = [](const QString& name) { return Ask(DataServer_GetNewScene{name}).Id; };
    const int first = newScene("Bir");
    const int second = newScene("İki");
    const QString stubLike = QString(R"(a\"{"Id":%1}\\ "Scenes":[{"Id":%1}] \u0041)").arg(second);
    SceneDataWeb plain{
        .Id = first,
        .Name = "Bir",
        .Notes = "not",
        .Medias = {{.Id = Ask(DataServer_AddMediaBox{{.MediaIds = SerializeList(std::vector{5})}})
                              .MediaBoxData.value()
                              .Id,
                    .MediaType = 2,
                    .MediaIds = SerializeList(std::vector{5})}},
        .MapData = R"({"obj":{"Notes":"ç"}})",
        .ExternalLinks = {"https://example.org/"},
        .ExtraData = ExtraOf({.MediaSorting = {1}})};
    SceneDataWeb linked{.Id = second, .Name = stubLike, .ExtraData = ExtraOf({.IsConnected = true})};
    // Its id, date and disabled scenes occur nowhere else in the presentation, so that the cases
    // can find them exactly once.
    const GroupDataWeb empty{.Id = 73, .Name = "Boş", .Date = 3, .DisabledScenes = "[9]"};
    const PresentDataWeb present{
        .Name = "Garip",
        .Date = 1,
        .RootGroup = {.Id = 71,
                      .Name = "Grup",
                      .Date = 2,
                      .Groups = {{.Id = 72, .Name = stubLike, .Date = 4, .Scenes = {linked}}, empty},
                      .Scenes = {plain, linked},
                      .ExtraData = stubLike},
        .StartCam = stubLike,
        .POIs = stubLike};
    const int id = Ask(DataServer_AddPresent{present}).PresentInfo.value().Id;
    Database store(server.DatabaseFile());
    // The table is put into the text because SQL takes no bound parameter for a table's name.
    const auto formOf = [&](const char* table, int row) {
        SqlRows rows = store.Query(QString("SELECT form FROM %1 WHERE id = ?").arg(table).toUtf8(), row);
        rows.Next();
        return rows.Bytes(0);
    };
    const QByteArray presentForm = formOf("presents", id);
    const QByteArray sceneForm = formOf("scenes", first);
    // The start of the record that a presentation keeps for the first scene: its id with an empty
    // name.
    const QByteArray stub = R"({"Id":)" + QByteArray::number(first) + R"(,"UserId":0,"Name":"")";
    ASSERT_TRUE(presentForm.contains(stub));
    // Inside a text the quotes are escaped, which is how the look-alike differs from a real
    // record.
    ASSERT_TRUE(presentForm.contains(R"(\"{\"Id\":)"));

    struct Case
    {
        const char* Name;
        const char* Table;
        // Must occur exactly once in the stored form; empty leaves the form as it is.
        QByteArray From;
        QByteArray To;
    };
    // Each change keeps to one spot. Where a value is replaced by null, the old text becomes the
    // value of a member `X`, so the JSON stays well formed. 3000000000 is more than a 32-bit int
    // holds, and the long date more than 64 bits do. In the scene cases the patterns have `\"` and
    // a space after the colon, as extra data is a text within the form and is written in that
    // style.
    const std::vector<Case> cases{
        {"as stored", "presents", "", ""},
        {"a letter escaped", "presents", R"("Name":"Grup")", R"("Name":"Gr\u0075p")"},
        {"a slash escaped", "presents", R"("Name":"Grup")", R"("Name":"G\/rup")"},
        {"a control character in capitals", "presents", R"("Name":"Grup")", R"("Name":"G\u001Frup")"},
        {"a short escape the writer does not give", "presents", R"("Name":"Grup")", R"("Name":"G\brup")"},
        {"a control character as it is", "presents", R"("Name":"Grup")", "\"Name\":\"G\trup\""},
        {"bytes that are not UTF-8", "presents", R"("Name":"Grup")", "\"Name\":\"G\xff\xfe\""},
        {"a number for a text", "presents", R"("DisabledScenes":"[9]")", R"("DisabledScenes":9)"},
        {"a text for a number", "presents", R"("Id":73,)", R"("Id":"73",)"},
        {"a number for true", "presents", R"("Date":3,"Active":true)", R"("Date":3,"Active":1)"},
        {"null for a text", "presents", R"("StartCam":")", R"("StartCam":null,"X":")"},
        {"minus zero", "presents", R"("Id":73,)", R"("Id":-0,)"},
        {"a fraction", "presents", R"("Id":73,)", R"("Id":73.0,)"},
        {"an id beyond its range", "presents", R"("Id":73,)", R"("Id":3000000000,)"},
        {"a date beyond its range", "presents", R"("Date":3,)", R"("Date":99999999999999999999,)"},
        {"a scene named by a list", "presents", stub,
         R"({"Id":)" + QByteArray::number(first) + R"(,"UserId":0,"Name":[1])"},
        {"a scene named twice", "presents", stub,
         R"({"Id":)" + QByteArray::number(first) + R"(,"Id":)" + QByteArray::number(second)
             + R"(,"UserId":0,"Name":"")"},
        {"a scene with a member of its own", "presents", stub,
         R"({"Id":)" + QByteArray::number(first) + R"(,"Own":{"Id":5},"UserId":0,"Name":"")"},
        {"a member of its own", "presents", R"(,"POIs":)", R"(,"Own":[{"Id":5}],"POIs":)"},
        {"a space", "presents", R"("Date":3,"Active":true)", R"("Date":3,"Active": true)"},
        {"a scene's extra data with a member of its own", "scenes", R"(\"DataSources\": [],)",
         R"(\"Own\": 1, \"DataSources\": [],)"},
        {"a scene's extra data in another style", "scenes", R"(\"IsDataBinded\": false,)",
         R"(\"IsDataBinded\":false,)"},
        // The reader drops a byte-order mark that begins a text.
        {"a text that begins with a byte-order mark", "presents", R"("Name":"Grup")",
         "\"Name\":\"\xEF\xBB\xBFGrup\""},
        {"a scene's extra data with a text that begins with a byte-order mark", "scenes",
         R"(\"OutputFormat\": \"KML\")", "\\\"OutputFormat\\\": \\\"\xEF\xBB\xBFKML\\\""},
    };
    const QByteArray getPresent = R"("PresentId":)" + QByteArray::number(id);
    const QByteArray getScene = R"("SceneId":)" + QByteArray::number(first);
    for (const Case& test : cases) {
        // Compared as a `string_view`, since `==` on two `const char*` compares addresses.
        const bool isPresent = std::string_view(test.Table) == "presents";
        QByteArray odd = isPresent ? presentForm : sceneForm;
        // An empty pattern is counted before each byte and at the end, hence size + 1. For the
        // others, 0 would mean that the case changes nothing, and 2 that it changes more than it
        // says.
        ASSERT_EQ(odd.count(test.From), test.From.isEmpty() ? odd.size() + 1 : 1) << test.Name;
        if (!test.From.isEmpty())
            odd.replace(test.From, test.To);
        // Stores the form before it asks, and leaves it in the row.
        const auto answersTo = [&](const QByteArray& form, const QByteArray& path) {
            store.Run(QString("UPDATE %1 SET form = ? WHERE id = ?").arg(test.Table).toUtf8(), form,
                      isPresent ? id : first);
            return AnswerTo(port, path, path == "/api/present/get" ? getPresent : getScene);
        };
        // A presentation places its scene again, which writes its extra data again too.
        QByteArray written;
        QByteArray placed;
        // A form that the reader refuses throws and leaves `written` empty, which stands for a
        // refusal below.
        try {
            if (isPresent) {
                written = Json::ToText(Json::FromText<PresentDataWeb>(odd), JsonStyle::Compact);
            } else {
                // A scene asked for alone keeps its extra data as the text it was, while one
                // placed in a presentation has it parsed and written again. With
                // `\"IsDataBinded\":false`, `written` keeps the missing space and `placed` has it
                // back.
                auto scene = Json::FromText<SceneDataWeb>(odd);
                written = Json::ToText(scene, JsonStyle::Compact);
                scene.ExtraData = ExtraOf(DeserializeObject<SceneExtraData>(scene.ExtraData));
                placed = Json::ToText(scene, JsonStyle::Compact);
            }
        } catch (const JsonError&) {}
        // The answers are long; the case's name tells which.
        const QByteArray answer = answersTo(odd, "/api/present/get");
        // The reader's verdict decides what is expected: no success where it takes nothing,
        // otherwise the same status and content as for the rewritten form.
        if (written.isEmpty()) {
            EXPECT_FALSE(answer.startsWith("HTTP/1.1 200")) << test.Name << " is answered";
        } else {
            // Puts the rewritten form into the row in place of the odd one, whose answer has been
            // taken already.
            EXPECT_TRUE(answer == answersTo(isPresent ? written : placed, "/api/present/get"))
                << test.Name << " is answered otherwise";
        }
        if (!isPresent) {
            // The row holds the `placed` form by now, so the odd one is stored again before the
            // scene is asked for.
            const QByteArray scene = answersTo(odd, "/api/scene/get");
            if (written.isEmpty())
                EXPECT_FALSE(scene.startsWith("HTTP/1.1 200")) << test.Name << " is answered as a scene";
            else
                EXPECT_TRUE(scene == answersTo(written, "/api/scene/get"))
                    << test.Name << " is answered otherwise as a scene";
        }
        // Called only to put the first form back, so that each case starts from the same rows; an
        // odd scene would otherwise show in the presentation of the next case.
        answersTo(isPresent ? presentForm : sceneForm, "/api/present/get");
    }
}

} // namespace Dravik::VelantoConnect::Testing
