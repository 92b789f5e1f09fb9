/*
 * Gives media tests a real QML window, temporary folders and helpers that make files, put boxes on
 * screen and look at pixels. A test typically creates a file with LocalFile, Picture or Clip,
 * wraps it in a box and passes that to ShowFullScreen, which enters a new scene and opens the
 * viewer; Shows then polls the window for a colour. Language, paths, presentation and active scene
 * are static state shared with the code under test.
 */
#pragma once

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "media/viewer/MediaManagerController.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/MediaStore.h"
#include "storage/uploads/FileWizard.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"
#include "support/storage/SampleMedia.h"

namespace Dravik::VelantoConnect::Testing {

/// A window with all that the media layer puts on a screen, and an open presentation.
class MediaFixture : public testing::Test
{
protected:
    // Members are initialised before this body runs, so the window's QML has loaded by the time
    // language and paths are set. English is chosen because tests find controls by their labels.
    MediaFixture()
    {
        InitConfig::SetIsTurkish(false);
        PathOf::Initialize(TempFolder());
        PathOf::CreatePaths();
        Static::ActivePresent = std::make_shared<PresentData>();
    }

    static DFilePtr LocalFile(FileFormat format, const QByteArray& bytes, const QString& description = {})
    {
        const DFilePtr file = FileWizard::CreateNewDFile(format);
        // The description is set before SaveDFile so that the saved record includes it; the bytes
        // go to a separate data path.
        file->Description = description;
        SaveDFile(*file);
        FileManager::WriteAllBytes(WriteDataPath(*file), bytes);
        return file;
    }

    static DFilePtr Picture(QColor color, const QString& description = {}, QSize size = {160, 90})
    {
        // The bytes are read back at once, so reusing the name picture.png for several pictures
        // does no harm.
        return LocalFile(FileFormat::png, FileManager::ReadAllBytes(WritePicture("picture.png", color, size)),
                         description);
    }

    /// Red for 1.5 s, then blue for 1.5 s.
    static DFilePtr Clip(const QString& description = {})
    {
        return LocalFile(FileFormat::mp4, FileManager::ReadAllBytes(FixturePath("media/red-then-blue.mp4")),
                         description);
    }

    // Returns the scene after activating it, so callers can still set fields such as UserId on the
    // live object.
    static ScenePtr EnterScene(std::vector<MediaBoxPtr> boxes)
    {
        const auto scene = std::make_shared<SceneData>();
        scene->Medias = std::move(boxes);
        SceneListView::SetActiveScene(scene);
        return scene;
    }

    void ShowFullScreen(const MediaBoxPtr& box)
    {
        EnterScene({box});
        viewer.SetOpen(true);
        viewer.SetOverlayMode(true);
        StepSeconds(1);
    }

    /// Waits for a point, given in fractions of the window, to take about that colour.
    bool Shows(QColor expected, double x = 0.5, double y = 0.3) const
    {
        const auto isThere = [&] {
            const QImage image = window.Grab();
            const QColor seen = image.pixelColor(qRound(x * image.width()), qRound(y * image.height()));
            // Adds up the differences of the three channels: (20, 230, 20) against pure green is
            // 20 + 25 + 20 = 65 and passes. Fractions must stay below 1, as 1 would land one pixel
            // outside the image.
            return std::abs(seen.red() - expected.red()) + std::abs(seen.green() - expected.green())
                       + std::abs(seen.blue() - expected.blue())
                   < 70;
        };
        return StepUntil(isThere, 10);
    }

    // Later siblings are painted over earlier ones, so dialogs come last to cover everything else.
    TestWindow window{R"(import QtQuick
        import Velanto.Media
        import Velanto.Ui
        Rectangle { color: Theme.background
        MediaViewer { anchors.fill: parent; controller: MediaManagerController {} }
        ChartWindow { anchors.fill: parent; editor: MediaChartEditor {} }
        FullScreenMedia { anchors.fill: parent }
        DialogLayer {} })"};
    // Has to stay below window, whose QML creates the controller that Instance() is asked for.
    MediaManager& viewer = *MediaManagerController::Instance()->Manager();
};

} // namespace Dravik::VelantoConnect::Testing
