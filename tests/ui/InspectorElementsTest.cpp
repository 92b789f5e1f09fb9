/*
 * Fills an inspector panel with its elements, works them as a user would and checks what they
 * report and show. Elements are added to the fixture's panel, given their data, and then found in
 * the window by title or object name. Most reports arrive as numbers in one shared list, so a
 * single comparison covers their values, their order and the absence of extra ones. The last test
 * builds nearly the whole set at once in both languages and takes a picture of each.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "support/ui/DialogWindow.h"
#include "ui/dialogs/RayBlocker.h"
#include "ui/inspector/Inspect.h"
#include "ui/registry/RuntimeAssets.h"
#include "ui/theme/Markup.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

class Elements : public testing::Test
{
protected:
    // The callback keeps a pointer to the fixture and appends to its list, so reports of several
    // elements end up in one sequence.
    std::function<void(float)> Record()
    {
        return [this](float value) { reported.push_back(value); };
    }
    // The Return commits the text; filling in the field alone is not a finished entry.
    void Enter(const QString& field, const QString& text)
    {
        window.Fill(field, text);
        window.Press(Qt::Key_Return);
    }

    // Members are set up in the order they are declared, so the window exists before the panel is
    // drawn. Keep this one first.
    DialogWindow window;
    InspectWindow* panel = RuntimeInspectEditor::DrawWindow("Panel");
    std::vector<float> reported;
};

TEST_F(Elements, ATypedNumberIsReadWithEitherMarkAndClamped)
{
    auto* size = panel->Add<InspectFloatInput>();
    // Starts at 2, with 100 as the upper and 1 as the lower bound.
    size->ApplyData({"Size", 2, 100, 1, Record()});
    for (const QString typed : {"12,5", "7.25", "900", "abc"})
        Enter("Size", typed);
    // Both 12,5 and 7.25 are read as decimals, 900 is held to the upper bound, and text that is no
    // number gives the lower one.
    EXPECT_EQ(reported, std::vector<float>({12.5, 7.25, 100, 1}));
    EXPECT_EQ(size->Text(), "1");
}

TEST_F(Elements, AnUnboundedNumberTakesBackTextThatIsNoNumber)
{
    panel->Add<InspectFloatInput>()->ApplyData({.Title = "X", .Value = 3.1f, .OnValueChanged = Record()});
    Enter("X", "-");
    // With no lower bound to fall back on, a lone minus sign is dropped without a report and the
    // field shows its old value again.
    EXPECT_TRUE(reported.empty());
    EXPECT_EQ(window.Find("X")->property("text").toString(), "3.1");
}

TEST_F(Elements, DraggingANumberChangesItByOneForTenPixels)
{
    panel->Add<InspectIntInput>()->ApplyData(
        {"Count", 5, 12, 0, [this](int value) { reported.push_back(value); }});
    const QPoint grip = window.CenterOf("numberGrip");
    window.Drag(grip, grip - QPoint(25, 0));
    // 25 pixels to the left are two and a half steps: 5 goes down to 2.5, reported as the whole
    // number 2.
    EXPECT_EQ(reported.back(), 2);
    // 30 steps up would pass the upper bound, so the value stops at 12.
    window.Drag(grip, grip + QPoint(300, 0));
    EXPECT_EQ(reported.back(), 12);
    // The drag must let go of the camera when the button is released.
    EXPECT_FALSE(RayBlocker::LocksCamera());
}

TEST_F(Elements, TheSliderReadsItsOwnBoxInAnyLanguageAndRoundsToEven)
{
    // Turkish writes decimals with a comma, yet the box must read both marks: 7.50 and 8,25 are
    // entered below.
    InitConfig::SetIsTurkish(true);
    auto* slider = panel->Add<InspectSlider>();
    // An empty range, with both ends at 1, is refused, and so is a value above the upper end.
    EXPECT_THROW(slider->ApplyData({.Max = 1, .Min = 1, .Value = 1}), std::invalid_argument);
    EXPECT_THROW(slider->ApplyData({.Max = 1, .Value = 2}), std::invalid_argument);

    slider->ApplyData({.Max = 1000, .OnValueChanged = Record()});
    Enter("sliderNumber", "7.50");
    Enter("sliderNumber", "8,25");
    slider->ApplyData({.Max = 10, .OnValueChanged = Record(), .Round = true});
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where ordinary rounding up
    // would give 3 and 4.
    slider->slideTo(2.5);
    slider->slideTo(3.5);
    EXPECT_EQ(reported, std::vector<float>({7.5, 8.25, 2, 4}));
}

TEST_F(Elements, TheSlidersHandleStandsAtItsValueWhateverTheRangeWasBefore)
{
    auto* slider = panel->Add<InspectSlider>();
    // The second range lies wholly below the first. If -45 were set while the old bounds of 3 to
    // 20 still held, it would be clamped to 3.
    for (const SliderData& data : {SliderData{.Max = 20, .Min = 3, .Title = "Speed", .Value = 5},
                                   SliderData{.Max = 0, .Min = -90, .Title = "Speed", .Value = -45}}) {
        slider->ApplyData(data);
        EXPECT_EQ(window.WaitFor("Speed")->property("value").toFloat(), data.Value);
    }
}

TEST_F(Elements, OnlyTheUserMakesAToggleOrADropdownReport)
{
    auto* toggle = panel->Add<InspectToggle>()->Set("Show", true);
    toggle->OnToggleChanged.Attach(panel, [this](bool on) { reported.push_back(on); });
    auto* list = panel->Add<InspectDropdown>();
    // The added 10 tells the list's reports from the toggle's, which are 0 or 1.
    list->ApplyData({{"One", "Two"}, 1, "List", {}, [this](int index) { reported.push_back(10 + index); }});
    // Set by code, so it must change the toggle without a report. The click below then turns it on
    // again, and that is the 1 in the list.
    toggle->SetToggle(false);
    EXPECT_EQ(window.WaitFor("List")->property("displayText").toString(), "Two");

    window.Click("Show");
    window.Click("List");
    window.Click("One");
    EXPECT_EQ(reported, std::vector<float>({1, 10}));
    // Changes the text shown but adds no report.
    list->SetValueWithoutNotify(1);
    EXPECT_EQ(window.Find("List")->property("displayText").toString(), "Two");
}

TEST_F(Elements, ASelectionFieldIsCutShortAndClearedOnHover)
{
    Static::IsMobile = false;
    // The condition says that there is something to clear; clearing reports 0 and clicking the
    // field reports 1.
    panel->Add<InspectInputSelect>()->ApplyData({[] { return true; }, [this] { reported.push_back(0); },
                                                 [this] { reported.push_back(1); }, QString(21, 'a')});
    EXPECT_FALSE(window.Find("Clear"));
    // 21 letters are one too many: 20 stay, followed by dots. The click also brings the mouse over
    // the field, which is what makes Clear appear.
    window.Click(QString(20, 'a') + "...");
    window.Click("Clear");
    EXPECT_EQ(reported, std::vector<float>({1, 0}));
}

TEST_F(Elements, TheDateListsReportImpossibleDatesToo)
{
    DateInfo date;
    auto* picker = panel->Add<InspectDropdownDatePicker>();
    picker->ApplyData({{1990, 1, 31}, [&](DateInfo changed) { date = changed; }});
    // The list's placeholder is in the user's language, its month names in Turkish.
    window.Click("Month");
    window.Click("Nis");
    // Only the month changes. The 31st is kept although April has 30 days, and the date is
    // reported and marked impossible instead of being corrected.
    EXPECT_EQ(date, (DateInfo{1990, 4, 31}));
    EXPECT_TRUE(picker->property("impossible").toBool());
    // Entry 0 of a list is its placeholder, so entry 30 is day 30.
    picker->choose(InspectDropdownDatePicker::Day, 30);
    // After the placeholder come this year and then last year, so entry 2 is the current year less
    // one.
    picker->choose(InspectDropdownDatePicker::Year, 2);
    EXPECT_EQ(date, (DateInfo{QDate::currentDate().year() - 1, 4, 30}));
    EXPECT_FALSE(picker->property("impossible").toBool());
}

TEST_F(Elements, TheCalendarFillsSixWeeksFromSunday)
{
    auto* calendar = panel->Add<InspectDatePicker>();
    calendar->ApplyData({QDate(2015, 1, 31).startOfDay()});
    // 1 January 2015 was a Thursday, so the first week begins on Sunday, 28 December.
    EXPECT_EQ(calendar->Cells().front().Day, 28);
    window.Click("Previous month");
    window.Click("Next month");
    EXPECT_EQ(calendar->Cells().front().Day, 1);
    // Six weeks make 42 cells. The month now shown begins on a Sunday and has 28 days, which
    // leaves 14 cells for its neighbour.
    EXPECT_EQ(std::ranges::count(calendar->Cells(), false, &DateData::IsActive), 14);
    window.Click("20");
    // The 1st is in cell 0, so the 20th is in cell 19.
    EXPECT_TRUE(calendar->Cells()[19].Selected);
}

TEST_F(Elements, EveryMoveInTheColourPickerReachesTheField)
{
    auto* field = panel->Add<InspectColorPicker>()->Set("Fill", {0, 0, 1, 0.5f}, "Fill colour");
    Color color;
    field->OnColorChanged.Attach(panel, [&](Color changed) { color = changed; });
    window.Click("Fill");
    window.Click("colorBox");
    // The middle of the box means half saturation and half brightness. For blue that gives 0.5 in
    // the blue channel and 0.5 x 0.5 = 0.25 in red.
    EXPECT_NEAR(color.r, 0.25, 0.02);
    EXPECT_NEAR(color.b, 0.5, 0.02);
    window.Screenshot("color-picker");

    Enter("Colour code", "00ff00");
    // The code carries no opacity, so the 0.5 from the start is kept.
    EXPECT_EQ(color, (Color{0, 1, 0, 0.5f}));
    Enter("Colour code", "nonsense");
    // Text that is no colour code changes nothing, and the field holds the last colour reported.
    EXPECT_EQ(field->DefaultColor(), color);

    panel->Clear();
    StepFrames(2);
    // Clearing the panel takes away the field, and its picker window must go with it, leaving the
    // panel alone.
    EXPECT_EQ(InspectWindow::TotalWindowCount(), 1);
}

TEST_F(Elements, AChosenIconReachesOnlyTheFieldThatOpenedThePicker)
{
    QStringList chosen;
    for (const QString title : {"First", "Second"}) {
        auto* field = panel->Add<InspectIconPicker>();
        field->ApplyData({title});
        field->OnIconSelected = [&chosen, title](IconData icon) { chosen << title + ' ' + icon.ToString(); };
        // Opens the picker for this field. The second call takes it over from the first field.
        field->select();
    }
    // The panel and one picker, not one picker per field.
    EXPECT_EQ(InspectWindow::TotalWindowCount(), 2);
    window.Screenshot("icon-picker");
    window.Click("Transport");
    window.Click("local_taxi");
    EXPECT_EQ(chosen, QStringList{"Second Category[Vehicles] CategoryIndex[1] IconName[local_taxi]"});
}

TEST_F(Elements, TabsAndSectionsHideTheirElementsAndSectionsRemember)
{
    auto* tabs = panel->Add<InspectTabLayout>();
    tabs->AddTab({.Title = "One"})->Add<InspectLabel>()->Set("in one");
    tabs->AddTab({.Title = "Two"})->Add<InspectLabel>()->Set("in two");
    // Builds a section with the same title each time, since that is how a later one can pick up
    // the state of an earlier one.
    const auto addSection = [this] {
        auto* section = panel->Add<InspectCollapse>();
        section->SetContext({.StartValue = true, .Title = "More"});
        section->Add<InspectLabel>()->Set("folded");
        return section;
    };
    addSection();
    // The first tab is open from the start, and the section follows its StartValue.
    EXPECT_TRUE(window.WaitFor("in one") && window.Find("folded") && !window.Find("in two"));
    window.Click("Two");
    window.Click("More");
    EXPECT_TRUE(!window.Find("in one") && !window.Find("folded") && window.Find("in two"));
    // The new section asks to start open but comes up closed, as the one with the same title was
    // left.
    EXPECT_FALSE(addSection()->IsOn());
}

TEST_F(Elements, DraggingARowReportsItsMove)
{
    auto* list = panel->Add<InspectVerticalDragContainer>();
    for (int row = 0; row < 4; ++row)
        list->Add<InspectButton>()->SetText(QString("Row %1").arg(row));
    list->OnDragOrderChanged.Attach(panel, [this](DragChangeData move) {
        // Adds old and new index as a pair, so one move makes two numbers.
        reported.insert(reported.end(), {float(move.OldIndex), float(move.NewIndex)});
    });
    // 15 pixels are too few to change places with the next row, so this drag must report nothing.
    window.Drag(window.CenterOf("dragGrip1"), window.CenterOf("dragGrip1") + QPoint(0, 15));
    window.Drag(window.CenterOf("dragGrip0"), window.CenterOf("dragGrip2") + QPoint(0, 10));
    EXPECT_EQ(reported, std::vector<float>({0, 2}));
    // The row has moved on screen too, not just in the report.
    EXPECT_GT(window.CenterOf("Row 0").y(), window.CenterOf("Row 2").y());
}

TEST_F(Elements, EveryKindIsDrawnWithoutAWarningInBothLanguages)
{
    for (const bool turkish : {false, true}) {
        // Set before the elements are built, since their texts are fetched while they are given
        // their data.
        InitConfig::SetIsTurkish(turkish);
        panel->Clear();
        // Wide enough for three columns side by side, so that the whole set fits into one picture.
        panel->SetWidth(1200);
        auto* columns = panel->Add<InspectHorizontalLayout>();
        columns->SetSpacing(24);

        auto* basic = columns->Add<InspectVerticalPanel>();
        basic->Add<InspectHeader>()->Set("<b>Header</b>");
        basic->Add<InspectLabel>()->Set(STR::Format(Markup(STR::GroupCountText()), 12));
        basic->Add<InspectInputText>()->Set(STR::Map(), "Freight loop");
        basic->Add<InspectTextBox>()->Set("Notes", "Four stops that take freight off the coastal road");
        basic->Add<InspectToggle>()->Set(STR::Enable(), true, RuntimeAssets::TRIcon);
        auto* pair = basic->Add<InspectHorizontalLayout>();
        pair->Add<InspectFloatInput>()->ApplyData({"X", 12.5f});
        pair->Add<InspectIconButton>()->Set(STR::Save(), "save", {});
        basic->Add<InspectSlider>()->ApplyData({.Max = 10, .Title = STR::Size(), .Value = 4});
        basic->Add<InspectDivider>();
        basic->Add<InspectDropdown>()->ApplyData({{"Inter", "Lato"}, 1, "Font", RuntimeAssets::TextIcon});
        basic->Add<InspectStatusInfo>()->ApplyData({STR::SceneAnimationInfoText(), StatusType::WARNING});

        auto* pickers = columns->Add<InspectGroupContainer>();
        pickers->Add<InspectColorPicker>()->Set(STR::Color(), {1, 0.5f, 0, 0.6f});
        pickers->Add<InspectIconPicker>()->ApplyData({STR::Icon(), {IconCategory::Buildings, 3}});
        pickers->Add<InspectInputSelect>()->ApplyData({.Text = STR::Select()});
        pickers->Add<InspectDropdownDatePicker>()->ExampleLoad();
        pickers->Add<InspectDatePicker>();

        auto* rest = columns->Add<InspectListView>();
        auto* tabs = rest->Add<InspectTabLayout>();
        tabs->AddTab({"map", STR::Map()})->Add<InspectImageSelect>();
        // A tab with neither icon nor content has to be drawn as well.
        tabs->AddTab({{}, STR::Image()});
        rest->Add<InspectSpacer>();
        rest->Add<InspectInfoGroup>()->AddInfoView({{0, 0.4f, 1, 1}, "Group", "3"})->AddTextView({"Child"});
        auto* strip = rest->Add<InspectHorizontalScrollView>();
        strip->Add<InspectMapMarkerVisualizer>()->SetBackgroundColor({0, 0.4f, 1, 1});
        for (const Sprite& shape : RuntimeAssets::GetShapes())
            strip->Add<InspectIcon>()->Set(shape);
        InspectExtensions::ToMobileContainer(rest->Add<InspectVerticalLayout>());

        // The header shows its tags as plain characters, so it is found by exactly the text it was
        // given.
        EXPECT_TRUE(window.WaitFor("<b>Header</b>"));
        window.CenterOf("Child");
        window.Screenshot(turkish ? "elements-tr" : "elements-en");
    }
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
