#include "storage/presents/PresentSync.h"

#include "core/files/FileManager.h"
#include "core/settings/PreferenceKeys.h"
#include "core/text/STR.h"
#include "platform/system/Guarded.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/editing/Unlinking.h"
#include "storage/forms/ReceivedForms.h"
#include "storage/forms/ServerForms.h"
#include "storage/presents/EditConflictBox.h"
#include "storage/presents/Fingerprint.h"
#include "storage/presents/PresentFiles.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

/// A form as it goes to the server, written once, and its fingerprint: that of the same text with the dates
/// of the presentation, its groups and its scenes as 0, which the server's answer and a later download give
/// anew.
struct WrittenForm
{
    QByteArray Text;
    /// Where the values of those dates lie in it.
    std::vector<std::pair<std::size_t, std::size_t>> Dates;

    QString Print() const
    {
        Fingerprint print;
        std::size_t done = 0;
        for (const auto& [start, end] : Dates) {
            print.Add(QByteArrayView(Text).sliced(qsizetype(done), qsizetype(start - done)));
            print.Add("0");
            done = end;
        }
        print.Add(QByteArrayView(Text).sliced(qsizetype(done)));
        return print.Hex();
    }

    void WriteJson(JsonWriter& writer) const
    {
        writer.Verbatim({Text.constData(), std::size_t(Text.size())});
    }
};

template <typename T>
constexpr bool IsDatedForm =
    std::is_same_v<T, PresentDataWeb> || std::is_same_v<T, GroupDataWeb> || std::is_same_v<T, SceneDataWeb>;
template <typename T>
constexpr bool IsDatedFormList = false;
template <typename T>
constexpr bool IsDatedFormList<std::vector<T>> = IsDatedForm<T>;

/// Writes a dated form, or a list of them, as `Json::Write` does, noting where the values of their dates lie.
template <typename T>
void WriteForm(JsonWriter& writer, const T& value, std::vector<std::pair<std::size_t, std::size_t>>& dates)
{
    if constexpr (IsDatedFormList<T>) {
        writer.BeginArray();
        for (const auto& element : value)
            WriteForm(writer, element, dates);
        writer.EndArray();
    } else {
        writer.BeginObject();
        auto name = Detail::FieldNames<T>.begin();
        const auto member = [&](std::string_view key, const auto& field) {
            using Field = std::decay_t<decltype(field)>;
            if constexpr (IsDatedForm<Field> || IsDatedFormList<Field>) {
                writer.Key(key);
                WriteForm(writer, field, dates);
            } else if (key == "Date") {
                writer.Key(key);
                const std::size_t start = writer.Size();
                Json::Write(writer, field);
                dates.emplace_back(start, writer.Size());
            } else {
                Json::WriteMember(writer, key, field);
            }
        };
        std::apply([&](const auto&... field) { (member(*name++, field), ...); }, value.JsonFields());
        writer.EndObject();
    }
}

WrittenForm Write(const PresentDataWeb& form)
{
    JsonWriter writer(JsonStyle::Compact);
    WrittenForm written;
    WriteForm(writer, form, written.Dates);
    written.Text = writer.Take();
    return written;
}

/// A request whose form has been written already.
template <typename Request>
struct WithWrittenForm
{
    static constexpr auto EndPoint = Request::EndPoint;
    static constexpr bool IsSlow = SlowMessage<Request>;
    using Response = typename Request::Response;

    WrittenForm Present;

    JSON_FIELDS(Present)
};

/// Notes, before a save is sent, what it sends and the unsaved edits that it comes from, until the answer
/// has been noted. So a program killed in between can tell the next time that the server holds just those.
void NoteSending(const PresentData& present, const WrittenForm& form, const UnsavedEditsPrint& unsavedEdits)
{
    Preferences::SetString(PreferenceKeys::SentForm(present.Id), form.Print() + ' ' + unsavedEdits.Value());
    Preferences::Save();
}

void ForgetSending(const PresentData& present)
{
    if (!Preferences::HasKey(PreferenceKeys::SentForm(present.Id)))
        return;
    Preferences::DeleteKey(PreferenceKeys::SentForm(present.Id));
    Preferences::Save();
}

/// Whether the server's version is what a save sent from these very unsaved edits, whose answer never came.
Task<bool> HoldsWhatWasSent(PresentPtr local)
{
    const QStringList sent = Preferences::GetString(PreferenceKeys::SentForm(local->Id)).split(' ');
    if (sent.size() != 2 || sent[1] != UnsavedEditsPrint(*local).Value())
        co_return false;
    const auto reply = co_await Process(DataServer_GetPresent{local->Id});
    co_return reply && reply->Present&& Write(*reply->Present).Print() == sent[0];
}

/// The server has a newer version, and the local copy has no edits that the user wants to keep.
Task<bool> ShouldBeReplaced(PresentPtr local)
{
    const auto reply = co_await Process(DataServer_GetPresentInfo{local->Id});
    if (!reply || !reply->PresentInfo || local->Date >= reply->PresentInfo->Date)
        co_return false;
    // Edits that the server holds already are no edits to ask about.
    if (!local->IsChanged || co_await HoldsWhatWasSent(local)
        || co_await EditConflictBox::Ask(local->Name) == EditConflictBox::Choice::TakeServerVersion)
        co_return true;

    // With this date only a further change on the server asks again. The saved copy keeps its older one, so
    // that reverting the edits leads to a download.
    local->Date = reply->PresentInfo->Date;
    Save(local, false);
    SaveToCache(*local);
    co_return false;
}

Task<PresentResult> DownloadPresent(int presentId)
{
    auto reply = co_await Process(DataServer_GetPresent{presentId});
    if (!reply || !reply->Present) {
        Log::Error(reply ? "Present Response Null" : "Present Request Failed");
        co_return PresentResult::Failure(STR::PresentRequestFailed());
    }

    const PresentPtr present = co_await GetForEditCoroutine(std::move(*reply->Present));
    if (!present) {
        Log::Error("Get Editable Present failed!");
        co_return PresentResult::Failure(STR::GetEditablePresentFailed());
    }
    Save(present, false);
    SaveToDisk(*present);
    co_return PresentResult::Success(present);
}

/// The oldest version of the server's whose content the record may hold. Keeping unsaved edits over a newer
/// version gives the record that version's date, but not its content.
std::int64_t HeldVersion(const PresentData& present)
{
    const std::optional<std::int64_t> saved = present.Id != 0 ? SavedCopyDate(present) : std::nullopt;
    return std::min(present.Date, saved.value_or(present.Date));
}

/// The team-mates' scenes, which the server keeps as their owners saved them, whatever this device sends.
std::vector<int> ForeignSceneIds(const PresentData& present)
{
    std::vector<int> ids;
    for (const ScenePtr& scene : present.GetScenes()) {
        if (IsForeign(*scene) && std::ranges::find(ids, scene->Id) == ids.end())
            ids.push_back(scene->Id);
    }
    return ids;
}

/// Whether the server has a version of one of these scenes that came after the presentation's version
/// `heldVersion`; also when that cannot be learnt. A scene's change gives every presentation that shows it
/// a date at least as late, so a scene of that version is dated no later.
Task<bool> HasNewerScenes(std::vector<int> sceneIds, std::int64_t heldVersion)
{
    if (sceneIds.empty())
        co_return false;
    const auto reply = co_await Process(DataServer_GetScenes{sceneIds});
    if (!reply || reply->Scenes.size() != sceneIds.size())
        co_return true;
    co_return std::ranges::any_of(
        reply->Scenes, [heldVersion](const SceneDataWeb& scene) { return scene.Date > heldVersion; });
}

QString NotKeptText()
{
    return STR::Pick("Değişiklikler bu cihaza da kaydedilemedi; diski dolu olabilir.",
                     "The changes could not be kept on this device either; its disk may be full.");
}

QString KeptOnlyOnServerText()
{
    return STR::Pick("Değişiklikler sunucuya kaydedildi, ancak bu cihazda saklanamadı; diski dolu olabilir. "
                     "Hiçbir şey kaybolmadı: sunum bir sonraki açılışında sunucudaki haliyle gelir.",
                     "The server has the changes, but this device could not keep them; its disk may be full. "
                     "Nothing is lost: the next time the presentation is opened, the server's version is "
                     "offered.");
}

Task<ServerReply<PresentUpdateResponse>> AddOrUpdate(bool isNew, WrittenForm form)
{
    if (isNew)
        return Process(WithWrittenForm<DataServer_AddPresent>{std::move(form)});
    return Process(WithWrittenForm<DataServer_UpdatePresent>{std::move(form)});
}

Task<> CopyPresent(int presentId, QString name, bool unlinkScenes, PresentCallback onSuccess,
                   TextCallback onFailed)
{
    PresentResult result = co_await GetPresentCoroutine(presentId);
    if (result) {
        const PresentPtr copy = (*result)->GetLinked(ApplicationContainer::UserId());
        copy->Name = name;
        if (unlinkScenes) {
            DProgress::SetInfo(STR::UnlinkingScenes());
            if (!co_await UnlinkCoroutine(copy)) {
                ReportFailure(STR::UnlinkingScenesFailed());
                co_return;
            }
        }
        result = co_await SaveToServerCoroutine(copy);
    }

    if (unlinkScenes)
        DProgress::End();
    if (result)
        Invoke(onSuccess, *result);
    else
        Invoke(onFailed, result.Message);
}

} // namespace

Task<PresentResult> GetPresentCoroutine(int presentId)
{
    const PresentData named{.Id = presentId};
    const bool hasLocalFile =
        FileManager::IsFileExist(CachePath(named)) || FileManager::IsFileExist(Path(named));
    PresentPtr local;
    const bool isReadable = Guarded([&] { local = ReadLocalCopy(presentId); }) && (local || !hasLocalFile);
    const bool isSignedIn = ApplicationContainer::IsLoggedIn;
    if (!isReadable && !isSignedIn)
        co_return PresentResult::Failure(STR::ErrorOnReadingPresent());
    if (local && !(isSignedIn && co_await ShouldBeReplaced(local)))
        co_return PresentResult::Success(local);

    DProgress::SetInfo(STR::UpdatingPresent());
    const PresentResult download = co_await DownloadPresent(presentId);
    if (!download)
        Log::Error("Error on Downloading Present");
    co_return download;
}

void GetPresent(int presentId, PresentCallback onSuccess, TextCallback onFailed)
{
    RunOnOverlay(GetPresentCoroutine(presentId), std::move(onSuccess), std::move(onFailed));
}

Task<PresentResult> SaveToServerCoroutine(PresentPtr present, Action onSending)
{
    if (!TryToEdit(*present))
        co_return PresentResult::Failure(STR::PermissionDenied_EditPresent());
    // The note names the unsaved edits as the last write before it left them: this save's own, or the upload
    // queue's while the save waits for its files.
    const UnsavedEditsPrint unsavedEdits(*present);
    // Unkept edits are still sent: then at least the server has them.
    const bool isCached = present->Id == 0 || SaveToCache(*present);

    std::optional<PresentDataWeb> form = co_await GetForWebCoroutine(present);
    if (!form)
        co_return PresentResult::Failure(STR::ConversionToWebPresentationfailed());

    const int editsSent = present->EditCount;
    const std::vector<int> foreignScenes = ForeignSceneIds(*present);
    // Only a team-mate's scene needs it, and it takes reading the saved copy.
    const std::int64_t heldVersion = foreignScenes.empty() ? present->Date : HeldVersion(*present);
    const bool isNew = form->Id <= 0;
    WrittenForm written = Write(*form);
    form.reset();
    if (present->Id != 0)
        NoteSending(*present, written, unsavedEdits);
    Invoke(onSending);
    const auto reply = co_await AddOrUpdate(isNew, std::move(written));
    // The note stays after a failure: the server may have stored the save all the same.
    if (!reply)
        co_return PresentResult::Failure(isCached ? reply.Message : reply.Message + '\n' + NotKeptText());
    if (!reply->PresentInfo || reply->PresentInfo->Id <= 0)
        co_return PresentResult::Failure(UnreadableAnswerText());

    // The server's date would claim a team-mate's newer scene that this device does not have, and so keep
    // the device from ever fetching it. An older date leads to the download, or to the question about
    // edits made since.
    present->Id = reply->PresentInfo->Id;
    const std::int64_t serverVersion = reply->PresentInfo->Date;
    present->Date = co_await HasNewerScenes(foreignScenes, heldVersion)
                        ? std::min(heldVersion, serverVersion - 1)
                        : serverVersion;
    present->IsChanged = present->EditCount != editsSent;
    if (!(present->IsChanged ? SaveToCache(*present) : SaveToDisk(*present)))
        // The note stays, so that the next opening takes the server's version for what it is.
        co_return PresentResult{OperationStatus::FAILED, KeptOnlyOnServerText(), present};
    ForgetSending(*present);
    co_return PresentResult::Success(present);
}

bool ReachedTheServer(const PresentResult& result)
{
    return result || *result;
}

void SaveToServer(PresentPtr present, Action onSuccess, TextCallback onFailed)
{
    if (TryToEdit(*present))
        RunOnOverlay(
            SaveToServerCoroutine(present), [onSuccess](const PresentPtr&) { Invoke(onSuccess); },
            std::move(onFailed));
}

void SetShareToggle(PresentPtr present, bool isShared, TextCallback onSuccess, TextCallback onFailed,
                    TextCallback processInformation)
{
    if (present->Id <= 0) {
        Invoke(onFailed, STR::Pick("Sunucuya kaydedilmemiş bir sunumu paylaşamazsınız: ",
                                   "You cannot share a presentation that is not saved to the server: ")
                             + QString::number(present->Id));
        return;
    }

    Invoke(processInformation, STR::Pick("Sunum paylaşılıyor...", "Sharing the presentation..."));
    const auto onShared = [=](const DataServerResponse&) {
        present->IsShared = isShared;
        Save(present, true);
        Invoke(onSuccess, STR::Pick("Sunum paylaşıma açıldı.", "The presentation is shared."));
    };
    Send(DataServer_TogglePresentShare{present->Id, isShared}, onShared, std::move(onFailed));
}

void CopyPresentByPresentOnlyInfo(const PresentPtr& present, const QString& copiedPresentName,
                                  bool unlinkScenes, PresentCallback onSuccess, TextCallback onFailed)
{
    Log::Info("Present copying");
    DProgress::Run(
        CopyPresent(present->Id, copiedPresentName, unlinkScenes, std::move(onSuccess), std::move(onFailed)));
}

} // namespace Dravik::VelantoConnect
