/*
 * Drives the context menu, its help texts, the toggle menu and the touch area with simulated input
 * in a real window. The open menu and the help text are global state, so the tests look at them
 * directly as well as at what the window shows.
 */
#include "ui/menus/ContextMenu.h"
#include "core/state/Static.h"
#include "support/ui/DialogWindow.h"
#include "ui/help/FareMetni.h"
#include "ui/menus/ToggleContextMenuController.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

bool Never()
{
    return false;
}

TEST(ContextMenus, ValidatorsDecideWhatIsShownAndWhatCanBeChosen)
{
    DialogWindow window;
    QString chosen;
    // All three validators refuse, with different results: "Paste" stays visible but can't be
    // chosen, "Unlink" is removed, and "Link" stays because its refusal is reversed.
    const ContextContainer menu{{
        {"Kopyala", "Copy", "content_copy", [&] { chosen += "copy"; }},
        {"Yapıştır", "Paste", "content_paste", [&] { chosen += "paste"; }, {Never}},
        {.Text = "Unlink", .Validators = {Never}, .DestroyIfNotValid = true},
        {.Text = "Link", .Validators = {Never}, .ReverseValidator = true, .DestroyIfNotValid = true},
    }};
    ContextMenu::Show(menu, {1200, 700});
    // The centre of a line lies left of and above the opening point, so here the menu unfolds up
    // and to the left.
    EXPECT_LT(window.CenterOf("Link").x(), 1200);
    EXPECT_LT(window.CenterOf("Link").y(), 700);
    EXPECT_FALSE(window.Find("Unlink"));
    window.Screenshot("menu");
    // The refused line must neither run its action nor close the menu, or the next click would
    // find no "Copy".
    window.Click("Paste");
    window.Click("Copy");
    EXPECT_EQ(chosen, "copy");
    EXPECT_FALSE(ContextMenu::ActiveContextContainer());

    ContextMenu::Show(menu, {100, 100});
    StepFrames(2);
    // A click outside the menu closes it without choosing a line.
    window.ClickAt({600, 600});
    EXPECT_FALSE(window.Find("Copy"));

    // A refusing validator on the container itself keeps the whole menu from opening.
    ContextMenu::Show({menu.ContextDatas, {Never}});
    EXPECT_FALSE(ContextMenu::ActiveContextContainer());
}

TEST(ContextMenus, WhileOneIsOpenOnlyItsOwnLinesOfferHelp)
{
    DialogWindow window(R"(AppButton { x: 100; y: 100; text: "More"; help: "More actions" })");
    Static::IsMobile = false;
    const ContextContainer menu{
        {ContextData{"Sil", "Delete", "delete", [] {}}.WithHelp("Sunumu siler", "Deletes the presentation")}};
    const QPoint button = window.CenterOf("More");
    window.MoveTo(button);
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "More actions");

    // The menu opens just below the button, where the help box would lie over its first line.
    ContextMenu::Show(menu, button + QPoint(0, 20));
    StepFrames(2);
    // Moving by one pixel sends a new hover event while the pointer is still over the button,
    // whose help must now stay away.
    window.MoveTo(button + QPoint(1, 0));
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "");
    window.MoveTo(window.CenterOf("Delete"));
    StepSeconds(0.3);
    EXPECT_EQ(FareMetni::Instance().Text(), "Deletes the presentation");
    // The open menu is global and would otherwise still be there for the next test.
    ContextMenu::Hide();
}

TEST(ContextMenus, TheToggleMenuReportsTheTickedPositionHoweverItCloses)
{
    DialogWindow window;
    ToggleContextMenuController menu({"Default", "Left", "Right"});
    std::vector<int> reported;
    menu.OnSelectionCompleted.Attach(&menu, [&](int position) { reported.push_back(position); });

    // `Setup` counts from -1 but the report counts from 0: -1 ticks "Default" at position 0, and 0
    // ticks "Left" at position 1. Clicking the line already ticked reports nothing by itself, so
    // the first opening gives 2 for "Right". The second is closed by a click outside and gives the
    // unchanged 1.
    menu.Setup(-1, {100, 100});
    window.Click("Default");
    window.Click("Right");
    menu.Setup(0, {100, 100});
    StepFrames(2);
    window.ClickAt({600, 600});
    EXPECT_EQ(reported, std::vector({2, 1}));
}

TEST(ContextMenus, AHeldFingerIsARightClickAndATapIsNot)
{
    DialogWindow window(R"(property string log
        Item { width: 200; height: 200
            RightClickArea { onLeftClicked: root.log += "left;"; onRightClicked: root.log += "right;" } })");
    QPointingDevice* screen = QTest::createTouchDevice();
    for (const double seconds : {0.05, 0.3}) {
        // The touch is sent when the temporary object dies at the end of the statement, so the
        // finger is already down while the time passes.
        QTest::touchEvent(window.Window(), screen).press(0, {50, 50});
        StepSeconds(seconds);
        QTest::touchEvent(window.Window(), screen).release(0, {50, 50});
        StepFrames(2);
    }
    // The tap of 0.05 s logs "left;". The touch held for 0.3 s logs "right;" and then "left;", so
    // a left click follows the right click of a held finger.
    EXPECT_EQ(window.Root()->property("log").toString(), "left;right;left;");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
