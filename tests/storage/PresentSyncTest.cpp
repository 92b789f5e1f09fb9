/*
 * Saves, fetches, exports, imports, copies and unlinks presentations against a test server, and
 * checks what the server, the device's files and the request log then hold. A test typically edits
 * a presentation, sends it with SaveToServerCoroutine, perhaps moves to another device, and opens
 * it again to compare. On a device a presentation has a saved copy at Path() and, while there are
 * unsaved edits, a second file at CachePath(). A note in the preferences says what was last sent.
 * The tests for kills and full disks put these three into the state of one moment and then open
 * the presentation anew.
 */
#include "storage/presents/PresentSync.h"

#include "core/files/FileManager.h"
#include "core/scenes/SceneListView.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "model/web/Holders.h"
#include "platform/system/Preferences.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/TextCards.h"
#include "storage/forms/ExportForms.h"
#include "storage/forms/Importing.h"
#include "storage/forms/LocalForms.h"
#include "storage/forms/ReceivedForms.h"
#include "storage/forms/ServerForms.h"
#include "storage/presents/DataSources.h"
#include "storage/presents/Loader.h"
#include "storage/presents/PresentFiles.h"
#include "storage/uploads/UploadRequests.h"
#include "support/FullDisk.h"
#include "support/storage/SampleMedia.h"
#include "support/storage/SignedInDevice.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/progress/DProgress.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

// What the audience would see of a presentation, as a text, whatever its ids are.

QString Describe(const DFilePtr& file)
{
    // "none" means that there is no file to show, while "MISSING" below means that there is one
    // and its data cannot be had. Tests search for the second word.
    if (!file->IsValid())
        return "none";
    if (!RunTask(LoadDataCoroutine(file)))
        return "MISSING";

    QString text = FormatName(file->Format) + ' ' + file->Description + ' ';
    if (file->IsPicture()) {
        // One pixel stands for the picture. Dividing by 128 leaves 0 or 1 for each channel, so the
        // small losses of JPEG do not matter: 254, 3, 0 becomes "100".
        const QColor color = file->DataTexture.pixelColor(5, 5);
        return text
               + QString("%1 %2%3%4")
                     .arg(file->DataTexture.width())
                     .arg(color.red() / 128)
                     .arg(color.green() / 128)
                     .arg(color.blue() / 128);
    }
    if (file->Format == FileFormat::mp4)
        return text + QCryptographicHash::hash(file->DataBytes, QCryptographicHash::Md5).toHex();

    // What is neither picture nor video is read as a card; value() relies on that reading having
    // worked.
    const ElementList card = ReadCard(*file).value();
    // A card's elements may hold files of their own, which are described by the same function, so
    // a picture lost inside a card shows up as well.
    for (const ElementData& element : card.List)
        text += element.Text + ' ' + Describe(element.DFile);
    // A text that is no card comes out with an empty list, and then its plain content is compared.
    return card.List.empty() ? text + file->DataString : text;
}

QString Describe(const SceneData& scene)
{
    QString text = scene.Name + ' ' + scene.Notes + '\n';
    // Only kind and number of the media appear here; their content follows once for the whole
    // presentation.
    for (const MediaBoxPtr& box : scene.Medias)
        text += QString("box %1 of %2\n").arg(static_cast<int>(box->MediaType)).arg(box->MediaDatas.size());
    for (const MarkerPtr& marker : scene.MapData->MapMarkers)
        text += marker->Name + SerializeList(marker->Coordinates) + '\n';
    return text;
}

QString Describe(const GroupData& group)
{
    QString text = group.Name + " {\n";
    // The id is used only to look up whether the scene is hidden. When scenes are renumbered, the
    // list of hidden ones has to follow, or the word "hidden" is lost.
    for (const ScenePtr& scene : group.Scenes)
        text += (group.IsSceneDisabled(scene->Id) ? "hidden " : "") + Describe(*scene);
    for (const GroupPtr& child : group.Groups)
        text += Describe(*child);
    return text + "}\n";
}

QString Describe(const PresentData& present)
{
    QString text = present.Name + SerializeObject(present.Properties) + SerializeObject(present.StartCam)
                   + Describe(*present.RootGroup);
    // Follows the order of GetDFiles, so files that change places make a different text.
    for (const DFilePtr& file : present.GetDFiles())
        text += Describe(file) + '\n';
    return text;
}

/// What the conflict check compares of a form: the SHA-256 of its compact text with the dates of the
/// presentation, its groups and its scenes set to 0.
QString PrintWithoutDates(const QByteArray& formText)
{
    // Reading the form and writing it again must give the sent text apart from the dates, so this
    // also relies on Json keeping fields and their order.
    auto form = Json::FromText<PresentDataWeb>(formText);
    form.Date = 0;
    // A std::function, because the lambda calls itself for the groups inside, however deep they
    // lie.
    const std::function<void(GroupDataWeb&)> undate = [&](GroupDataWeb& group) {
        group.Date = 0;
        std::ranges::for_each(group.Groups, undate);
        for (SceneDataWeb& scene : group.Scenes)
            scene.Date = 0;
    };
    undate(form.RootGroup);
    return QCryptographicHash::hash(Json::ToText(form, JsonStyle::Compact), QCryptographicHash::Sha256)
        .toHex();
}

// Provides what most tests here start with: making and saving a presentation, opening it, and
// leaving the files as after a kill.
class PresentSync : public SignedInDevice
{
protected:
    // Returns the presentation it was given, now with the ids from the server, so that calls can
    // be nested. A failure is recorded with the server's message and does not stop the test.
    static PresentPtr Saved(const PresentPtr& present)
    {
        const PresentResult result = RunTask(SaveToServerCoroutine(present));
        EXPECT_TRUE(result) << result.Message.toStdString();
        return present;
    }

    /// Saves the edited presentation to the server, and then leaves the device's files as a kill of the
    /// program leaves them at the moment when the save went out.
    static void KilledWhileSending(const PresentPtr& edited)
    {
        const QString preferences = TempFolder() + "/preferences.json";
        edited->IsChanged = true;
        // Together with IsChanged this marks the presentation as edited by the user.
        ++edited->EditCount;
        std::map<QString, QByteArray> files;
        // Called by the save at the moment it goes out. The preferences are written first, because
        // the note of what is being sent may so far be only in memory.
        const auto keep = [&] {
            Preferences::Save();
            // An absent file is kept as empty bytes, which later tells the restoring loop to leave
            // it deleted.
            for (const QString& path : {Path(*edited), CachePath(*edited), preferences})
                files[path] = FileManager::IsFileExist(path) ? FileManager::ReadAllBytes(path) : "";
        };
        // The save runs to its end, so the server has the new version; only the device's files are
        // turned back afterwards.
        EXPECT_TRUE(RunTask(SaveToServerCoroutine(edited, keep)));
        for (const auto& [path, bytes] : files) {
            QFile::remove(path);
            if (!bytes.isEmpty())
                FileManager::WriteAllBytes(path, bytes);
        }
        // Replaces the values in memory by those of the restored file, as a new start of the
        // program would.
        Preferences::Open(preferences);
    }

    /// Whether opening the presentation stops at the question about the edits.
    static bool OpeningAsks(int presentId)
    {
        TaskOwner opening;
        opening.Run(GetPresentCoroutine(presentId));
        // An opening that has not ended within this limit is taken to be waiting for the user's
        // answer.
        const bool asks = !StepUntil([&] { return opening.IsIdle(); }, 3);
        // Ends the waiting opening, so that it does not go on into the rest of the test.
        opening.StopAll();
        return asks;
    }

    static PresentPtr OpenForEdit(int id)
    {
        // Only the id is given; GetForEditCoroutine fills this same object with the rest.
        const auto present = std::make_shared<PresentData>(PresentData{.Id = id});
        EXPECT_TRUE(RunTask(GetForEditCoroutine(present)));
        return present;
    }

    // Only builds the presentation: one group with one scene without markers, which bears the same
    // name and gets the media. Nothing is sent until the caller saves it.
    static PresentPtr MakeWithScene(const QString& name, std::vector<MediaBoxPtr> medias = {})
    {
        const int user = ApplicationContainer::UserId();
        const auto present = std::make_shared<PresentData>(PresentData{.Name = name, .UserId = user});
        present->RootGroup->Groups = {ToGroupData(ToSceneData(std::vector<MarkerPtr>(), name, user))};
        present->GetScenes()[0]->Medias = std::move(medias);
        return present;
    }
};

TEST_F(PresentSync, APresentationIsTheSameAfterSavingFetchingExportingAndImporting)
{
    const PresentPtr original = MakeSamplePresent();
    const ScenePtr elsewhere = Saved(MakeWithScene("Bağlı"))->GetScenes()[0];
    // A linked scene belongs to another presentation, so the journey covers a scene that is not
    // stored as this presentation's own.
    original->RootGroup->Groups[0]->Scenes.push_back(elsewhere->GetLinked());
    const QString expected = Describe(*Saved(original));
    // Guards the comparison: a text without a hidden scene, or with lost files, could match later
    // without proving anything.
    ASSERT_TRUE(expected.contains("hidden Gizli") && !expected.contains("MISSING")) << expected.toStdString();
    // The uploads so far, to be compared with what the import causes.
    const int fileCount = m_server.RequestCount("/api/file/upload");

    SwitchToDevice("second");
    const PresentPtr fetched = OpenForEdit(original->Id);
    EXPECT_TRUE(fetched->GetScenes()[2]->ExtraData.IsConnected);
    const QString exportFile = TempFolder() + "/sample.dmtp";
    const PresentPtr exported = RunTask(GetForExport(fetched));
    ASSERT_TRUE(exported && FileManager::SaveAsJson(*exported, exportFile));
    // The exported copy gives up the ids that tie it to the server, for itself and for its files.
    EXPECT_TRUE(exported->Id == 0 && std::ranges::none_of(exported->GetDFiles(), &DFile::IsValid));
    // Scenes and boxes keep the ids that an import is to renumber.
    const auto sceneAndBoxIds = [](const PresentData& present) {
        // Lists each scene's id followed by those of its boxes, so a box that moved to another
        // scene would show as well.
        std::vector<int> ids;
        for (const ScenePtr& scene : present.GetScenes()) {
            ids.push_back(scene->Id);
            std::ranges::transform(scene->Medias, std::back_inserter(ids), &MediaBoxData::Id);
        }
        return ids;
    };
    EXPECT_EQ(sceneAndBoxIds(*exported), sceneAndBoxIds(*fetched));
    // Without this the equality above could hold for nothing but zeros.
    EXPECT_TRUE(std::ranges::none_of(sceneAndBoxIds(*fetched), [](int id) { return id == 0; }));
    // Checked after the export, so it also shows that exporting left the fetched presentation as
    // it was.
    EXPECT_EQ(Describe(*fetched), expected);

    SwitchToDevice("third");
    // Another user imports the file, so nothing can be found again through the first user's ids.
    const int burak = m_server.SignIn(Burak);
    const PresentPtr imported = Version::Loader::LoadFromPath(exportFile);
    RunTask(ImportDataCoroutine(imported));
    EXPECT_EQ(Describe(*Saved(imported)), expected);
    EXPECT_EQ(imported->UserId, burak);
    // Each file is uploaded once more as the importer's own: as many uploads again as the original
    // took.
    EXPECT_EQ(m_server.RequestCount("/api/file/upload"), 2 * fileCount);

    SwitchToDevice("fourth");
    const PresentPtr played = *RunTask(GetPresentCoroutine(imported->Id));
    // Getting it ready for the player brings every file to the device, which is what the opening
    // without a server below lives on.
    ASSERT_TRUE(RunTask(GetForPlayerCoroutine(played)));
    EXPECT_TRUE(played->IsPlayable);
    m_server.Stop();
    EXPECT_EQ(Describe(*OpenForEdit(imported->Id)), expected);
}

// Runs the test below once for each way in which a request can fail.
class FailingSave : public PresentSync, public testing::WithParamInterface<Failure>
{};

TEST_P(FailingSave, NoRequestCanFailUnnoticedAndARetryCompletesTheSave)
{
    // Saved once beforehand, so that there is an id and the sample goes out as an update.
    const PresentPtr present = Saved(MakeWithScene("Empty"));
    // The sample is made while signed out and its queue is emptied, so that its files are left for
    // the save itself to send and count among the requests that fail.
    ApplicationContainer::IsLoggedIn = false;
    const PresentPtr sample = MakeSamplePresent();
    FileWizard::UploadList.clear();
    ApplicationContainer::IsLoggedIn = true;
    sample->Id = present->Id;
    sample->Date = present->Date;
    sample->IsChanged = true;

    // Each retry gets past the request that stopped the one before, and fails at the next.
    int failedSaves = 0;
    for (; failedSaves < 100; ++failedSaves) {
        // In the first round the very first request fails. Later the first one repeats what was
        // stopped before and may pass, so the second is made to fail.
        const int firstFailing = failedSaves == 0 ? 1 : 2;
        for (int attempt = 0; attempt < 3; ++attempt)
            m_server.FailOnce("/api/", GetParam(), firstFailing);
        const bool succeeded = static_cast<bool>(RunTask(SaveToServerCoroutine(sample)));
        // Drops failures that were not used up, so that they do not reach the next round.
        m_server.StopFailing();
        if (succeeded)
            break;
        // After a failed save the presentation has to count as edited still, and the device has to
        // hold the edits.
        ASSERT_TRUE(sample->IsChanged);
        ASSERT_EQ(ReadLocalCopy(sample->Id)->Name, sample->Name);
    }

    // One failed save for each request: 12 + 5 + 3 + 1 = 21. A request whose failure went
    // unnoticed, or one sent again after it had succeeded, would change the number.
    constexpr int files = 12, boxes = 5, scenes = 3, updates = 1;
    EXPECT_EQ(failedSaves, files + boxes + scenes + updates);
    EXPECT_FALSE(FileManager::IsFileExist(CachePath(*sample)));
    const QString expected = Describe(*sample);
    SwitchToDevice("second");
    EXPECT_EQ(Describe(*OpenForEdit(sample->Id)), expected);
}

// The three cover an HTTP error, an answer that carries an error number, and no answer at all.
INSTANTIATE_TEST_SUITE_P(Failures, FailingSave,
                         testing::Values(Failure::Status500, Failure::ErrorNumber,
                                         Failure::DroppedConnection));

TEST_F(PresentSync, TheFetchPrefersTheLocalCopyUntilTheServerHasSomethingNewer)
{
    const PresentPtr present = Saved(MakeWithScene("Saved"));
    present->Name = "Edited";
    SaveToCache(*present);
    EXPECT_EQ((*RunTask(GetPresentCoroutine(present->Id)))->Name, "Edited");
    // The edited copy has the date that the server knows, so the whole presentation is not
    // requested.
    EXPECT_EQ(m_server.RequestCount("/api/present/get"), 0);

    // Makes the local copy one step older than the server's version, which is all it takes for the
    // server's to win.
    --present->Date;
    SaveToCache(*present);
    EXPECT_EQ((*RunTask(GetPresentCoroutine(present->Id)))->Name, "Saved");
    // The outdated edits are removed and cannot come up again at the next opening.
    EXPECT_FALSE(FileManager::IsFileExist(CachePath(*present)));
}

// A presentation comes again from the server when it has changed there. Its media stay what they were, but
// texts are edited in place, so cards and charts fetch their text again, and only that.
TEST_F(PresentSync, AReceivedPresentationFetchesOnlyTheMediaThatTheDeviceLacks)
{
    // A presentation with one kind of media, and how many downloads of data and of previews its
    // second arrival may cause.
    struct Kind
    {
        QString Name;
        MediaBoxPtr Box;
        int Downloads;
        int Previews;
        PresentPtr Present = nullptr;
    };
    // A card costs one download for its own text; the picture inside it is not fetched again.
    std::vector<Kind> kinds{
        {"picture", MakeBox(MediaType::Picture, {ImportPicture(Qt::red)}), 0, 0},
        {"video", MakeBox(MediaType::Video, {ImportVideo()}), 0, 0},
        {"card", MakeBox(MediaType::Text, {MakeCard("Hoş geldiniz", ImportPicture(Qt::yellow))}), 1, 1},
        {"chart", MakeBox(MediaType::Chart, {MakeTextFile(R"({"Title": "Nüfus"})")}), 1, 1},
    };
    for (Kind& kind : kinds)
        kind.Present = Saved(MakeWithScene(kind.Name, {kind.Box}));

    // Opened in the editor and then played, or played at once, as the home list does.
    const auto open = [](int id) {
        // Editing first and playing the same object afterwards.
        const PresentPtr present = OpenForEdit(id);
        EXPECT_TRUE(RunTask(GetForPlayerCoroutine(present)));
        return present;
    };
    const auto play = [](int id) {
        const PresentResult fetched = RunTask(GetPresentCoroutine(id));
        EXPECT_TRUE(fetched && RunTask(GetForPlayerCoroutine(*fetched)));
        return fetched ? *fetched : nullptr;
    };
    // The two lambdas have different types, so std::function gives the pairs one type to loop
    // over.
    for (const auto& [way, receive] :
         {std::pair{"opened", std::function(open)}, {"played", std::function(play)}}) {
        // A device name for each way, so that both begin without any of the files.
        SwitchToDevice(QString("second-") + way);
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(way + (' ' + kind.Name.toStdString()));
            const PresentPtr first = receive(kind.Present->Id);
            ASSERT_TRUE(first);
            // As if a team mate had saved it since.
            --first->Date;
            // With the older date on disk, the device finds a newer version on the server at the
            // next opening.
            SaveToDisk(*first);

            // Counted here, so that the differences below cover only the second arrival and not
            // the first, which fetches everything.
            const int received = m_server.RequestCount("/api/present/get");
            const int downloads = m_server.RequestCount("/api/file/download");
            const int previews = m_server.RequestCount("/api/file/preview");
            const PresentPtr again = receive(kind.Present->Id);
            ASSERT_TRUE(again);
            EXPECT_EQ(m_server.RequestCount("/api/present/get") - received, 1);
            EXPECT_EQ(m_server.RequestCount("/api/file/download") - downloads, kind.Downloads);
            EXPECT_EQ(m_server.RequestCount("/api/file/preview") - previews, kind.Previews);
            EXPECT_FALSE(Describe(*again).contains("MISSING"));
        }
    }
}

TEST_F(PresentSync, ASaveThatWaitedForUploadsLeavesNothingUnsaved)
{
    const PresentPtr present = Static::ActivePresent = Saved(MakeWithScene("One"));
    // The import puts the picture into the upload queue, and the save has to wait for it.
    present->Logo = ImportPicture(Qt::red);
    present->IsChanged = true;
    // The queue's pass ends a moment after its last file; a quick server has finished the save by then.
    const QObject listener;
    bool hasQueueStopped = false;
    // Plays the part of a save that is done just as the queue stops: nothing is unsaved any more
    // and the saved copy is written.
    EventManager::OnFileUploadStopped.Attach(&listener, [&] {
        present->IsChanged = false;
        SaveToDisk(*present);
        hasQueueStopped = true;
    });

    ASSERT_TRUE(StepUntil([&] { return hasQueueStopped; }));

    // The end of the queue must not write the edits again after that; a file here would look like
    // unsaved work at the next start.
    EXPECT_FALSE(FileManager::IsFileExist(CachePath(*present)));
}

TEST_F(PresentSync, TheDataSourcesAreListedByKindAndFollowTheServer)
{
    const PresentPtr sources = MakeWithScene("Schools");
    sources->Properties.IsDataSource = true;
    auto& groups = sources->RootGroup->Groups;
    // Borrows a group from a second presentation, so that there are two groups of different kinds.
    groups.push_back(MakeWithScene("Districts")->RootGroup->Groups[0]);
    groups[0]->ExtraData = {.UniqueId = 71, .DataSourceType = DataSourceType::MapMarkers};
    groups[1]->ExtraData = {.UniqueId = 72, .DataSourceType = DataSourceType::GroupingPolygons};
    // Tells the program which presentation holds the data sources.
    DCache::DataSourcePresentId = Saved(sources)->Id;
    const ScenePtr schools = groups[0]->Scenes[0];
    const auto listMarkerSources = [] {
        // Stays in place until one of the two callbacks has run. It is cleared first, so that an
        // empty list also counts as an answer.
        QString answer = "no answer";
        GetMyDataSources(
            {DataSourceType::MapMarkers},
            [&](const std::vector<DataSourcePtr>& links) {
                answer.clear();
                for (const DataSourcePtr& link : links)
                    answer += QString("%1 %2/%3;").arg(link->Name).arg(link->GroupId).arg(link->SceneId);
            },
            [&](const QString& failure) { answer = failure; });
        EXPECT_TRUE(StepUntil([&] { return answer != "no answer"; }));
        return answer;
    };

    SwitchToDevice("second");
    m_server.FailOnce("/api/present/get", Failure::ErrorNumber);
    EXPECT_EQ(listMarkerSources(), STR::PresentRequestFailed());
    // The same question succeeds right after the failure, so the failure was not remembered. Only
    // group 71 is listed; 72 is of the other kind.
    EXPECT_EQ(listMarkerSources(), QString("Schools 71/%1;").arg(schools->Id));

    // Once it is saved on this device, and once it has to be downloaded.
    for (const char* device : {"second", "first"}) {
        // First the device that asks saves the new name itself; then another device does, and the
        // asking one has to fetch it.
        SwitchToDevice(device);
        schools->Name = device;
        Saved(sources);
        SwitchToDevice("second");
        EXPECT_EQ(listMarkerSources(), QString("%1 71/%2;").arg(device).arg(schools->Id));
    }
}

TEST_F(PresentSync, AScenesBoxesAreAddedBeforeItAsksForItsId)
{
    const int user = ApplicationContainer::UserId();
    const PresentPtr present = Saved(MakeWithScene("First"));
    const GroupPtr group = present->RootGroup->Groups[0];
    const ScenePtr a = ToSceneData(std::vector<MarkerPtr>(), "A", user);
    const DFilePtr picture = ImportPicture(Qt::red);
    // The picture is prepared for the server ahead of the save, so the test can concentrate on
    // boxes and scenes.
    ASSERT_TRUE(RunTask(GetForWeb(picture)));
    a->Medias = {MakeBox(MediaType::Picture, {picture})};
    group->Scenes.push_back(a);
    group->Groups.push_back(ToGroupData(ToSceneData(std::vector<MarkerPtr>(), "B", user)));
    present->RootGroup->LinkChildren();

    const auto saveOrder = [&] {
        // Requests up to here are skipped below, so that the order covers this save alone.
        const std::size_t before = m_server.Requests().size();
        const bool isSaved = static_cast<bool>(RunTask(SaveToServerCoroutine(present)));
        QStringList order;
        for (const ReceivedRequest& request : m_server.Requests() | std::views::drop(before)) {
            const QString path = QString::fromUtf8(request.Path()).remove("/api/");
            // Keeps only the three paths that matter; other requests of the save would only
            // clutter the order.
            if (QStringList{"scene/new", "mediabox/add", "present/update"}.contains(path))
                order << path;
        }
        return QString("%1: %2").arg(isSaved ? "saved" : "failed", order.join(", "));
    };
    // A box that fails takes no id for its scene.
    m_server.FailOnce("/api/mediabox/add", Failure::ErrorNumber);
    // "B", in the inner group and without boxes, gets its id first. Then the box of "A" fails, and
    // no id is requested for "A".
    EXPECT_EQ(saveOrder(), "failed: scene/new, mediabox/add");
    EXPECT_EQ(a->Id, 0);
    // "B" has its id by now and is not sent again; for "A" the box goes first, then the scene, and
    // the presentation comes last.
    EXPECT_EQ(saveOrder(), "saved: mediabox/add, scene/new, present/update");
    EXPECT_NE(a->Id, 0);
}

TEST_F(PresentSync, AKillBetweenTheServersSaveAndTheDevicesNoteAsksNothing)
{
    const PresentPtr present =
        MakeWithScene("Harbour", {MakeBox(MediaType::Picture, {ImportPicture(Qt::red)})});
    present->GetScenes()[0]->MapData->MapMarkers = {std::make_shared<MapMarkerData>()};
    // The inner call creates the presentation on the server and the outer one updates it.
    Saved(Saved(present));
    const auto killedWhileSending = &PresentSync::KilledWhileSending;

    present->GetScenes()[0]->Name = "Renamed";
    killedWhileSending(present);
    // Makes sure that the device is back at the moment of sending, with the edits marked as
    // unsaved.
    ASSERT_TRUE(ReadLocalCopy(present->Id)->IsChanged);
    // A question to the user would keep this from ending within the limit.
    PresentResult opened = RunTask(GetPresentCoroutine(present->Id), 10);
    ASSERT_TRUE(opened);
    EXPECT_FALSE((*opened)->IsChanged);
    EXPECT_EQ((*opened)->GetScenes()[0]->Name, "Renamed");
    // The server holds these edits, so the device gives up its file of unsaved ones.
    EXPECT_FALSE(FileManager::IsFileExist(CachePath(*present)));

    // Also when the save gave the server new scenes, whose ids the unsaved edits never learnt.
    const int user = ApplicationContainer::UserId();
    const ScenePtr quay = ToSceneData(std::vector<MarkerPtr>(), "Quay", user);
    quay->Medias = {MakeBox(MediaType::Picture, {ImportPicture(Qt::blue)})};
    (*opened)->RootGroup->Groups[0]->Scenes.push_back(quay);
    (*opened)->RootGroup->Groups.push_back(ToGroupData(ToSceneData(std::vector<MarkerPtr>(), "Dock", user)));
    (*opened)->RootGroup->LinkChildren();
    killedWhileSending(*opened);
    // The id given by the server was lost with the kill: in the restored edits the new scene still
    // has 0.
    ASSERT_EQ(ReadLocalCopy(present->Id)->GetScenes().at(1)->Id, 0);
    // Run by an owner instead of RunTask, so that a question ends in the message below and not
    // just in a wait.
    TaskOwner reopening;
    PresentPtr reopened;
    reopening.Run(GetPresentCoroutine(present->Id), [&](const PresentResult& result) {
        if (result)
            reopened = *result;
    });
    ASSERT_TRUE(StepUntil([&] { return reopening.IsIdle(); }, 10))
        << "It asks about edits that the server holds.";
    ASSERT_TRUE(reopened);
    EXPECT_FALSE(reopened->IsChanged);
    QStringList names;
    for (const ScenePtr& scene : reopened->GetScenes()) {
        // An id of 0 would mean that the restored edits were opened as they were, and the next
        // save would send the scene as a new one.
        EXPECT_NE(scene->Id, 0) << scene->Name.toStdString();
        names << scene->Name;
    }
    EXPECT_EQ(names, QStringList({"Renamed", "Quay", "Dock"}));
    opened = PresentResult::Success(reopened);

    // Edits made after that send are still asked about.
    (*opened)->GetScenes()[0]->Name = "Sent";
    killedWhileSending(*opened);
    const PresentPtr afterTheKill = ReadLocalCopy(present->Id);
    afterTheKill->GetScenes()[0]->Name = "Edited again";
    // The file no longer is what the note says was sent, so the edits cannot be dropped without
    // asking.
    SaveToCache(*afterTheKill);
    EXPECT_TRUE(OpeningAsks(present->Id)) << "It waits for the answer.";
}

/// Killed after the answer, while the device writes it down: with the saved copy written and the unsaved
/// edits still there, or with those deleted and the note still kept. The next opening has the edit, keeps no
/// unsaved edits and asks nothing.
TEST_F(PresentSync, AKillWhileTheAnswerIsWrittenDownLosesAndAsksNothing)
{
    // Two moments in the order in which the device writes: the saved copy is there and the edits
    // still lie beside it, or the edits are gone too and only the note is left.
    for (const bool areEditsDeleted : {false, true}) {
        SCOPED_TRACE(areEditsDeleted ? "edits deleted" : "saved copy written");
        const PresentPtr present = Saved(MakeWithScene("Harbour"));
        present->GetScenes()[0]->Name = areEditsDeleted ? "Deleted" : "Written";
        present->IsChanged = true;
        const QString preferences = TempFolder() + "/preferences.json";
        QByteArray unsavedEdits;
        QByteArray note;
        // Takes the edits and the note while the save is going out; both are put back below as
        // each moment requires.
        const auto keep = [&] {
            Preferences::Save();
            unsavedEdits = FileManager::ReadAllBytes(CachePath(*present));
            note = FileManager::ReadAllBytes(preferences);
        };
        ASSERT_TRUE(RunTask(SaveToServerCoroutine(present, keep)));
        // A save that ran to its end leaves no edits, which is why the first case has to bring
        // them back.
        ASSERT_FALSE(FileManager::IsFileExist(CachePath(*present)));
        FileManager::WriteAllBytes(preferences, note);
        if (!areEditsDeleted)
            FileManager::WriteAllBytes(CachePath(*present), unsavedEdits);
        Preferences::Open(preferences);

        EXPECT_FALSE(OpeningAsks(present->Id));
        const PresentResult opened = RunTask(GetPresentCoroutine(present->Id), 10);
        ASSERT_TRUE(opened);
        // The opened name is the edit, so the saved copy was not passed over for something older.
        EXPECT_EQ((*opened)->GetScenes()[0]->Name, present->GetScenes()[0]->Name);
        EXPECT_FALSE((*opened)->IsChanged);
        EXPECT_FALSE(FileManager::IsFileExist(CachePath(*present)));
    }
}

/// The unsaved edits are written again while a save is under way, and then the program is killed as the
/// save goes out: by this program, the save has those edits and the next opening asks nothing; by another
/// one, whose edits the save does not have, it asks.
TEST_F(PresentSync, UnsavedEditsWrittenDuringASaveAreKeptOrAskedAbout)
{
    for (const bool byThisProgram : {true, false}) {
        SCOPED_TRACE(byThisProgram ? "this program" : "another program");
        const PresentPtr present = Saved(MakeWithScene("Harbour"));
        // Goes through JSON to get a presentation of its own, so that changing it leaves the first
        // one alone.
        const PresentPtr other = Json::FromText<PresentPtr>(Json::ToText(present));
        other->GetScenes()[0]->Name = "Another window";
        other->IsChanged = true;
        present->GetScenes()[0]->Name = "This window";

        // Right after the save's own write of the unsaved edits, before it notes what it sends.
        const QObject listener;
        bool isWritten = false;
        EventManager::OnPresentSavedToCache.Attach(&listener, [&] {
            // The handler writes the edits itself, which raises the same event again; only the
            // first call may do so.
            if (std::exchange(isWritten, true))
                return;
            if (byThisProgram) {
                present->GetScenes()[0]->Name = "Edited during the save";
                // The edit goes through the program's own functions, so the running save can know
                // of it.
                Save(present, true);
                ASSERT_TRUE(SaveToCache(*present));
            } else {
                // Written straight to the file, past those functions, as another program would do.
                FileManager::WriteAllBytes(CachePath(*present), Json::ToText(*other));
            }
        });
        KilledWhileSending(present);
        // Ends the handler before the presentation is opened again and before the listener goes
        // out of scope.
        EventManager::OnPresentSavedToCache.Detach(&listener);
        ASSERT_TRUE(isWritten);

        if (byThisProgram) {
            const PresentResult opened = RunTask(GetPresentCoroutine(present->Id), 10);
            ASSERT_TRUE(opened);
            EXPECT_EQ((*opened)->GetScenes()[0]->Name, "Edited during the save");
        } else {
            // The foreign edits still lie on the disk, and the opening waits for a decision about
            // them.
            EXPECT_EQ(ReadLocalCopy(present->Id)->GetScenes()[0]->Name, "Another window");
            EXPECT_TRUE(OpeningAsks(present->Id)) << "The other program's edits would be dropped unasked.";
        }
    }
}

/// What reaches the server and what a save notes for the conflict check, byte for byte, over a presentation
/// whose dates are fixed: the dates that a scene's form takes from the clock read as "now".
TEST_F(PresentSync, ASaveSendsAndNotesWhatItAlwaysHas)
{
    const int user = ApplicationContainer::UserId();
    const auto pin = [](const QString& name, Vector2 place) {
        const auto marker = std::make_shared<MapMarkerData>();
        marker->Name = name;
        marker->Coordinates = {place};
        return marker;
    };
    // Quotes, backslashes, line breaks, tabs and letters beyond ASCII are here on purpose: they
    // fix how the text is escaped as well as what it holds.
    const PresentPtr present = MakeWithScene("Liman \"Kordon\"\n");
    present->Properties.PresenterName = "Ayşe\\Yılmaz";
    present->GetScenes()[0]->MapData->MapMarkers = {pin("Saat Kulesi", {1, 2}),
                                                    pin("\"quoted\"\ttab ğüşiöç €", {3.25f, -4.5f})};
    present->RootGroup->Groups[0]->Groups = {ToGroupData(ToSceneData({pin("İç", {5, 6})}, "Alt", user))};
    present->RootGroup->LinkChildren();
    // Gives every group and scene a date of its own by counting up, so that two dates which
    // changed places would alter the text. It is called before each save, as a save may set new
    // dates.
    const auto fixDates = [&] {
        present->Date = 133'000'000'000'000'000;
        std::int64_t date = 133'100'000'000'000'000;
        present->RootGroup->Date = date++;
        for (const GroupPtr& group : present->GetGroups())
            group->Date = date++;
        for (const ScenePtr& scene : present->GetScenes())
            scene->Date = date++;
    };
    const auto sha = [](const QByteArray& bytes) {
        return QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    // The form, without the credentials before it.
    const auto sentForm = [&](const QByteArray& path, std::int64_t since) {
        const QByteArray body = m_server.Requests(path).back().Body;
        // The search text ends with the brace of the form and has ten characters before it, so +10
        // starts at that brace. The last byte dropped below is the brace that closes the whole
        // body.
        const qsizetype start = body.indexOf("\"Present\":{");
        EXPECT_GT(start, 0);
        QByteArray form = body.sliced(start + 10).chopped(1);
        const QRegularExpression date(R"("Date":(\d+))");
        // The matches are taken from a QString made of the form, so replacing text in the form
        // does not disturb the loop.
        for (auto match = date.globalMatch(form); match.hasNext();) {
            const auto found = match.next();
            const std::int64_t value = found.captured(1).toLongLong();
            // Only a date between the start of the save and the present moment comes from the
            // clock; the fixed dates lie outside that span and are kept.
            if (value >= since && value <= FileTime::Now())
                form.replace(found.captured(0).toUtf8(), "\"Date\":\"now\"");
        }
        return form;
    };

    fixDates();
    std::int64_t since = FileTime::Now();
    Saved(present);
    const QByteArray added = sentForm("/api/present/add", since);
    // Any change in fields, order, escaping or number format gives another hash. The text is
    // printed on a mismatch, because the hash alone does not say what differs.
    EXPECT_EQ(sha(added), "d72cf4abeab62aff4cdc2b0a8b9bbe695c2c711a7636d62c7b688d2d3c6bf167")
        << added.toStdString();

    fixDates();
    present->GetScenes()[0]->Name = "Edited";
    present->IsChanged = true;
    QString note;
    QByteArray unsavedEdits;
    since = FileTime::Now();
    EXPECT_TRUE(RunTask(SaveToServerCoroutine(present, [&] {
        // Read while the save goes out, when the note is already set and the edits are still on
        // disk.
        note = Preferences::GetString(PreferenceKeys::SentForm(present->Id));
        unsavedEdits = FileManager::ReadAllBytes(CachePath(*present));
    })));
    const QByteArray updated = sentForm("/api/present/update", since);
    EXPECT_EQ(sha(updated), "e82c76d6a4744b6f9e1a1a8f17c915cd6d63b60905837ecbad82597b1aeac7ad")
        << updated.toStdString();
    // Two hashes with a space between them; the two checks that follow show what each is taken
    // from.
    EXPECT_EQ(note, "b850b162aa5d27413c8b6a4c18bccd82e5bc853ad026894f19544473625421f0 "
                    "27f337867ec0c3da644eb12f7cf3ce504fdea21cc214dfe88f8552aac74ffe90");
    // The second half is the unsaved-edits file as written, which also names the account that made the edits.
    EXPECT_EQ(note.section(' ', 1), sha(unsavedEdits));
    // The word "now" is turned back into a number, since the form could not be read otherwise;
    // which number does not matter, as the dates are set to 0.
    EXPECT_EQ(note.section(' ', 0, 0), PrintWithoutDates(QByteArray(updated).replace("\"now\"", "0")));
}

/// Whatever a date holds, and wherever it lies, the note's print of a form is that of the form as sent with
/// the dates of the presentation, its groups and its scenes as 0; the rest of the text stays as it is, also
/// where a name or a description holds the text of a date.
TEST_F(PresentSync, TheNoteReadsEachDateOfTheFormAsZeroAndNothingElse)
{
    const int user = ApplicationContainer::UserId();
    // Looks just like a date field of the form. Inside a name its quotes are escaped, and that is
    // how it has to be told from a real one.
    const QString dateText = R"("Date":133100000000000001,)";
    const PresentPtr present = MakeWithScene("Tour " + dateText);
    // Three groups deep below the root's own, each with a scene.
    GroupPtr parent = present->RootGroup->Groups[0];
    // Each round hangs one group under the one before, with the text of a date in the group's name
    // and in the scene's description.
    for (int depth = 1; depth <= 3; ++depth) {
        const GroupPtr child =
            ToGroupData(ToSceneData(std::vector<MarkerPtr>(), QString("Level %1").arg(depth), user));
        child->Name = QString(R"("Date":%1)").arg(-depth);
        child->Scenes[0]->Description = dateText + "\"Date\":0";
        parent->Groups = {child};
        parent = child;
    }
    present->RootGroup->LinkChildren();
    Saved(present);

    using Limits = std::numeric_limits<std::int64_t>;
    // The values differ in length and sign up to both ends of the type, so a print that expects a
    // certain number of digits would fail.
    for (const std::int64_t date : {Limits::min(), std::int64_t{-1}, std::int64_t{0}, std::int64_t{7},
                                    std::int64_t{133'100'000'000'000'001}, Limits::max()}) {
        SCOPED_TRACE(date);
        present->Date = date;
        std::int64_t groupDate = date;
        // Turns the sign from group to group: 7 gives -7, 7, -7. The smallest value has no
        // positive counterpart, so the largest is used instead of an overflowing negation.
        for (const GroupPtr& group : present->GetGroups())
            group->Date = groupDate = groupDate == Limits::min() ? Limits::max() : -groupDate;
        present->IsChanged = true;
        QString note;
        ASSERT_TRUE(RunTask(SaveToServerCoroutine(
            present, [&] { note = Preferences::GetString(PreferenceKeys::SentForm(present->Id)); })));

        const QByteArray body = m_server.Requests("/api/present/update").back().Body;
        const QByteArray form = body.sliced(body.indexOf("\"Present\":{") + 10).chopped(1);
        EXPECT_EQ(note.section(' ', 0, 0), PrintWithoutDates(form));
        const auto sent = Json::FromText<PresentDataWeb>(form);
        // The zeros belong to the print only; the server gets the real date.
        EXPECT_EQ(sent.Date, date);
        EXPECT_EQ(sent.Name, "Tour " + dateText);
        // Starts at the group below the root and goes one level down in each round.
        const GroupDataWeb* group = &sent.RootGroup.Groups.at(0);
        for (int depth = 1; depth <= 3; ++depth) {
            group = &group->Groups.at(0);
            EXPECT_EQ(group->Name, QString(R"("Date":%1)").arg(-depth));
            EXPECT_EQ(group->Scenes.at(0).Description, dateText + "\"Date\":0");
        }
    }
}

TEST_F(PresentSync, TheUnsavedEditsPrintIsThatOfTheLastWriteWithoutReadingItBack)
{
    const auto sha = [](const QByteArray& bytes) {
        return QString(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
    };
    const PresentPtr present = Saved(MakeWithScene("Harbour"));
    // Made before the first write, so it can follow every write that the program does from here
    // on.
    const UnsavedEditsPrint print(*present);
    EXPECT_EQ(print.Value(), sha({})) << "No file counts as an empty one.";

    present->IsChanged = true;
    ASSERT_TRUE(SaveToCache(*present));
    const QByteArray written = FileManager::ReadAllBytes(CachePath(*present));
    // Changes the file behind the program's back. The print has to stay that of the program's own
    // write, which shows that the file is not read again.
    FileManager::WriteAllBytes(CachePath(*present), "changed by something else");
    EXPECT_EQ(print.Value(), sha(written));
    // What it says of a file that it has not seen written.
    EXPECT_EQ(UnsavedEditsPrint(*present).Value(), sha("changed by something else"));

    {
        // Writes fail as long as this object lives, hence the block around it.
        const FullDisk full;
        present->Name = "Lost";
        EXPECT_FALSE(SaveToCache(*present));
    }
    EXPECT_EQ(print.Value(), sha(written)) << "A failed write leaves the file as it was.";
    ASSERT_TRUE(SaveToDisk(*present));
    // Writing the saved copy deletes the unsaved edits, and the print is that of no file again.
    EXPECT_EQ(print.Value(), sha({}));
}

TEST_F(PresentSync, ASaveThatThisDeviceCannotKeepSaysSoAndLosesNothing)
{
    // Either nothing can be written from the start, or the space runs out only when the request is
    // on its way.
    for (const bool fillsAsItGoesOut : {false, true}) {
        SCOPED_TRACE(fillsAsItGoesOut ? "the disk fills as the save goes out" : "the disk is full");
        SwitchToDevice("first");
        const PresentPtr present = Saved(MakeWithScene("Harbour"));
        present->GetScenes()[0]->Name = "Renamed";
        present->IsChanged = true;
        ++present->EditCount;

        std::optional<FullDisk> full;
        if (!fillsAsItGoesOut)
            full.emplace();
        // Filling the disk from the callback puts the failure after the edits were written and
        // before the answer is stored.
        const PresentResult result = RunTask(SaveToServerCoroutine(present, [&] { full.emplace(); }));
        // The space is given back before the checks, as the devices below have to write again.
        full.reset();
        EXPECT_FALSE(result);
        // The result is a failure and still says that the server has the changes, so a caller can
        // tell this from a save that was lost.
        EXPECT_TRUE(ReachedTheServer(result));
        EXPECT_TRUE(
            result.Message.startsWith("The server has the changes, but this device could not keep them"))
            << qPrintable(result.Message);

        // A device that has not seen this presentation, so what it opens comes from the server.
        SwitchToDevice(fillsAsItGoesOut ? "reader-2" : "reader-1");
        const PresentResult stored = RunTask(GetPresentCoroutine(present->Id));
        ASSERT_TRUE(stored);
        EXPECT_EQ((*stored)->GetScenes()[0]->Name, "Renamed");

        // Started again: the server's version comes without a question, as nothing here is newer.
        SwitchToDevice("first");
        // Reads the preferences from the file again, so that nothing the process still remembers
        // can help.
        Preferences::Open(TempFolder() + "/preferences.json");
        const PresentResult opened = RunTask(GetPresentCoroutine(present->Id), 10);
        ASSERT_TRUE(opened);
        EXPECT_EQ((*opened)->GetScenes()[0]->Name, "Renamed");
        EXPECT_FALSE((*opened)->IsChanged);
        EXPECT_FALSE(FileManager::IsFileExist(CachePath(*present)));
    }
}

TEST_F(PresentSync, AnUnreadableCopyIsReportedOfflineAndDownloadedOnline)
{
    const PresentPtr present = Saved(MakeWithScene("Saved"));
    FileManager::WriteAllText(Path(*present), "{\"Id\": ");

    ApplicationContainer::IsLoggedIn = false;
    // The overlay is started here as a caller would; the failed opening has to end it.
    DProgress::Begin();
    EXPECT_FALSE(RunTask(GetForEditCoroutine(present)));
    EXPECT_FALSE(DProgress::InProgress());
    // The user is told that the presentation could not be read, as there is no server to ask.
    EXPECT_EQ(UyariPenceresi::aktif->Message(), STR::ErrorOnReadingPresent());

    ApplicationContainer::IsLoggedIn = true;
    EXPECT_EQ(OpenForEdit(present->Id)->Name, "Saved");
}

TEST_F(PresentSync, ABrokenBoxStopsThePlayerAndEndsTheOverlay)
{
    const PresentPtr present =
        MakeWithScene("Broken", {MakeBox(MediaType::Picture, {std::make_shared<DFile>()})});

    DProgress::Begin();
    EXPECT_FALSE(RunTask(GetForPlayerCoroutine(present)));

    // The failure is logged for the group and for the presentation around it, so it was passed up
    // and not swallowed on the way.
    EXPECT_TRUE(LogContains("RootGroup GetForPlayer failed: " + QString::number(present->Id)));
    EXPECT_TRUE(LogContains("PresentationData GetForPlayer failed: " + QString::number(present->Id)));
    EXPECT_FALSE(DProgress::InProgress());
    ASSERT_TRUE(UyariPenceresi::aktif);
    EXPECT_EQ(UyariPenceresi::aktif->Message(), STR::ErrorOnReadingPresent());
    // A presentation that failed is neither marked as playable nor written to the device.
    EXPECT_FALSE(present->IsPlayable || FileManager::IsFileExist(Path(*present)));
}

TEST_F(PresentSync, UnsavedEditsOutliveAFailedWriteOfTheSavedCopy)
{
    PresentData present{.Id = 5};
    SaveToCache(present);
    // A folder stands where the saved copy would go, which makes the write fail.
    FileManager::CreateDirectory(Path(present));

    EXPECT_FALSE(SaveToDisk(present));
    // The edits may be deleted only after the saved copy is written; in the other order both would
    // be lost here.
    EXPECT_TRUE(FileManager::IsFileExist(CachePath(present)));
}

TEST_F(PresentSync, MissingDataStopsAnExportButNotTheShow)
{
    const int id = Saved(MakeWithScene("One", {MakeBox(MediaType::Picture, {ImportPicture(Qt::red)})}))->Id;
    SwitchToDevice("second");
    const PresentPtr present = OpenForEdit(id);
    // The second device has opened the presentation but not yet its picture, and from here on it
    // cannot get it.
    m_server.FailAlways("/api/file/download", Failure::ErrorNumber);

    EXPECT_FALSE(RunTask(GetForExport(present)));
    // The show goes on without the picture, but the local copy is not marked as playable, as
    // something is still lacking.
    EXPECT_TRUE(RunTask(GetForPlayerCoroutine(present)));
    EXPECT_FALSE(ReadLocalCopy(id)->IsPlayable);
}

TEST_F(PresentSync, UnlinkingKeepsTheRecordsAndWhatIsHidden)
{
    const PresentPtr present =
        Saved(MakeWithScene("One", {MakeBox(MediaType::Picture, {ImportPicture(Qt::red)})}));
    const ScenePtr scene = present->GetScenes()[0];
    const GroupPtr group = present->RootGroup->Groups[0];
    // Kept to compare the object itself later, not just its content.
    const MapDataPtr map = scene->MapData;
    const int oldId = scene->Id;
    group->DisableScene(oldId);
    present->RootGroup->LinkChildren();
    Static::ActivePresent = present;
    SceneListView::SetActiveScene(scene);

    m_server.FailOnce("/api/scene/new", Failure::ErrorNumber);
    EXPECT_FALSE(RunTask(UnlinkCoroutine(present)));
    // The refused request leaves the scene with its old id, so the unlinking can be tried again.
    EXPECT_EQ(scene->Id, oldId);

    EXPECT_TRUE(RunTask(UnlinkCoroutine(present)));
    // Compares pointers: the scene has to be the same object, because the list view and others may
    // hold it.
    EXPECT_EQ(present->GetScenes(), std::vector{scene});
    EXPECT_EQ(scene->MapData, map);
    EXPECT_NE(scene->Id, oldId);
    // An id of 0 lets the next save add the box as a new one that belongs to the unlinked scene.
    EXPECT_EQ(scene->Medias[0]->Id, 0);
    // Hidden scenes are kept by id, so the list has to take over the new one, or the scene would
    // appear in the show.
    EXPECT_EQ(group->DisabledScenes, std::vector{scene->Id});
}

TEST_F(PresentSync, ATeamMatesUnlinkedCopyHasCardsOfItsOwn)
{
    const DFilePtr card = MakeCard("Hers", ImportPicture(Qt::green));
    const PresentPtr source = Saved(MakeWithScene("Source", {MakeBox(MediaType::Text, {card})}));
    const QString expected = Describe(card);
    ASSERT_TRUE(RunTask(Process(DataServer_TogglePresentShare{source->Id, true})));
    const auto cardOf = [](const PresentPtr& present) {
        return present->GetScenes()[0]->Medias[0]->MediaDatas[0];
    };

    SwitchToDevice("burak");
    const int burak = m_server.SignIn(Burak);
    // The copy is Burak's, but its scenes and cards are still those of the source.
    const PresentPtr copy = OpenForEdit(source->Id)->GetLinked(burak);
    // A card of one's own needs the text of the original, so a failed download has to stop the
    // unlinking before any scene gets a new id.
    m_server.FailOnce("/api/file/download", Failure::Status500);
    EXPECT_FALSE(RunTask(UnlinkCoroutine(copy)));
    EXPECT_EQ(copy->GetScenes()[0]->Id, source->GetScenes()[0]->Id);

    ASSERT_TRUE(RunTask(UnlinkCoroutine(copy)));
    const DFilePtr ownCard = cardOf(Saved(copy));
    // Edits the text of the copied card; had the unlinking kept the file shared, this would change
    // hers as well.
    ownCard->DataString = FileManager::ReadAllText(ReadDataPath(*ownCard)).replace("Hers", "His");
    ASSERT_TRUE(SaveData(ownCard, true));
    // Waits until the changed text is on the server, since the third device can only see it there.
    ASSERT_TRUE(FinishUploads());

    SwitchToDevice("third");
    EXPECT_EQ(Describe(cardOf(OpenForEdit(copy->Id))), QString(expected).replace("Hers", "His"));
    // The source still shows her text.
    EXPECT_EQ(Describe(cardOf(OpenForEdit(source->Id))), expected);
}

TEST_F(PresentSync, ATeamMatesLinkedSceneThatChangedBeforeASaveIsFetchedAfterIt)
{
    // Burak's tour, shared with the team, and Ayşe's copy of it, which links his two scenes.
    const int burak = m_server.SignIn(Burak);
    const PresentPtr tour = MakeWithScene("Liman");
    tour->Name = "Kıyı Turu";
    tour->RootGroup->Groups[0]->Scenes.push_back(ToSceneData(std::vector<MarkerPtr>(), "Sahil", burak));
    Saved(tour);
    ASSERT_TRUE(RunTask(Process(DataServer_TogglePresentShare{tour->Id, true})));
    const auto sahilOf = [](const PresentPtr& present) { return present->GetScenes()[1]; };

    SwitchToDevice("ayse");
    m_server.SignIn(Ayse);
    PresentPtr copy;
    DProgress::Begin();
    // With false the scenes of the copy remain links to his; with true, as in a later test, they
    // are unlinked.
    CopyPresentByPresentOnlyInfo(tour, "Kıyı Turu", false, [&](const PresentPtr& made) { copy = made; }, {});
    ASSERT_TRUE(StepUntil([&] { return copy != nullptr; }));
    DProgress::End();
    const int downloads = m_server.RequestCount("/api/present/get");
    const PresentPtr editing = OpenForEdit(copy->Id);
    ASSERT_TRUE(IsForeign(*sahilOf(editing)));
    // Making the copy left a usable version on the device, so opening it downloads nothing.
    EXPECT_EQ(m_server.RequestCount("/api/present/get"), downloads);

    // While her editor is open, he adds a photo to "Sahil".
    SwitchToDevice("burak");
    m_server.SignIn(Burak);
    const PresentPtr his = OpenForEdit(tour->Id);
    sahilOf(his)->Medias.push_back(MakeBox(MediaType::Picture, {ImportPicture(Qt::blue)}));
    const QString expected = Describe(*sahilOf(Saved(his)));

    // The server keeps his version whatever she sends, and her device fetches it.
    SwitchToDevice("ayse");
    m_server.SignIn(Ayse);
    // She changes only a setting of the presentation, while her "Sahil" is still the one without
    // the photo.
    editing->Properties.PresenterName = "Ayşe";
    Save(editing, true);
    Saved(editing);
    const PresentPtr reopened = OpenForEdit(copy->Id);
    // His photo is there, although the scene she sent did not have it; her own change has survived
    // as well.
    ASSERT_EQ(Describe(*sahilOf(reopened)), expected);
    EXPECT_EQ(Describe(sahilOf(reopened)->Medias[0]->MediaDatas[0]),
              Describe(sahilOf(his)->Medias[0]->MediaDatas[0]));
    EXPECT_EQ(reopened->Properties.PresenterName, "Ayşe");

    // Without a newer version on the server, a save claims the one it made and the next opening uses it;
    // when the scenes' versions cannot be learnt, it does not.
    for (const bool isKnown : {true, false}) {
        // Without the list of scenes the save cannot tell whether it has the newest versions.
        if (!isKnown)
            m_server.FailOnce("/api/scene/getlist", Failure::Status500);
        Saved(OpenForEdit(copy->Id));
        const int afterSave = m_server.RequestCount("/api/present/get");
        EXPECT_EQ(Describe(*sahilOf(OpenForEdit(copy->Id))), expected);
        // In the known case the saved copy serves and no request is added; otherwise the next
        // opening costs one download.
        EXPECT_EQ(m_server.RequestCount("/api/present/get"), afterSave + (isKnown ? 0 : 1));
    }
}

TEST_F(PresentSync, ACopyIsANewPresentationAndAFailedUnlinkEndsTheOverlay)
{
    const PresentPtr source = Saved(MakeWithScene("Source"));
    PresentPtr copy;
    const auto startCopy = [&] {
        DProgress::Begin();
        CopyPresentByPresentOnlyInfo(source, "Copy", true, [&](const PresentPtr& made) { copy = made; }, {});
        // The overlay ends on success and on failure alike, so waiting for it covers both calls
        // below.
        return StepUntil([] { return !DProgress::InProgress(); });
    };

    m_server.FailOnce("/api/scene/new", Failure::Status500);
    ASSERT_TRUE(startCopy());
    EXPECT_EQ(UyariPenceresi::aktif->Message(), STR::UnlinkingScenesFailed());

    ASSERT_TRUE(startCopy() && copy);
    EXPECT_NE(copy->Id, source->Id);
    // A different scene id shows that the copy was unlinked and does not share the scene with its
    // source.
    EXPECT_NE(copy->GetScenes()[0]->Id, source->GetScenes()[0]->Id);
}

TEST_F(PresentSync, ARefusedShareChangesNothing)
{
    const PresentPtr present = Saved(MakeWithScene("One"));
    // The refused attempt comes first, while the presentation is not shared yet, so a wrong change
    // would be visible.
    for (const bool isRefused : {true, false}) {
        if (isRefused)
            m_server.FailOnce("/api/present/share", Failure::ErrorNumber);
        // Empty until one of the callbacks has run, which tells "no answer yet" from "failed".
        std::optional<bool> succeeded;
        SetShareToggle(
            present, true, [&](const QString&) { succeeded = true; },
            [&](const QString&) { succeeded = false; });
        ASSERT_TRUE(StepUntil([&] { return succeeded.has_value(); }));
        EXPECT_EQ(succeeded, !isRefused);
        EXPECT_EQ(present->IsShared, !isRefused);
    }
}

TEST_F(PresentSync, AReceivedGroupRestoresItsOrderAndLosesNoScene)
{
    GroupDataWeb form{.ExtraData = SerializeObject(GroupExtraData{.SceneSorting = {30, 10, 20}})};
    for (const int id : {99, 10, 20, 10, 30})
        form.Scenes.push_back({.Id = id});

    const GroupPtr group = RunTask(GetForEditCoroutine(form));
    std::vector<int> ids;
    for (const ScenePtr& scene : group->Scenes)
        ids.push_back(scene->Id);
    // The stored order comes first: 30, 10, 20. What it does not account for follows in the order
    // received: 99, which it does not name, and the second 10.
    EXPECT_EQ(ids, (std::vector{30, 10, 20, 99, 10}));

    // One scene whose map cannot be read makes the whole group fail, rather than come back with a
    // scene less.
    form.Scenes[2].MapData = "{";
    EXPECT_FALSE(RunTask(GetForEditCoroutine(form)));
}

TEST_F(PresentSync, TheServerFormCutsLongTexts)
{
    const GroupPtr group = MakeWithScene(QString(40, 'n'))->RootGroup->Groups[0];
    group->Scenes[0]->Description = QString(300, 'd');

    const GroupDataWeb form = RunTask(GetForWeb(group)).value();

    // One character too many in each case: 40 becomes 39 and 300 becomes 299.
    EXPECT_EQ(form.Name.size(), 39);
    EXPECT_EQ(form.Scenes[0].Description.size(), 299);
}

TEST_F(PresentSync, APastedCardHasItsOwnPicturesOnOtherDevices)
{
    const MediaBoxPtr box = MakeBox(MediaType::Text, {MakeCard("Card", ImportPicture(Qt::green))});
    const QString expected = Describe(box->MediaDatas[0]);
    // Makes a copy that does not depend on the files of the original box, as a paste needs it.
    const MediaBoxPtr pasted = RunTask(GetForExport(box));

    ImportData(pasted);
    ASSERT_TRUE(FinishUploads());

    SwitchToDevice("second");
    // Opened by the id that the pasted card got from the server. The text includes the picture
    // inside, so that has to be uploaded under an id of its own too.
    EXPECT_EQ(Describe(RunTask(FileWizard::GetDFile(pasted->MediaDatas[0]->Id))), expected);
}

TEST_F(PresentSync, TheLoaderUpgradesTheFirstFormatAndRefusesWhatItDoesNotKnow)
{
    // A text without a version is refused like one with an unknown number.
    for (const char* text : {"{}", R"({"Version": 2})", R"({"Version": 4})"})
        EXPECT_FALSE(Version::Loader::LoadFromJson(text)) << text;
    EXPECT_FALSE(Version::Loader::LoadFromPath(TempFolder() + "/missing.dmtp"));

    // The first format carries the picture inside the JSON as Base64, so the upgrade has to make a
    // real file of it.
    const QByteArray picture = FileManager::ReadAllBytes(WritePicture("old.png", Qt::blue)).toBase64();
    const PresentPtr old = Version::Loader::LoadFromJson(
        R"({"Version": 1, "Logo": {"FileName": "old.PNG", "Description": "logo", "RawData": ")" + picture
        + "\"}}");
    RunTask(ImportDataCoroutine(old));
    // Read as format, description, width and colour: a PNG 64 pixels wide, with only the blue
    // channel at 1. The capital letters in "old.PNG" do not get in the way.
    EXPECT_EQ(Describe(old->Logo), "png logo 64 001");
}

} // namespace

} // namespace Dravik::VelantoConnect
