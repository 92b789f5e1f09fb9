/*
 * Runs the card editor: it creates, copies, restacks and removes elements, imports pictures, and
 * sets the card's background colour. New elements go through CreateNew, which adds them to the
 * card, selects them and raises the save event. The properties shown follow the active selection,
 * with the background window opening when no element is selected. Pictures are imported first,
 * then uploaded one by one, and each joins the card after its upload if the editor still exists.
 */
#include "editor/cardeditor/RuntimeTextEditor.h"

#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "editor/cardeditor/CardWindows.h"
#include "editor/commands/EditRights.h"
#include "editor/gallery/MediaImports.h"
#include "media/cards/TextAlign.h"
#include "platform/input/Input.h"
#include "storage/files/MediaPaths.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/files/FileDialogs.h"
#include "ui/inspector/Inspect.h"
#include "ui/progress/DProgress.h"

#include <QImageReader>

namespace Dravik::VelantoConnect {

namespace {

// In the pixels of `CardSize`.
constexpr QSizeF NewTextSize{1100, 220};
constexpr QSizeF NewShapeSize{360, 360};
constexpr QSizeF NewPictureBounds{900, 640};
constexpr Color NewShapeColor{0.03f, 0.52f, 0.98f, 1};

/// An upright element in the middle of the card.
ElementData Template(ElementType type, QSizeF size, Color color)
{
    ElementData data{.Color = color,
                     .ElementType = type,
                     .RectTransformData = {.Scale = {1, 1, 1}, .Rotation = {0, 0, 0, 1}}};
    // Half of the space left over on each axis, so 1100 by 220 on a card of 1200 by 900 starts at
    // (50, 340).
    const QSizeF corner = (CardSize - size) / 2;
    AnchorToFrame(data.RectTransformData, {{corner.width(), corner.height()}, size});
    return data;
}

} // namespace

RuntimeTextEditor::RuntimeTextEditor(QObject* parent)
    : Behaviour(parent)
    , m_isOwned(OwnsActiveScene())
{
    // Reacts to selections made anywhere, not just by this class. The check for being enabled
    // keeps a disabled editor from opening its background window.
    RuntimeInspectEditor::ActiveSelectionOnChanged.Attach(this, [this] {
        if (!Selection() && IsEnabled())
            OnInspectDraw();
        emit selectionChanged();
    });
}

RuntimeEditorElement* RuntimeTextEditor::Selection() const
{
    // Null also when something other than a card element is selected, so callers must check the
    // result.
    return qobject_cast<RuntimeEditorElement*>(RuntimeInspectEditor::ActiveSelection());
}

void RuntimeTextEditor::ClearSelection() const
{
    RuntimeInspectEditor::SetActiveSelection(nullptr);
}

RuntimeEditorElement* RuntimeTextEditor::elementOf(EditorElement* view) const
{
    // The editing part is a child of its view, so it is made on first request, found there
    // afterwards and destroyed along with the view.
    auto* element = view->findChild<RuntimeEditorElement*>();
    return element ? element : new RuntimeEditorElement(*m_card, *view);
}

RuntimeEditorElement* RuntimeTextEditor::CreateNew(ElementData data)
{
    // The card gives null for a type that it cannot make, and throwing here stops before anything
    // is selected or the save event is raised.
    EditorElement* view = m_card->CreateNew(std::move(data));
    if (!view)
        throw std::out_of_range("ElementType");

    RuntimeEditorElement* element = elementOf(view);
    element->Select();
    EventManager::OnSaveRequiredOperation.Raise();
    return element;
}

RuntimeEditorElement* RuntimeTextEditor::CreateNewText()
{
    constexpr double LightBackground = 0.65;
    // Chooses the text colour for contrast: a background of lightness 0.8 gets black text, and one
    // of 0.5 gets white.
    const bool isLight = GetTextEditorColor().ToQColor().lightnessF() > LightBackground;
    ElementData data = Template(ElementType::Text, NewTextSize, isLight ? Color::Black() : Color::White());
    data.Text = STR::Pick("Yeni metin", "New text");
    data.TextAlign = TextAlignConverter::ToAlignmentOptions(TextAlign::Center);
    return CreateNew(std::move(data));
}

RuntimeEditorElement* RuntimeTextEditor::CreateNewShape()
{
    return CreateNew(Template(ElementType::Shape, NewShapeSize, NewShapeColor));
}

RuntimeEditorElement* RuntimeTextEditor::CreateNewImage(const DFilePtr& file)
{
    // Asks for the size without decoding the picture. If it cannot be read, the size is empty and
    // the full bounds are used.
    const QSizeF pixels = QImageReader(ReadDataPath(*file)).size();
    // Scales down and up alike, keeping the aspect: 1800 by 640 becomes 900 by 320, and 90 by 64
    // becomes 900 by 640. A strip of 9000 by 10 would be 1 high, which expandedTo below raises to
    // 30.
    const QSizeF size =
        pixels.isEmpty() ? NewPictureBounds : pixels.scaled(NewPictureBounds, Qt::KeepAspectRatio);
    ElementData data = Template(ElementType::Image, size.expandedTo(MinimumPanelSize), Color::White());
    data.DFile = file;
    NewAddedDFiles.push_back(file);
    return CreateNew(std::move(data));
}

void RuntimeTextEditor::addImages()
{
    // The guarded pointer is needed because the editor may be gone by the time paths are chosen.
    const auto import = [editor = QPointer(this)](const QStringList& paths) {
        if (editor)
            editor->ImportNewImages(paths);
    };
    Guarded(
        [&] { FileDialogs::LoadFilePanel(resimFormatlari, import, {}, true, STR::ImageAdd(), STR::Add()); });
}

void RuntimeTextEditor::ImportNewImages(const QStringList& paths)
{
    Tasks().Run(ImportAndUpload(paths));
}

Task<> RuntimeTextEditor::ImportAndUpload(QStringList paths)
{
    std::vector<DFilePtr> files;
    QStringList failed;
    for (const QString& path : paths) {
        // One file after another, so the order of the paths is kept, and a failure is noted
        // without stopping the rest.
        if (const DFilePtr file = co_await TryImport(FileFormat::png, path))
            files.push_back(file);
        else
            failed << path;
    }

    // Another operation may still own the progress display, so the warning and the new progress
    // wait for it to finish.
    co_await WaitUntil([] { return !DProgress::InProgress(); });
    WarnOfFailedImports(failed);
    if (!files.empty()) {
        DProgress::Begin(STR::ImportingImages(), true);
        DProgress::Run(UploadFiles(std::move(files)));
    }
}

Task<> RuntimeTextEditor::UploadFiles(std::vector<DFilePtr> files)
{
    // The upload can go on after the editor has closed, so the editor is reached through this
    // pointer, which turns null then.
    const QPointer editor = Instance();
    DProgress::SetInfo(STR::UploadingImages());
    for (const DFilePtr& file : files) {
        SaveToServer(file, false);
        // Without an editor the wait ends at once, yet the remaining files are still passed to
        // SaveToServer.
        co_await WaitUntil([&] { return file->HasUploaded() || !editor; });
        if (editor)
            editor->CreateNewImage(file);
    }
    DProgress::End();
}

// Takes the TextCard function that does the move, so one body serves the different stacking
// commands. With no element selected nothing happens and no event is raised.
void RuntimeTextEditor::Restack(void (TextCard::*send)(EditorElement*))
{
    if (const RuntimeEditorElement* element = Selection()) {
        (m_card->*send)(element->View());
        EventManager::OnSaveRequiredOperation.Raise();
    }
}

// The source is fetched first, because CreateNew moves the selection to the copy. Padding is
// carried over separately from the data.
void RuntimeTextEditor::duplicate()
{
    if (const RuntimeEditorElement* source = Selection())
        Guarded([&] { CreateNew(source->View()->Data())->View()->SetPadding(source->View()->Padding()); });
}

void RuntimeTextEditor::remove()
{
    if (RuntimeEditorElement* element = Selection())
        Guarded([&] { element->Delete(); });
}

void RuntimeTextEditor::OnInspectDraw()
{
    // Clearing the selection repeatedly must not stack up windows.
    if (m_window)
        return;

    m_window = DrawCardWindow(STR::BackgroundColor(), "TextEditorProperties");
    // Forgetting the window when it exits lets the next cleared selection open a new one.
    m_window->OnExit.Attach(this, [this] { m_window = nullptr; });
    m_window->Add<InspectLabel>()->Set(STR::BackgroundColor());

    auto* picker = m_window->Add<InspectBigColorPicker>();
    picker->SetCurrentColor(GetTextEditorColor());
    picker->onValueChanged.Attach(this, [this](Color color) {
        SetTextEditorColor(color);
        EventManager::OnSaveRequiredOperation.Raise();
    });
}

bool RuntimeTextEditor::TakesShortcuts()
{
    // One blocker is tolerated, so a count of 1 still lets shortcuts through and a count of 2
    // stops them. Delete pressed in a text field must not remove the element.
    constexpr int OwnBlockers = 1;
    return !Input::IsTextFieldFocused() && RayBlocker::Count() <= OwnBlockers && !DProgress::InProgress();
}

void RuntimeTextEditor::Update()
{
    if (!TakesShortcuts())
        return;
    if (Input::GetKey(KeyCode::LeftControl) && Input::GetKeyDown(KeyCode::D))
        duplicate();
    else if (Input::GetKeyDown(KeyCode::Delete))
        remove();
}

} // namespace Dravik::VelantoConnect
