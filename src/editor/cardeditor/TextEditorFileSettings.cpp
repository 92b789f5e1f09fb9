/*
 * Keeps the card's unsaved flag and takes the card through loading, saving, export and leaving.
 * Edits arrive through OnSaveRequiredOperation, which sets the flag; a save clears it, puts the
 * JSON in LastSavedJson and raises OnSaved, whose handler can set it again to refuse. Typing has
 * to end before the flag is read or the card is serialized, since ending it can delete an empty
 * text or count as an edit. Leaving deletes the pictures still listed as added since the last save
 * and raises OnExit.
 */
#include "editor/cardeditor/TextEditorFileSettings.h"

#include "core/files/PathOf.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/cardeditor/RuntimeTextEditor.h"
#include "editor/commands/EditRights.h"
#include "platform/json/Json.h"
#include "platform/loop/Waits.h"
#include "platform/system/Files.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/toasts/Popup.h"

#include <QBuffer>
#include <QQuickItemGrabResult>

namespace Dravik::VelantoConnect {

namespace {

/// Null when the item is in no window.
Task<QImage> Capture(QQuickItem* area)
{
    // Rendering finishes later, so the grab result is held in this coroutine until its ready
    // signal resumes it.
    const QSharedPointer<QQuickItemGrabResult> grab = area->grabToImage(area->size().toSize());
    if (!grab)
        co_return QImage();

    const Deferred<bool> drawn;
    QObject::connect(grab.data(), &QQuickItemGrabResult::ready, [drawn] { drawn.Resolve(true); });
    co_await drawn.Result();
    co_return grab->image().convertToFormat(QImage::Format_RGB888);
}

void WritePng(const QImage& picture, const QString& path)
{
    QBuffer png;
    QString error;
    if (picture.save(&png, "PNG") && WriteFileSafely(path, png.data(), &error)) {
        Popup::New().Text(STR::Pick("PNG kaydedildi", "PNG saved")).Icon(RuntimeAssets::Success).Pop();
        return;
    }
    Araclar::uyariPenceresi(STR::Pick("PNG dosyası yazılamadı.", "The PNG file could not be written.") + '\n'
                            + error);
}

} // namespace

TextEditorFileSettings::TextEditorFileSettings(RuntimeTextEditor& editor, QObject* parent)
    : QObject(parent)
    , m_editor(editor)
{
    EventManager::OnSaveRequiredOperation.Attach(this, &TextEditorFileSettings::MarkChanged);
}

void TextEditorFileSettings::Load(const QString& json)
{
    Instance()->m_editor.Card()->Load(json);
    Instance()->SetUnsavedChanges(false);
}

void TextEditorFileSettings::MarkChanged()
{
    Instance()->SetUnsavedChanges(true);
}

void TextEditorFileSettings::SetUnsavedChanges(bool unsaved)
{
    if (std::exchange(m_hasUnsavedChanges, unsaved) != unsaved)
        emit unsavedChanged();
}

void TextEditorFileSettings::EndTyping() const
{
    if (const RuntimeEditorElement* element = m_editor.Selection())
        element->Editable()->HideInputField();
}

bool TextEditorFileSettings::Save()
{
    EndTyping();
    LastSavedJson = QString::fromUtf8(Json::ToText(m_editor.Card()->GetForSave(), JsonStyle::Indented));
    // Cleared before OnSaved is raised: a handler that calls RefuseSave sets the flag again, and
    // the test below then reports the save as failed. Clearing it afterwards would wipe out the
    // refusal.
    SetUnsavedChanges(false);
    OnSaved.Raise();
    if (m_hasUnsavedChanges)
        return false;

    // The pictures now belong to a stored card, so they leave the list that ExitWithoutSaving
    // deletes from. After a refusal they stay listed.
    m_editor.NewAddedDFiles.clear();
    SaveActiveScene();
    return true;
}

void TextEditorFileSettings::Exit()
{
    EndTyping();
    // With nothing to save, or a scene that is not the user's, no question is asked and the editor
    // closes at once.
    if (!m_hasUnsavedChanges || !OwnsActiveScene()) {
        ExitWithoutSaving();
        return;
    }

    const auto saveAndLeave = [file = QPointer(this)] {
        if (file && file->Save())
            file->ExitWithoutSaving();
    };
    const auto leave = [file = QPointer(this)] {
        if (file)
            file->ExitWithoutSaving();
    };
    Araclar::onayKaydetPenceresi(STR::AskUserIfWantsToQuitWithoutSavingOrNotSaving(), saveAndLeave, leave);
}

void TextEditorFileSettings::ExitWithoutSaving()
{
    std::ranges::for_each(std::exchange(m_editor.NewAddedDFiles, {}), TryDelete);
    m_editor.ClearSelection();
    OnExit.Raise();
}

void TextEditorFileSettings::TakeScreenShotAndSave(QQuickItem* area)
{
    m_editor.ClearSelection();
    const auto write = [file = QPointer(this), area = QPointer(area)](const QString& path) {
        // The path arrives after the dialog, when the editor or the area may be gone; an empty
        // path writes nothing.
        if (file && area && !path.isEmpty())
            file->m_tasks.Run(Capture(area), [path](const QImage& picture) { WritePng(picture, path); });
    };
    FileDialogs::SaveFilePanel("png", write, {}, STR::Pick("Png olarak kaydet", "Save as PNG"), STR::Save(),
                               PathOf::Data, STR::Pick("isimsiz", "untitled"));
}

} // namespace Dravik::VelantoConnect
