/*
 * Fills a gallery through the user interface and follows the result to another device.
 * GalleryAuthor bundles the clicks and keys for each kind of media, and the large test chains
 * them, saves to the server, and plays the presentation on a second application. The card is
 * compared as pictures three times over: in the editor, in the exported file and on the stage.
 * Smaller tests cover the keys that close the picture panel, a card left open at closing, and
 * keyboard focus while a card is open.
 */
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/cardeditor/RuntimeTextEditor.h"
#include "storage/files/MediaPaths.h"
#include "storage/files/TextCards.h"
#include "storage/uploads/FileWizard.h"
#include "support/app/EditingApp.h"
#include "support/home/HomeSteps.h"
#include "support/presenter/PresenterSteps.h"
#include "support/storage/SampleMedia.h"
#include "ui/progress/ProgressBar.h"

#include <QDir>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

/// A user who fills the gallery of the scene "Roads", with mouse and keys.
class GalleryAuthor : public EditingApp
{
public:
    // Ends with the gallery of the scene open, which the helpers below take for granted.
    GalleryAuthor(const LocalServerFixture& server, const AppSetup& setup)
        : EditingApp(server, setup)
    {
        OpenScene("Transport", "Roads");
        Click(STR::Medias());
    }

    void AddFile(const QString& button, const QString& path) const
    {
        Click(button);
        ChooseFile(path);
        WaitForImport();
    }

    // The dialog is first given the folder; the two files are then picked inside it, the second
    // with Control held so that the first stays selected.
    void AddPair() const
    {
        QDir().mkpath(TempFolder() + "/pair");
        WritePicture("pair/before.png", Qt::darkYellow);
        WritePicture("pair/after.png", Qt::darkGreen);
        Click(STR::Pick("Çift Kare Fotoğraf Ekle", "Add Photo Pair"));
        ChooseFile(TempFolder() + "/pair");
        Click("before.png");
        ClickAt(CenterOf("after.png"), Qt::LeftButton, Qt::ControlModifier);
        Click(STR::Add());
        WaitForImport();
    }

    void AddChart() const
    {
        Click(STR::Pick("Grafik Ekle", "Add Chart"));
        Click(STR::Pick("Değer Ekle", "Add Value"));
        Click(STR::Save());
    }

    /// A picture, a shape and a text on blue. The card editor stays open, with nothing selected.
    void MakeCard() const
    {
        Click(STR::Pick("Metin Kartı Ekle", "Add Text Card"));
        Click("#0884FB");
        Click(STR::ImageAdd());
        ChooseFile(WritePicture("logo.png", Qt::red));
        WaitFor(STR::Properties());
        Click(STR::Pick("Sola taşı", "Move to the left"));
        Click(STR::Pick("Şekil Ekle", "Add Shape"));
        Click(STR::Pick("Sağa taşı", "Move to the right"));
        // Changes the data of the selected element directly, which is the shape just added.
        RuntimeTextEditor::Instance()->Selection()->View()->Change(
            [](ElementData& data) { data.Color = Color::Black(); });
        Click(STR::Pick("Metin Ekle", "Add Text"));
        Type("Freight loop");
        Click(STR::Pick("Üst üçte biri kapla", "Fill the top third"));
        Screenshot(STR::Pick("card-editor-tr", "card-editor-en"));
        Click("saveCard");
        // Leaves nothing selected, so that no selection marks spoil the comparison with the
        // export.
        ClickAt(CenterOf("editedCard"), Qt::RightButton);
    }

    QImage ExportCard() const
    {
        Click(STR::Pick("PNG Olarak Kaydet", "Save as PNG"));
        ChooseFile(TempFolder() + "/card.png");
        // The file is read after the message, as it may be incomplete before.
        WaitFor(STR::Pick("PNG kaydedildi", "PNG saved"));
        return QImage(TempFolder() + "/card.png");
    }

    void MoveLastBoxToTheTop() const
    {
        Click(STR::Pick("Medyayı Taşı", "Move Media"));
        // The target is found by its label with the number 5, so this works once the gallery holds
        // five medias.
        MoveTo(CenterOf(STR::Format(STR::MediaCount(), 5)));
        StepSeconds(1);
        Click(STR::Pick("Buraya Bırak", "Drop Here"));
    }

private:
    void ChooseFile(const QString& path) const
    {
        Fill("fileName", path);
        Press(Qt::Key_Return);
    }

    static void WaitForImport()
    {
        // The import has ended when its progress bar is gone. A fatal assertion leaves this
        // function alone; the calling test goes on.
        ASSERT_TRUE(StepUntil([] { return !ProgressBar::instance; }));
    }
};

/// The card as the window shows it.
QImage ShownCard(const WindowDriver& window)
{
    // Time for the card to finish appearing before the window is grabbed.
    StepSeconds(3);
    const QQuickItem* area = window.WaitFor("cardArea");
    // Cuts the card out of the grab by its place in the scene.
    return window.Grab().copy(area->mapRectToScene(area->boundingRect()).toRect());
}

/// The share of places at which two pictures of any size differ clearly.
double Difference(const QImage& first, const QImage& second)
{
    constexpr QSize Grid{96, 54};
    constexpr int ClearDifference = 90;
    const QImage a = first.scaled(Grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage b = second.scaled(Grid, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    int different = 0;
    for (int y = 0; y < Grid.height(); ++y) {
        for (int x = 0; x < Grid.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // The sum is compared first, and the result counts as 0 or 1. Differences of 40, 30
            // and 20 make 90 and do not count; 91 would.
            different += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q))
                         > ClearDifference;
        }
    }
    return 1.0 * different / (Grid.width() * Grid.height());
}

class MediaAuthoring : public testing::TestWithParam<bool>
{};

TEST_P(MediaAuthoring, AllFiveKindsPlayInTheirOrderOnAnotherDeviceAndTheCardLooksTheSame)
{
    // With 5184 places, 25 differing ones give 0.0048 and pass, while 26 give 0.00502 and fail.
    constexpr double MostDifference = 0.005;
    LocalServerFixture server;
    // Outlives the block, because the stage is compared with it after the author's application has
    // closed.
    QImage exported;
    {
        const GalleryAuthor author(server, {.Device = "author", .IsTurkish = GetParam()});
        author.AddFile(STR::Pick("Fotoğraf Ekle", "Add Photo"), WritePicture("photo.jpg", Qt::darkCyan));
        author.AddPair();
        author.AddFile(STR::Pick("Video Ekle", "Add Video"), FixturePath("blue.mp4"));
        author.AddChart();
        author.MakeCard();

        const QImage edited = ShownCard(author);
        exported = author.ExportCard();
        ASSERT_EQ(exported.size(), QSize(1920, 1080));
        EXPECT_FALSE(exported.hasAlphaChannel());
        // A place inside the red picture, which was moved to the left.
        EXPECT_EQ(exported.pixelColor(200, 700), QColor(Qt::red));
        EXPECT_LT(Difference(edited, exported), MostDifference);

        // The card has to be still open after this key, as the next click needs its leave button.
        author.Press(Qt::Key_F5);
        author.Click(STR::Pick("Karttan Çık", "Leave the Card"));
        // The card was added last, so moving it makes the order text, picture, pair, video, chart,
        // as expected on the stage.
        author.MoveLastBoxToTheTop();
        author.Screenshot(STR::Pick("gallery-tr", "gallery-en"));
        author.Click(STR::Pick("Sunucuya Kaydet", "Save to Server"));
        // Both conditions matter: the presentation may be saved while its files are still
        // uploading, and closing then would leave the stage without them.
        ASSERT_TRUE(
            StepUntil([] { return !Static::ActivePresent->IsChanged && FileWizard::UploadList.empty(); }));
    }

    const SignedInApp stage(server, {.Device = "stage"});
    ClickInRow(stage, "Tour", "Play");
    stage.WaitForScreen(STR::ScenePresenter());
    stage.Click("Start the presentation");
    EXPECT_LT(Difference(ShownCard(stage), exported), MostDifference);
    stage.Screenshot("card-presented");

    const MediaList& medias = MediaManagerController::Instance()->Manager()->MediaList;
    for (const MediaType type : {MediaType::Text, MediaType::Picture, MediaType::ComparePicture,
                                 MediaType::Video, MediaType::Chart}) {
        // Checked before use, since stepping past the last media would leave nothing to look at.
        ASSERT_TRUE(medias.Current());
        EXPECT_EQ(medias.Current()->MediaType, type);
        // The files may still be arriving, so this waits until each one of the current media is
        // there. A media without files passes at once.
        EXPECT_TRUE(StepUntil([&] {
            return std::ranges::all_of(medias.Current()->MediaDatas,
                                       [](const DFilePtr& file) { return IsLocalDataReady(*file); });
        }));
        stage.Press(Qt::Key_Right);
        StepSeconds(1);
    }
}

TEST(PicturePanel, ClosesAtTheFirstKeyEachTimeItOpens)
{
    LocalServerFixture server;
    const GalleryAuthor author(server, {});
    author.AddFile("Add Photo", WritePicture("photo.jpg", Qt::darkCyan));
    author.Click("Add Description");
    author.Type("Citadel");
    author.Click("OK");

    // Both keys come in both halves of the row, with Escape twice running, so a key handled at the
    // first opening alone would show.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Escape, Qt::Key_Escape, Qt::Key_Space}) {
        author.Click("mediaPreview");
        author.WaitFor("picturePreview");
        author.WaitFor("Citadel");
        author.Press(key);
        EXPECT_FALSE(author.Find("picturePreview")) << QKeySequence(key).toString().toStdString();
        // The key must not reach the controls beneath and open the input for the description.
        EXPECT_FALSE(author.Find("dialogInput"));
    }
}

TEST(OpenCard, IsKeptWhenTheApplicationIsClosed)
{
    LocalServerFixture server;
    {
        // The block ends with the card still open and never saved by hand, so closing the
        // application has to keep it.
        const GalleryAuthor author(server, {});
        author.Click("Add Text Card");
        author.Click("Add Text");
        author.Type("Half a thought");
    }
    const SignedInApp app(server);
    OpenInEditor(app, "Tour");
    // Fatal, because the next line indexes the first media.
    ASSERT_EQ(SceneNamed("Roads")->Medias.size(), 1u);
    EXPECT_EQ(ReadCard(*SceneNamed("Roads")->Medias[0]->MediaDatas[0]).value().List.at(0).Text,
              "Half a thought");
}

TEST(OpenCard, KeepsTheTabKeyFromTheEditorBelow)
{
    LocalServerFixture server;
    const GalleryAuthor author(server, {});
    // The parent of the map area stands for the whole editor that lies under the card.
    const QQuickItem* editor = author.WaitFor("mapArea")->parentItem();
    author.Click("Add Text Card");
    // Twenty steps backwards give the focus ample chance to slip out of the card; it is checked
    // after each.
    for (int press = 0; press < 20; ++press) {
        author.Press(Qt::Key_Backtab, Qt::ShiftModifier);
        ASSERT_FALSE(editor->isAncestorOf(editor->window()->activeFocusItem()));
    }

    // Once the card is left, the editor below must take input again.
    author.Click("Leave the Card");
    author.Click("Add Quick Text");
    author.WaitFor("dialogInput");
}

INSTANTIATE_TEST_SUITE_P(Language, MediaAuthoring, testing::Bool(),
                         [](const auto& info) { return info.param ? "Turkish" : "English"; });

} // namespace

} // namespace Dravik::VelantoConnect
