/*
 * Drives the QML controls through a real test window, with simulated clicks, typing and Tab
 * presses, and reads the outcome back from QML properties. Two tests load the shared Gallery
 * scene, where handlers append words to one log string, so the order of events can be checked as
 * text. The other two build a long list between two buttons and follow the keyboard focus by the
 * text of the item that holds it. Their steps build on each other: a press count is right only
 * from where the step before left the focus.
 */
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

// Handlers append to log with a semicolon after each entry, and choice passes on the drop-down's
// currentIndex, so a test can read both from the root item.
constexpr auto Gallery = R"(
import QtQuick
import QtQuick.Layouts
import Velanto.Ui
Rectangle {
    id: root
    color: Theme.background
    property string log
    property alias choice: choice.currentIndex
    TopBar {
        width: parent.width
        IconButton { icon.name: "home"; text: "Home" }
        Heading { text: "<b>Corridor</b>"; Layout.fillWidth: true }
        AppButton { text: "Save"; icon.name: "cloud_upload"; onClicked: root.log += "save;" }
        AppButton { text: "Play"; icon.name: "play_arrow"; accent: true; onClicked: menu.popup() }
    }
    AppMenu { id: menu; AppMenuItem { text: "Rename"; icon.name: "edit"; onTriggered: root.log += "rename;" } }
    Panel {
        x: 20; y: 70; width: 340; height: 630
        ScrollColumn {
            anchors.fill: parent; padding: 16
            Tabs { Layout.fillWidth: true; model: ["Scene", "Medias", "Selection"] }
            AppTextField { Layout.fillWidth: true; placeholderText: "Name"; onEditingFinished: root.log += text + ";" }
            SearchField { Layout.fillWidth: true; placeholderText: "Search" }
            AppTextArea { Layout.fillWidth: true; placeholderText: "Notes" }
            DropDown { id: choice; objectName: "choice"; Layout.fillWidth: true; model: ["One", "Two"] }
            AppSwitch { Layout.fillWidth: true; text: "Show"; checked: true }
            RowLayout { AppCheckBox { text: "Tick"; checked: true } AppRadioButton { text: "Pick"; checked: true } Spinner {} }
            AppSlider { Layout.fillWidth: true; value: 0.4 }
            SegmentedControl { model: ["Auto", "Own"] }
            ListRow { Layout.fillWidth: true; text: "Rail"; detail: "4"; icon.name: "folder"; highlighted: true; IconButton { icon.name: "add" } }
            ProgressLine { value: 0.3 }
            EmptyState { title: "Nothing"; text: "Add something" }
        }
    }
    AudienceCanvas { ImageView {} }
})";

// Pressing a button has to end the editing of the field first. The log proves the order:
// onEditingFinished must add "Ankara;" before the button's onClicked adds "save;".
TEST(Controls, AClickCommitsWhatIsBeingTypedBeforeItActs)
{
    TestWindow window(Gallery);
    window.Fill("Name", "Ankara");
    window.Click("Save");
    EXPECT_EQ(window.Root()->property("log").toString(), "Ankara;save;");
}

TEST(Controls, ListsAndMenusOpenAndChoose)
{
    TestWindow window(Gallery);
    window.Click("choice");
    window.Screenshot("controls");
    window.Click("Two");
    // Indexes count from 0, so "Two" is 1.
    EXPECT_EQ(window.Root()->property("choice").toInt(), 1);

    window.Click("Play");
    // The menu is opened by the Play button's handler, so Rename can be clicked only after Play.
    window.Click("Rename");
    EXPECT_EQ(window.Root()->property("log").toString(), "rename;");
}

// Needs some item to hold the focus, as the pointer is not checked. An item without a text
// property gives an empty string.
QString FocusedText(const TestWindow& window)
{
    return window.Window()->activeFocusItem()->property("text").toString();
}

/// Presses Tab or Shift+Tab as often as asked and gives the text of what then has the focus.
QString FocusAfter(const TestWindow& window, int times, Qt::Key key)
{
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier set, so both are sent together.
    for (int time = 0; time < times; ++time)
        window.Press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    return FocusedText(window);
}

TEST(Controls, TabWalksALongListInItsOrderAndKeepsTheRowInView)
{
    TestWindow window(R"(
import QtQuick
import Velanto.Ui
Rectangle {
    color: Theme.background
    AppButton { x: 20; text: "Before" }
    AppListView {
        objectName: "list"
        x: 20; y: 50; width: 300; height: 200
        model: 40
        delegate: ListRow { required property int index; width: 300; text: "Row " + index }
    }
    AppButton { x: 20; y: 260; text: "After" }
})");
    // Maps the focused row's rectangle into the list's own coordinates, where the visible part
    // runs from 0 to the list's height, here 200. A row cut off at either edge counts as out of
    // view.
    const auto isInView = [&] {
        const QQuickItem* row = window.Window()->activeFocusItem();
        const QQuickItem* list = window.Find("list");
        const QRectF inList = row->mapRectToItem(list, QRectF(0, 0, row->width(), row->height()));
        return inList.top() >= 0 && inList.bottom() <= list->height();
    };

    // The first Tab lands on Before and the second on Row 0, so the 26th reaches Row 24.
    EXPECT_EQ(FocusAfter(window, 26, Qt::Key_Tab), "Row 24");
    EXPECT_TRUE(isInView());
    EXPECT_EQ(FocusAfter(window, 20, Qt::Key_Backtab), "Row 4");
    EXPECT_TRUE(isInView());
    // Four presses go from Row 4 up to Row 0, and the fifth leaves the list.
    EXPECT_EQ(FocusAfter(window, 5, Qt::Key_Backtab), "Before");
    // From Before, the first press gives Row 0 and the 40th Row 39, the last of the model.
    EXPECT_EQ(FocusAfter(window, 40, Qt::Key_Tab), "Row 39");
    EXPECT_TRUE(isInView());
    EXPECT_EQ(FocusAfter(window, 1, Qt::Key_Tab), "After");
}

TEST(Controls, TabStopsAtEachButtonOfRowsThatHoldSeveralAndAtTheListsOwnEnds)
{
    TestWindow window(R"(
import QtQuick
import Velanto.Ui
Rectangle {
    color: Theme.background
    AppButton { x: 20; text: "Before" }
    AppListView {
        x: 20; y: 50; width: 300; height: 200
        model: 30
        header: AppButton { text: "Heading" }
        footer: AppButton { text: "Closing" }
        delegate: Column {
            required property int index
            AppButton { text: "A" + index }
            AppButton { text: "B" + index }
        }
    }
    AppButton { x: 20; y: 260; text: "After" }
})");

    // Each press moves to the next button, also across rows and past those the view has not made yet.
    window.Find("Before")->forceActiveFocus();
    EXPECT_EQ(FocusAfter(window, 1, Qt::Key_Tab), "Heading");
    // The four stops after the header are A0, B0, A1 and B1.
    EXPECT_EQ(FocusAfter(window, 4, Qt::Key_Tab), "B1");
    // Two buttons a row make 20 presses ten rows: B1 becomes B11.
    EXPECT_EQ(FocusAfter(window, 20, Qt::Key_Tab), "B11");
    EXPECT_EQ(FocusAfter(window, 3, Qt::Key_Backtab), "A10");
    // Above A10 lie the 20 buttons of rows 0 to 9, and the 21st press back reaches the header.
    EXPECT_EQ(FocusAfter(window, 21, Qt::Key_Backtab), "Heading");
    // The 30 rows hold 60 buttons, so press 61 from the header is the footer.
    EXPECT_EQ(FocusAfter(window, 61, Qt::Key_Tab), "Closing");
    EXPECT_EQ(FocusAfter(window, 1, Qt::Key_Backtab), "B29");
    EXPECT_EQ(FocusAfter(window, 2, Qt::Key_Tab), "After");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
