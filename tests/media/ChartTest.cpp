/*
 * Tests charts at three levels: the pure layout functions, the full screen view of a stored chart,
 * and the editor window driven by clicks and typed text. A chart is a data file holding JSON,
 * wrapped in a media box for viewing or handed to the editor directly. Edits stay in the editor
 * until a save, after which the tests read the file back from disk. Whether the editor lets a
 * chart be changed depends on the active scene's user matching the logged-in one, so a scene is
 * entered before the editor opens.
 */
#include "MediaFixture.h"
#include "media/charts/MediaChartEditor.h"
#include "server/session/ApplicationContainer.h"

#include <QJsonDocument>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

constexpr QSizeF Area{500, 350};

// Joins the divider labels with commas, so an unlabelled divider shows up as an empty place
// between two commas.
QString Labels(int intervals, const std::vector<double>& values)
{
    QStringList labels;
    for (const ChartDivider& divider : PlaceDividers(intervals, {values, Area}))
        labels << divider.Label;
    return labels.join(',');
}

class Charts : public MediaFixture
{
protected:
    // The Ids run against the list order on purpose of the checks: pieces are expected to appear
    // as listed, not sorted by Id.
    static DFilePtr ChartFile(int kind)
    {
        const QString json =
            R"({"ChartType": %1, "YAxisPieceCount": 4, "XAxisName": "Liman", "YAxisName": "Ton", "ChartPieces": [
            {"Id": 3, "Name": "İzmit", "Value": 10, "Color": {"r": 1, "a": 1}},
            {"Id": 2, "Name": "Gemlik Limanı", "Value": 20, "Color": {"g": 1, "a": 1}},
            {"Id": 1, "Name": "Ambarlı", "Value": 10.5, "Color": {"b": 1, "a": 1}}]})";
        return LocalFile(FileFormat::txt, json.arg(kind).toUtf8(), "Cargo");
    }

    // Gives the scene and the login the same user, which makes the chart editable.
    void EnterOwnScene() { EnterScene({})->UserId = ApplicationContainer::LicenseLoginData.user_id = 7; }

    static ChartModel Stored(const DFilePtr& file)
    {
        return ChartHelper::CreateChartModelFromJson(FileManager::ReadAllText(ReadDataPath(*file))).value();
    }

    // The base class, and with it the window whose QML creates a MediaChartEditor, is built before
    // this reference is bound.
    MediaChartEditor& editor = *MediaChartEditor::Instance();
};

} // namespace

TEST(ChartLayout, PlacesBarsSlicesAndDividers)
{
    const auto bars = PlacePieces({10, 20}, {{10, 20}, Area});
    // The largest value takes the full height of 300, so 10 of 20 gives 150. Across the width, 30
    // + 215 + 10 + 215 + 30 fills the 500.
    EXPECT_EQ(std::tuple(bars[0].Left, bars[0].Width, bars[0].Height), std::tuple(30, 215, 150));
    EXPECT_EQ(std::tuple(bars[1].Left, bars[1].Height), std::tuple(255, 300));

    const auto slices = PlacePieces({1, 1, 1}, {{1, 1, 1}, Area});
    // Angles are negative because slices run clockwise: each of three equal slices sweeps -120, so
    // the third starts at -240. The first one's value sits at its middle, 60 degrees from the top
    // at radius 150: x = 150 sin 60 = 129.9 and y = 150 cos 60 = 75.
    EXPECT_FLOAT_EQ(slices[2].StartAngle, -240);
    EXPECT_NEAR(slices[0].ValuePosition().x(), 129.9, 0.1);
    EXPECT_NEAR(slices[0].ValuePosition().y(), 75, 0.1);

    // Steps of 4.5 are rounded half to even: 4.5 gives 4 and 13.5 gives 14. The scale starts at
    // zero unless a value lies below it.
    EXPECT_EQ(Labels(10, {45}), "0,4,9,14,18,22,27,32,36,40,45");
    EXPECT_EQ(Labels(2, {-10, 10}), "-10,0,10");
    EXPECT_EQ(Labels(0, {45}), "0");
    EXPECT_EQ(Labels(2, {}), "0,,");
    // With many dividers every second label is left blank. A negative count yields no labels, and
    // a huge one stops at 100 intervals, hence 100 commas.
    EXPECT_TRUE(Labels(30, {30}).startsWith("0,,2,,4,"));
    EXPECT_EQ(Labels(-1, {45}), "");
    EXPECT_EQ(Labels(2'000'000'000, {45}).count(','), 100);
}

TEST(ChartLayout, StaysInsideItsAreaWhateverTheValues)
{
    // These hit the divisions and sums that go wrong: a total of zero, with and without opposite
    // signs, all negative, a sum overflowing to infinity, and so many bars that fixed gaps of 10
    // would use up the width. A NaN fails the checks too, since it compares false with everything.
    const std::vector<double> cases[] = {
        {0, 0}, {-5, 5}, {-1, -2}, {1e308, 1e308, -1e308}, std::vector<double>(500, 1)};
    for (const auto& values : cases) {
        for (const PiecePlacement& piece : PlacePieces(values, {values, Area})) {
            EXPECT_TRUE(piece.Height >= 0 && piece.Height <= 300 && piece.Width > 0) << values[0];
            EXPECT_TRUE(piece.Sweep <= 0 && piece.StartAngle + piece.Sweep > -360.1) << values[0];
        }
    }
}

TEST_F(Charts, TheLabelsOfThinSlicesKeepApart)
{
    ChartModel model{.ChartType = ChartTypes::Pie};
    // The name is evaluated before the colour, so i has already grown: the first piece is "Liman
    // 1" with Palette[2]. The values total 786.5, which leaves the piece of value 1 under half a
    // degree.
    for (int i = 0; const double value : {1.0, 400.0, 250.5, 120.0, 9.0, 4.0, 2.0, 0.0})
        model.ChartPieces.push_back(
            {.Name = QString("Liman %1").arg(++i), .Value = value, .Color = ChartColors::Palette[2 * i]});
    const DFilePtr file = LocalFile(FileFormat::txt, Json::ToText(model));
    const auto expectApart = [&] {
        QRegion taken;
        for (const PieceModel& piece : model.ChartPieces) {
            const QQuickItem* name = window.WaitFor(piece.Name);
            const QRect place = name->mapRectToScene(name->boundingRect()).toRect();
            // The rectangle is shrunk by a pixel on each side, so labels that merely touch after
            // rounding do not count as overlapping.
            EXPECT_FALSE(taken.intersects(place - QMargins(1, 1, 1, 1))) << qPrintable(piece.Name);
            taken += place;
        }
    };

    ShowFullScreen(MakeBox(MediaType::Chart, {file}));
    expectApart();
    window.Screenshot("chart-thin-slices");

    EnterOwnScene();
    editor.OpenChart(file, true);
    StepFrames(10);
    expectApart();
    window.Screenshot("chart-window-thin-slices");
}

TEST_F(Charts, BarsStandOnTheAxisAndSlicesRunClockwiseFromTheTop)
{
    ShowFullScreen(MakeBox(MediaType::Chart, {ChartFile(1)}));
    // The red bar, 10 of 20, covers the lower point but leaves background at the upper one, where
    // the green bar still reaches.
    EXPECT_TRUE(Shows(Qt::red, 0.28, 0.7));
    EXPECT_TRUE(Shows(Qt::green, 0.54, 0.2));
    EXPECT_TRUE(Shows(QColor("#1C2129"), 0.28, 0.2));
    EXPECT_LT(window.CenterOf("İzmit").x(), window.CenterOf("Ambarlı").x());
    EXPECT_TRUE(window.Find("CARGO") && window.Find("10.5") && window.Find("Ton"));
    EXPECT_FALSE(window.Find("Delete"));
    window.Screenshot("chart-bar");

    ShowFullScreen(MakeBox(MediaType::Chart, {ChartFile(2)}));
    // Of a total of 40.5, red sweeps about 89 degrees from the top, green about 178 through the
    // bottom, and blue the rest back to the top.
    EXPECT_TRUE(Shows(Qt::red, 0.54, 0.4));
    EXPECT_TRUE(Shows(Qt::green, 0.5, 0.58));
    EXPECT_TRUE(Shows(Qt::blue, 0.46, 0.4));
    window.Screenshot("chart-pie");

    ShowFullScreen(MakeBox(MediaType::Chart, {ChartFile(0)}));
    window.WaitFor("Liman");
    window.Screenshot("chart-line");
}

TEST_F(Charts, ANewChartBecomesOneBoxAsItWasDrawn)
{
    EnterOwnScene();
    std::vector<MediaBoxPtr> created;
    // The handler runs while the chart is still active, which is when a box can be made from it.
    editor.OnCreatedBeforeExit.Attach(&editor,
                                      [&] { created.push_back(editor.CreateMediaFromActiveChart()); });
    editor.CreateNew();
    window.WaitFor("The chart is empty");
    window.Screenshot("chart-window-empty");

    window.Click("Add Value");
    window.Screenshot("chart-window-bar");
    window.Click("Color 5");
    // A decimal comma is accepted and stored as 3.5. The empty name given below is refused, so
    // "Rail" stays.
    window.Fill("Value", "3,5");
    window.Fill("Name", "Rail");
    editor.Chart()->Pieces()->At(0)->editName("");
    window.Fill("Description", "Freight");
    window.Click("Pie");
    window.Click("Save");

    ASSERT_EQ(created.size(), 1);
    EXPECT_FALSE(editor.IsOpen() || RayBlocker::Count() > 0);
    EXPECT_EQ(created[0]->MediaDatas.at(0)->Description, "Freight");
    const ChartModel chart = Stored(created[0]->MediaDatas.at(0));
    const PieceModel piece = chart.ChartPieces.at(0);
    EXPECT_EQ(std::tuple(chart.ChartType, chart.YAxisPieceCount, chart.XAxisName),
              std::tuple(ChartTypes::Pie, 10, QString("X")));
    EXPECT_EQ(std::tuple(piece.Id, piece.Name, piece.Value), std::tuple(1, QString("Rail"), 3.5));
    EXPECT_EQ(piece.Color, ChartColors::River);
}

TEST_F(Charts, ChangesToAnExistingChartAreNotLostWithoutAQuestion)
{
    EnterOwnScene();
    int cacheWrites = 0;
    Static::OnSaveToCacheRequired.Attach(&editor, [&] { ++cacheWrites; });
    const DFilePtr file = ChartFile(2);
    editor.OpenChart(file, true);
    // The chart is already a pie, so this changes nothing and Cancel closes without a question.
    window.Click("Pie");
    InitConfig::SetIsTurkish(true);
    StepFrames(2);
    window.Screenshot("chart-window-pie");
    // English has to be back before the next click, which finds its button by label.
    InitConfig::SetIsTurkish(false);
    window.Click("Cancel");
    EXPECT_FALSE(editor.IsOpen());

    editor.OpenChart(file, true);
    window.Click("Delete");
    window.Click("Cancel");
    window.WaitFor("You will lose all your changes. Are you sure you want to cancel?");
    window.Press(Qt::Key_Escape);
    StepSeconds(1);
    EXPECT_TRUE(editor.IsOpen());
    window.Click("Close");
    StepSeconds(1);
    window.Click("Save");

    EXPECT_FALSE(editor.IsOpen());
    EXPECT_EQ(Stored(file).ChartPieces.size(), 2);
    // Neither the cancelled session nor the question asked for a cache write; the one save did,
    // leaving 3 - 1 = 2 pieces.
    EXPECT_EQ(cacheWrites, 1);
}

TEST_F(Charts, APastedDescriptionIsKeptOnOneLine)
{
    EnterOwnScene();
    const DFilePtr file = ChartFile(1);
    editor.OpenChart(file, true);
    const SystemClipboardTurn clipboard("Yük\ntonaj\r\nyıllık");
    window.Click("Description");
    // The cursor goes to the end so that the paste follows "Cargo". The \r\n counts as one break
    // and becomes a single space.
    window.Press(Qt::Key_End);
    window.Press(Qt::Key_V, Qt::ControlModifier);
    window.Click("Save");

    EXPECT_FALSE(editor.IsOpen());
    // The description belongs to the file's own record, not to the chart JSON, so this reads
    // ReadDFilePath instead of ReadDataPath.
    const auto stored = QJsonDocument::fromJson(FileManager::ReadAllBytes(ReadDFilePath(*file)));
    EXPECT_EQ(stored["Description"].toString(), "CargoYük tonaj yıllık");
}

TEST_F(Charts, AnotherUsersChartAndAnUnreadableOneAreNeverWritten)
{
    EnterScene({})->UserId = 99;
    editor.OpenChart(ChartFile(1), true);
    window.Click("Delete");
    EXPECT_FALSE(window.Find("Save"));
    window.Click("Close");
    EXPECT_FALSE(editor.IsOpen());

    // The scene is the user's own here, so ownership cannot be what keeps Save from writing.
    EnterOwnScene();
    // It is set aside, for nothing to write over it.
    const DFilePtr broken = LocalFile(FileFormat::txt, "{");
    const QString path = ReadDataPath(*broken);
    editor.OpenChart(broken, true);
    StepFrames(5);
    editor.Save();
    EXPECT_EQ(FileManager::ReadAllText(path + ".unreadable"), "{");
    EXPECT_FALSE(FileManager::IsFileExist(path));
}

} // namespace Dravik::VelantoConnect
