/*
 * Runs the share window from opening to saving. Initialize opens it and starts Refresh, which
 * fetches missing team-mates and sets the ticks from the presentation. Ticks change only the rows
 * until onClicked_Apply passes the chosen ids to Store.
 */
#include "home/share/PresentShareWindow.h"

#include "core/text/STR.h"
#include "model/Records.h"
#include "platform/loop/FrameLoop.h"
#include "platform/system/Log.h"
#include "server/account/LicenseServer.h"
#include "server/data/DataServer.h"
#include "server/session/ApplicationContainer.h"
#include "storage/presents/PresentResult.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/progress/DProgress.h"

namespace Dravik::VelantoConnect {

void ShareUserView::SetShared(bool isShared)
{
    if (std::exchange(m_isShared, isShared) != isShared)
        emit sharedChanged();
}

PresentShareWindow::PresentShareWindow(OverlayJobs& jobs, QObject* parent)
    : QObject(parent)
    , m_jobs(jobs)
{}

void PresentShareWindow::Initialize(PresentBox* box)
{
    // Set before SetOpen, whose signal makes the name be read again.
    m_box = box;
    SetOpen(true);
    if (ApplicationContainer::HasTeam())
        m_jobs.Run(Refresh());
}

void PresentShareWindow::onClicked_Select()
{
    // Read once before the loop, because ticking the rows changes the answer.
    const bool isShared = SelectsAll();
    for (ShareUserView* view : m_userViews.Items())
        view->SetShared(isShared);
}

void PresentShareWindow::onClicked_Cancel()
{
    SetOpen(false);
}

void PresentShareWindow::onClicked_Apply()
{
    // The box is tested first, since ChosenUsers reads its presentation.
    if (!m_box || ChosenUsers() == m_box->Present()->SharedUsers)
        SetOpen(false);
    else
        m_jobs.Run(Store(ChosenUsers()));
}

QString PresentShareWindow::PresentName() const
{
    return m_box ? m_box->Name() : QString();
}

bool PresentShareWindow::SelectsAll() const
{
    return !std::ranges::all_of(m_userViews.Items(), &ShareUserView::IsShared);
}

ShareUserView* PresentShareWindow::ViewOf(int userId) const
{
    // Held in a local so that the iterator and end() belong to the same vector.
    const std::vector<ShareUserView*> views = m_userViews.Items();
    const auto view = std::ranges::find(views, userId, &ShareUserView::Userid);
    return view == views.end() ? nullptr : *view;
}

std::vector<int> PresentShareWindow::ChosenUsers() const
{
    // With shares 4 and 9, rows for 4 and 5, and only 5 ticked, the result is 5 and 9.
    std::vector<int> users;
    for (const ShareUserView* view : m_userViews.Items()) {
        if (view->IsShared())
            users.push_back(view->Userid);
    }
    // The user could not untick someone who has no row, so that share stays.
    std::ranges::copy_if(m_box->Present()->SharedUsers, std::back_inserter(users),
                         [this](int id) { return !ViewOf(id); });
    return users;
}

void PresentShareWindow::SetOpen(bool isOpen)
{
    m_isOpen = isOpen;
    // Esc closes it as it closes the other windows; a box above it (a failure's warning) takes Esc first.
    FrameLoop::OnFrameStart.Detach(this);
    // Detaching first keeps a second opening from leaving two handlers.
    if (isOpen) {
        FrameLoop::OnFrameStart.Attach(this, [this] {
            if (GeneralCanvas::TakeKey({KeyCode::Escape}))
                onClicked_Cancel();
        });
    }
    emit changed();
}

Task<> PresentShareWindow::SpawnUserView(int userId)
{
    const auto user = co_await Process(LicenseServer_GetUserInfo{userId});
    // A failed lookup leaves out this row alone, and the next Refresh tries again.
    if (!user || user->Result != UserInfoResult::Success) {
        Log::Error(QString("The record of user %1 could not be fetched.").arg(userId));
        co_return;
    }
    const ShareUserView* view = m_userViews.Append(new ShareUserView(userId, user->FullName()));
    // A single tick can change what SelectsAll answers.
    connect(view, &ShareUserView::sharedChanged, this, &PresentShareWindow::changed);
}

Task<> PresentShareWindow::Refresh()
{
    DProgress::Begin(STR::Updating());
    // Copied, like the team's ids below, because the loop suspends and the originals may be
    // replaced meanwhile.
    const std::vector<int> sharedUsers = m_box->Present()->SharedUsers;
    for (const int id : std::vector(TeamUserIds)) {
        if (!ViewOf(id))
            co_await SpawnUserView(id);
        // Looked up again, as the fetch may have added no row. Rows from an earlier opening are
        // reused with fresh ticks.
        if (ShareUserView* view = ViewOf(id))
            view->SetShared(std::ranges::find(sharedUsers, id) != sharedUsers.end());
    }
    emit changed();
    DProgress::End();
}

Task<> PresentShareWindow::Store(std::vector<int> users)
{
    DProgress::Begin("Kaydediliyor");
    const auto reply = co_await Process(DataServer_SetPresentShare{m_box->Present()->Id, users});
    if (!reply) {
        ReportFailure(reply.Message);
        co_return;
    }
    // Changed only after the server has accepted it. On failure the window stays open with its
    // ticks.
    m_box->Present()->SharedUsers = std::move(users);
    m_box->UpdateViews();
    SetOpen(false);
    DProgress::End();
}

} // namespace Dravik::VelantoConnect
