/*
 * Drives the save to the server and the revert, and also writes edits to the cache at intervals.
 * There is no timer: an edit triggers the cache save once m_nextSaveTime has passed, so nothing is
 * written while the user is idle. Both kinds of save go through the toolbar.
 */
#include "editor/saving/SaveToServerButton.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/saving/SavePresentationButton.h"
#include "platform/loop/FrameLoop.h"
#include "storage/presents/PresentSync.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

SaveToServerButton::SaveToServerButton(FileToolbar& toolbar)
    : m_toolbar(toolbar)
{
    EventManager::OnPresentSaveRequired.Attach(this, &SaveToServerButton::OnPresentSaveRequired);
    // Counts cache saves from anywhere, so one made by hand also puts off the next automatic one.
    EventManager::OnPresentSavedToCache.Attach(
        this, [this] { m_nextSaveTime = FrameLoop::Time() + SaveIntervalSeconds; });
    initView();
}

void SaveToServerButton::initView()
{
    const bool isUnsaved = SavePresentationButton::PresentSaveRequired();
    if (std::exchange(m_isUnsaved, isUnsaved) != isUnsaved)
        emit changed();
}

void SaveToServerButton::OnPresentSaveRequired()
{
    // m_nextSaveTime starts at 0, so the first edit is normally saved without a wait.
    if (FrameLoop::Time() > m_nextSaveTime)
        SaveCache();
    initView();
}

void SaveToServerButton::SaveCache()
{
    // Set before the save, so that the listener on OnPresentSavedToCache can replace it. A try at
    // 100 s sets 160; if the save is reported, that becomes about 130, otherwise 160 stands and a
    // failing save is not repeated at each edit.
    m_nextSaveTime = FrameLoop::Time() + RetryIntervalSeconds;
    m_toolbar.SaveToCache();
}

void SaveToServerButton::onSaveToServerClicked()
{
    if (!PresentToEdit())
        return;
    FileToolbar::CommitOpenEdits();

    // When a cancelled save is answered after all, the overlay may be another job's.
    const auto ownsOverlay = std::make_shared<bool>(true);
    DProgress::Begin(STR::UploadingFiles(), true, [toolbar = QPointer(&m_toolbar), ownsOverlay] {
        *ownsOverlay = false;
        if (toolbar)
            toolbar->StopSaveUnlessSent();
    });
    // The outcome is reported even after a cancel; only closing the overlay depends on the shared
    // flag.
    m_toolbar.SaveToServer([this, ownsOverlay](const PresentResult& result) {
        if (*ownsOverlay)
            DProgress::End();
        ReportOutcome(result);
    });
}

void SaveToServerButton::ReportOutcome(const PresentResult& result)
{
    constexpr float ToastSeconds = 3;
    if (result)
        Popup::Pop(STR::Message_SaveToServerSucceed(), Popup::SuccessColor, ToastSeconds);
    // The toolbar has said what this device could not keep; the server has it all the same.
    else if (!ReachedTheServer(result))
        Araclar::uyariPenceresi(STR::Error_SaveToServerFailed());
    initView();
}

void SaveToServerButton::onRevertClicked()
{
    // The toolbar may be gone by the time the user answers, hence the guarded pointer.
    Araclar::onayPenceresi("Sunucuya kaydetmediğiniz tüm değişiklikler geri alınacak, onaylıyor musunuz?",
                           [toolbar = QPointer(&m_toolbar)] {
                               if (toolbar)
                                   toolbar->Revert();
                           });
}

} // namespace Dravik::VelantoConnect
