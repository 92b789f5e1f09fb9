#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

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
    EXPECT_EQ(window.Root()->property("choice").toInt(), 1);

    window.Click("Play");
    window.Click("Rename");
    EXPECT_EQ(window.Root()->property("log").toString(), "rename;");
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
