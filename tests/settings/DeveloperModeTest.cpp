/*
 * Exercises the developer panel: unlocking it by a hidden code, switching the membership, opening
 * the log with a drawn circle, and importing points of interest from KML. The tests work through
 * the real panel, with taps, typed text and mouse moves, and then check the state of the program
 * behind it. The unlock belongs to the active user's name, and a code must be configured before
 * one can be accepted.
 */
#include "settings/developer/DeveloperMode.h"

#include "core/config/InitConfig.h"
#include "core/files/MapCacheData.h"
#include "model/geometry/GPSCalculator.h"
#include "platform/system/Files.h"
#include "settings/developer/CircleGesture.h"
#include "support/settings/SettingsFixture.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

// Draws part of a circle around (800, 300) with a point every 20 degrees. A full turn gives 19
// points, the last on top of the first, and 200 degrees give 11.
QPolygonF Arc(double degrees, double radius = 100)
{
    QPolygonF stroke;
    for (double angle = 0; angle <= degrees; angle += 20)
        stroke << QPointF(800, 300) + QLineF::fromPolar(radius, angle).p2();
    return stroke;
}

class Developer : public SettingsFixture
{
protected:
    Developer()
        // As wide as the panel stands in the settings window's sidebar.
        : SettingsFixture("Loader { width: 250 - 2 * Theme.gap; source: "
                          "'qrc:/qt/qml/Velanto/Settings/DeveloperPanel.qml' }")
    {}

    // Found by its type, so it is null if the panel did not load.
    DeveloperMode* Panel() const { return window.Root()->findChild<DeveloperMode*>(); }

    // Opens the code dialog with six taps on the hidden spot, then types the code and confirms it.
    // The dialog must be closed when this starts, and it may not appear before the sixth tap.
    void EnterCode(const QString& code) const
    {
        for (int tap = 0; tap < 6; ++tap) {
            EXPECT_FALSE(window.Find("dialogInput"));
            window.Click("developerSpot");
        }
        window.Fill("dialogInput", code);
        // The field must show something other than the code, so that nobody can read it from the
        // screen.
        EXPECT_FALSE(window.Find("dialogInput")->property("displayText").toString().contains(code));
        window.Press(Qt::Key_Return);
    }

    /// The caption of the membership switch, which must not be cut off.
    QString ExpectWholeSwitch() const
    {
        const QString caption = Panel()->property("developerModeButtonText").toString();
        const auto texts = window.Root()->findChildren<QQuickItem*>();
        // Searches by the caption that the panel itself reports, so it works in either language
        // and for either direction of the switch.
        const auto label = std::ranges::find_if(texts, [&](const QQuickItem* item) {
            return item->inherits("QQuickText") && item->property("text") == caption;
        });
        EXPECT_NE(label, texts.end()) << caption.toStdString();
        // EXPECT_NE does not stop the method, so the iterator has to be checked again before it is
        // used.
        if (label != texts.end())
            EXPECT_FALSE((*label)->property("truncated").toBool()) << caption.toStdString();
        return caption;
    }

    // Writes the placemarks to a file and imports it through the dialog. An ASSERT in here leaves
    // only this helper, and the test goes on.
    void ImportKml(const QByteArray& placemarks) const
    {
        const QString path = TempFolder() + "/kml/places.kml";
        ASSERT_TRUE(WriteFileSafely(path, "<kml><Document>" + placemarks + "</Document></kml>"));
        window.Click("Import KML Map Data");
        window.Fill("fileName", path);
        window.Click("Import");
        // Long enough for the wait screen to go.
        StepSeconds(1);
    }
};

TEST_F(Developer, TheCodeUnlocksTheOptionsForThisUserOnly)
{
    InitConfig::Get().DeveloperCode = "135790";
    Static::ActiveUserName = "Ayşe";
    // A wrong code comes first, to show that the dialog can be used again afterwards and that the
    // attempt unlocked nothing.
    EnterCode("000000");
    EXPECT_FALSE(Static::IsDeveloper());
    EnterCode("135790");
    EXPECT_TRUE(Static::IsDeveloper());

    // Going back to normal membership does not forget the unlock: the way back needs no code.
    // Another user name does end it, with no further click.
    window.Click("Switch to Normal Membership");
    EXPECT_FALSE(Static::IsDeveloper());
    window.Click("Switch to Developer Membership");
    EXPECT_TRUE(Static::IsDeveloper());
    Static::ActiveUserName = "Burak";
    EXPECT_FALSE(Static::IsDeveloper());
}

TEST_F(Developer, TheMembershipSwitchIsReadInFullInBothLanguages)
{
    InitConfig::Get().DeveloperCode = "135790";
    EnterCode("135790");
    QString shown = ExpectWholeSwitch();
    for (const bool turkish : {false, true}) {
        InitConfig::SetIsTurkish(turkish);
        // Two flips show both captions and return to the state before, so after both languages the
        // user is a developer again and the last caption offers normal membership.
        for (int flip = 0; flip < 2; ++flip) {
            window.Click(shown);
            shown = ExpectWholeSwitch();
        }
    }
    EXPECT_EQ(shown, "Normal üyeliğe geç");
    // The language is shared with later tests, which look for English captions.
    InitConfig::SetIsTurkish(false);
}

TEST_F(Developer, WithoutAConfiguredCodeNoneIsAcceptedAndTheEleventhQuits)
{
    const QSignalSpy lockedOut(Panel(), &DeveloperMode::lockedOut);
    for (int attempt = 1; attempt <= 11; ++attempt) {
        // Checked before each attempt, so on the eleventh round it confirms that the first ten did
        // not lock the user out.
        EXPECT_TRUE(lockedOut.isEmpty());
        EnterCode("123");
    }
    EXPECT_EQ(lockedOut.size(), 1);
    EXPECT_FALSE(Static::IsDeveloper());
}

TEST_F(Developer, ACircleBringsUpTheLog)
{
    InitConfig::Get().DeveloperCode = "135790";
    EnterCode("135790");
    window.Click("Log viewer");
    // The click only gets things ready: the button's caption disappears, and the log comes up
    // after the circle is drawn.
    EXPECT_FALSE(window.Find("Log viewer"));

    // Mouse events take whole pixels, so the points are rounded.
    const QPolygon stroke = Arc(360).toPolygon();
    QTest::mousePress(window.Window(), Qt::LeftButton, {}, stroke.first());
    for (const QPoint point : stroke)
        window.MoveTo(point);
    QTest::mouseRelease(window.Window(), Qt::LeftButton, {}, stroke.last());
    window.WaitFor("Runtime Debug Path: " + PathOf::DebugFolder);
    // Written while the log is open, to show that the view follows new entries and does not just
    // load the old ones.
    Log::Warning("A later entry");
    window.WaitFor("A later entry");
    window.Screenshot("log");
    window.Click("Close");

    // Three strokes that must not count: one that turns only 200 degrees, one with a radius of
    // only 8, and a long flat line there and back that ends where it began.
    EXPECT_FALSE(IsCircle(Arc(200)));
    EXPECT_FALSE(IsCircle(Arc(360, 8)));
    EXPECT_FALSE(IsCircle(QList<QPointF>{{0, 0}, {200, 5}, {400, 0}, {200, -5}, {0, 0}}));
}

TEST_F(Developer, ImportsPointsOfInterestAndKeepsThemWhenAFileIsBad)
{
    // Builds an entry whose class stands in a SimpleData element. The shape is used for both the
    // opening and the closing tag, so it can also make an entry that is not a point.
    const auto placemark = [](const QString& category, const QString& shape, const QString& coordinates) {
        return QString("<Placemark><name>Anıt</name><ExtendedData><SchemaData><SimpleData "
                       "name='fclass'>%1</SimpleData>"
                       "</SchemaData></ExtendedData><%2><coordinates>%3</coordinates></%2></Placemark>")
            .arg(category, shape, coordinates)
            .toUtf8();
    };
    // Unlocks directly, as the code dialog has its own test.
    Static::SetIsPasswordDeveloper(true);
    ASSERT_TRUE(QDir(TempFolder()).mkdir("kml"));
    OpenPage("Map");

    // The other way of writing an entry: a named `Data` with its `value`, beside a name that is no class.
    const QByteArray dataEntry = "<Placemark><name>Gençlik Parkı</name><ExtendedData><Data "
                                 "name='fclass'><displayName>Sınıf</displayName><value>park</value></Data>"
                                 "<Data name='name'><value>castle</value></Data></ExtendedData>"
                                 "<Point><coordinates>32.85,39.94</coordinates></Point></Placemark>";
    // Of these four entries two become icons: the museum and the park of the last entry. The
    // capitalised Museum and the line are left out, and of the two positions in the first entry
    // only the first is used, without its height.
    ImportKml(placemark("museum", "Point", " 32.8,39.9,850 33,40,0 ") + placemark("Museum", "Point", "30,38")
              + placemark("park", "LineString", "30,38 31,39") + dataEntry);
    window.WaitFor("KML Map Data Imported");
    window.Click("OK");
    // These coordinates are not numbers, so the import fails, and the icons of the first import
    // must survive it.
    ImportKml(placemark("park", "Point", "east,north"));
    window.WaitFor("The KML map data could not be imported.");
    window.Click("OK");

    const std::vector<MapIconData> icons = MapCacheData::Get().mapIcons;
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].Name + '/' + icons[0].Category, "Anıt/museum");
    // KML writes the longitude first, so 32.8,39.9 means latitude 39.9 and longitude 32.8.
    EXPECT_EQ(icons[0].Coordinate, GPSCalculator::Find_Meters({.latitude = 39.9, .longitude = 32.8}));
    EXPECT_EQ(icons[1].Name + '/' + icons[1].Category, "Gençlik Parkı/park");
    EXPECT_EQ(icons[1].Coordinate, GPSCalculator::Find_Meters({.latitude = 39.94, .longitude = 32.85}));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
