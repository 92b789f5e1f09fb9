/*
 * Checks the geometry of the editor by measuring what is on the screen. One test runs for both
 * languages at two window widths, gathers the visible controls from the item tree, and compares
 * their rectangles with the window and with one another. The other draws a pin at one fixed size
 * and compares the selection panel with the marker list. Both work in scene coordinates, so items
 * with different parents can be compared directly.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "storage/editing/TreeEditing.h"
#include "support/TestEnvironment.h"
#include "support/app/EditingApp.h"
#include "support/map/FakeTileServer.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

// Walks the tree depth first and stops at a match, so the inner parts of a control are not
// reported as covering the control itself.
void CollectButtons(QQuickItem* item, std::vector<QQuickItem*>& buttons)
{
    // A hidden item ends the walk for its whole branch.
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickTextField")) {
        buttons.push_back(item);
        return;
    }
    for (QQuickItem* child : item->childItems())
        CollectButtons(child, buttons);
}

QRectF Bounds(const QQuickItem* item)
{
    return item->mapRectToScene(item->boundingRect());
}

class EditorLayout : public testing::TestWithParam<std::tuple<bool, int>>
{};

TEST_P(EditorLayout, EveryControlLiesInTheWindowAndNoneCoversAnother)
{
    const auto [isTurkish, width] = GetParam();
    // Widths 1280 and 1920 give heights 720 and 1080.
    const QSize size(width, width * 9 / 16);
    const FakeTileServer tiles;
    const LocalServerFixture server;
    // A developer also has the map's readout along the bottom edge.
    const EditingApp app(server, {.IsTurkish = isTurkish, .WindowSize = size},
                         [](PresentData&) { Static::SetIsPasswordDeveloper(true); });
    const QString shot = QString("editor-%1-%2").arg(width).arg(isTurkish ? "tr" : "en");
    app.Screenshot(shot + "-start");

    const ScenePtr scene = SceneNamed("Depot");
    scene->Name = "Haydarpaşa liman bağlantısı ve yük depoları";
    scene->ExtraData.IsConnected = true;
    Save(GroupNamed("Yards"));
    for (int step = 0; step < 5; ++step)
        app.Press(Qt::Key_Down);
    StepSeconds(1);
    app.Screenshot(shot);

    std::vector<QQuickItem*> buttons;
    CollectButtons(app.Window()->contentItem(), buttons);
    // Without a lower bound the loops below would pass on an empty list.
    EXPECT_GT(buttons.size(), 30);
    // The readout is no button or text field, so the walk does not find it.
    buttons.push_back(app.WaitFor("diagnostics"));
    for (const QQuickItem* button : buttons) {
        const QString name = button->property("text").toString() + button->objectName();
        EXPECT_TRUE(QRectF({}, size).contains(Bounds(button))) << name.toStdString();
        // Rectangles that merely share an edge do not intersect, so adjoining controls pass.
        for (const QQuickItem* other : buttons)
            EXPECT_TRUE(other == button || !Bounds(other).intersects(Bounds(button))) << name.toStdString();
    }
}

/// A pin drawn with the mouse opens the selection above the markers; its last field, the picture, is whole
/// and clear of them where the window is high enough.
TEST(EditorSidePanel, TheSelectionOfAPinShowsItsPictureFieldAboveTheMarkers)
{
    // Declared before the application, so that it is destroyed after it.
    const FakeTileServer tiles;
    const LocalServerFixture server;
    const EditingApp app(server, {.WindowSize = {1600, 900}});
    app.OpenScene("Housing", "Blocks");
    app.Click("Pin Tool");
    app.ClickAt(app.CenterOf("mapArea"), Qt::RightButton);
    StepSeconds(1);
    app.Screenshot("editor-1600-selection");

    const QQuickItem* choose = app.WaitFor(STR::Pick("Dosya seç", "Choose file"));
    const QRectF panel = Bounds(app.WaitFor("selectionPanel"));
    const QRectF markers = Bounds(app.WaitFor("markerList"));
    EXPECT_TRUE(panel.contains(Bounds(choose))) << Bounds(choose).bottom() << " " << panel.bottom();
    // Y grows downwards, so the smaller number is the higher edge.
    EXPECT_LE(Bounds(choose).bottom(), markers.top());
    EXPECT_GE(markers.height(), 100);
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, EditorLayout,
                         testing::Combine(testing::Bool(), testing::Values(1280, 1920)));

} // namespace

} // namespace Dravik::VelantoConnect::Testing
