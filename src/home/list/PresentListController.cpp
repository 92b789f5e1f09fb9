/*
 * Fills the home screen's two lists and keeps their count and status in step. Start picks the
 * source: files on this device when signed out, otherwise a job that loads the team's ids and then
 * the presentations. The recent strip takes its share first, and the rest become rows. m_rows
 * holds the local rows in front of the team's, and m_localCount marks the border between them, so
 * whatever adds or removes a row must keep that count right.
 */
#include "home/list/PresentListController.h"

#include "core/config/InitConfig.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/actions/LocalData.h"
#include "home/actions/PresentActions.h"
#include "home/actions/PresentTransfer.h"
#include "home/list/PresentLists.h"
#include "model/DCache.h"
#include "model/Records.h"
#include "platform/system/Log.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "server/session/ConnectionStatus.h"
#include "settings/pages/DatabaseSettings.h"
#include "storage/editing/Permissions.h"
#include "storage/presents/PresentFiles.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr std::size_t RecentCount = 3;

bool WasOpened(const PresentData& present)
{
    // A last-open date in year 1 stands for a presentation that was not opened yet.
    return LastOpenTime(present).date().year() != 1;
}

} // namespace

void PresentListController::Start()
{
    DatabaseSettings::OnDeleteOfflineFilesClicked.Attach(this, [this] { onClicked_DeleteOfflineFiles(); });
    DCache::ResetEditorCaches();
    Guarded(&PathOf::CreatePaths);
    // The status stays Loading until the job ends, because LoadOnlineList sets it after its last
    // step.
    if (IsSignedIn()) {
        m_jobs.Run(LoadOnlineList());
        return;
    }
    // Signed out, nothing is remote, so these rows all count as local. The recent strip stays
    // empty.
    for (const PresentPtr& present : GetPlayablePresents())
        SpawnPresentation(present);
    SetStatus(Ready);
}

void PresentListController::onClicked_Refresh()
{
    Static::LoadHomeScreen();
}

void PresentListController::onClicked_CreatePresent()
{
    m_jobs.Run(CreatePresent(this));
}

void PresentListController::tiklandi_sunum_yukle()
{
    m_jobs.Run(ChooseAndImportPresentation(this));
}

void PresentListController::onClicked_CreateDatabaseBackup()
{
    LocalData::OfferBackup();
}

void PresentListController::onClicked_RestoreDatabase()
{
    LocalData::OfferRestore();
}

void PresentListController::onClicked_DeleteOfflineFiles()
{
    LocalData::OfferClear();
}

void PresentListController::tiklandi_oturumu_kapat_ve_cik()
{
    QCoreApplication::quit();
}

void PresentListController::OnCopyRemotePresent(const PresentPtr& present)
{
    DProgress::Begin(STR::CopyingPresent());
    CopyPresent(this, present, present->Name, false);
}

void PresentListController::AddPresentation(const PresentPtr& present)
{
    LoadedPresentations.push_back(present);
    const PresentBox* box = SpawnPresentation(present);
    emit changed();
    // The index is looked up after the insertion, since a local row lands at the border and not at
    // the end.
    emit rowAdded(m_rows.IndexOf(box));
}

void PresentListController::NotifyPresentRemoved(PresentBox* box)
{
    // Compares by Equals, so an entry held as another object goes too. This reads the box, so it
    // comes before the lists let go of it.
    std::erase_if(LoadedPresentations,
                  [box](const PresentPtr& other) { return other->Equals(*box->Present()); });
    // A box stands in one of the two lists, and m_localCount covers m_rows alone.
    if (m_rows.IndexOf(box) >= 0) {
        --m_localCount;
        m_rows.Remove(box);
    } else {
        m_recent.Remove(box);
    }
    emit changed();
}

bool PresentListController::IsEmpty() const
{
    return m_recent.IsEmpty() && !HasOwnRows();
}

bool PresentListController::AreAllInRecent() const
{
    return !m_recent.IsEmpty() && !HasOwnRows();
}

/// The data-source presentation does not count: it is no work of the user's.
bool PresentListController::HasOwnRows() const
{
    // The count is tested first: at 0, row 0 is a team-mate's or does not exist. With only the
    // data source the count is 1, and 1 > 1 gives false; one more local row gives 2 > 1.
    const bool hasDataSourceRow = m_localCount > 0 && m_rows.At(0)->IsDataSource();
    return m_localCount > (hasDataSourceRow ? 1 : 0);
}

bool PresentListController::IsSignedIn()
{
    return ApplicationContainer::IsLoggedIn;
}

bool PresentListController::HasTeam()
{
    return IsSignedIn() && ApplicationContainer::HasTeam();
}

Task<> PresentListController::LoadOnlineList()
{
    DProgress::Begin(STR::RefreshingPresents());
    const bool isOldServer = InitConfig::Get().UseTestServer && InitConfig::Get().UseOldVersion;
    // The old server skips the team request. Otherwise a failure there ends the load before the
    // presentations are asked for.
    const bool isLoaded = (isOldServer || co_await LoadTeamUsers()) && co_await GetPresents();
    DProgress::End();
    SetStatus(isLoaded ? Ready : Failed);
}

Task<bool> PresentListController::LoadTeamUsers()
{
    auto team = co_await Process(DataServer_GetTeamUsers{});
    if (!team) {
        Log::Error(team.Message);
        co_return false;
    }
    std::erase(team->UserList, ApplicationContainer::UserId());
    PresentShareWindow::TeamUserIds = std::move(team->UserList);
    co_return true;
}

Task<bool> PresentListController::GetPresents()
{
    if (!ConnectionStatus::DataServerConnection) {
        if (LoginController::AskForLogin)
            Araclar::uyariPenceresi(STR::ConnectionFailed());
        co_return false;
    }

    const PresentListResult list = co_await GetPresentsInfoList();
    if (!list) {
        ReportFailure(list.Message);
        co_return false;
    }
    // Keeps the full list, including the data source that ShowRows drops on mobile.
    LoadedPresentations = *list;
    ShowRows(*list);
    co_return true;
}

void PresentListController::ShowRows(std::vector<PresentPtr> presents)
{
    if (Static::IsMobile)
        std::erase_if(presents, [](const PresentPtr& present) { return present->IsDataSource(); });
    // Must run before the loop, because it removes its picks from the list; otherwise they would
    // appear twice.
    FillRecentStrip(presents);
    for (const PresentPtr& present : presents)
        SpawnPresentation(present);
}

/// Takes what goes into the strip out of `presents`.
void PresentListController::FillRecentStrip(std::vector<PresentPtr>& presents)
{
    std::vector<PresentPtr> opened;
    std::ranges::copy_if(presents, std::back_inserter(opened), [](const PresentPtr& present) {
        return IsOwned(*present) && !present->IsDataSource() && WasOpened(*present);
    });
    // Newest first; equal times keep the order of the incoming list.
    std::ranges::stable_sort(opened, std::greater(),
                             [](const PresentPtr& present) { return LastOpenTime(*present); });
    // Five opened presentations are cut to three, while two stay two, so no null entries are
    // added.
    opened.resize(std::min(opened.size(), RecentCount));

    for (const PresentPtr& present : opened) {
        m_recent.Append(new PresentBox(present, *this));
        std::erase(presents, present);
    }
}

PresentBox* PresentListController::SpawnPresentation(const PresentPtr& present)
{
    auto* box = new PresentBox(present, *this);
    if (box->IsRemote())
        return m_rows.Append(box);
    // With a data source, one own row and a team-mate's row, m_localCount is 2: a new own row goes
    // to index 2, ahead of the team-mate's, and the count becomes 3. The data source goes to the
    // front whenever it arrives.
    const int index = box->IsDataSource() ? 0 : m_localCount;
    ++m_localCount;
    return m_rows.Insert(index, box);
}

void PresentListController::SetStatus(Status status)
{
    m_status = status;
    emit changed();
}

} // namespace Dravik::VelantoConnect
