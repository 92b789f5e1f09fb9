/*
 * Backs one preview tile: it loads what the tile shows, chooses the icon and caption for a click,
 * and carries out that click according to the media type. Init has to come first, because the
 * other methods read m_file and m_type. Loading runs as coroutines in m_tasks, while callbacks
 * handed to dialogs, the chart editor or DProgress hold a QPointer, as the tile may be gone by
 * then. Nearly all state reaches QML through the single changed signal.
 */
#include "editor/gallery/EditorMediaPreviewBox.h"

#include "core/text/STR.h"
#include "editor/commands/EditRights.h"
#include "editor/gallery/EditorGaleriModulu.h"
#include "media/video/VideoPlayerManager.h"
#include "media/viewer/MediaContent.h"
#include "storage/editing/Permissions.h"
#include "storage/editing/TreeEditing.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/MediaPaths.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"
#include "ui/progress/DProgress.h"
#include "ui/progress/ProgressBar.h"
#include "ui/registry/RuntimeAssets.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int DescriptionCharacterLimit = 140;

/// The update of a card or chart sends its text too, which must therefore be on this device first.
Task<bool> StoreDescription(DFilePtr file, QString text)
{
    // Both parameters are taken by value, so they stay valid while the coroutine is suspended in
    // the download.
    if (file->Format == FileFormat::txt && !IsLocalDataReady(*file)) {
        DProgress::Begin(STR::Loading(), true);
        const bool isFetched = co_await DownloadDataCoroutine(file);
        DProgress::End();
        if (!isFetched) {
            WarnOfMissingContent();
            co_return false;
        }
    }
    // Set only after the fetch has succeeded, so a failed one leaves the old description in place.
    file->Description = text;
    SaveToServer(file, true);
    SaveActiveScene();
    co_return true;
}

} // namespace

QString MediaTypeName(MediaType type)
{
    // The position in the list is the numeric value of the type, so a change to the order of
    // MediaType must be repeated here. An index beyond the list gives an empty name.
    const QStringList names{STR::Pick("Fotoğraf", "Photo"), STR::Pick("Çift Kare", "Photo Pair"), "Video",
                            STR::Pick("Grafik", "Chart"), STR::Pick("Metin Kartı", "Text Card")};
    return names.value(static_cast<int>(type));
}

void WarnOfMissingContent()
{
    PopRefusal(STR::Pick("Medyanın içeriği yüklenemedi", "The content of this media could not be loaded"));
}

void EditorMediaPreviewBox::Init(DFilePtr file, MediaType type)
{
    m_file = std::move(file);
    m_type = type;
    // The description of a file from the server arrives with its preview.
    m_picture->AsyncLoadPreviewAt(m_file, type, true,
                                  [this](bool, const QImage&) { SetDescriptionText(m_file->Description); });
    ShowUsualAction();
    SetDescriptionText(m_file->Description);
    ShowContent();
    m_tasks.Run(AfterDProgress());
}

void EditorMediaPreviewBox::ShowContent()
{
    if (m_type == MediaType::Chart) {
        // The chart and card properties are CONSTANT, so QML is not told of a new object. It is
        // made once, during Init, and later calls load into the same one.
        if (!m_chart)
            m_chart = new ChartLogic(this);
        m_chart->ApplyDFile(m_file, false);
    } else if (m_type == MediaType::Text) {
        if (!m_card)
            m_card = new TextCard(this);
        m_tasks.Run(LoadText(m_file), [this](const QString& json) {
            // An empty text is not passed to Load and simply counts as a card that is not loaded.
            m_isCardLoaded = !json.isEmpty() && m_card->Load(json);
            emit changed();
        });
    }
}

Task<> EditorMediaPreviewBox::AfterDProgress()
{
    // The badge is set up only when neither progress display is active any more.
    co_await WaitUntil([] { return !DProgress::InProgress() && !ProgressBar::instance; });
    m_badge->Init(m_file);
}

// For a video the answer depends on whether its data is on this device, so this has to run again
// after a download.
void EditorMediaPreviewBox::ShowUsualAction()
{
    if (m_type == MediaType::Video && IsLocalDataReady(*m_file))
        ShowAction(RuntimeAssets::PlayIcon, STR::Play());
    else if (m_type == MediaType::Video)
        ShowAction(RuntimeAssets::DownloadIcon, STR::Download());
    else if (m_type == MediaType::Chart)
        ShowAction(RuntimeAssets::ChartIcon, STR::Edit());
    else if (m_type == MediaType::Text)
        ShowAction(RuntimeAssets::TextIcon, STR::Edit());
    else
        ShowAction("zoom_in", STR::Pick("Büyüt", "Enlarge"));
}

void EditorMediaPreviewBox::ShowAction(const Sprite& icon, const QString& message)
{
    m_actionIcon = icon.Glyph();
    m_previewMessage = message;
    emit changed();
}

void EditorMediaPreviewBox::OnPreviewClicked()
{
    // Charts and cards are handled before the comparison with Video, so the picture viewer gets
    // just the remaining types, single pictures and pairs.
    if (m_type == MediaType::Chart)
        OpenChart();
    else if (m_type == MediaType::Text)
        EditorGaleriModulu::OnTextEditor_Edit(m_file);
    else if (m_type != MediaType::Video)
        m_tasks.Run(ShowPicture());
    else if (IsLocalDataReady(*m_file))
        VideoPlayerManager::Play(m_file);
    else
        m_tasks.Run(DownloadVideo());
}

Task<> EditorMediaPreviewBox::ShowPicture()
{
    const QImage picture = co_await LoadPicture(m_file);
    if (picture.isNull())
        WarnOfMissingContent();
    else
        EditorGaleriModulu::Instance()->PicturePanel()->resimGoster(picture, m_file->Description);
}

Task<> EditorMediaPreviewBox::DownloadVideo()
{
    m_isDownloading = true;
    emit changed();
    const bool isFetched = co_await DownloadDataCoroutine(m_file);
    // Cleared before the new action is set, whose changed signal then reports both. After a
    // failure the data is still not ready, so another click on the error icon starts the download
    // again.
    m_isDownloading = false;
    if (isFetched)
        ShowUsualAction();
    else
        ShowAction(RuntimeAssets::ErrorIcon, STR::Error());
}

void EditorMediaPreviewBox::OpenChart()
{
    MediaChartEditor::Instance()->OpenChart(m_file, true, [box = QPointer(this)] {
        if (!box)
            return;
        box->SetDescriptionText(box->m_file->Description);
        box->ShowContent();
    });
}

QString EditorMediaPreviewBox::DescriptionTitle() const
{
    return m_type == MediaType::Text ? STR::AddNote() : STR::AddDescription();
}

void EditorMediaPreviewBox::OnEditDescriptionClicked()
{
    const auto accept = [box = QPointer(this)](const QString& text) {
        if (box)
            box->OnEditDescriptionAccepted(text);
    };
    Araclar::aciklamaGiris(DescriptionTitle(), m_file->Description, accept, false, DescriptionCharacterLimit,
                           false, true);
}

void EditorMediaPreviewBox::OnEditDescriptionAccepted(const QString& text)
{
    if (!SceneToEdit())
        return;
    // The tile takes the new text only if it was stored; otherwise it keeps showing the old one.
    DProgress::Run(StoreDescription(m_file, text), [box = QPointer(this), text](bool isStored) {
        if (box && isStored)
            box->SetDescriptionText(text);
    });
}

void EditorMediaPreviewBox::SetDescriptionText(const QString& text)
{
    // With a limit of 30, a text of 30 characters is shown whole, and one of 31 as its first 30
    // and three dots. The full text stays in the file, which is what the edit dialog opens with.
    m_description = text.size() > MaxDescriptionLength ? text.left(MaxDescriptionLength) + "..." : text;
    emit changed();
}

void EditorMediaPreviewBox::ShowHideOverlays(bool shown)
{
    m_overlaysShown = shown;
    emit changed();
}

} // namespace Dravik::VelantoConnect
