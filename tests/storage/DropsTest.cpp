/*
 * Checks what happens to files that come from outside the program: drops on the window and model
 * packages copied into the bundle folder. The drop test sends Qt's drag events to a real window
 * and reads what each living receiver collected. The package tests run
 * BundleImporter::CopyPackages in a temporary folder and then read the message box and the folder.
 * Paths and language are shared static state, so both package tests set them before anything else.
 */
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "storage/drops/BundleImporter.h"
#include "storage/drops/FileDragAndDrop.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QDir>
#include <QMimeData>

namespace Dravik::VelantoConnect {

namespace {

using namespace Testing;

// Registers through its base class alone, as nothing here hands it to the window. It appends what
// it gets, so a path delivered twice would show twice.
struct Receiver : DragFromOutsideBehaviour
{
    void OnDropFromOutside(const QStringList& paths) override { Paths << paths; }

    QStringList Paths;
};

TEST(Drops, ReachEveryLivingReceiver)
{
    Static::IsMobile = false;
    const TestWindow window("import Velanto.Storage; FileDragAndDrop {}");
    Receiver first;
    // Stands between the two others and is destroyed before the drop, so delivery has to skip it
    // and still reach the one after it.
    auto gone = std::make_unique<Receiver>();
    Receiver last;
    StepFrames();
    gone.reset();

    QMimeData data;
    // Only the local file may arrive; the web address in the same drop is left out.
    data.setUrls({QUrl::fromLocalFile("/maps/kıyı.kml"), QUrl("http://127.0.0.1/remote.kml")});
    // In the order the desktop sends them: every position after the enter is a move, and the drop
    // only arrives when the last move was accepted.
    QDragEnterEvent enter({50, 50}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDragMoveEvent move({60, 60}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QDropEvent drop({60, 60}, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(window.Window(), &enter);
    QCoreApplication::sendEvent(window.Window(), &move);
    EXPECT_TRUE(move.isAccepted());
    EXPECT_EQ(move.dropAction(), Qt::CopyAction);
    QCoreApplication::sendEvent(window.Window(), &drop);

    EXPECT_EQ(first.Paths, QStringList{"/maps/kıyı.kml"});
    EXPECT_EQ(last.Paths, first.Paths);
}

TEST(Drops, APackageReplacesItsNamesakeEvenAfterAnotherFailed)
{
    InitConfig::SetIsTurkish(false);
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    FileManager::WriteAllText(PathOf::Bundles + "city.velantodata", "old");
    FileManager::WriteAllText(TempFolder() + "/city.velantodata", "new");

    // The missing package comes first, so the second is copied only if a failure does not end the
    // run.
    RunTask(BundleImporter::CopyPackages(
        {TempFolder() + "/missing.velantodata", TempFolder() + "/city.velantodata"}));

    ASSERT_TRUE(UyariPenceresi::aktif);
    EXPECT_TRUE(UyariPenceresi::aktif->Message().contains("read: missing.velantodata"));
    EXPECT_EQ(FileManager::ReadAllText(PathOf::Bundles + "city.velantodata"), "new");
}

TEST(Drops, APackageThatCannotBeSavedIsNamedAndLeavesNothingBehind)
{
    InitConfig::SetIsTurkish(false);
    PathOf::Initialize(TempFolder());
    PathOf::CreatePaths();
    // A folder of the package's name stands where the copy would go.
    ASSERT_TRUE(QDir().mkpath(PathOf::Bundles + "coast.velantodata"));
    FileManager::WriteAllText(TempFolder() + "/coast.velantodata", "data");

    RunTask(BundleImporter::CopyPackages({TempFolder() + "/coast.velantodata"}));

    ASSERT_TRUE(UyariPenceresi::aktif);
    EXPECT_TRUE(UyariPenceresi::aktif->Message().startsWith(
        "The model package could not be saved: coast.velantodata"));
    // Lists every kind of entry, so a partly written or temporary file left beside the folder
    // would show up too.
    EXPECT_EQ(QDir(PathOf::Bundles).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"coast.velantodata"});
    EXPECT_TRUE(QFileInfo(PathOf::Bundles + "coast.velantodata").isDir());
}

} // namespace

} // namespace Dravik::VelantoConnect
