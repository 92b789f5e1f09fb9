/*
 * Plays keys, clicks and drags against inspector windows in a test canvas and checks which window
 * takes each of them. Windows come from RuntimeInspectEditor::DrawWindow, mostly through the
 * fixture's Open, which also notes a window's title in a shared list once its exit event fires.
 * Input then goes in through the dialog window, some frames pass, and the tests compare that list,
 * the positions or the field contents. The order of titles in the list is the order of closing.
 */
#include "platform/system/ScreenManager.h"
#include "support/ui/DialogWindow.h"
#include "ui/Araclar.h"
#include "ui/inspector/Inspect.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

class InspectorWindow : public testing::Test
{
protected:
    InspectWindow* Open(const QString& title)
    {
        InspectWindow* opened = RuntimeInspectEditor::DrawWindow(title);
        // The title is captured by value because the handler runs long after Open has returned,
        // when the caller's temporary string is gone.
        opened->OnExit.Attach(opened, [this, title] { closed << title; });
        StepFrames(2);
        return opened;
    }

    DialogWindow window{R"(InspectWindowTargetLocation { targetName: "Corner"; x: 1200; y: 100 })"};
    QStringList closed;
};

TEST_F(InspectorWindow, EscapeAndAClickBesideCloseOnlyTheTopOne)
{
    Open("Pinned")->SetCanClose(false);
    Open("Lower");
    Open("Upper");
    Araclar::uyariPenceresi("Careful");
    StepFrames(2);

    // The warning lies on top and takes this key, so no title is noted. The click on Upper's own
    // title closes nothing either; the next Escape does.
    window.Press(Qt::Key_Escape);
    EXPECT_TRUE(closed.isEmpty());
    window.Click("Upper");
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(closed, QStringList{"Upper"});
    // Three attempts meet one window that may still close. Lower goes once, and Pinned refuses
    // whatever is left over.
    window.ClickAt({20, 20});
    window.ClickAt({20, 20});
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(closed, QStringList({"Upper", "Lower"}));

    // Unloading takes even Pinned, which Escape and clicks could not close.
    ScreenManager::OnUnload.Raise();
    EXPECT_EQ(InspectWindow::TotalWindowCount(), 0);
}

TEST_F(InspectorWindow, AnOpenListKeepsItsKeysAndClicksFromTheWindow)
{
    int chosen = 0;
    Open("Options")->Add<InspectDropdown>()->ApplyData(
        {{"a", "b", "c", "d", "e"}, 0, "Letter", {}, [&](int index) { chosen = index; }});
    window.Click("Letter");
    window.Press(Qt::Key_Escape);
    // Escape folded the list and left the window open, so the list has to be opened again before
    // "e", index 4, can be picked.
    window.Click("Letter");
    window.Click("e");
    EXPECT_EQ(chosen, 4);
    EXPECT_TRUE(closed.isEmpty());
}

TEST_F(InspectorWindow, IsReusedByTitleAndReopensWhereItWasDraggedTo)
{
    const auto draw = [] {
        return RuntimeInspectEditor::DrawWindow("Filter", InspectWindowUtils::GetTargetLocation("Corner"));
    };
    InspectWindow* first = draw();
    first->Add<InspectLabel>()->Set("Old");
    // The same title gives back the same window, emptied: the "Old" label is gone.
    EXPECT_EQ(draw(), first);
    EXPECT_EQ(first->ChildCount(), 0);

    const QPoint start = window.CenterOf("Filter");
    EXPECT_EQ(first->Frame()->mapToScene({first->Width(), 0}), QPointF(1200, 100));
    window.Drag(start, start + QPoint(-300, 200));
    window.Click("Close");
    // The target location is passed again here, yet the place it was dragged to wins over the
    // corner at 1200, 100.
    draw();
    EXPECT_EQ(window.CenterOf("Filter"), start + QPoint(-300, 200));
}

TEST_F(InspectorWindow, AQuickDragByTheTitleBarMovesTheWindowAndDoesNotCloseIt)
{
    Open("Present Settings");
    const QPoint grip = window.CenterOf("Present Settings");
    // The window has moved below the place of the press before the first frame sees the press.
    QPoint pointer = grip;
    QTest::mousePress(window.Window(), Qt::LeftButton, {}, pointer);
    for (int step = 0; step < 6; ++step) {
        // Six steps of (-25, 25) add up to the (-150, 150) expected below.
        pointer += QPoint(-25, 25);
        QTest::mouseMove(window.Window(), pointer);
        StepFrames(3);
    }
    QTest::mouseRelease(window.Window(), Qt::LeftButton, {}, pointer);
    StepFrames(2);
    window.Screenshot("quick-drag");
    EXPECT_TRUE(closed.isEmpty());
    EXPECT_EQ(window.CenterOf("Present Settings"), grip + QPoint(-150, 150));

    // A plain click beside the window still closes it, so the drag has not switched that off.
    window.ClickAt({20, 20});
    EXPECT_EQ(closed, QStringList{"Present Settings"});
}

TEST_F(InspectorWindow, ADraggedOneStaysWithinReachWhenTheCanvasShrinks)
{
    const InspectWindow* tool = Open("Tool");
    window.Drag(window.CenterOf("Tool"), {1200, 40});
    window.Root()->setSize({640, 400});
    StepFrames(2);
    const QPointF corner = tool->Frame()->mapToScene({});
    // The upper left corner must stay at least 40 short of the right and lower edges of the 640 by
    // 400 canvas.
    EXPECT_TRUE(QRectF(0, 0, 600, 360).contains(corner)) << corner.x() << ' ' << corner.y();
}

TEST_F(InspectorWindow, AHandlerMayRebuildOrCloseTheWindowItRunsIn)
{
    // Its handlers call Refresh or Exit from inside the very widget that the call removes, so a
    // handler must outlive its widget's removal.
    struct Drawer : InspectWindowDrawer
    {
        using InspectWindowDrawer::InspectWindowDrawer;
        void Draw() override
        {
            auto* row = Window()->Add<InspectHorizontalLayout>();
            row->Add<InspectButton>()->Set(QString("Draw %1").arg(++Count), [this] { Refresh(); });
            row->Add<InspectDropdown>()->ApplyData({{"x", "y"}, 0, "List", {}, [this](int) { Refresh(); }});
            Window()->Add<InspectInputText>()->Set("Name", "")->AddOnEndEditListener([this](auto) {
                Refresh();
            });
            Window()->Add<InspectButton>()->Set("Done", [this] { Window()->Exit(); });
        }
        int Count = 0;
    };
    (new Drawer(Open("Editor")))->Draw();

    window.Click("Draw 1");
    window.Click("List");
    window.Click("y");
    window.Fill("Name", "abc");
    window.Press(Qt::Key_Return);
    // The first Draw made 1; the button, the list and the ended edit each refreshed once, giving
    // 4. Three children afterwards, the row, the input and "Done", show that a refresh clears
    // before it draws.
    window.Click("Draw 4");
    EXPECT_EQ(RuntimeInspectEditor::GetLastWindow()->ChildCount(), 3);
    window.Click("Done");
    EXPECT_EQ(closed, QStringList{"Editor"});
}

TEST_F(InspectorWindow, AnEditThatIsCutShortReachesItsOwnRecordOnce)
{
    InspectWindow* panel = Open("Marker");
    QStringList edits;
    const auto show = [&](const QString& record) {
        panel->Clear();
        panel->Add<InspectInputText>()
            ->Set("Name", record)
            ->AddOnEndEditListener([&edits, record](const QString& text) { edits << record + '=' + text; });
    };
    show("first");
    window.Fill("Name", "typed");
    // Clearing the panel cuts off the edit of "first". Its text must be reported under "first",
    // and the frames that follow would bring out a second report.
    show("second");
    StepFrames(3);
    window.Fill("Name", "more");
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(edits, QStringList({"first=typed", "second=more"}));
}

TEST_F(InspectorWindow, TabWalksTheShownFieldsOncePerPressAndWraps)
{
    InspectWindow* panel = Open("Form");
    auto* first = panel->Add<InspectInputText>()->Set("First", "");
    auto* nested = panel->Add<InspectGroupContainer>()->Add<InspectVerticalPanel>();
    auto* notes = nested->Add<InspectTextBox>()->Set("Notes", "kept");
    // An inactive field between the notes and the number, which Tab has to pass over.
    nested->Add<InspectInputText>()->SetActive(false);
    auto* number = nested->Add<InspectFloatInput>();

    window.Click("First");
    for (const IFocusable* expected : std::initializer_list<IFocusable*>{notes, number, first}) {
        window.Press(Qt::Key_Tab);
        EXPECT_TRUE(expected->IsFocused());
    }
    window.Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(number->IsFocused());
    // Tab moved the focus on and left no tab character in the text box.
    EXPECT_EQ(notes->GetText(), "kept");

    panel->SetInteractable(false);
    window.Fill("First", "ignored");
    EXPECT_EQ(first->GetText(), "");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
