#include "editor/header/FileToolbar.h"

#include "core/scenes/GroupListView.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/properties/PresentSettingsWindowDrawer.h"
#include "map/camera/EditorCamera.h"
#include "media/video/VideoPlayerManager.h"
#include "model/DCache.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "platform/system/ScreenManager.h"
#include "storage/editing/Permissions.h"
#include "storage/forms/LocalForms.h"
#include "storage/presents/PresentFiles.h"
#include "storage/presents/PresentSync.h"
#include "ui/Araclar.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/inspector/Inspect.h"
#include "ui/menus/ContextMenu.h"
#include "ui/progress/DProgress.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

FileToolbar::FileToolbar()
    : m_isDataSource(Static::ActivePresent && Static::ActivePresent->IsDataSource())
{
    Static::OnSaveToCacheRequired.Attach(this, [this] { SaveToCache(); });
    EventManager::OnPresentSaveRequired.Attach(this, [this] { m_hasUnwrittenEdits = true; });
    EventManager::OnPresentSavedToCache.Attach(this, [this] { m_hasUnwrittenEdits = false; });
    ScreenManager::OnUnload.Attach(
        this,
        [this] {
            if (m_hasUnwrittenEdits)
                KeepUnsavedEdits();
        },
        RuntimeInspectEditor::ExitOrder + 1);
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
            [this] { Guarded([this] { KeepUnsavedEdits(); }); });
}

void FileToolbar::SetTitle(const QString& title)
{
    if (std::exchange(m_title, title) != title)
        emit titleChanged();
}

void FileToolbar::Update()
{
    if (Input::GetKeyDown(KeyCode::F5) && !IsScreenCovered())
        playPresentation();
}

bool FileToolbar::IsScreenCovered()
{
    return RayBlocker::LocksCamera() || DProgress::InProgress() || VideoPlayerManager::IsPlaying()
           || ContextMenu::ActiveContextContainer();
}

void FileToolbar::CommitOpenEdits()
{
    if (QQuickItem* field = Input::Window() ? Input::Window()->activeFocusItem() : nullptr)
        field->setFocus(false);
    RuntimeInspectEditor::ExitAllWindows();
}

bool FileToolbar::KeepUnsavedEdits()
{
    CommitOpenEdits();
    OnLeaving.Raise();
    return !Static::ActivePresent || !Static::ActivePresent->IsChanged || SaveToCache();
}

bool FileToolbar::SaveToCache()
{
    if (!Static::ActivePresent || VelantoConnect::SaveToCache(*Static::ActivePresent))
        return true;
    PopRefusal(STR::Pick("Değişiklikler bu cihaza kaydedilemedi.",
                         "The changes could not be saved on this device."));
    return false;
}

void FileToolbar::SaveToServer(std::function<void(const PresentResult&)> onCompleted)
{
    const PresentPtr present = PresentToEdit();
    if (!present)
        return;

    // Preparing can be over before the task's handle is there.
    const auto isSent = std::make_shared<bool>(false);
    const auto onSending = [this, isSent] {
        *isSent = true;
        m_unsentSave = {};
    };
    const TaskHandle save =
        Tasks().Run(SaveToServerCoroutine(present, onSending), [onCompleted](const PresentResult& result) {
            if (!result)
                Araclar::uyariPenceresi(result.Message);
            Invoke(onCompleted, result);
        });
    if (!*isSent)
        m_unsentSave = save;
}

void FileToolbar::StopSaveUnlessSent()
{
    m_unsentSave.Stop();
}

void FileToolbar::Revert()
{
    const PresentPtr edited = Static::ActivePresent;
    if (!edited)
        return;
    CommitOpenEdits();
    DiscardUnsavedEdits(*edited);
    if (DCache::DataSourcePresent == edited)
        DCache::DataSourcePresent = nullptr;

    // Into a record of its own, so that a failed or cancelled load leaves the edits on the screen.
    const auto saved = std::make_shared<PresentData>();
    saved->Id = edited->Id;
    DProgress::Begin(STR::PresentLoading(), true);
    GetForEdit(saved, [](const PresentPtr& present) {
        DProgress::End();
        Static::LoadEditor(present);
    });
}

void FileToolbar::playPresentation()
{
    const PresentPtr present = Static::ActivePresent;
    if (!present || !Static::IsEditor)
        return;

    Guarded([&] {
        KeepUnsavedEdits();
        DCache::FromPreviewReturn = EditorCamera::Instance()->GetCameraTransform();
        DCache::FromPreviewScene = SceneListView::ActiveScene();
        Static::RunOnPresenterStart.Add(
            [scene = SceneListView::ActiveScene(), group = GroupListView::ActiveGroup()] {
                Static::OnPreviewStart.Raise(scene, group);
            });
        Static::LoadPresentation(present);
    });
}

void FileToolbar::onLogoClick()
{
    Guarded([this] {
        if (KeepUnsavedEdits())
            return Static::LoadHomeScreenWithoutAskingToSave();
        Araclar::onayPenceresi(STR::Pick("Kaydedilemeyen değişiklikler kaybolacak. Yine de çıkılsın mı?",
                                         "The changes that could not be saved will be lost. Leave anyway?"),
                               Static::LoadHomeScreenWithoutAskingToSave);
    });
}

void FileToolbar::openPresentationSettings()
{
    if (!PresentToEdit())
        return;
    CommitOpenEdits();
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(
        STR::PresentationSettings(), InspectWindowUtils::GetTargetLocation("PresentationSettings"));
    (new PresentSettingsWindowDrawer(window))->Draw();
}

} // namespace Dravik::VelantoConnect
