/*
 * A selection is put together and the inspector, its buttons, the Color Tool and the marker list
 * are checked against it. The inspector shows what suits the selected markers, and an edit goes to
 * the markers that were selected when it was made, even if the selection changes right after.
 * Changes made by filling fields or clicking buttons land in the marker data the tests hold, so
 * they are read back from there or from the drawn marker.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/commands/MarkerNames.h"
#include "editor/commands/MarkerSelection.h"
#include "support/editor/MapEditor.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

MarkerPtr MakePath(const QString& name = {})
{
    // The y values run from 20 to 30, so the middle of the path is at 25. The camera flight in the
    // marker list test counts on that.
    return MakeMarker(MarkerType::Path, {{-40, 20}, {0, 30}, {30, 20}}, {1, 0.6f, 0.2f, 1}, name);
}

MarkerPtr MakePolygon()
{
    return MakeMarker(MarkerType::Polygon, {{10, -10}, {40, -10}, {30, -40}}, {0, 0.5f, 1, 0.5f});
}

// Controls without a title are left out, so the joined text has no empty entries.
QStringList TitlesIn(const InspectContainer& container)
{
    QStringList titles;
    for (const InspectControl* control : container.GetChildrenOfType<InspectControl>()) {
        if (!control->Title().isEmpty())
            titles << control->Title();
    }
    return titles;
}

} // namespace

TEST(MarkerInspector, FieldsAndButtonsFollowTheSelection)
{
    MapEditor editor;
    const MarkerPtr pin = MakePin({0, 0});
    const MarkerPtr path = MakePath();
    const MarkerPtr polygon = MakePolygon();
    const MarkerPtr group = MakeGroupMarker({{-20, -20}, {-30, -20}});
    editor.Open({pin, path, polygon, group});

    const struct
    {
        std::vector<MarkerPtr> Selection;
        QString Fields;
        QString Buttons;
    } cases[] = {
        {{pin},
         "Marker Name,x,y,Color,Convert To Shape,Convert To Text,Add Picture",
         "Copy,POI,Duplicate,Move,Delete"},
        {{path}, "Marker Name,x,y,Color,Animation,Show on Lejant", "Copy,Delete"},
        {{polygon}, "Marker Name,x,y,Color,Outline,Hide Outline,Show on Lejant", "Copy,Delete"},
        {{group}, "Marker Name,Color,Show on Lejant,Icon", "Delete,Copy"},
        {{pin, polygon}, "Marker Name,Color,Outline", "(2) Copy,(1)POI,"},
    };
    for (const auto& [selection, fields, buttons] : cases) {
        // Add extends the selection, so the markers of the case before have to go first.
        MarkerSelection::Clear();
        MarkerSelection::Add(selection);
        // The inspector follows the selection a frame later.
        StepFrames();
        EXPECT_EQ(TitlesIn(*editor.Modules().Inspector()->Container()).join(','), fields);
        const auto* shownButtons = static_cast<InspectContainer*>(editor.Modules().SelectionButtons());
        // Fields must match in full, buttons just from the start: for "Copy,Delete" the first 11
        // characters are compared and later buttons are ignored. The last case ends in a comma to
        // show that the POI title ends there.
        EXPECT_EQ(TitlesIn(*shownButtons).join(',').left(buttons.size()), buttons);
    }
}

TEST(MarkerInspector, ASelectionIsNamedByWhatItShares)
{
    MapEditor editor;
    // The type name is taken from the text table, not written out. A selection of mixed types says
    // "Marker" in its place, and a single marker gets no number.
    const QString pinType = STR::MarMarkerTypeName[MarkerType::Point];
    const std::pair<std::vector<MarkerPtr>, QString> cases[] = {
        {{MakePin({})}, "Unnamed " + pinType},
        {{MakePin({}), MakePin({})}, "2 Unnamed " + pinType},
        {{MakePin({}), MakePath()}, "2 Unnamed Marker"},
        {{MakePin({}, "A"), MakePin({}, "A")}, "2 Different " + pinType},
        {{MakePin({}, "A"), MakePath("A")}, "2 A"},
        {{MakePin({}, "A"), MakePath()}, "2 Different Marker"},
    };
    for (const auto& [markers, name] : cases)
        EXPECT_EQ(MarkerNames::GetSelectionsName(markers), name);
}

TEST(MarkerInspector, EditsReachOnlyTheMarkersTheyWereMadeFor)
{
    MapEditor editor;
    const MarkerPtr first = MakePin({0, 0}, "A");
    const MarkerPtr second = MakePin({20, 0}, "B");
    editor.Open({first, second});
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    editor.Window.Click("Marker Name");
    // The name field had the focus for both pins but nothing was typed, so leaving it must not
    // write or save.
    editor.ClickMap({0, 0});
    EXPECT_FALSE(editor.TakeSaved());

    editor.Window.Fill("Marker Name", "Depot");
    editor.Window.Fill("x", "11950");
    // The selection moves on right after the fields are filled. The values must still land in the
    // first pin.
    editor.ClickMap({20, 0});
    EXPECT_EQ(first->Name, "Depot");
    // The position is read from the drawn point, so the map must have followed the data. Just x
    // was typed, so y is still Ankara's.
    EXPECT_EQ(MapMarker::Of(*first)->Points()[0]->Position(), (Vector2{11950, Ankara.y}));
    EXPECT_TRUE(second->Equals(*MakePin({20, 0}, "B")));
    EXPECT_TRUE(editor.TakeSaved());
}

TEST(MarkerInspector, APinIsConvertedAndBack)
{
    MapEditor editor;
    const MarkerPtr pin = MakePin({0, 0});
    // The pin needs a valid icon first, so that its loss in the conversion can be seen.
    pin->Icon->Id = 7;
    editor.Open({pin});
    MarkerSelection::Add({pin});
    editor.Window.Click("Convert To Shape");
    EXPECT_TRUE(pin->IsShapeElement);
    EXPECT_EQ(pin->Color.a, 0.5f);
    EXPECT_FALSE(pin->Icon->IsValid());

    // The same button turns the shape back into a pin, from which it then becomes a text.
    editor.Window.Click("Convert To Shape");
    editor.Window.Click("Convert To Text");
    // An angle of 400 is limited to 360, not wrapped round to 40.
    editor.Window.Fill("Angle", "400");
    editor.Window.Click("Convert To Text");
    // The second "Convert To Text" ends the text form, yet name, angle and size stay in the
    // marker.
    EXPECT_EQ(pin->Name, "Example Text");
    EXPECT_EQ(pin->TextRotationZ, 360);
    EXPECT_EQ(pin->TextFontSize, MapMarkerData::DefaultTextSize);
}

TEST(MarkerInspector, TheColorToolRecolorsAndSavesTheSelection)
{
    MapEditor editor;
    editor.Open({MakePath(), MakeGroupMarker({{0, 0}, {9, 9}})});
    editor.Window.Press(Qt::Key_A, Qt::ControlModifier);
    editor.Window.Click("Color Tool");
    auto* picker = RuntimeInspectEditor::GetLastWindow()->GetChildrenOfType<InspectBigColorPicker>().at(0);
    // With several markers selected the picker starts from the color of the first.
    EXPECT_EQ(picker->CurrentColor(), editor.Markers()[0]->Color);
    editor.Window.Screenshot("color-tool");

    // The code is applied at once to the whole selection, so the group changes and a save follows
    // without a further click.
    picker->assignCode("#00FF00");
    EXPECT_EQ(editor.Markers()[1]->Color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(editor.TakeSaved());
}

TEST(MarkerList, AFilterLimitsSelectAllAndAClickFliesToTheMarker)
{
    // This editor is built with true, and the labels clicked below are Turkish.
    MapEditor editor(true);
    const MarkerPtr pin = MakePin({30, 10}, "Liman");
    editor.Open({pin, MakePath("Yük hattı"), MakePolygon(), MakeGroupMarker({{-20, -20}, {-30, -20}})});
    editor.Window.Click("Yalnızca pinler");
    // The group does not count as a pin, so one row of four is left.
    EXPECT_EQ(editor.Modules().MarkerList()->rowCount(), 1);
    editor.Window.Click("Listelenenleri seç");
    EXPECT_EQ(Static::ActiveMapMarkerSelections(), std::vector{pin});

    // A second click switches the filter off, or the path would have no row to click.
    editor.Window.Click("Yalnızca pinler");
    editor.Window.Screenshot("marker-list");
    editor.Window.Click("Yük hattı");
    // The flight takes time, so the camera is read when it should have arrived.
    StepSeconds(3);
    EXPECT_FALSE(pin->Selected);
    EXPECT_NEAR(Harita::ActiveCamera->Position.y, Ankara.y + 25, 0.1);
}

} // namespace Dravik::VelantoConnect::Testing
