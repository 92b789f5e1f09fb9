/*
 * Works the open, save and folder dialogs against real files in a temporary folder and checks the
 * paths they report. Names are typed or clicked as a user would do it, and the callbacks store the
 * answer in local variables. Besides the plain choices, the tests cover refused names,
 * overwriting, cancelling, the folder a dialog starts in, and the Return key, which must not carry
 * on into whatever lies behind or follows the dialog. Some rest on state outside the dialog, such
 * as the mobile flag and the remembered folder, so the order of their steps matters.
 */
#include "ui/files/FileDialogs.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "platform/input/Input.h"
#include "platform/loop/Behaviour.h"
#include "platform/system/Files.h"
#include "support/ui/DialogWindow.h"
#include "ui/Araclar.h"
#include "ui/files/FileBrowser.h"

#include <QDir>
#include <QTest>

#include <functional>
#include <optional>
#include <vector>

namespace Dravik::VelantoConnect::Testing {

namespace {

class FileDialog : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkpath makes the parent folder along with maps. The files are picked for their kinds:
        // two that match kml in different case, one that must be filtered out, and old.json for
        // the question about replacing.
        QDir().mkpath(folder + "/maps");
        for (const QString name : {"/maps/a.kml", "/maps/b.KML", "/maps/c.txt", "/old.json"})
            ASSERT_TRUE(WriteFileSafely(folder + name, "x"));
    }

    /// Types as a user who knows the name does: the keys reach the frames one by one, the last of them
    /// well after the field has taken the Return.
    void TypeNameFastAndReturn(const QString& name)
    {
        window.Click("fileName");
        // Letter keys in Qt have the code of the capital letter, while the text sent along keeps
        // the case as typed.
        for (const QChar letter : name)
            QTest::sendKeyEvent(QTest::Click, window.Window(),
                                static_cast<Qt::Key>(letter.toUpper().unicode()), letter, {});
        QTest::keyClick(window.Window(), Qt::Key_Return);
    }

    DialogWindow window;
    const QString folder = TempFolder() + "/files";
};

TEST_F(FileDialog, OpensSeveralFilesOfTheAllowedKind)
{
    QStringList chosen;
    // In the calls here the true asks for several files; the title and the allowed patterns
    // together make the filter's label.
    FileDialogs::LoadFilePanel(
        {"kml"}, [&](const QStringList& paths) { chosen = paths; }, {}, true, "Import", "", folder);
    EXPECT_TRUE(window.Find("Import (*.kml)"));
    window.Click("maps");
    // The filter hides c.txt yet lets b.KML through, as it does not mind the case of an extension.
    EXPECT_FALSE(window.Find("c.txt"));
    window.Click("a.kml");
    window.Click("b.KML");
    window.Screenshot("files");
    window.Click("Select");
    // When several files may be chosen, a plain click adds to the choice instead of replacing it.
    EXPECT_EQ(chosen, QStringList({folder + "/maps/a.kml", folder + "/maps/b.KML"}));
}

TEST_F(FileDialog, ShiftChoosesEveryFileBetweenTwoClicks)
{
    // With these the kml files listed are a, b, d, e and f; c.txt is filtered out and must not
    // slip into a range.
    for (const QString name : {"/maps/d.kml", "/maps/e.kml", "/maps/f.kml"})
        ASSERT_TRUE(WriteFileSafely(folder + name, "x"));
    QStringList chosen;
    FileDialogs::LoadFilePanel(
        {"kml"}, [&](const QStringList& paths) { chosen = paths; }, {}, true, "Import", "", folder + "/maps");
    window.Click("b.KML");
    // The range from b to e adds d and e behind b.
    window.ClickAt(window.CenterOf("e.kml"), Qt::LeftButton, Qt::ShiftModifier);
    // Back up over the range: what is chosen stays chosen.
    window.ClickAt(window.CenterOf("a.kml"), Qt::LeftButton, Qt::ShiftModifier);
    window.Click("Select");
    const QString maps = folder + "/maps/";
    // Going back from e to a adds only a, since the rest is already chosen. The order is that of
    // choosing, not of the list, and f stays out.
    EXPECT_EQ(chosen, QStringList({maps + "b.KML", maps + "d.kml", maps + "e.kml", maps + "a.kml"}));
}

TEST_F(FileDialog, ALongTitleLeavesTheFilterReadable)
{
    const QString title = "KML'yi Mevcut Kümelere Dağıt";
    FileDialogs::LoadFilePanel({"kml"}, {}, {}, false, title, "Uygula", folder);
    const QQuickItem* filter = window.WaitFor(title + " (*.kml)");
    ASSERT_TRUE(filter);
    // Qt sets truncated when a text is shortened to fit its width, and the patterns stand at the
    // end, where they would be lost first.
    EXPECT_FALSE(filter->property("truncated").toBool()) << "The patterns would be cut off.";
}

TEST_F(FileDialog, TheReturnThatChoosesAFileDoesNotAlsoAnswerTheNextQuestion)
{
    std::vector<bool> applied;
    FileDialogs::LoadFilePanel(
        {"kml"},
        [&](const QStringList& paths) {
            // Choosing the file opens the next question from within the callback, while the same
            // Return may still be on its way through the frames. An empty list means that nothing
            // was chosen, and then no question follows.
            if (!paths.isEmpty())
                Araclar::onaySecimPenceresi("Options", {"Minimal"}, {true},
                                            [&](std::vector<bool> states) { applied = states; });
        },
        {}, false, "Distribute", "Apply", folder + "/maps");
    TypeNameFastAndReturn("a.kml");
    StepFrames(30);
    // The vector stays empty until the question is answered, so content here would mean that the
    // first Return had confirmed it too.
    EXPECT_TRUE(applied.empty()) << "One press answered two dialogs.";
    window.Press(Qt::Key_Return);
    EXPECT_EQ(applied, std::vector<bool>{true}) << "The question would not take its own Return.";
}

TEST_F(FileDialog, TheReturnThatChoosesAFileDoesNotReachTheScreenBeneath)
{
    // A screen that acts on Return, as the sign-in screen does.
    struct Screen : Behaviour
    {
        // Counts the frames in which Return is reported as newly pressed, which is how code
        // outside the dialog sees keys.
        void Update() override { Returns += Input::GetKeyDown(KeyCode::Return) ? 1 : 0; }
        int Returns = 0;
    } screen;
    QStringList chosen;
    FileDialogs::LoadFilePanel(
        {"kml"}, [&](const QStringList& paths) { chosen = paths; }, {}, false, "Open", "", folder + "/maps");
    TypeNameFastAndReturn("a.kml");
    StepFrames(30);
    ASSERT_EQ(chosen, QStringList{folder + "/maps/a.kml"});
    EXPECT_EQ(screen.Returns, 0) << "The screen took the dialog's Return.";

    // With the dialog gone, a fresh press must get through again and be counted exactly once.
    window.Press(Qt::Key_Return);
    EXPECT_EQ(screen.Returns, 1) << "The screen would miss its own Return.";
}

TEST_F(FileDialog, SavingAddsTheExtensionAndAsksBeforeReplacing)
{
    QString chosen;
    FileDialogs::SaveFilePanel("json", [&](const QString& path) { chosen = path; }, {}, "Export", "", folder);
    // The typed "old" becomes old.json, which SetUp has made, so the dialog asks first. The path
    // is reported after Yes and not before.
    window.Fill("fileName", "old");
    window.Press(Qt::Key_Return);
    EXPECT_EQ(chosen, "");
    window.Click("Yes");
    EXPECT_EQ(chosen, folder + "/old.json");
}

TEST_F(FileDialog, AnExtensionAddedAfterTheSystemsDialogReplacesNothingUnasked)
{
    // The start value tells a callback that never ran from one that ran with an empty list.
    QStringList chosen{"no answer"};
    const auto keep = [&](const QStringList& paths) { chosen = paths; };
    auto* browser = new FileBrowser({.Mode = FileBrowser::SaveFile, .Extensions = {"json"}, .OnClosed = keep},
                                    "MessageBoxView");
    browser->Open();
    // Hands the browser a path without extension, as a system dialog would. That name is free, but
    // with .json added it meets an existing file, so the question must still come.
    browser->accept({QUrl::fromLocalFile(folder + "/old")});
    window.Click("No");
    EXPECT_TRUE(chosen.isEmpty());
    // Both the question and the browser have given up their block on the screen beneath.
    EXPECT_EQ(RayBlocker::Count(), 0);
}

TEST_F(FileDialog, ACancelledSaveIsReportedAsEachEditionDoes)
{
    QStringList answers;
    // On mobile the cancel callback runs; on desktop the path callback runs with an empty path.
    // Callers have to be ready for both.
    for (const bool mobile : {true, false}) {
        Static::IsMobile = mobile;
        FileDialogs::SaveFilePanel(
            "json", [&](const QString& path) { answers << "path:" + path; }, [&] { answers << "cancel"; });
        window.Click("Cancel");
    }
    EXPECT_EQ(answers, QStringList({"cancel", "path:"}));
}

TEST_F(FileDialog, PicksTheFolderThatIsOpen)
{
    QString chosen;
    FileDialogs::SelectFolderPanel([&](const QString& path) { chosen = path; }, {}, "Backup", "Use", folder);
    window.Click("maps");
    // Clicking maps goes into it, and the button then takes the folder being shown, with no entry
    // selected.
    window.Click("Use");
    EXPECT_EQ(chosen, folder + "/maps");
}

TEST_F(FileDialog, StartsInAFolderOfTheUsersAndThenWhereTheLastChoiceWasMade)
{
    PathOf::Initialize(TempFolder());
    // The data folder has to exist, or it would be passed over for being missing and not for
    // belonging to the program.
    ASSERT_TRUE(QDir().mkpath(PathOf::Data));
    QStringList chosen;
    // Opens a dialog and gives the folder it shows. The dialog stays open, so the caller has to
    // cancel it or make a choice.
    const auto pick = [&](const QString& start) {
        FileDialogs::LoadFilePanel(
            {"kml"}, [&](const QStringList& paths) { chosen = paths; }, {}, false, "Import", "", start);
        return window.Find("Folder")->property("text").toString();
    };
    // Starting places that are not a user's own choice: none given, the working directory and the
    // program's data folder.
    const QStringList programsOwn{QString(), QDir::currentPath(), PathOf::Data};
    for (const QString& start : programsOwn) {
        // Nothing has been chosen so far, so each of them falls back to the home folder.
        // Cancelling in between leaves nothing to remember.
        EXPECT_EQ(pick(start), QDir::homePath()) << start.toStdString();
        window.Click("Cancel");
    }

    EXPECT_EQ(pick(folder), folder);
    window.Click("maps");
    window.Click("a.kml");
    // Accepting the file makes its folder, maps, the one remembered. The dialog was opened one
    // level higher, so the later checks tell the two apart.
    window.Click("Select");
    ASSERT_EQ(chosen, QStringList{folder + "/maps/a.kml"});
    for (const QString& start : programsOwn) {
        EXPECT_EQ(pick(start), folder + "/maps") << start.toStdString();
        window.Click("Cancel");
    }
    EXPECT_EQ(pick(folder), folder) << "A folder that the caller names still comes first.";
}

TEST_F(FileDialog, SaysWhyANameIsNotTakenUntilAnotherIsTyped)
{
    // One refusal: how to open the dialog, what to type and the message expected.
    struct Case
    {
        std::function<void()> open;
        QString name, reason;
    };
    // Takes any arguments, so the same callback serves dialogs that report one path and those that
    // report a list.
    const auto nothing = [](auto&&...) {};
    const std::vector<Case> cases{
        {[&] { FileDialogs::SelectFolderPanel(nothing, {}, "Backup", "Use", folder); }, "nowhere",
         "There is no such folder."},
        {[&] { FileDialogs::LoadFilePanel({"kml"}, nothing, {}, false, "Import", "", folder); }, "gone.kml",
         "There is no such file."},
        {[&] { FileDialogs::LoadFilePanel({"kml"}, nothing, {}, false, "Import", "", folder); }, "",
         "Choose a file."},
        {[&] { FileDialogs::SaveFilePanel("json", nothing, {}, "Export", "", folder); }, "nowhere/new",
         "The folder of this file does not exist."},
        {[&] { FileDialogs::SaveFilePanel("json", nothing, {}, "Export", "", folder); }, "",
         "Give the file a name."},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reason.toStdString());
        each.open();
        window.Fill("fileName", each.name);
        window.Press(Qt::Key_Return);
        EXPECT_TRUE(window.Find(each.reason));
        window.Screenshot("refusal");
        // Changing the name clears the message at once, before anything is submitted again.
        window.Fill("fileName", "x");
        EXPECT_FALSE(window.Find(each.reason)) << "A new name is not yet refused.";
        // Closes the dialog before the next case opens its own, so that the field is found in the
        // right one.
        window.Click("Cancel");
    }
}

TEST_F(FileDialog, AFolderGoneWhileOpenDoesNotBecomeTheNameOfTheFileSaved)
{
    QDir().mkpath(folder + "/gone");
    // Left unset, it tells "never called" from "called with an empty path".
    std::optional<QString> chosen;
    FileDialogs::SaveFilePanel(
        "json", [&](const QString& path) { chosen = path; }, {}, "Export", "", folder + "/gone");
    // With an empty name the path is that of the folder itself. While the folder exists it is
    // plainly not a file; once it is gone, the same path could pass for a new file called gone, so
    // the empty name must be refused on its own account.
    QDir(folder + "/gone").removeRecursively();
    window.Fill("fileName", "");
    window.Press(Qt::Key_Return);
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_TRUE(window.Find("Give the file a name."));
    // Ends the dialog while the local variable that its callback writes to still exists.
    window.Click("Cancel");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
