/*
 * Checks small widgets, help texts, cursors, selections, validators and layout helpers, mostly by
 * building a short QML scene and playing input against it. A test finds items by object name or
 * shown text, acts, lets time or frames pass and reads back properties, text or pixels. Switches
 * such as Static::IsMobile and Static::IsEditor are shared by the whole program and outlast a
 * test, so tests that depend on one set it first. The last tests call validators and geometry
 * helpers directly and compare worked numbers.
 */
#include "core/state/Static.h"
#include "model/Records.h"
#include "support/ui/DialogWindow.h"
#include "ui/extensions/RectTransform.h"
#include "ui/extensions/UIExtensions.h"
#include "ui/help/FareMetni.h"
#include "ui/inspector/Inspect.h"
#include "ui/inspector/windows/RuntimeSelectable.h"
#include "ui/menus/Validators.h"
#include "ui/widgets/SelectableImageListView.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

TEST(Widgets, AnEditableLabelOpensOnADoubleClickAndClosesOnAClickElsewhere)
{
    DialogWindow window(R"(TextEditable { objectName: "label"; width: 200; height: 36; text: "Old" })");
    QQuickItem* label = window.WaitFor("label");
    window.Click("label");
    // Long enough that the two clicks do not count as a double click, so the label stays closed.
    // The second pause keeps the real double click apart from them.
    StepSeconds(0.25);
    window.Click("label");
    EXPECT_FALSE(label->property("editing").toBool());
    StepSeconds(0.25);
    window.DoubleClickAt(window.CenterOf("label"));
    // The typed text takes the place of "Old" instead of being added to it, and the click
    // elsewhere keeps it.
    window.Type("New");
    window.ClickAt({600, 600});
    EXPECT_EQ(label->property("text").toString(), "New");
}

// A tapped button that counts as hovered kept its help, on a touch screen, over the window that the tap
// opened. A mouse that moves brings the help back.
TEST(Widgets, HelpWaitsForAMouseAtRestAndNotForAFinger)
{
    DialogWindow window(R"(AppButton { x: 100; y: 100; text: "Chart"; help: "Add Chart" })");
    // Another test here sets this to true, and the value would carry over.
    Static::IsMobile = false;
    const QPoint button = window.CenterOf("Chart");
    window.MoveTo(button);
    StepSeconds(0.3);
    ASSERT_EQ(FareMetni::Instance().Text(), "Add Chart");

    window.TapAt(button);
    StepSeconds(0.5);
    EXPECT_EQ(FareMetni::Instance().Text(), "");
    // One pixel is enough: what counts is that the mouse moved, not that it entered the button
    // anew.
    window.MoveTo(button + QPoint(1, 0));
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "Add Chart");
}

// A button disabled under a resting mouse, as a save button is once its save is done, kept offering its
// help until the mouse moved.
TEST(Widgets, HelpLeavesAButtonDisabledUnderARestingMouse)
{
    DialogWindow window(
        R"(AppButton { objectName: "button"; x: 100; y: 100; text: "Save"; help: "Send it" })");
    Static::IsMobile = false;
    QQuickItem* button = window.WaitFor("button");
    window.MoveTo(window.CenterOf("button"));
    StepSeconds(0.3);
    ASSERT_EQ(FareMetni::Instance().Text(), "Send it");

    // The mouse does not move between this and the check, so the help has to go by itself.
    button->setEnabled(false);
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "");
    button->setEnabled(true);
    window.MoveTo(window.CenterOf("button") + QPoint(1, 0));
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "Send it");
}

// Over the map the help comes from what lies under the mouse there, which takes a look through every marker.
TEST(Widgets, HelpOverTheMapIsAskedForAgainWhenTheMapChangesAndNotInEveryFrame)
{
    DialogWindow window(R"(Item {})");
    Static::IsMobile = false;
    int asks = 0;
    QString underMouse = "Lake";
    const QObject map;
    // The handler answers through its reference argument and counts how often it is asked. The map
    // object serves as the context of the connection.
    FareMetni::OnWorldHelpWanted.Attach(&map, [&](QPointF, QString& help) {
        ++asks;
        help = underMouse;
    });
    window.MoveTo({300, 300});
    StepSeconds(0.3);
    ASSERT_EQ(FareMetni::Instance().Text(), "Lake");

    // Counting starts anew once the help is shown. Half a second with nothing reported must bring
    // no further question, although the answer has changed.
    asks = 0;
    underMouse = "River";
    StepSeconds(0.5);
    EXPECT_EQ(asks, 0);
    // A reported change is picked up within the next frames, without any movement of the mouse.
    FareMetni::WorldChanged();
    StepFrames();
    EXPECT_EQ(FareMetni::Instance().Text(), "River");
    // A name may change without a new picture of the map.
    underMouse = "Sea";
    StepSeconds(1.1);
    EXPECT_EQ(FareMetni::Instance().Text(), "Sea");
    // The three cover the reported change and the slow repeat that found "Sea". Asking in each
    // frame would go far beyond that in 1.1 seconds.
    EXPECT_LE(asks, 3);
}

TEST(Widgets, OptionsFoldAfterAChoiceOrAPressElsewhere)
{
    DialogWindow window(R"(property int chosen: -1
        TextOptionChooser { text: "Add"; options: [{text: "Quick"}, {text: "Card"}]; onChosen: i => root.chosen = i })");
    window.Click("Add");
    // A press elsewhere folds the options without a choice. Chosen starts at -1, so the 1 found
    // later can only come from "Card", the second option.
    window.ClickAt({600, 600});
    EXPECT_FALSE(window.Find("Card"));
    window.Click("Add");
    window.Click("Card");
    EXPECT_EQ(window.Root()->property("chosen").toInt(), 1);
    EXPECT_FALSE(window.Find("Card"));
}

TEST(Widgets, SmallOnesDoWhatTheirNamesSay)
{
    // Set before the scene is built, so that the part meant for the desktop is already left out
    // when the test looks for it.
    Static::IsMobile = true;
    DialogWindow window(R"(property string log
        KontrolEkrani {}
        AppButton { id: button; text: "Under"; contentItem.transform: ButtonFixer { button: button }
            onClicked: root.log += "click;"
            ChangeCursorOnPointerEnter {} MouseOverBehaviour {} VersiyonGosterici {}
            RightClickArea { onRightClicked: root.log += "menu;" } }
        BlockStartStop {}
        RemoveIfMobileBehaviour { BodyText { text: "Desktop only" } }
        RemoveIfReleaseBehaviour { Item {} }
        Column { y: 100
            YonergePaneli { text: "Draw a line" }
            UiCubicBezier { width: 90; height: 40 }
            VersionView {}
            BodyText { WindowTest {} TestPopup {} } })");
    EXPECT_TRUE(window.WaitFor("Window Count : 0"));
    EXPECT_FALSE(window.Find("Desktop only"));
    window.Click("Under");
    // The right button reaches the menu area alone and the left one the button alone; otherwise
    // the log would hold more than one entry for a click.
    window.Click("Under", Qt::RightButton);
    EXPECT_EQ(window.Root()->property("log").toString(), "click;menu;");
    window.Click("Hide the instructions");
    // The button's text turns round with the state, which makes it the sign that the panel has
    // folded.
    EXPECT_TRUE(window.Find("Show the instructions"));
    window.Press(Qt::Key_Space);
    EXPECT_TRUE(LogContains("1/8"));
}

// The cursor followed the button only when the pointer moved: one disabled under a resting pointer kept
// its hand until then.
TEST(Widgets, TheHandCursorComesAndGoesWithTheButtonsAbilityToBePressed)
{
    DialogWindow window(R"(AppButton { objectName: "button"; x: 100; y: 100; text: "Send"
        ChangeCursorOnPointerEnter { objectName: "cursor" } })");
    QQuickItem* button = window.WaitFor("button");
    QQuickItem* cursor = window.WaitFor("cursor");
    // Reads the cursor anew at each call; a stored value would miss the changes made below.
    const auto shape = [&] { return window.Window()->cursor().shape(); };
    window.MoveTo({20, 20});
    // An assertion that stops the test, because the later checks mean nothing unless the shape is
    // known to differ on and off the button.
    ASSERT_EQ(shape(), Qt::ArrowCursor);
    window.MoveTo(window.CenterOf("button"));
    ASSERT_EQ(shape(), Qt::PointingHandCursor);

    // The button, or the cursor's own object, disabled or hidden under the pointer, and back.
    struct Change
    {
        // The item and its setter are kept apart, so that one loop covers both enabling and
        // showing.
        QQuickItem* Item;
        void (QQuickItem::*Set)(bool);
        const char* What;
    };
    for (const Change change : {Change{button, &QQuickItem::setEnabled, "the button disabled"},
                                Change{cursor, &QQuickItem::setEnabled, "the cursor's object disabled"},
                                Change{cursor, &QQuickItem::setVisible, "the cursor's object hidden"}}) {
        (change.Item->*change.Set)(false);
        // The pointer rests on the button through the whole loop, so the shape must follow the
        // change itself and not a move.
        StepFrames(2);
        EXPECT_EQ(shape(), Qt::ArrowCursor) << change.What;
        (change.Item->*change.Set)(true);
        StepFrames(2);
        EXPECT_EQ(shape(), Qt::PointingHandCursor) << change.What << " and back";
    }

    window.MoveTo({20, 20});
    EXPECT_EQ(shape(), Qt::ArrowCursor) << "left";
    button->setEnabled(false);
    // Entering a button that is already disabled is a path of its own: there was no hand that
    // could be taken away.
    window.MoveTo(window.CenterOf("button"));
    EXPECT_EQ(shape(), Qt::ArrowCursor) << "entered while disabled";
}

TEST(Widgets, OneThumbnailIsSelectedAtATime)
{
    // Declared before the window and so destroyed after it, since the scene holds a bare pointer
    // to the list.
    SelectableImageListView list;
    DialogWindow window("required property Visual list\nVisualView { visual: root.list }",
                        {{"list", QVariant::fromValue<Visual*>(&list)}});
    EXPECT_EQ(list.CountText(), "");
    const std::array views{list.Add("home"), list.Add("map"), list.Add("park")};
    list.Select(0);
    // Thumbnails are labelled from 1 while Select counts from 0, so "2" is views[1].
    window.Click("2");
    EXPECT_FALSE(views[0]->IsSelected());
    EXPECT_TRUE(views[1]->IsSelected());
    // With three entries the valid indices are 0 to 2, and the first one beyond them throws.
    EXPECT_THROW(list.Select(3), std::out_of_range);
}

TEST(Widgets, TheRightButtonEndsASelection)
{
    DialogWindow window;
    Static::IsEditor = true;
    RuntimeSelectable first, second;
    StepFrames();
    // The one constructed later takes the selection from the earlier one.
    EXPECT_TRUE(!first.IsSelected() && second.IsSelected());
    window.ClickAt({50, 50}, Qt::RightButton);
    // Both sides have to be cleared: the object's own flag and the editor's active selection.
    EXPECT_FALSE(second.IsSelected() || RuntimeInspectEditor::ActiveSelection());
}

TEST(Widgets, AContainerInAPlainItemAndATetheredMiniWindowAreDrawn)
{
    DialogWindow window(R"(Item { objectName: "page"; width: 300; height: 300 })");
    InspectContainer* page = InspectExtensions::ToInspectContainer(window.WaitFor("page"));
    page->Add<InspectButton>()->Set(
        "Open", [] { RuntimeInspectEditor::DrawWindow("Mini", true)->SetLine({300, 200}); });
    // Applied after the button was added, so children already there are resized too. The button
    // then fills the page's width of 300 and is 54 high.
    InspectExtensions::ToMobileContainer(page);
    window.Click("Open");
    const QQuickItem* button = window.Find("Open");
    EXPECT_EQ(button->mapRectToScene(button->boundingRect()).size(), QSizeF(300, 54));
    StepSeconds(0.6);
    // Samples one point of the drawn picture; the tolerance of 0.02 allows for blending and
    // rounding of colours.
    EXPECT_NEAR(window.Grab().pixelColor(925, 169).greenF(), 0.49, 0.02);
}

TEST(Validators, AreAskedAfresh)
{
    // Made once, before the present below exists, and asked twice. It has to look up the active
    // present at each call, as a value stored here would stay false.
    const auto isDataSource = PresentIsDataSourceValidator();
    EXPECT_FALSE(isDataSource());
    Static::ActivePresent = std::make_shared<PresentData>();
    Static::ActivePresent->Properties.IsDataSource = true;
    EXPECT_TRUE(isDataSource());

    auto group = Static::ActivePresent->RootGroup;
    for (int depth = 0; depth <= 3; ++depth) {
        // Depth 0 is the root group. Groups at depths 0, 1 and 2 may take subgroups and the one at
        // depth 3 may not.
        EXPECT_EQ(GroupCanHaveSubgroupsValidator(group)(), depth < 3) << depth;
        const auto child = group->Groups.emplace_back(std::make_shared<GroupData>());
        // The exchange returns the old group, which becomes the child's parent, and moves group
        // down to the child for the next round.
        child->ParentGroup = std::exchange(group, child);
    }
}

TEST(Extensions, ScrollingToTheCentreLeavesContentThatFitsAlone)
{
    DialogWindow window(R"(Flickable { objectName: "list"; width: 100; height: 200; contentHeight: 200
        Item { objectName: "row"; y: 150; width: 100; height: 40 } })");
    QQuickItem* list = window.WaitFor("list");
    const QQuickItem* row = window.WaitFor("row");
    // The row's middle is 150 + 20 = 170 and half the list is 100, so centring asks for 70. The
    // most that can be scrolled is the content height less 200: 0 for 200, 30 for 230, and 700 for
    // 900, where the full 70 fits.
    for (const auto& [contentHeight, expected] : {std::pair{200, 0.0}, {230, 30.0}, {900, 70.0}}) {
        list->setProperty("contentHeight", contentHeight);
        UIExtensions::ScrollToCenter(list, row);
        EXPECT_EQ(list->property("contentY").toDouble(), expected);
    }
}

TEST(Extensions, ChangingAnchorsKeepsARectangleInPlace)
{
    const Vector2 parent{200, 100};
    // In the parent of 200 by 100 the offsets put the corners at (10, 20) and (190, 80).
    RectTransform rect{{0, 0}, {1, 1}, {10, 20}, {-10, -20}};
    rect.StretchWithAnchors(parent);
    // The anchors move onto the corners: 190 / 200 = 0.95 and 80 / 100 = 0.8.
    EXPECT_LT(Distance(rect.anchorMax, {0.95f, 0.8f}), 1e-5);
    rect.ApplyAnchorPreset(parent, TextAnchor::MiddleCenter);
    EXPECT_LT(Distance(rect.LowerLeft(parent), {10, 20}), 1e-3);
    // With both flags set the rectangle does move. Its size of 180 by 60 goes into the upper right
    // corner, so the lower left lies at (200 - 180, 100 - 60) = (20, 40).
    rect.ApplyAnchorPreset(parent, TextAnchor::UpperRight, true, true);
    EXPECT_LT(Distance(rect.LowerLeft(parent), {20, 40}), 1e-3);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
