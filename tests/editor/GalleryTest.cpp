/*
 * Exercises the gallery of one scene: adding media by picker, folder or drop, then moving,
 * copying, describing, uploading and deleting the boxes. Actions go through the window, and
 * results are read from the scene's list of boxes, from the visible texts and from the simulated
 * server. Imports and uploads run on over several frames, so tests step until a condition holds
 * before they check. To prove that something reached the server, a test switches to another device
 * and fetches the file again by its id.
 */
#include "GalleryFixture.h"
#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "editor/gallery/MediaBoxFactory.h"
#include "media/viewer/MediaContent.h"
#include "storage/files/MediaLoading.h"
#include "storage/files/TextCards.h"
#include "ui/progress/ProgressBar.h"

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

class Gallery : public GalleryFixture
{
protected:
    static MediaBoxPtr PictureBox(QColor color)
    {
        return MakeBox(MediaType::Picture, {ImportPicture(color)});
    }

    // The boxes repeat the same button names, so a lookup by name may find the button of another
    // row. Its offset within a row is therefore taken and applied to the wanted one. With the
    // first row at y 100, a pitch of 200 and a button found at 350, the offset is (350 - 100) %
    // 200 = 50, and a row at 500 is clicked at 550. This needs at least two boxes, in rows of
    // equal height.
    void ClickInBox(int index, const QString& button) const
    {
        const QQuickItem* first = m_window.WaitFor("mediaBox:0");
        const QQuickItem* row = m_window.WaitFor(QString("mediaBox:%1").arg(index));
        const QPoint any = m_window.CenterOf(button);
        const int rowPitch = qRound(m_window.WaitFor("mediaBox:1")->y() - first->y());
        const int inRow = (any.y() - qRound(first->mapToScene({}).y())) % rowPitch;
        m_window.ClickAt({any.x(), qRound(row->mapToScene({}).y()) + inRow});
    }
};

TEST_F(Gallery, AFolderAddsWhatImportsAndNamesWhatDoesNot)
{
    const QString folder = TempFolder() + "/trip";
    QDir().mkpath(folder);
    // Of the six files only a.jpg, c.jpeg and film.mp4 become boxes. The folder import passes over
    // the PNG, and the two files with plain text inside have the right endings but no usable
    // content.
    WritePicture("trip/a.jpg", Qt::red);
    WritePicture("trip/c.jpeg", Qt::green);
    WritePicture("trip/skipped.png", Qt::blue);
    FileManager::WriteAllText(folder + "/b.jpg", "no picture");
    FileManager::WriteAllText(folder + "/fake.mp4", "no video either");
    QFile::copy(FixturePath("blue.mp4"), folder + "/film.mp4");
    EXPECT_EQ(m_gallery.MediaToggleText(), "Medias");

    m_window.Click("Add Medias of a Folder");
    m_window.Fill("fileName", folder);
    m_window.Click("Select");

    ASSERT_TRUE(HasBoxes(3));
    // Boxes keep the order pictures first, then the video, and a file's name loses its ending.
    EXPECT_EQ(m_west->Medias[1]->MediaDatas[0]->Name, "c");
    EXPECT_EQ(m_west->Medias[2]->MediaType, MediaType::Video);
    EXPECT_EQ(m_gallery.MediaToggleText(), "Medias (3)");
    EXPECT_TRUE(m_present->IsChanged);
    EXPECT_FALSE(ProgressBar::instance);
    m_window.WaitFor("These files could not be read and were not added:\nfake.mp4");
}

TEST_F(Gallery, AnImportGoesToItsOwnSceneOrNowhere)
{
    // The ending is compared with its case, so c.PNG is refused and two pictures remain. The
    // active scene changes right after the drop, yet they must still land in the scene that was
    // active when they were dropped.
    Drop({WritePicture("a.png", Qt::red), WritePicture("b.jpeg", Qt::red), WritePicture("c.PNG", Qt::red)});
    SceneListView::SetActiveScene(m_east);
    // The second drop waits for the first, so its scene is surely gone before its pictures are in.
    Drop({WritePicture("d.png", Qt::red)});
    std::erase(m_group->Scenes, m_east);
    m_window.WaitFor("Only .png, .jpg and .jpeg files can be dropped as pictures");
    ASSERT_TRUE(HasBoxes(2));
    // The second import has to be over before the checks, otherwise an empty scene would prove
    // nothing.
    ASSERT_TRUE(StepUntil([] { return !ProgressBar::instance; }));
    EXPECT_TRUE(m_east->Medias.empty());
    EXPECT_TRUE(m_gallery.Boxes()->IsEmpty());
}

TEST_F(Gallery, APickThatBreaksALimitAddsNothing)
{
    const QString picture = WritePicture("a.png", Qt::red);
    m_window.Click("Add Photo Pair");
    EXPECT_TRUE(m_window.Find("Images (*.jpg *.jpeg *.png)"));
    m_window.Screenshot("gallery-picker");
    // A pair needs two pictures, so choosing one ends in a message and adds no box.
    ChooseFile(picture);
    m_window.Click("OK");

    // With a limit of 0 the same picture is too large even when it is added alone.
    InitConfig::Get().MaxSizePerFileInitial = 0;
    m_window.Click("Add Photo");
    ChooseFile(picture);
    m_window.Click("OK");
    // Gives a wrongly started import the time to show itself before the list is checked.
    StepSeconds(1);
    EXPECT_TRUE(m_west->Medias.empty());
}

TEST_F(Gallery, ABoxFollowsThePointerUntilItIsDropped)
{
    const std::vector boxes{PictureBox(Qt::red), PictureBox(Qt::green), PictureBox(Qt::blue)};
    Show(boxes);

    ClickInBox(2, "Move Media");
    // While a box is being moved, the usual buttons of the boxes are hidden. They return after the
    // drop.
    EXPECT_FALSE(m_window.Find("Delete Media"));
    // The panel starts at x 960, so this point lies near its top. Dropping the third box there
    // puts it first: blue, red, green.
    m_window.MoveTo({1100, 60});
    StepSeconds(0.5);
    m_window.Screenshot("gallery-moving");
    m_window.Click("Drop Here");

    EXPECT_EQ(m_west->Medias, (std::vector{boxes[2], boxes[0], boxes[1]}));
    EXPECT_TRUE(m_present->IsChanged);
    EXPECT_TRUE(m_window.Find("Delete Media"));
}

TEST_F(Gallery, CopiesPastesAnimatesAndDeletesAll)
{
    Show({MakeBox(MediaType::ComparePicture, {ImportPicture(Qt::red), ImportPicture(Qt::blue)})});
    m_window.Click("Switch Animation");
    m_window.Click(STR::None());
    EXPECT_EQ(m_west->Medias[0]->Properties.AnimationType, MediaAnimationType::None);

    m_window.Click("Copy Media");
    m_window.WaitFor("Media copied");
    m_window.Click("Paste Media");
    ASSERT_TRUE(HasBoxes(2));
    ASSERT_EQ(m_west->Medias[1]->MediaDatas.size(), 2u);
    // The pasted box must have files of its own. With a shared cache id, a change to one box could
    // reach the other.
    EXPECT_NE(m_west->Medias[1]->MediaDatas[0]->CacheId, m_west->Medias[0]->MediaDatas[0]->CacheId);

    m_window.Click("mediaPreview");
    m_window.WaitFor("picturePreview");
    StepFrames(2);
    m_window.Press(Qt::Key_Space);
    EXPECT_FALSE(m_window.Find("picturePreview"));

    m_window.Click("Delete All");
    m_window.Click("Yes");
    EXPECT_TRUE(m_west->Medias.empty());
    EXPECT_TRUE(m_gallery.Boxes()->IsEmpty());
}

TEST_F(Gallery, SuspendingStopsOnlyThatBoxAndResumingSendsIt)
{
    m_server.FailOnce("/api/file", Failure::Silence);
    Show({PictureBox(Qt::red), PictureBox(Qt::green)});
    const DFilePtr first = m_west->Medias[0]->MediaDatas[0];
    // Waits for the first file's request to be sent, so that the silent failure hits it and not
    // the second box's.
    ASSERT_TRUE(StepUntil([&] { return m_server.RequestCount("/api/file") > 0; }));

    ClickInBox(0, "Upload");
    m_window.Click("Suspend Upload");
    // Uploads count as finished although the first file never arrived, because a suspended box
    // must not block the queue for the next one.
    ASSERT_TRUE(FinishUploads());
    EXPECT_FALSE(first->HasUploaded());
    EXPECT_TRUE(m_west->Medias[1]->MediaDatas[0]->HasUploaded());

    ClickInBox(0, "Upload");
    m_window.Click("Resume Upload");
    ASSERT_TRUE(FinishUploads());
    EXPECT_TRUE(first->HasUploaded());
}

TEST_F(Gallery, DescribingACardThatWasNeverOpenedKeepsItsContent)
{
    // On this device the card's text has not been fetched. Saving the note must send the
    // description without replacing the text on the server by nothing.
    const DFilePtr file = ShowCardFromServer(R"({"List":[]})");
    const QString note(31, 'a');

    m_window.Click("Add Note");
    m_window.Fill("dialogInput", note);
    m_window.Click("OK");
    // The gallery shows the first 30 characters and then dots, so 31 is the shortest note that is
    // cut. The full note is still what gets stored.
    m_window.WaitFor(note.left(30) + "...");
    ASSERT_TRUE(FinishUploads());

    // A third device has no local copy, so both the text and the note it reads come from the
    // server.
    SwitchToDevice("third");
    const DFilePtr fetched = RunTask(FileWizard::GetDFile(file->Id));
    ASSERT_TRUE(RunTask(LoadDataCoroutine(fetched)));
    EXPECT_EQ(fetched->DataString, R"({"List":[]})");
    EXPECT_EQ(fetched->Description, note);
}

TEST_F(Gallery, ADescriptionStaysOnOneLine)
{
    Show({PictureBox(Qt::red)});
    const DFilePtr file = m_west->Medias[0]->MediaDatas[0];

    m_window.Click("Add Description");
    m_window.Type("ab");
    m_window.Press(Qt::Key_Return);
    EXPECT_FALSE(m_window.Find("dialogInput")) << "Return confirms";
    m_window.WaitFor("ab");
    EXPECT_EQ(file->Description, "ab");

    // The clipboard holds both kinds of line break. Each one becomes a single blank, also the pair
    // of characters in "\r\n".
    const SystemClipboardTurn clipboard("cd\nef\r\ngh");
    m_window.Click("Add Description");
    // The field opens with the old description "ab". Moving to its end makes the paste extend the
    // text instead of landing elsewhere in it.
    m_window.Press(Qt::Key_End);
    m_window.Press(Qt::Key_V, Qt::ControlModifier);
    m_window.Click("OK");
    m_window.WaitFor("abcd ef gh");
    EXPECT_EQ(file->Description, "abcd ef gh");
    ASSERT_TRUE(FinishUploads());
    SwitchToDevice("second");
    EXPECT_EQ(RunTask(FileWizard::GetDFile(file->Id))->Description, "abcd ef gh");
}

TEST_F(Gallery, QuickTextMakesABlackOnWhiteCard)
{
    m_window.Click("Add Quick Text");
    // The button appears only once there is text, so an empty card cannot be added.
    EXPECT_FALSE(m_window.Find("Add"));
    m_window.Type("Two words");
    m_window.Screenshot("gallery-quick-text");
    m_window.Click("Add");

    ASSERT_EQ(m_west->Medias.size(), 1u);
    const ElementList card = ReadCard(*m_west->Medias[0]->MediaDatas[0]).value();
    EXPECT_EQ(card.BackgroundColor, Color::White());
    EXPECT_EQ(card.List.at(0).Text, "Two words");
    EXPECT_EQ(card.List.at(0).Color, Color::Black());
}

TEST_F(Gallery, AQuickTextStaysOnOneLineWhenALineBreakIsPasted)
{
    const SystemClipboardTurn clipboard("ilk\nikinci");
    m_window.Click("Add Quick Text");
    m_window.Press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_TRUE(m_window.WaitFor("ilk ikinci")) << "the field shows the blank that the card gets";
    // The stored card is read as well as the field, since the line break could otherwise still be
    // in the saved text.
    m_window.Click("Add");

    ASSERT_EQ(m_west->Medias.size(), 1u);
    EXPECT_EQ(ReadCard(*m_west->Medias[0]->MediaDatas[0]).value().List.at(0).Text, "ilk ikinci");
}

TEST_F(Gallery, ChartsAndCardsShowThemselvesInSmallAlsoWhenTheyComeFromTheServer)
{
    m_window.Click("Add Chart");
    m_window.Click("Add Value");
    m_window.Click("Save");
    m_window.Click("Add Quick Text");
    m_window.Type("Two words");
    m_window.Click("Add");
    ASSERT_TRUE(HasBoxes(2));
    m_window.Screenshot("gallery-chart-and-card");
    EXPECT_TRUE(m_window.WaitFor("chartPreview"));
    EXPECT_TRUE(m_window.WaitFor("cardPreview"));
    EXPECT_TRUE(m_window.Find("Two words"));

    // The card is the second box, after the chart. Its text is uploaded as a new file and shown on
    // another device, where the preview must fetch it before it can draw the words.
    const QString card = RunTask(LoadText(m_west->Medias[1]->MediaDatas[0]));
    ShowCardFromServer(card);
    EXPECT_TRUE(m_window.WaitFor("cardPreview"));
    EXPECT_TRUE(m_window.Find("Two words"));
    EXPECT_FALSE(LogContains("File Preview not exist"));
}

TEST_F(Gallery, AChartThatCannotBeWrittenStaysOpenAndUnsaved)
{
    m_window.Click("Add Chart");
    m_window.Click("Add Value");
    {
        // The failed save must add no box. Once the block ends the folder is back, and the second
        // click on Save works on the same open chart, without entering the value again.
        const BrokenDisk disk;
        m_window.Click("Save");
        m_window.Click("OK");
        EXPECT_TRUE(m_west->Medias.empty());
    }
    m_window.Click("Save");
    EXPECT_EQ(m_west->Medias.size(), 1u);
    EXPECT_FALSE(MediaChartEditor::Instance()->IsOpen());
}

TEST_F(Gallery, AnotherUsersSceneTakesNoEdits)
{
    // A different owner id turns the scene into another user's before the gallery shows it.
    m_west->UserId += 1;
    Show({PictureBox(Qt::red)});
    EXPECT_FALSE(m_window.Find("Add Photo"));

    // The buttons are hidden, so the handlers are called directly: they have to refuse by
    // themselves. One box at the end means that nothing was deleted and nothing was added.
    m_gallery.OpenTextEditor();
    m_gallery.Boxes()->At(0)->OnDeleteClicked(true);
    Drop({WritePicture("a.png", Qt::red)});
    StepSeconds(1);
    EXPECT_FALSE(m_window.Find("cardEditor"));
    EXPECT_EQ(m_west->Medias.size(), 1u);
}

} // namespace

} // namespace Dravik::VelantoConnect
