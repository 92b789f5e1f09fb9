/*
 * Drives the card editor through its window, by clicks, keys, drags and dropped files, and checks
 * the result in the editor, the gallery and the stored file. A test opens a new card from the
 * gallery or a stored one from its preview, edits it, and saves with the button or on leaving.
 * Elements and IsUnsaved look at the card being edited, while StoredCard reads back what was
 * saved. The last test needs no window and checks the placement arithmetic alone.
 */
#include "GalleryFixture.h"
#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "editor/cardeditor/Exposers.h"
#include "editor/cardeditor/TextEditorScreen.h"
#include "geodata/import/MapDataDragHandler.h"
#include "storage/files/TextCards.h"
#include "ui/Araclar.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/progress/DProgress.h"

#include <QFile>
#include <QFileInfo>
#include <QQuickWindow>

namespace Dravik::VelantoConnect {

using namespace Testing;

namespace {

class CardEditor : public GalleryFixture
{
protected:
    void OpenNewCard() const
    {
        m_window.Click("Add Text Card");
        m_window.WaitFor(STR::BackgroundColor());
    }

    // Needs a saved card in the gallery, since the click goes to its preview.
    void OpenStoredCard() const
    {
        m_window.Click("mediaPreview");
        m_window.WaitFor("cardEditor");
    }

    // Reads from the editor singleton, so it describes the open card and not the saved one.
    static std::vector<EditorElement*> Elements()
    {
        return RuntimeTextEditor::Instance()->Card()->Elements()->Items();
    }
    static bool IsUnsaved() { return TextEditorFileSettings::Instance()->HasUnsavedChanges(); }
    // Looks at the first file of the first box in the scene, so it needs a card saved there. A
    // card that cannot be read makes value() throw and fails the test.
    ElementList StoredCard() const { return ReadCard(*m_west->Medias.at(0)->MediaDatas.at(0)).value(); }
    QPoint Middle() const { return m_window.CenterOf("editedCard"); }
};

TEST_F(CardEditor, TypesInPlaceAndSavesOneBoxTwice)
{
    OpenNewCard();
    m_window.Click("Add Text");
    m_window.Type("Hello");
    // While text is being typed, Delete and Ctrl+D belong to the text field. They must neither
    // remove the element nor duplicate it, so exactly one element is stored.
    m_window.Press(Qt::Key_Delete);
    m_window.Press(Qt::Key_D, Qt::ControlModifier);
    m_window.Screenshot("card-typing");
    m_window.Click("saveCard");
    ASSERT_EQ(StoredCard().List.size(), 1u);
    EXPECT_EQ(StoredCard().List[0].Text, "Hello");

    // Using a button ends the typing, so Ctrl+D now duplicates the element. The copy at index 1
    // carries the alignment given just before.
    m_window.Click("Align right");
    m_window.Press(Qt::Key_D, Qt::ControlModifier);
    m_window.Click("saveCard");
    m_window.Click("Leave the Card");
    EXPECT_FALSE(m_window.Find("cardEditor"));
    EXPECT_EQ(RayBlocker::Count(), 0);
    // The second save must write to the box made by the first one instead of adding another.
    EXPECT_EQ(m_west->Medias.size(), 1u);
    EXPECT_EQ(StoredCard().List.at(1).TextAlign, 516);

    OpenStoredCard();
    EXPECT_FALSE(m_window.Find("Card text"));
    EXPECT_FALSE(IsUnsaved());
    // The double click opens the text for editing with its content selected, so one Backspace
    // empties it. The click outside ends the editing and drops the empty element, leaving one of
    // the two.
    m_window.DoubleClickAt(Middle());
    m_window.Press(Qt::Key_Backspace);
    m_window.ClickAt({20, 100});
    EXPECT_EQ(Elements().size(), 1u) << "an emptied text removes its element";
}

TEST_F(CardEditor, MovingResizingAndRestackingCountAsChanges)
{
    OpenNewCard();
    m_window.Click("Add Shape");
    m_window.Click("Add Shape");
    const EditorElement* shape = Elements().at(1);
    const QRectF start = shape->Frame();
    // Saving between the steps clears the unsaved mark, so each later check proves that its own
    // edit set it again.
    m_window.Click("saveCard");

    // The drag is measured in window pixels, the frame in card units. The card is drawn smaller
    // than its own size, so 100 pixels move the shape by more than 100 units.
    m_window.Drag(Middle(), Middle() + QPoint(100, 0));
    EXPECT_GT(shape->Frame().left(), start.left() + 100);
    EXPECT_TRUE(IsUnsaved());
    m_window.Click("saveCard");

    const QQuickItem* frame = m_window.WaitFor("selectionFrame");
    // Pulls the lower right corner far up and to the left. The shape does not collapse or turn
    // over but stops at 50 by 30.
    m_window.Drag(frame->mapToScene({frame->width(), frame->height()}).toPoint(), {30, 100});
    EXPECT_NEAR(shape->Frame().width(), 50, 0.01);
    EXPECT_NEAR(shape->Frame().height(), 30, 0.01);
    EXPECT_TRUE(IsUnsaved());
    m_window.Click("saveCard");

    m_window.Click("Send to Back");
    m_window.Screenshot("card-shape");
    m_window.Click("Leave the Card");
    m_window.WaitFor(STR::AskUserIfWantsToQuitWithoutSavingOrNotSaving());
    m_window.Click(STR::Save());
    EXPECT_FALSE(m_window.Find("cardEditor"));
    // Restacking changes the order index and not the place in the list: the second shape is still
    // at index 1 but now has order 0.
    EXPECT_EQ(StoredCard().List.at(1).OrderIndex, 0);
}

TEST_F(CardEditor, EachSaveRedrawsTheCardInTheGallery)
{
    // Goes from the gallery's preview to the canvas loaded inside it and counts the elements of
    // the card drawn there, so it sees the redraw and not just the stored file.
    const auto shownElements = [this] {
        const QQuickItem* preview = m_window.WaitFor("cardPreview");
        const auto* canvas = preview->property("item").value<QQuickItem*>();
        return canvas->property("card").value<TextCard*>()->Elements()->Count();
    };
    OpenNewCard();
    m_window.Click("Add Shape");
    m_window.Click("saveCard");
    const int first = static_cast<int>(Elements().size());
    EXPECT_TRUE(StepUntil([&] { return shownElements() == first; }));

    m_window.Click("Add Shape");
    m_window.Click("saveCard");
    EXPECT_TRUE(StepUntil([&] { return shownElements() == first + 1; }));
}

TEST_F(CardEditor, UndoTakesBackOneSnapshotAtATime)
{
    OpenNewCard();
    m_window.Click("Add Shape");
    m_window.Click("Move to the left");
    m_window.Click("Move to the right");
    m_window.Click("saveCard");

    // The first undo lands on the state already shown, with the shape at the right edge. Only the
    // second one brings it back to the left, and that counts as a change even after a save.
    m_window.Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(Elements()[0]->Frame().right(), 1910, 0.01) << "the newest snapshot is the present state";
    m_window.Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NEAR(Elements()[0]->Frame().left(), 10, 0.01);
    EXPECT_TRUE(IsUnsaved());

    // The shape is at the left again, so the click near that edge selects it. After the deletion
    // the newest snapshot is the empty card, and one undo therefore leaves it empty.
    m_window.ClickAt({60, Middle().y()});
    m_window.Press(Qt::Key_Delete);
    m_window.Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(Elements().empty());
}

TEST_F(CardEditor, DroppedPicturesJoinTheCardOnceTheyAreOnTheServer)
{
    OpenNewCard();
    // The missing file must not hold up the readable one. The picture joins the card only after
    // its upload, and it must not appear as a box in the gallery.
    Drop({TempFolder() + "/missing.png", WritePicture("a.png", Qt::red)});
    ASSERT_TRUE(StepUntil([] { return Elements().size() == 1; }));
    EXPECT_TRUE(Elements()[0]->Data().DFile->HasUploaded());
    EXPECT_TRUE(m_west->Medias.empty());
    m_window.Click("OK");

    // A silent server keeps the upload waiting, which leaves time to cancel it. The card then
    // stays as it was, with the one earlier picture.
    m_server.FailAlways("/api/file", Failure::Silence);
    Drop({WritePicture("b.png", Qt::blue)});
    ASSERT_TRUE(StepUntil(DProgress::InProgress));
    DProgress::Instance().cancel();
    EXPECT_EQ(Elements().size(), 1u);
    EXPECT_EQ(FileWizard::UploadList.size(), 1u);
}

TEST_F(CardEditor, MapDataDroppedOnTheCardDoesNotReachTheEditorBelow)
{
    // Stands in for the map editor beneath the card and would also take dropped map files. An
    // unchanged blocker count shows that it opened nothing.
    MapDataDragHandler editorBelow;
    OpenNewCard();
    const int blockers = RayBlocker::Count();
    Drop({TempFolder() + "/roads.kml"});
    m_window.WaitFor("Only .png, .jpg and .jpeg files can be dropped as pictures");
    EXPECT_EQ(RayBlocker::Count(), blockers);
}

TEST_F(CardEditor, ItsWindowStaysBesideTheCardWhenTheApplicationGrows)
{
    OpenNewCard();
    m_window.Click("Add Shape");
    const QQuickItem* card = m_window.WaitFor("editedCard");
    const QQuickItem* title = m_window.WaitFor(STR::Properties());
    const double widthBefore = card->width();

    // The layout follows the new window size some frames later, so both checks step until it has
    // settled.
    card->window()->resize(1900, 1000);
    ASSERT_TRUE(StepUntil([&] { return card->width() > widthBefore; }));
    EXPECT_TRUE(StepUntil([&] { return title->mapToScene({}).x() > card->x() + card->width(); }));
}

TEST_F(CardEditor, ACardThatCannotBeFetchedDoesNotOpen)
{
    // The gallery's miniature fetches the text too, so the server must fail before the card is shown.
    ShowCardFromServer(R"({"List":[]})", true);
    m_window.Click("mediaPreview");
    m_window.WaitFor("The content of this media could not be loaded");
    EXPECT_FALSE(m_window.Find("cardEditor"));
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(CardEditor, ADamagedCardOnThisDeviceDoesNotOpenBlankAndIsKeptAside)
{
    const Araclar tools;
    const QString damaged = "{\"List\":[{\"Text\":";
    const DFilePtr card = MakeTextFile(damaged);
    const QString path = ReadDataPath(*card);
    Show({MakeBox(MediaType::Text, {card})});
    m_window.Click("mediaPreview");
    // The message must name the damaged file and its new name. The file is moved, not copied: its
    // content is found under the new name and the old path is gone.
    ASSERT_TRUE(StepUntil([] { return UyariPenceresi::aktif != nullptr; }));
    const QString message = UyariPenceresi::aktif->Message();
    EXPECT_TRUE(message.contains(path + " → " + QFileInfo(path).fileName() + ".unreadable"))
        << message.toStdString();
    EXPECT_FALSE(m_window.Find("cardEditor"));
    EXPECT_FALSE(DProgress::InProgress());
    EXPECT_EQ(FileManager::ReadAllText(path + ".unreadable"), damaged);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(CardEditor, FailedWritesAreReportedAndKeepTheWork)
{
    OpenNewCard();
    m_window.Click("Add Shape");
    {
        // The media folder is away only inside this block. The failed save must leave the editor
        // open with its work, because leaving would lose the card.
        const BrokenDisk disk;
        m_window.Click("Leave the Card");
        m_window.Click(STR::Save());
        m_window.Click("OK");
    }
    ASSERT_TRUE(m_window.Find("cardEditor"));
    EXPECT_TRUE(IsUnsaved());
    EXPECT_TRUE(m_west->Medias.empty());

    const QString folder = TempFolder() + "/pictures";
    QDir().mkpath(folder);
    m_window.Click("Save as PNG");
    // A name of 300 characters exceeds the 255 that common file systems allow, so writing the PNG
    // fails although its folder exists.
    m_window.Fill("fileName", folder + '/' + QString(300, 'x'));
    m_window.Press(Qt::Key_Return);
    m_window.Click("OK");
    EXPECT_FALSE(m_window.Find("PNG saved"));
}

TEST(CardPlacement, ReadySizesAndPositionsKeepTheirGaps)
{
    // The gap to the border is 10. Centred, x is (600 - 100) / 2 = 250; at the right it is 600 -
    // 100 - 10 = 490. A third is 300 / 3 = 100 high, so the bottom one starts at 300 - 100 - 10 =
    // 190. The full card loses the gap on both sides: 580 by 280.
    const QSizeF card{600, 300};
    EXPECT_EQ(FrameFor(RectPosition::Center, {100, 50}, card), QRectF(250, 125, 100, 50));
    EXPECT_EQ(FrameFor(RectPosition::Right, {100, 50}, card), QRectF(490, 125, 100, 50));
    EXPECT_EQ(FrameFor(RectSize::TopThird, card), QRectF(10, 10, 580, 100));
    EXPECT_EQ(FrameFor(RectSize::BottomThird, card), QRectF(10, 190, 580, 100));
    EXPECT_EQ(FrameFor(RectSize::FullCard, card), QRectF(10, 10, 580, 280));
}

} // namespace

} // namespace Dravik::VelantoConnect
