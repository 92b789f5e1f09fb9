/*
 * Lets an inspector field pick, show and remove one media file, whose record it swaps as a whole.
 * `selectFile` passes a single chosen path to `Import`, which yields a new record, and
 * `removeFile` makes an empty one once the user agrees. Both hand it to `ReplaceFile`, which
 * refreshes the preview and tells the listeners. The answers come later, when the field may be
 * gone, so the callbacks hold it by `QPointer`.
 */
#include "media/inspector/InspectMediaSelector.h"

#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "media/video/VideoPlayerManager.h"
#include "platform/system/Log.h"
#include "storage/files/MediaStore.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr float TooManyFilesToastSeconds = 3;

/// The field's window has to stay while its file is being chosen and imported.
void LetWindowsClose(bool canClose)
{
    for (InspectWindow* window : RuntimeInspectEditor::InstantiatedWindows())
        window->SetCanClose(canClose);
}

/// Windows lie above the full-screen player, and would take the click or key that is meant to close it.
Task<> HideWindowsWhilePlaying()
{
    const auto showWindows = [](bool isShown) {
        LetWindowsClose(isShown);
        for (InspectWindow* window : RuntimeInspectEditor::InstantiatedWindows())
            window->SetActive(isShown);
    };
    showWindows(false);
    co_await WaitUntil([] { return !VideoPlayerManager::IsPlaying(); });
    // The extra frame lets the click or key that ended the playback pass before the windows can
    // take it.
    co_await NextFrame();
    showWindows(true);
}

} // namespace

InspectMediaSelector::InspectMediaSelector()
    : InspectControl("MediaSelectorView", "Media")
{}

InspectMediaSelector* InspectMediaSelector::Set(const QString& title, DFilePtr file, FileFormat format)
{
    // A null file becomes an empty record, because `RefreshContext` and `showMedia` use `m_file`
    // without a check.
    m_file = file ? std::move(file) : std::make_shared<DFile>();
    m_fileFormat = format;
    SetTitle(title);
    RefreshContext();
    return this;
}

void InspectMediaSelector::RefreshContext()
{
    const bool isVideo = m_fileFormat == FileFormat::mp4;
    // The record gives a first answer until the preview's callback corrects it: a picture whose
    // preview cannot be loaded then counts as no file.
    Change(m_hasFile, m_file->IsValid());
    // A video may have no preview and still play, and the user must be able to remove it.
    m_preview->AsyncLoadPreviewAt(
        m_file, isVideo ? MediaType::Video : MediaType::Picture, true,
        [this, isVideo](bool hasPreview, const QImage&) { Change(m_hasFile, hasPreview || isVideo); });
    LetWindowsClose(true);
}

void InspectMediaSelector::selectFile()
{
    const auto onChosen = [self = QPointer(this)](const QStringList& paths) {
        // With one path the windows stay locked, and `Import` unlocks them when it ends. In the
        // other cases, an empty list among them, they are unlocked right here.
        if (self && paths.size() == 1) {
            self->Import(paths.first());
            return;
        }
        LetWindowsClose(true);
        if (paths.size() > 1)
            Popup::Pop(STR::Pick("Bu işlem için sadece 1 tane resim veya video seçebilirsiniz.",
                                 "You can choose only 1 image or video for this."),
                       Popup::ErrorColor, TooManyFilesToastSeconds);
    };

    LetWindowsClose(false);
    const QStringList extensions =
        m_fileFormat == FileFormat::mp4 ? QStringList{"mp4"} : QStringList{"jpg", "png", "jpeg"};
    FileDialogs::LoadFilePanel(extensions, onChosen, {}, false, {}, {}, PathOf::Data);
}

void InspectMediaSelector::Import(const QString& path)
{
    Change(m_isImporting, true);
    Araclar::RunLongTasks().Run(FileWizard::ImportFileCoroutine(m_fileFormat, path),
                                [self = QPointer(this), path](const DFilePtr& file) {
                                    // The lock lies on all inspector windows, not just on this
                                    // field's, so it is lifted before the check whether the field
                                    // still exists.
                                    LetWindowsClose(true);
                                    if (!self)
                                        return;
                                    self->Change(self->m_isImporting, false);
                                    if (file)
                                        self->ReplaceFile(file);
                                    else
                                        Log::Warning("File import failed: " + path);
                                });
}

void InspectMediaSelector::removeFile()
{
    Araclar::onayPenceresi(STR::AskUserIfWantsToRemoveAMedia(), [self = QPointer(this)] {
        if (!self)
            return;
        const auto empty = std::make_shared<DFile>();
        empty->Format = self->m_fileFormat;
        SaveDFile(*empty);
        self->ReplaceFile(empty);
    });
}

void InspectMediaSelector::ReplaceFile(DFilePtr file)
{
    m_file = file;
    // The field is up to date before the event, so a listener that asks for `File()` gets the new
    // record.
    RefreshContext();
    OnDFileChanged.Raise(file);
}

void InspectMediaSelector::showMedia()
{
    if (m_file->IsPicture())
        VideoPlayerManager::ShowImage(m_file);
    else if (m_file->Format == FileFormat::mp4)
        VideoPlayerManager::Play(m_file);
    // The player has to be started first: `HideWindowsWhilePlaying` waits until nothing plays, and
    // would otherwise bring the windows back after about a frame.
    Araclar::RunLongTasks().Run(HideWindowsWhilePlaying());
}

} // namespace Dravik::VelantoConnect
