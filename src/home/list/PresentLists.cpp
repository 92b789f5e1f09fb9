/*
 * Builds the home list from the server or from files on this device. Online, the downloaded
 * entries get their owners' names, pass through FromInfo to become presentations, and are
 * completed with a data-source presentation if none came. Failures travel upwards as results whose
 * Message is meant for the user. The offline path makes no server request and passes over files
 * that it cannot use.
 */
#include "home/list/PresentLists.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/forms/ReceivedForms.h"
#include "storage/forms/ServerForms.h"
#include "storage/presents/PresentFiles.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

// The log gets the precise reason, while the user gets one general text. The template serves both
// result types.
template <typename Result>
Result ListFailure(const QString& reason)
{
    Log::Error(reason);
    return Result::Failure(STR::PresentationListsCannotBeDownloaded());
}

// Fills an otherwise empty form with the header data, so that the usual conversion can be used. A
// null result means that the conversion failed, and callers must test for it.
Task<PresentPtr> FromInfo(PresentInfoWeb info)
{
    PresentDataWeb form;
    form.ApplyInfoData(info);
    const PresentPtr present = co_await GetForEditCoroutine(std::move(form));
    if (present)
        present->UserInfo = info.UserInfo;
    co_return present;
}

// Not a coroutine itself: it hands the chosen request's task to the caller to await. The old
// request needs both settings.
Task<ServerReply<PresentsInfoListResponse>> RequestList()
{
    const InitConfig& config = InitConfig::Get();
    if (config.UseTestServer && config.UseOldVersion)
        return Process(DataServer_GetMyPresentsV1{});
    return Process(DataServer_GetMyPresents{});
}

Task<PresentListResult> DownloadList()
{
    auto reply = co_await RequestList();
    if (!reply)
        co_return ListFailure<PresentListResult>(reply.Message);

    std::vector<PresentInfoWeb> entries = std::move(reply->UserPresentsInfo);
    // Team entries are added behind the user's own, which gives the list its order.
    if (ApplicationContainer::HasTeam()) {
        for (PresentInfoWeb& entry : reply->SubUserPresentsInfo) {
            // Awaited one after another, once per entry. If the lookup fails, the entry is still
            // listed, with its UserInfo as it came.
            const auto owner = co_await Process(LicenseServer_GetUserInfo{entry.UserId});
            if (owner && owner->Result == UserInfoResult::Success)
                entry.UserInfo = {owner->FullName(), owner->corporate};
            entries.push_back(std::move(entry));
        }
    }

    std::vector<PresentPtr> presents;
    for (const PresentInfoWeb& entry : entries) {
        // One entry that cannot be converted fails the whole list, and the log then names its id.
        presents.push_back(co_await FromInfo(entry));
        if (!presents.back())
            co_return ListFailure<PresentListResult>(STR::Error_PresentConversion()
                                                     + QString::number(entry.Id));
    }
    co_return PresentListResult::Success(std::move(presents));
}

// Builds the presentation in memory, with a group per kind of source, and sends it in a single
// request at the end. A failure on the way returns before that request, so no half-filled
// presentation is stored.
Task<PresentResult> CreateDataSourcePresent()
{
    const auto present = std::make_shared<PresentData>();
    present->Name = STR::DataSources();
    present->UserId = ApplicationContainer::UserId();
    present->Version = InitConfig::Get().DataModelVersion;
    present->Properties.IsDataSource = true;

    const std::tuple<QString, DataSourceType, QString> kinds[] = {
        {STR::MarkerSources(), DataSourceType::MapMarkers, STR::DataSourceError_MarkerSourceList()},
        {STR::GroupingSources(), DataSourceType::GroupingPolygons, STR::DataSourceError_GroupingSourceList()},
        {STR::TableSources(), DataSourceType::DataTables, STR::DataSourceError_TableSourceList()},
    };
    for (const auto& [name, type, failureText] : kinds) {
        // An answer without a positive id counts as a failure, since the id becomes the group's
        // UniqueId.
        const auto reserved = co_await Process(DataServer_GetNewScene{name});
        if (!reserved || reserved->Id <= 0)
            co_return PresentResult::Failure(failureText);
        if (type == DataSourceType::DataTables && !InitConfig::Get().TableSources)
            continue;
        // The group is already in the tree here, and the lines below fill it through the shared
        // pointer.
        const GroupPtr group = present->RootGroup->Groups.emplace_back(std::make_shared<GroupData>());
        group->Name = name;
        group->ExtraData = {.UniqueId = reserved->Id, .DataSourceType = type};
    }

    std::optional<PresentDataWeb> form = co_await GetForWebCoroutine(present);
    if (!form)
        co_return ListFailure<PresentResult>(STR::ConversionToWebPresentationfailed());
    const PresentResult added = co_await AddToServer(std::move(*form));
    // AddToServer's own message goes to the log, and the user sees the general text.
    co_return added ? added : ListFailure<PresentResult>(added.Message);
}

} // namespace

Task<PresentResult> AddToServer(PresentDataWeb form)
{
    const auto reply = co_await Process(DataServer_AddPresent{std::move(form)});
    if (!reply)
        co_return PresentResult::Failure(reply.Message);
    // An answer without a header and a header that cannot be converted end in the same failure.
    const PresentPtr present = reply->PresentInfo ? co_await FromInfo(*reply->PresentInfo) : nullptr;
    co_return present ? PresentResult::Success(present) : PresentResult::Failure(UnreadableAnswerText());
}

Task<PresentListResult> GetPresentsInfoList()
{
    PresentListResult list = co_await DownloadList();
    // An empty list also passes this test, so a user without presentations gets a data source too.
    if (!list || std::ranges::any_of(*list, &PresentData::IsDataSource))
        co_return list;

    const PresentResult dataSources = co_await CreateDataSourcePresent();
    if (!dataSources)
        co_return PresentListResult::Failure(dataSources.Message);
    // Its place at the end does not matter for the screen, as SpawnPresentation puts the data
    // source at index 0.
    list->push_back(*dataSources);
    co_return list;
}

std::vector<PresentPtr> GetPlayablePresents()
{
    std::vector<PresentPtr> presents;
    // The order of the patterns decides which copy wins, because an Id already in the list is
    // skipped. If Id 7 exists as both, the .dprc file is taken; if that one is not playable or
    // holds someone else's edits, the .dprs file is used instead.
    for (const char* pattern : {"*.dprc", "*.dprs"}) {
        for (const QFileInfo& file : QDir(PathOf::PresentsFolder).entryInfoList({pattern}, QDir::Files)) {
            // FromStoredJson has to be the first test, since it fills the object that the other
            // tests read.
            const auto present = std::make_shared<PresentData>();
            // Only the device account's unsaved edits are offered.
            if (FileManager::FromStoredJson(*present, file.filePath()) && present->IsPlayable
                && (file.suffix() == "dprs" || AreOwnEdits(*present))
                && std::ranges::find(presents, present->Id, &PresentData::Id) == presents.end())
                presents.push_back(present);
        }
    }
    return presents;
}

} // namespace Dravik::VelantoConnect
