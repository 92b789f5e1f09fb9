/*
 * Drives the signed-in application with random clicks, drags, typing and keys, and fails when a
 * progress overlay will not go away. Each run seeds its own RandomUser, and at regular intervals
 * Visit brings the application back to a known state on one of several screens. After each action
 * the test cancels open file browsers and has OverlayEnds wait or cancel, so the next action never
 * starts while the overlay is still up.
 */
#include "core/config/InitConfig.h"
#include "core/scenes/SceneListView.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "platform/system/ScreenManager.h"
#include "storage/presents/PresentSync.h"
#include "support/TestEnvironment.h"
#include "support/app/SignedInApp.h"
#include "support/map/FakeTileServer.h"
#include "support/storage/SampleMedia.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/files/FileBrowser.h"
#include "ui/inspector/windows/RuntimeInspectEditor.h"
#include "ui/progress/DProgress.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect::Testing {
namespace {

constexpr int Runs = 8;
constexpr int ActionsPerRun = 2500;
constexpr int ActionsPerVisit = 125;

/// Uses the application as nobody would. It prefers controls to empty space, or it would seldom hit one.
class RandomUser
{
public:
    // Keeps a reference to the window, so the driver must outlive the user.
    RandomUser(const WindowDriver& window, quint32 seed)
        : m_window(window)
        , m_random(seed)
    {}

    void Act()
    {
        // Each limit below is a running total of shares: 48 in 100 click a control, the next 14 a
        // bare point, the next 7 use the right button. A new kind of action has to take its share
        // from the others. The inner tests reuse the draw, so 62 to 65 right-click a control and
        // 66 to 68 a point.
        const int dice = m_random.bounded(100);
        if (dice < 48)
            m_window.ClickAt(SomeControl());
        else if (dice < 62)
            m_window.ClickAt(SomePoint(), Qt::LeftButton,
                             Any<Qt::KeyboardModifiers>({{}, {}, Qt::ControlModifier, Qt::ShiftModifier}));
        else if (dice < 69)
            m_window.ClickAt(dice < 66 ? SomeControl() : SomePoint(), Qt::RightButton);
        else if (dice < 75)
            m_window.Drag(dice < 72 ? SomeControl() : SomePoint(), SomePoint());
        else if (dice < 77)
            m_window.DoubleClickAt(SomeControl());
        else if (dice < 79)
            m_window.Scroll(SomePoint(), m_random.bounded(-3, 4));
        else if (dice < 82)
            m_window.Type(Any<QString>({"Işık", "-12,5", "<b>x", "1e99"}));
        else if (dice < 86)
            m_window.Press(
                Any<Qt::Key>({Qt::Key_A, Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_D, Qt::Key_Z, Qt::Key_S}),
                Qt::ControlModifier);
        else
            m_window.Press(Any<Qt::Key>({Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Down,
                                         Qt::Key_Return, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space,
                                         Qt::Key_Tab, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_N, Qt::Key_B,
                                         Qt::Key_F, Qt::Key_W, Qt::Key_F2, Qt::Key_F5}));
        // Three times in four this asks for 0 frames, so the next action can arrive before the
        // application has settled from this one.
        StepFrames(Any<int>({0, 0, 0, 15}));
    }

private:
    template <typename T>
    T Any(const std::vector<T>& choices)
    {
        // The list must not be empty. A value listed twice is twice as likely: Return fills 2 of
        // the 18 places among the plain keys.
        return choices[m_random.bounded(static_cast<int>(choices.size()))];
    }

    QPoint SomePoint()
    {
        return {m_random.bounded(m_window.Window()->width()), m_random.bounded(m_window.Window()->height())};
    }

    QPoint SomeControl()
    {
        std::vector<QPoint> centres;
        CollectControls(m_window.Window()->contentItem(), centres);
        if (centres.empty())
            return SomePoint();
        // Half of the time among the last few, which belong to whatever lies on top.
        constexpr std::size_t Topmost = 12;
        // With 40 controls found, the cut drops the first 28 and leaves the last 12.
        if (centres.size() > Topmost && m_random.bounded(2))
            centres.erase(centres.begin(), centres.end() - Topmost);
        return Any(centres);
    }

    void CollectControls(const QQuickItem* item, std::vector<QPoint>& centres) const
    {
        // In Qt Quick a hidden or disabled item hides or disables its children too, so the whole
        // branch can be skipped.
        if (!item->isVisible() || !item->isEnabled())
            return;
        const QPoint centre = item->mapToScene(item->boundingRect().center()).toPoint();
        if ((item->inherits("QQuickControl") || item->inherits("QQuickTextInput"))
            && QRect({}, m_window.Window()->size()).contains(centre))
            centres.push_back(centre);
        // Reached even if the item itself was not taken, as a child can lie inside the window
        // while its parent's centre lies outside.
        for (const QQuickItem* child : item->childItems())
            CollectControls(child, centres);
    }

    const WindowDriver& m_window;
    QRandomGenerator m_random;
};

template <typename Dialog>
void CancelAll()
{
    const ObjectListModel* stack = GeneralCanvas::Instance().Stack();
    // Runs from the end to the front, so a dialog that leaves the stack when cancelled shifts only
    // entries already visited.
    for (int index = stack->Count() - 1; index >= 0; --index) {
        if (auto* dialog = qobject_cast<Dialog*>(stack->at(index)))
            dialog->cancel();
    }
}

/// A job may wait for an answer or take long, but it must end or let itself be cancelled.
bool OverlayEnds()
{
    const auto isGone = [] { return !DProgress::InProgress(); };
    // The first wait leaves the job alone. If it runs out, the second cancels again at each check,
    // since a job may open another dialog before it ends.
    return StepUntil(isGone, 3)
           || StepUntil(
               [&] {
                   CancelAll<DialogBox>();
                   DProgress::Instance().cancel();
                   return isGone();
               },
               120);
}

class RandomInput : public testing::TestWithParam<int>
{
protected:
    /// Left to itself, the user would spend most of the time on one screen.
    void Visit(int number)
    {
        // A failed assertion leaves only this method, which is why the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        CancelAll<DialogBox>();
        RuntimeInspectEditor::ExitAllWindows();
        StepSeconds(1);
        ASSERT_TRUE(OverlayEnds());
        m_server.SignIn();
        const PresentPtr present = MakeSamplePresent();
        RunTask(SaveToServerCoroutine(present), 120);

        Static::LoadHomeScreen();
        m_app->WaitForScreen(STR::SceneHome());
        ASSERT_TRUE(OverlayEnds());
        // Of four visits one stays on the home screen, one opens the presentation and two the
        // editor. Visit 6 starts the editor at scene 0 and visit 7 at scene 2, so the sample needs
        // at least three scenes.
        if (number % 4 == 1)
            Static::LoadPresentation(present);
        else if (number % 4 > 1)
            Static::LoadEditor(present);
        StepSeconds(1);
        if (number % 4 > 1)
            SceneListView::SetActiveScene(present->GetScenes().at(number % 2 * 2));
    }

    // Declared before m_app and so destroyed after it: the application has its server to the end.
    LocalServerFixture m_server{{Ayse, Burak}};
    std::optional<SignedInApp> m_app;
};

TEST_P(RandomInput, BreaksNothing)
{
    const bool isMobile = GetParam() == Runs - 1;
    m_app.emplace(m_server,
                  AppSetup{.Edition = isMobile ? "mobile" : "desktop", .IsTurkish = GetParam() % 2 == 1});
    const FakeTileServer tiles;
    InitConfig::Get().GeocoderAddress = tiles.Url();
    // No link may start a browser.
    qputenv("PATH", TempFolder().toUtf8());

    // Unset, VELANTO_SEED counts as 0. A value of 8 gives the seeds 8 to 15, which do not overlap
    // the default 0 to 7, while edition and language still follow the parameter.
    RandomUser user(*m_app, GetParam() + qEnvironmentVariableIntValue("VELANTO_SEED"));
    QMap<QString, int> actionsByScreen;
    for (int action = 0; action < ActionsPerRun; ++action) {
        // True at action 0 as well, so a run begins with a visit; 2500 actions make 20 visits,
        // numbered 0 to 19.
        if (action % ActionsPerVisit == 0)
            ASSERT_NO_FATAL_FAILURE(Visit(action / ActionsPerVisit));
        ++actionsByScreen[ScreenManager::ActiveScreen()];
        user.Act();
        // The browser could write anywhere on this machine.
        CancelAll<FileBrowser>();
        ASSERT_TRUE(OverlayEnds()) << "The overlay stays: " << qPrintable(DProgress::Instance().Message());
    }
    for (const auto& [screen, count] : actionsByScreen.asKeyValueRange())
        std::printf("run %d: %d actions on %s\n", GetParam(), count, qPrintable(screen));
    // The application has to go before tiles, a local that dies with this body while m_app would
    // live on in the fixture.
    m_app.reset();
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomInput, testing::Range(0, Runs));

} // namespace
} // namespace Dravik::VelantoConnect::Testing
