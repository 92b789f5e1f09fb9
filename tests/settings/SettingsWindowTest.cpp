/*
 * Tests the settings window page by page: the rows it shows, what they store, and how key capture
 * and closing behave. A test opens a page, changes rows by clicks or directly, and often leaves
 * the window. It then reads the store again from disk, so that the checks see what was really
 * saved and not what was still in memory. Some changes are stored only as the window goes, so the
 * order of leaving, reading and checking matters.
 */
#include "core/files/MapCacheData.h"
#include "core/settings/GraphicSettings.h"
#include "core/settings/KeyboardSettings.h"
#include "core/settings/MapSettings.h"
#include "core/settings/UserSettings.h"
#include "platform/system/ScreenManager.h"
#include "settings/rows/FormInputs.h"
#include "support/settings/SettingsFixture.h"
#include "ui/canvas/GeneralCanvas.h"
#include "ui/inspector/inputs/InspectSlider.h"

namespace Dravik::VelantoConnect::Testing {

namespace {

class SettingsWindow : public SettingsFixture
{
protected:
    // Gives the open page's rows of one type, in their order on the page. It needs an open
    // settings window, and the rows have to be fetched again after another page is opened.
    template <typename Row>
    static std::vector<Row*> Rows()
    {
        return Settings::GetSettings()->BehaviourContent()->GetChildrenOfType<Row>();
    }
    // The first click opens the row's list, and the second picks from it by its text.
    void Choose(const QString& row, const QString& option) const
    {
        window.Click(row);
        window.Click(option);
    }
    // Entry 1 is the one whose buttons the tests find as "Next: first key" and "Next: second key".
    static KeySelection NextKeys() { return KeyboardSettings::KeySession().KeySelections.at(1); }
};

TEST_F(SettingsWindow, TheUserPageShowsTheDefaultsAndStoresValuesNotPositions)
{
    OpenPage("User");
    QStringList shown;
    for (const IN_InspectDropdown* row : Rows<IN_InspectDropdown>())
        shown += row->Options().at(row->Value());
    EXPECT_EQ(
        shown.join('|'),
        "Default|Medium(20)|High(1920x1080)|Scale In|Normal|Max visible: 8|OutBounce|4 Seconds|English");

    for (IN_InspectDropdown* row : Rows<IN_InspectDropdown>()) {
        // The language is left alone because the clicks that follow look for English captions.
        if (row->Title() != "Language")
            row->choose(static_cast<int>(row->Options().size()) - 1);
    }
    // Moves this row off its last option, so that the stored 12 can be told from the option's
    // position in the list.
    Choose("Max Allowed Visible POI", "Max visible: 12");
    Rows<IN_Toggle>().at(0)->click();
    window.Click("Close the settings");

    ReadStoreFromDisk();
    EXPECT_EQ(UserSettings::SelectedPresentMode(), PresentMode::FULL_SCREEN);
    EXPECT_EQ(InitConfig::ParallelDownloadLimit(), 30);
    EXPECT_EQ(UserSettings::ImageResolutionLimit(), ImageResolutionDefinition::Low);
    EXPECT_EQ(UserSettings::DefaultAnimationType(), MediaAnimationType::None);
    EXPECT_EQ(UserSettings::DefaultFavoriteVisibility(), FavoriteVisibilityOptions::FAR);
    EXPECT_EQ(UserSettings::FixedPointVisibilityCount(), 12);
    EXPECT_EQ(static_cast<int>(UserSettings::FixedPointEasing()), 37);
    EXPECT_EQ(UserSettings::FixedPointTime(), 10);
    EXPECT_TRUE(UserSettings::ShowOutlineOnImages());
}

TEST_F(SettingsWindow, ANumberThatIsStillBeingTypedIsKeptWhenTheWindowGoes)
{
    OpenPage("Map");
    window.Click("Camera Rotation Animation");
    window.Fill("sliderNumber", "9");
    // Nothing confirmed the number, neither Return nor a click elsewhere, so the unload itself has
    // to take it over.
    ScreenManager::OnUnload.Raise();

    ReadStoreFromDisk();
    EXPECT_FLOAT_EQ(MapSettings::SinglePinCameraViewAltitude(), 9);
    // The click on this row at the start turned the rotation off, and that has to be saved along
    // with the number.
    EXPECT_FALSE(MapSettings::CameraRotate());
}

TEST_F(SettingsWindow, TheMapAndGraphicsPagesStoreWhatTheyShow)
{
    OpenPage("Map");
    const std::vector<InspectSlider*> sliders = Rows<InspectSlider>();
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_EQ(sliders[0]->Value(), 5);
    EXPECT_EQ(sliders[1]->Value(), 2);
    sliders[0]->slideTo(12.5);
    // 40 lies above the slider's range, so the largest allowed altitude is stored instead.
    sliders[1]->slideTo(40);

    window.Click("Graphics");
    window.Click("Post Processing");
    Rows<IN_InspectDropdown>().at(0)->choose(2);
    window.Click("Close the settings");

    ReadStoreFromDisk();
    EXPECT_FLOAT_EQ(MapSettings::MaxCameraDuration(), 12.5);
    EXPECT_FLOAT_EQ(MapSettings::SinglePinCameraViewAltitude(), MapSettings::SinglePinCameraViewAltitudeMax);
    EXPECT_FALSE(GraphicSettings::IsPostProcessingOn());
    EXPECT_EQ(GraphicSettings::VsyncCount(), 2);

    // A newly opened page has to build its rows from the stored values and not from its defaults.
    OpenPage("Graphics");
    EXPECT_FALSE(Rows<IN_Toggle>().at(1)->IsOn());
    EXPECT_EQ(Rows<IN_InspectDropdown>().at(0)->Value(), 2);
}

TEST_F(SettingsWindow, VsyncKeepsOneWarningRow)
{
    OpenPage("Graphics");
    EXPECT_TRUE(Rows<IN_OnlyText>().empty());
    // The warning row appears with the first choice and is then reused. At 0 it stays with an
    // empty title, and the 1 after it shows that the text comes back without a second row.
    for (const int count : {2, 3, 0, 1}) {
        Rows<IN_InspectDropdown>().at(0)->choose(count);
        ASSERT_EQ(Rows<IN_OnlyText>().size(), 1u);
        EXPECT_EQ(Rows<IN_OnlyText>()[0]->Title().isEmpty(), count == 0);
        EXPECT_EQ(GraphicSettings::VsyncCount(), count);
    }
    StepFrames(3);
    window.Screenshot("settings-vsync");
}

TEST_F(SettingsWindow, FullScreenFollowsTheWindowWhoeverChangesIt)
{
    GraphicSettings::ShowWindow();
    OpenPage("Graphics");
    window.Click("Full Screen");
    EXPECT_TRUE(GraphicSettings::IsFullScreen());
    EXPECT_TRUE(Preferences::GetBool("FullScreen"));

    // Changes the window past the settings, as the user could through the system. The row learns
    // of it through events, hence the wait, and the stored preference must follow too.
    window.Window()->showNormal();
    EXPECT_TRUE(StepUntil([] { return !Rows<IN_Toggle>().at(0)->IsOn(); }));
    EXPECT_FALSE(Preferences::GetBool("FullScreen"));
}

TEST_F(SettingsWindow, TheMobileEditionHasNoGraphicsOrKeys)
{
    Static::IsMobile = true;
    for (const QString page : {"Graphics", "Keys"}) {
        OpenPage(page);
        // A single row is left on each of these pages in place of the usual settings.
        EXPECT_EQ(Rows<InspectElement>().size(), 1u);
        EXPECT_EQ(GeneralCanvas::Instance().Stack()->Count(), 1);
    }
}

TEST_F(SettingsWindow, CapturesKeysAndResetsThem)
{
    OpenPage("Keys");
    window.Click("Next: second key");
    // The key must not be pressed before the prompt is there, or nothing would be listening for
    // it.
    window.WaitFor("Press any key");
    window.Press(Qt::Key_Right);
    // Only the slot that was clicked changes; the first key remains empty.
    EXPECT_EQ(NextKeys().FirstKey, KeyCode::None);
    EXPECT_EQ(NextKeys().SecondaryKey, KeyCode::RightArrow);

    window.Click("Next: first key");
    // During capture Escape is a key like the others: it is bound and does not close the window.
    window.Press(Qt::Key_Escape);
    window.WaitFor("ESC");
    window.Click("Next: first key");
    // Delete ends the capture without binding anything, so the Escape bound just before stays.
    window.Press(Qt::Key_Delete);
    EXPECT_FALSE(window.Find("Press any key"));
    EXPECT_EQ(NextKeys().FirstKey, KeyCode::Escape);

    window.Click("Reset");
    window.Click("Yes");
    // Back to the default, which is the right arrow as first key. The page must show it as well,
    // so the ESC caption is gone.
    EXPECT_EQ(NextKeys().FirstKey, KeyCode::RightArrow);
    EXPECT_FALSE(window.Find("ESC"));
    EXPECT_EQ(Rows<InspectElement>().size(), 2u);
}

TEST_F(SettingsWindow, AKeyThatIsBeingBoundDoesNotPressTheFocusedControl)
{
    OpenPage("Keys");
    // With the focus on this menu entry, a Tab that got through would move the focus and a Space
    // would open the User page. The Key Settings title at the end shows that neither happened.
    window.Find("User")->forceActiveFocus(Qt::TabFocusReason);
    window.Click("Next: first key");
    window.Press(Qt::Key_Tab);
    window.Click("Next: second key");
    window.Press(Qt::Key_Space);

    EXPECT_EQ(NextKeys().FirstKey, KeyCode::Tab);
    EXPECT_EQ(NextKeys().SecondaryKey, KeyCode::Space);
    EXPECT_TRUE(window.Find("Key Settings"));
}

TEST_F(SettingsWindow, AChangedKeyReachesTheDiskHoweverTheWindowGoes)
{
    // Three ways to leave: Escape closes the window, the screen unloads, or the program is about
    // to quit. Each uses its own key, so that a value saved by an earlier round cannot pass for a
    // new one.
    const std::vector<std::tuple<Qt::Key, KeyCode, Action>> ways = {
        {Qt::Key_A, KeyCode::A, [this] { window.Press(Qt::Key_Escape); }},
        {Qt::Key_S, KeyCode::S, [] { ScreenManager::OnUnload.Raise(); }},
        {Qt::Key_D, KeyCode::D, [] { QMetaObject::invokeMethod(qApp, "aboutToQuit"); }},
    };
    for (const auto& [key, code, leave] : ways) {
        OpenPage("Keys");
        window.Click("Next: first key");
        window.Press(key);
        leave();
        EXPECT_FALSE(Settings::GetSettings());
        // The window blocks input to what lies below, and a blocker left behind would keep the
        // rest of the program unusable.
        EXPECT_EQ(RayBlocker::Count(), 0);

        ReadStoreFromDisk();
        // The key settings keep their own copy in memory, so reading the store is not enough; they
        // have to be loaded from it again.
        KeyboardSettings::Load();
        EXPECT_EQ(NextKeys().FirstKey, code);
    }
}

TEST_F(SettingsWindow, TheDataPageClearsTheMapCacheButNotOfflineDataAwayFromHome)
{
    // Puts something in the cache first, so that the check at the end can tell whether it was
    // cleared.
    MapCacheData::Get().AddCachedPresentationID(7);
    OpenPage("Data");
    EXPECT_FALSE(Rows<IN_OnlyButton>().at(0)->IsInteractable());

    window.Click("Clear Map Cache");
    window.Click("Yes");
    window.WaitFor("Deleted All Map Data on Device");
    window.Click("OK");
    EXPECT_FALSE(MapCacheData::Get().IsPresentationCached(7));
}

TEST_F(SettingsWindow, ALinkPageRunsItsActionAndLeavesTheShownPageMarked)
{
    // A page that stands for an action and not for content: opening it must run the click and must
    // not start it as a page.
    struct LinkPage : SettingsBehaviour
    {
        LinkPage()
            : SettingsBehaviour("link")
        {
            IsLinkButton = true;
        }
        QString GetTitle() const override { return {}; }
        QString GetButtonTitle() const override { return {}; }
        void OnStart() override { ADD_FAILURE(); }
        void OnMenuClick() override { ++Clicks; }
        int Clicks = 0;
    } link;

    OpenPage("Map");
    // False means that the page was not changed, so Map keeps its title and its mark in the menu.
    EXPECT_FALSE(Settings::GetSettings()->SetBehaviour(&link));
    EXPECT_EQ(link.Clicks, 1);
    EXPECT_TRUE(window.WaitFor("Map Settings"));
    EXPECT_TRUE(static_cast<SettingsMenuItem*>(Settings::GetSettings()->Menu()->at(1))->IsActive());
}

TEST_F(SettingsWindow, RadioButtonsReportTheirPosition)
{
    OpenPage("Account");
    // The Account page only serves as a place for the row.
    auto* row = Settings::GetSettings()->BehaviourContent()->Add<IN_VerticalRadioButtonInput>();
    // The first selection is made before the listener is attached and so is not in the reported
    // list, which holds only the two clicks.
    row->Set("Size", "Pick one")->AddTogle("Small")->AddTogle("Large")->Select(0);
    std::vector<int> reported;
    row->OnSelect([&](int index) { reported.push_back(index); });

    window.Click("Large");
    window.Click("Small");
    EXPECT_EQ(reported, (std::vector{1, 0}));
    // There are two buttons, at 0 and 1, so 2 is the first position out of range.
    EXPECT_THROW(row->Select(2), std::out_of_range);
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
