/*
 * Holds the state of one row of the home list and turns clicks on it into jobs. The row reads its
 * texts and rights from the presentation it shares with those jobs, and works out its edit and map
 * marks when it is made. Actions run through the list's OverlayJobs, which stops them with the
 * screen. Map events and sharing replies come back later and emit changed so that the view reads
 * the row again.
 */
#include "home/list/PresentBox.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "home/actions/Opening.h"
#include "home/actions/PresentActions.h"
#include "home/actions/PresentTransfer.h"
#include "home/list/PresentListController.h"
#include "home/list/PresentationContextMenu.h"
#include "model/DCache.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "server/session/ApplicationContainer.h"
#include "storage/editing/Permissions.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float ToastSeconds = 3;
constexpr Color SharedColor{0, 1, 0.54f, 1};

void AnnounceSharing(bool isShared)
{
    if (isShared)
        Popup::New()
            .Text(STR::PresentationSetToShare())
            .Icon(RuntimeAssets::WifiIcon)
            .Background(SharedColor)
            .Pop();
    else
        Popup::Pop(STR::PresentationSetToPrivate(), ToastSeconds);
}

} // namespace

PresentBox::PresentBox(PresentPtr present, PresentListController& list)
    : QObject(&list) // A removed row is still read by its delegate for a moment, so it stays with the screen.
    , m_present(std::move(present))
    , m_list(list)
{
    // A data source row leaves here, so it gets no mark for unsaved edits or a missing map and
    // does not listen to map events.
    if (IsDataSource()) {
        if (IsOwn())
            BecomeDataSourcePresent();
        return;
    }
    // Disk edits are looked up only for the user's own presentations, and only at this point.
    m_hasUnsavedEdits = IsOwn() && HasUnsavedEdits(*m_present);
    m_needsMap = !MapCacheData::Get().IsPresentationCached(m_present->Id);
    EventManager::OnRescanRequired.Attach(this, [this](int id) { OnMapCacheChanged(id, false); });
    EventManager::OnScanCompleted.Attach(this, [this](int id) { OnMapCacheChanged(id, true); });
}

QString PresentBox::Name() const
{
    return m_present->Name;
}

QString PresentBox::Details() const
{
    QStringList parts;
    if (IsRemote() && m_present->UserInfo)
        parts << m_present->UserInfo->Name.trimmed() << m_present->UserInfo->Foundation;
    parts << GetDateString(*m_present);
    // Empty parts are removed so that no separator stands beside nothing. A team-mate without a
    // Foundation gives just the name and the date, and a name of blanks is empty after trimming
    // and goes too.
    parts.removeAll(QString());
    return parts.join("  ·  ");
}

bool PresentBox::IsDataSource() const
{
    return m_present->IsDataSource();
}

// IsOwn and IsRemote are not opposites: without a sign-in both are false.
bool PresentBox::IsOwn() const
{
    return ApplicationContainer::IsLoggedIn && IsOwned(*m_present);
}

bool PresentBox::IsRemote() const
{
    return ApplicationContainer::IsLoggedIn && !IsOwned(*m_present);
}

// Ownership plays no part here, so a team-mate's presentation can be opened for editing too.
// Rename and delete test IsOwn instead.
bool PresentBox::IsEditable()
{
    return ApplicationContainer::IsLoggedIn && !Static::IsMobile;
}

bool PresentBox::IsDraggable() const
{
    return IsRemote() && !Static::IsMobile;
}

// The old version has one flag for the whole team. Otherwise a presentation is shared once at
// least one user is listed.
bool PresentBox::IsShared() const
{
    return InitConfig::Get().UseOldVersion ? m_present->IsShared : !m_present->SharedUsers.empty();
}

void PresentBox::onClicked_EditPresentation()
{
    // This test comes first, so where editing is not possible a click plays the presentation, even
    // with Control held. On an editable row, Control shows the ids instead of opening it.
    if (!IsEditable())
        onClicked_PlayPresentation();
    else if (Input::GetKey(KeyCode::LeftControl))
        Popup::Pop(QString("Id %1 | UserId %2").arg(m_present->Id).arg(m_present->UserId), ToastSeconds);
    else
        m_list.Jobs().Run(OpenForEditing(m_present, IsShared()));
}

void PresentBox::onClicked_PlayPresentation()
{
    m_list.Jobs().Run(OpenForPlaying(m_present));
}

void PresentBox::cachePresentationMap()
{
    m_list.Jobs().Run(OpenForMapScan(m_present->Id));
}

void PresentBox::onShareButtonClicked()
{
    if (InitConfig::Get().UseOldVersion)
        OnShareButtonClickedV1();
    else
        m_list.ShareWindow()->Initialize(this);
}

void PresentBox::showContextMenu(QPointF clickedAt)
{
    PresentationContextMenu::ShowContextMenu(this, clickedAt);
}

void PresentBox::showMenuAt(QPointF position)
{
    PresentationContextMenu::ShowAt(this, position);
}

void PresentBox::RenameOnClick()
{
    // A call for a row that is not the user's own is ignored without a message, and deleting does
    // the same. Duplicating and exporting have no such test.
    if (IsOwn())
        m_list.Jobs().Run(RenamePresent(this));
}

void PresentBox::DeletePresentation()
{
    if (IsOwn())
        m_list.Jobs().Run(DeletePresent(this));
}

void PresentBox::DuplicatePresentation()
{
    m_list.Jobs().Run(DuplicatePresent(this));
}

void PresentBox::ExportPresentation()
{
    m_list.Jobs().Run(ChooseFileAndExport(m_present));
}

void PresentBox::BecomeDataSourcePresent()
{
    m_present->Name = STR::DataSources();
    // What is kept may be of a deleted one, or of the user who was signed in before.
    if (std::exchange(DCache::DataSourcePresentId, m_present->Id) != m_present->Id)
        DCache::DataSourcePresent = nullptr;
}

void PresentBox::OnMapCacheChanged(int presentId, bool isCached)
{
    // The events carry the id of any presentation and reach each listening row, so a row must pass
    // over those of others.
    if (presentId != m_present->Id)
        return;
    m_needsMap = !isCached;
    emit changed();
}

/// Older servers know only "shared with the whole team" and "private".
void PresentBox::OnShareButtonClickedV1()
{
    // The reply may come after the row has gone, so the box is held weakly and its busy state is
    // cleared only if it still exists.
    const auto finish = [box = QPointer(this)] {
        if (box)
            box->SetSharing(false);
    };
    // The busy state is set before the request, so that even a reply given at once can clear it.
    SetSharing(true);
    SetShareToggle(
        m_present, !m_present->IsShared,
        [=, present = m_present](const QString&) {
            AnnounceSharing(present->IsShared);
            finish();
        },
        [=](const QString& failure) {
            Popup::Pop(failure, ToastSeconds);
            finish();
        });
}

void PresentBox::SetSharing(bool isSharing)
{
    m_isSharing = isSharing;
    emit changed();
}

} // namespace Dravik::VelantoConnect
