#pragma once

#include "core/files/PathOf.h"
#include "editor/gallery/EditorGaleriModulu.h"
#include "storage/drops/FileDragAndDrop.h"
#include "storage/files/MediaPaths.h"
#include "storage/uploads/FileWizard.h"
#include "storage/uploads/UploadRequests.h"
#include "support/geodata/PresentationInEditor.h"
#include "support/storage/SampleMedia.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace Testing {

/// The gallery of the scene "West", alone in a window.
class GalleryFixture : public PresentationInEditor
{
protected:
    GalleryFixture() { Static::IsEditor = true; }

    void Drop(const QStringList& paths) const
    {
        StepFrames(2);
        FileDragAndDrop::Instance()->OnFiles(paths);
    }

    void ChooseFile(const QString& path) const
    {
        m_window.Fill("fileName", path);
        m_window.Press(Qt::Key_Return);
    }

    [[nodiscard]] bool HasBoxes(std::size_t count) const
    {
        return StepUntil([&] { return m_west->Medias.size() == count; });
    }

    /// Gives the scene these boxes and shows them.
    void Show(std::vector<MediaBoxPtr> boxes) const
    {
        m_west->Medias = std::move(boxes);
        EditorGaleriModulu::Refresh();
        StepFrames(3);
    }

    /// Shows a card as another device finds it: known by its server id, with its text not yet fetched. With
    /// `unreachable`, the server fails every file request from then on, before the gallery can fetch the
    /// text.
    DFilePtr ShowCardFromServer(const QString& text, bool unreachable = false)
    {
        const DFilePtr original = MakeTextFile(text);
        SaveToServer(original, false);
        EXPECT_TRUE(FinishUploads());
        SwitchToDevice("second");
        Static::ActivePresent = m_present;
        const DFilePtr file = RunTask(FileWizard::GetDFile(original->Id));
        if (unreachable)
            m_server.FailAlways("/api/file", Failure::Status500);
        Show({MakeBox(MediaType::Text, {file})});
        return file;
    }

    /// While it exists, no media file can be written.
    struct BrokenDisk
    {
        BrokenDisk() { EXPECT_TRUE(QDir().rename(Folder, Folder + "-away")); }
        ~BrokenDisk() { QDir().rename(Folder + "-away", Folder); }

        QString Folder = QDir::cleanPath(PathOf::DFilesFolder);
    };

    bool m_isEnglish = (InitConfig::SetIsTurkish(false), true);
    EditorGaleriModulu m_gallery;
    TestWindow m_window{R"(
        import QtQuick
        import Velanto.Editor
        import Velanto.Media
        import Velanto.Storage
        import Velanto.Ui
        Rectangle {
            id: root
            required property EditorGaleriModulu gallery
            anchors.fill: parent
            color: Theme.panel
            FileDragAndDrop { anchors.fill: parent }
            GalleryPanel { x: 960; width: 320; height: parent.height; gallery: root.gallery }
            ChartWindow { anchors.fill: parent; editor: root.gallery.chartEditor }
            DialogLayer {}
        })",
                        {{"gallery", QVariant::fromValue(&m_gallery)}}};
};

} // namespace Testing

} // namespace Dravik::VelantoConnect
