/*
 * Keeps a list of box views in step with the media boxes of the active scene, and carries out the
 * commands that add, move and delete boxes. The gallery's own additions go through AddBox, while
 * boxes from MediaBoxFactory arrive by event, and both end in OnMediaCreated. m_scene is the scene
 * on show, and commands that add content ask SceneToEdit for the scene to change. A move lasts as
 * long as m_carrier is set, and one card editor at a time saves through StoreCard.
 */
#include "editor/gallery/EditorGaleriModulu.h"

#include "core/clipboard/Clipboard.h"
#include "core/scenes/SceneListView.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/cardeditor/TextEditorScreen.h"
#include "editor/commands/EditRights.h"
#include "editor/gallery/BasicTextEditor.h"
#include "editor/gallery/GalleryFileDragHandler.h"
#include "editor/gallery/MediaBoxFactory.h"
#include "editor/gallery/MediaImports.h"
#include "editor/header/FileToolbar.h"
#include "media/cards/QuickCard.h"
#include "media/viewer/MediaContent.h"
#include "model/Records.h"
#include "platform/system/Files.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/TextCards.h"
#include "storage/forms/Importing.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"
#include "ui/menus/ToggleContextMenuController.h"
#include "ui/progress/DProgress.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

namespace {

/// Lets the overlay appear before the card is read.
constexpr double CardLoadDelaySeconds = 0.1;

Task<QString> LoadCardText(DFilePtr file)
{
    DProgress::Begin(STR::Loading(), true);
    co_await WaitSeconds(CardLoadDelaySeconds);
    const QString json = co_await LoadText(file);
    DProgress::End();
    co_return json;
}

} // namespace

EditorGaleriModulu::EditorGaleriModulu(QObject* parent)
    : QObject(parent)
{
    new GalleryFileDragHandler(this);
    new ToggleContextMenuController(AnimationCaptions(), this);

    m_chartEditor->OnCreatedBeforeExit.Attach(this, &EditorGaleriModulu::OnChartSaved);
    MediaBoxFactory::OnMediaCreated.Attach(this, &EditorGaleriModulu::OnMediaCreated);
    EventManager::OnSceneChanged.Attach(this, &EditorGaleriModulu::OnSceneChanged_EventHandler);
    TextEditorFileSettings::OnSaved.Attach(this, &EditorGaleriModulu::OnTextEditorSaved_EventHandler);
    TextEditorFileSettings::OnExit.Attach(this, &EditorGaleriModulu::OnTextEditorQuit_EventHandler);
    FileToolbar::OnLeaving.Attach(this, &EditorGaleriModulu::KeepOpenWork);
    // The events above report later changes only, so the scene that is already active is loaded by
    // a direct call.
    OnSceneChanged_EventHandler();
}

void EditorGaleriModulu::KeepOpenWork()
{
    drop();
    if (!IsSceneOwned())
        return;
    if (m_chartEditor->HasUnsavedChanges())
        m_chartEditor->saveAndClose();
    // m_textEditor is tested first, so the settings instance is asked only while a card editor is
    // open.
    if (m_textEditor && TextEditorFileSettings::Instance()->HasUnsavedChanges())
        TextEditorFileSettings::Instance()->Save();
}

QString EditorGaleriModulu::MediaToggleText() const
{
    return m_icerikTutucu->IsEmpty() ? STR::Medias()
                                     : STR::Format(STR::MediaCount(), m_icerikTutucu->Count());
}

bool EditorGaleriModulu::IsSceneOwned() const
{
    return m_scene && IsOwned(*m_scene);
}

bool EditorGaleriModulu::IsEditingCard() const
{
    return !m_textEditor.isNull();
}

void EditorGaleriModulu::OnSceneChanged_EventHandler()
{
    // A move belongs to the old list of views, so its carrier goes before that list is cleared,
    // without the call that would drop the box.
    m_carrier.reset();
    m_icerikTutucu->Clear();
    m_scene = SceneListView::ActiveScene();
    if (m_scene) {
        for (const MediaBoxPtr& data : m_scene->Medias)
            InstantiateMediaBox(data);
    }
    emit changed();
}

void EditorGaleriModulu::InstantiateMediaBox(const MediaBoxPtr& data)
{
    auto* view = new MediaBoxView;
    view->Init(data);
    // A box that arrives during a move starts with its overlay hidden, because ShowOverlays(false)
    // has already passed over the others.
    view->ShowHideOverlay(!IsMoving());
    view->OnDeleteListener.Attach(this, [this, view](const MediaBoxPtr&) { RemoveBox(view); });
    m_icerikTutucu->Append(view);
}

void EditorGaleriModulu::OnMediaCreated(const MediaBoxPtr& data)
{
    // The event also reports boxes of scenes that are not on show. Such a box gets its view from
    // OnSceneChanged_EventHandler when its scene becomes the active one.
    if (!m_scene || std::ranges::count(m_scene->Medias, data) == 0)
        return;
    InstantiateMediaBox(data);
    emit changed();
    emit boxAdded();
}

void EditorGaleriModulu::AddBox(const ScenePtr& scene, const MediaBoxPtr& data)
{
    // The box must be in the scene before OnMediaCreated runs, which ignores a box it cannot find
    // there.
    scene->Medias.push_back(data);
    OnMediaCreated(data);
    Save(scene);
}

// Does not save: the caller does, either for one box or once for many.
void EditorGaleriModulu::RemoveBox(const MediaBoxView* view)
{
    // A running move ends before anything is removed. bir_nesne_tasindiginda rebuilds Medias from
    // the views, so if it ran between the erase and the removal of the view, the deleted box would
    // come back.
    drop();
    std::erase(m_scene->Medias, view->getMedya());
    m_icerikTutucu->Remove(view);
    emit changed();
}

void EditorGaleriModulu::OpenMediaSelection(MediaType type)
{
    const ScenePtr scene = SceneToEdit();
    if (scene && type == MediaType::Chart)
        m_chartEditor->CreateNew();
    else if (scene)
        PickMediaFiles(scene, type);
}

void EditorGaleriModulu::OnChartSaved()
{
    const ScenePtr scene = SceneToEdit();
    // Without a scene to edit, no media is made from the chart. A null box, for either reason,
    // adds nothing.
    if (const MediaBoxPtr box = scene ? m_chartEditor->CreateMediaFromActiveChart() : nullptr)
        AddBox(scene, box);
}

void EditorGaleriModulu::OpenFolderSelection()
{
    if (const ScenePtr scene = SceneToEdit())
        PickMediaFolder(scene);
}

void EditorGaleriModulu::OpenFastTextEditor()
{
    if (!SceneToEdit())
        return;
    // The dialog may outlast the gallery, hence the QPointer. CreateTextMedia asks for the scene
    // again, because the active scene can change before the user confirms.
    BasicTextEditor::ShowBasicTextEditor([gallery = QPointer(this)](const BasicTextEditorData& data) {
        if (gallery)
            gallery->CreateTextMedia(data.Text, data.BackgroundColor, data.TextColor);
    });
}

void EditorGaleriModulu::CreateTextMedia(const QString& text, Color backgroundColor, Color foregroundColor)
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;
    if (const MediaBoxPtr box = GetNewTextMediaBoxData(text, backgroundColor, foregroundColor))
        AddBox(scene, box);
    else
        WarnOfFailedWrite();
}

void EditorGaleriModulu::OnPaste()
{
    const MediaBoxPtr box = Clipboard::TryPaste<MediaBoxData>();
    if (!box) {
        Popup::Pop(STR::Pick("Önce bir medya kopyalayın", "Copy a media first"));
        return;
    }
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;

    ImportData(box);
    // A box is pasted whole or not at all: if one file of a pair has its data and the other does
    // not, both go to TryDelete and no box is added.
    if (std::ranges::all_of(box->MediaDatas, [](const DFilePtr& file) { return IsLocalDataReady(*file); })) {
        AddBox(scene, box);
    } else {
        std::ranges::for_each(box->MediaDatas, TryDelete);
        WarnOfFailedWrite();
    }
}

void EditorGaleriModulu::hepsiniSil()
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return;
    Araclar::onayPenceresi(STR::WarningAllGalleryContentInThisSceneWillBeDeleted(),
                           [gallery = QPointer(this), scene] {
                               // The scene may have changed while the question was on screen, and
                               // the views would then belong to another scene than the one the
                               // user was asked about.
                               if (!gallery || gallery->m_scene != scene)
                                   return;
                               // Passing false keeps the views from saving one by one; the scene
                               // is saved once after the loop.
                               for (MediaBoxView* view : gallery->Boxes()->Items())
                                   view->OnDeleteClicked(false);
                               Save(scene);
                           });
}

void EditorGaleriModulu::TasimaBaslat(ITasinabilirNesne* item)
{
    // A second move is refused while one runs, since a new carrier would destroy the current one
    // without dropping its box.
    if (IsMoving() || !SceneToEdit())
        return;
    ShowOverlays(false);
    m_carrier = std::make_unique<NesneTasiyici>();
    m_carrier->Hazirla(item, this);
    emit changed();
}

void EditorGaleriModulu::drop()
{
    // Taking the carrier out of the member first makes IsMoving false before the drop runs. Views
    // are then refreshed as no longer moving, and a nested call to drop finds null and does
    // nothing.
    if (const std::unique_ptr<NesneTasiyici> carrier = std::move(m_carrier))
        Guarded([&] { carrier->tiklandi_buraya_birak(); });
}

void EditorGaleriModulu::bir_nesne_tasindiginda()
{
    // The order of the views is the new order, so Medias is refilled from it: views C, A, B leave
    // the scene with the boxes C, A, B.
    m_scene->Medias.clear();
    for (const MediaBoxView* view : m_icerikTutucu->Items())
        m_scene->Medias.push_back(view->getMedya());
    Save(m_scene);
    ShowOverlays(true);
    emit changed();
}

void EditorGaleriModulu::ShowOverlays(bool shown)
{
    for (MediaBoxView* view : m_icerikTutucu->Items())
        view->ShowHideOverlay(shown);
}

void EditorGaleriModulu::OpenTextEditor()
{
    if (SceneToEdit())
        ShowTextEditor(nullptr);
}

void EditorGaleriModulu::OnTextEditor_Edit(DFilePtr file)
{
    DProgress::Run(LoadCardText(file), [gallery = QPointer(Instance()), file](const QString& json) {
        // A text that holds no card, missing or damaged, would open as a blank card whose save replaces the
        // real one.
        if (!ParseCard(json.toUtf8())) {
            // A damaged card is kept aside, and the user told where; only a missing one is just missing.
            if (json.isEmpty() || !IsLocalDataReady(*file)
                || !SetAside(ReadDataPath(*file), "The text card cannot be read"))
                WarnOfMissingContent();
        } else if (gallery && !gallery->m_textEditor) {
            // The screen is created and its file remembered before the text is loaded, so a save
            // that follows updates this file instead of making a new card.
            gallery->ShowTextEditor(file);
            TextEditorFileSettings::Load(json);
        }
    });
}

void EditorGaleriModulu::ShowTextEditor(DFilePtr file)
{
    if (m_textEditor)
        return;
    m_textEditorCurrentDFile = std::move(file);
    m_textEditor = new TextEditorScreen(this);
    emit changed();
}

void EditorGaleriModulu::OnTextEditorSaved_EventHandler()
{
    if (!StoreCard(TextEditorFileSettings::LastSavedJson))
        TextEditorFileSettings::RefuseSave();
}

bool EditorGaleriModulu::StoreCard(const QString& json)
{
    const ScenePtr scene = SceneToEdit();
    if (!scene)
        return false;

    // The first save of a new card finds no file, so it creates one and adds a box. The second
    // finds the file remembered from the first, so it updates that file and adds no further box.
    const bool isNew = !m_textEditorCurrentDFile;
    const DFilePtr file = isNew ? FileWizard::CreateNewDFile(FileFormat::txt) : m_textEditorCurrentDFile;
    file->DataString = json;
    if (!SaveData(file, !isNew)) {
        WarnOfFailedWrite();
        return false;
    }
    if (isNew) {
        // Remembered only once the data is written. After a failed write the member is still null,
        // and the next attempt is again treated as a new card.
        m_textEditorCurrentDFile = file;
        AddBox(scene, std::make_shared<MediaBoxData>(
                          MediaBoxData{.MediaType = MediaType::Text, .MediaDatas = {file}}));
        return true;
    }
    // Previews of an existing card do not follow its file by themselves, so those that show it are
    // told to draw it again. A new card needs no such step, as its view is built with the text in
    // place.
    for (const MediaBoxView* view : m_icerikTutucu->Items()) {
        for (EditorMediaPreviewBox* preview : view->Previews()->Items()) {
            if (IsSameFile(*preview->File(), *file))
                preview->ShowContent();
        }
    }
    return true;
}

void EditorGaleriModulu::OnTextEditorQuit_EventHandler()
{
    // This only lets go of the screen and does not destroy it. With the pointer null,
    // ShowTextEditor will open an editor again.
    m_textEditor = nullptr;
    m_textEditorCurrentDFile = nullptr;
    emit changed();
}

} // namespace Dravik::VelantoConnect
