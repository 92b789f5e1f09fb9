/*
 * Represents one media box in the gallery, with a preview for each of its files and the commands
 * of its menu. Moving, deleting and changing the animation go through TryToEdit first, while
 * copying and upload control do not. Deletion is announced through OnDeleteListener, and the
 * gallery takes the box out of the scene and the view out of its list.
 */
#include "editor/gallery/MediaBoxView.h"

#include "core/clipboard/Clipboard.h"
#include "core/settings/Translators.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/gallery/EditorGaleriModulu.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/StorageValidators.h"
#include "storage/editing/TreeEditing.h"
#include "storage/files/MediaStore.h"
#include "storage/forms/ExportForms.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/menus/ToggleContextMenuController.h"
#include "ui/progress/DProgress.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

// The default caption comes first, so each animation type stands one place after its numeric
// value; OnSelectionCompleted relies on this shift. The loop ends at None, so a type with a higher
// value would not be listed.
QStringList AnimationCaptions()
{
    QStringList captions{STR::Default()};
    for (int type = 0; type <= static_cast<int>(MediaAnimationType::None); ++type)
        captions << MediaAnimationTypeTranslator::GetName(static_cast<MediaAnimationType>(type));
    return captions;
}

void MediaBoxView::Init(MediaBoxPtr box)
{
    m_box = std::move(box);
    for (const DFilePtr& file : m_box->MediaDatas) {
        // Done before the preview is set up, which reads the file's description and content
        // straight away.
        if (file->IsValid())
            RefreshFromDisk(*file);
        m_previews->Append(new EditorMediaPreviewBox)->Init(file, m_box->MediaType);
    }
}

QString MediaBoxView::getDataName() const
{
    return MediaTypeName(m_box->MediaType);
}

void MediaBoxView::ShowToggleAnimationContextMenu()
{
    ToggleContextMenuController* menu = ToggleContextMenuController::Instance();
    menu->Setup(static_cast<int>(m_box->Properties.AnimationType));
    // All boxes share one menu, so a box listens only from opening it until a choice is made.
    menu->OnSelectionCompleted.Attach(this, &MediaBoxView::OnSelectionCompleted);
}

void MediaBoxView::OnSelectionCompleted(int index)
{
    // Detached before the early return below, or this box would also react to a choice made later
    // for another box.
    ToggleContextMenuController::Instance()->OnSelectionCompleted.Detach(this);
    // Undoes the shift of AnimationCaptions: index 1 is the type with value 0, and index 0, the
    // default, becomes -1.
    const auto chosen = static_cast<MediaAnimationType>(index - 1);
    if (chosen == m_box->Properties.AnimationType || !TryToEdit(*m_box))
        return;
    m_box->Properties.AnimationType = chosen;
    Save(Static::ActivePresent, true);
}

void MediaBoxView::OnMoveClicked()
{
    if (TryToEdit(*m_box))
        EditorGaleriModulu::Instance()->TasimaBaslat(this);
}

void MediaBoxView::Copy() const
{
    DProgress::Begin(STR::PleaseWait(), true);
    // The progress display ends in the callback, because the copy is on the clipboard only when
    // the export has delivered its box.
    GetForExport(m_box, [](const MediaBoxPtr& exported) {
        Clipboard::Copy(*exported);
        DProgress::End();
        Popup::New().Text(STR::Pick("Medya kopyalandı", "Media copied")).Icon(RuntimeAssets::Copy).Pop();
    });
}

void MediaBoxView::showUploadMenu()
{
    const ContextData resume{"Yüklemeyi Sürdür",
                             "Resume Upload",
                             "file_upload",
                             [this] { OnResumeUploadClicked(); },
                             {IsDFileSuspendedValidator(m_box)}};
    const ContextData suspend{"Yüklemeyi Durdur",
                              "Suspend Upload",
                              "pause",
                              [this] { OnSuspendUploadClicked(); },
                              {IsDFileUploadingValidator(m_box)}};
    Guarded([&] { ContextMenu::Show({.ContextDatas = {resume, suspend}, .Owner = this}); });
}

void MediaBoxView::OnResumeUploadClicked() const
{
    for (const DFilePtr& file : m_box->MediaDatas) {
        // A file that is already in the upload list is left alone, so it is not queued twice.
        if (GetDFileFromUploadList(file))
            continue;
        SaveToServer(file, false);
        if (!file->HasUploaded())
            OnUploadResumed(file);
    }
}

void MediaBoxView::OnSuspendUploadClicked() const
{
    // If every file has been uploaded there is nothing to stop; a box without files counts as such
    // too.
    if (!std::ranges::all_of(m_box->MediaDatas, &DFile::HasUploaded))
        SuspendUpload();
}

void MediaBoxView::SuspendUpload() const
{
    for (const DFilePtr& file : m_box->MediaDatas) {
        // Files that are not being uploaded are skipped, which lets OnDeleteClicked call this
        // without checking first.
        if (!GetDFileFromUploadList(file))
            continue;
        FileWizard::Cancel(file);
        file->OnUploadSuspended.Raise();
    }
}

void MediaBoxView::OnDeleteClicked(bool kaydet)
{
    if (!TryToEdit(*m_box))
        return;
    OnDeleteListener.Raise(m_box);
    SuspendUpload();
    // With false the caller has to save, as hepsiniSil does once after deleting all boxes.
    if (kaydet)
        SaveActiveScene();
}

void MediaBoxView::ShowHideOverlay(bool deger)
{
    m_overlaysShown = deger;
    for (EditorMediaPreviewBox* preview : m_previews->Items())
        preview->ShowHideOverlays(deger);
    emit changed();
}

void MediaBoxView::SetParked(bool parked)
{
    m_isParked = parked;
    emit changed();
}

} // namespace Dravik::VelantoConnect
