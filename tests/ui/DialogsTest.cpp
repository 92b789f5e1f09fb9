/*
 * Opens the message, question, input, progress and wait boxes, answers them by key or click, and
 * checks which callbacks ran and in what order. The fixture's callbacks write words into a shared
 * list, which serves as the record of a test. Many tests turn on timing: keys are sent before,
 * between or faster than the frames, and a box must take its own key and leave those meant for
 * another. Frames and seconds are stepped by hand, so a box's appearance, delayed action or
 * removal shows only after enough steps.
 */
#include "core/behaviours/GetKeyDownQuick.h"
#include "core/files/PathOf.h"
#include "core/state/Static.h"
#include "support/FakeHttpServer.h"
#include "support/ui/DialogWindow.h"
#include "ui/Araclar.h"
#include "ui/dialogs/TiklamaDuvari.h"
#include "ui/progress/Counter.h"
#include "ui/progress/DProgress.h"
#include "ui/theme/Markup.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {

namespace {

class Dialogs : public testing::Test
{
protected:
    // Gives an action that adds the word when it runs, not when it is made. It holds a pointer to
    // the fixture, so it must not be run after the fixture is gone.
    Action Note(const QString& word)
    {
        return [this, word] { notes << word; };
    }
    TextAction NoteText()
    {
        return [this](const QString& text) { notes << text; };
    }

    DialogWindow window;
    QStringList notes;
};

TEST_F(Dialogs, OnlyTheTopBoxTakesAKey)
{
    Araclar::onayPenceresi("Lower?", Note("lower yes"), Note("lower no"));
    Araclar::onayPenceresi("Upper?", Note("upper yes"), Note("upper no"));
    StepFrames(2);
    // Both boxes block at the same time; the lower one is not taken away while the upper one
    // covers it.
    EXPECT_EQ(RayBlocker::Count(), 2);

    window.Press(Qt::Key_Escape);
    // Escape has closed just the upper box, and the one left over must still hold the camera.
    EXPECT_TRUE(RayBlocker::LocksCamera());
    window.Press(Qt::Key_Return);
    EXPECT_EQ(notes, QStringList({"upper no", "lower yes"}));
    EXPECT_FALSE(RayBlocker::LocksCamera());
}

TEST_F(Dialogs, SpaceOnATabbedButtonIsThatButtonsAnswer)
{
    Araclar::onayPenceresi("Delete?", Note("yes"), Note("no"));
    StepFrames(2);
    // The first Tab goes to No. Return would answer "yes" here, so "no" shows that Space followed
    // the focus and not the default answer.
    window.Press(Qt::Key_Tab);
    window.Press(Qt::Key_Space);
    EXPECT_EQ(notes, QStringList{"no"});
}

TEST_F(Dialogs, AKeyPressedTheMomentABoxOpensIsThatBoxs)
{
    Araclar::onayPenceresi("Delete?", Note("yes"), Note("no"));
    // No frame is stepped between opening the box and the key, so the box must be ready for input
    // at once. The second half repeats this after a single frame.
    window.Press(Qt::Key_Escape);
    EXPECT_EQ(notes, QStringList{"no"});

    Araclar::onayPenceresi("Delete?", Note("yes"), Note("no"));
    StepFrames();
    window.Press(Qt::Key_Return);
    EXPECT_EQ(notes, QStringList({"no", "yes"}));
}

TEST(ModalKeys, TabGoesRoundTheTopBoxAndNeverReachesTheScreen)
{
    // The button beneath can take the focus too, so its text would turn up if Tab ever left the
    // box.
    DialogWindow window(R"(AppButton { text: "Beneath" })");
    const auto focusAfter = [&window](Qt::Key key) {
        window.Press(key);
        return window.Window()->activeFocusItem()->property("text").toString();
    };
    Araclar::onayPenceresi("Delete?", {});
    StepFrames(2);
    // Two buttons make the third Tab wrap round to No; Shift+Tab from there wraps the other way,
    // to Yes.
    for (const QString expected : {"No", "Yes", "No"})
        EXPECT_EQ(focusAfter(Qt::Key_Tab), expected);
    EXPECT_EQ(focusAfter(Qt::Key_Backtab), "Yes");
    window.Press(Qt::Key_Escape);

    // Without the second argument there is no button to stop at, so the focused item has no text,
    // whichever way Tab goes.
    DProgress::Begin("Working");
    StepFrames(2);
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab})
        EXPECT_EQ(focusAfter(key), "");
    // Beginning again while the first progress still runs adds a Cancel button, and Space on it
    // ends the progress.
    DProgress::Begin("Working", true);
    EXPECT_EQ(focusAfter(Qt::Key_Tab), "Cancel");
    window.Press(Qt::Key_Space);
    EXPECT_FALSE(DProgress::InProgress());
}

TEST_F(Dialogs, TypingGoesOnAfterABoxThatCameInBetween)
{
    Araclar::metinGiris("Name", "", {}, {}, NoteText());
    StepFrames(2);
    window.Type("An");
    Araclar::uyariPenceresi("The connection is lost.");
    StepFrames(2);
    // Escape closes the warning and must hand the focus back to the field with its text and cursor
    // kept: "An" and "kara" join to one name.
    window.Press(Qt::Key_Escape);
    window.Type("kara");
    window.Press(Qt::Key_Return);
    EXPECT_EQ(notes, QStringList{"Ankara"});
}

TEST_F(Dialogs, AWarningThatFollowsQuickTypingWaitsForItsOwnReturn)
{
    // The accepting callback itself opens a warning, so a new box appears while the Return that
    // caused it is still being handled.
    Araclar::metinGiris(
        "Max", "", {}, {}, [](const QString&) { Araclar::uyariPenceresi("Too small"); }, {}, false, 40, 0);
    StepFrames(2);
    // All in one go, as a quick typist does: the last digit holds the Return back by some frames.
    for (const char key : {'5', '0', '\r'}) {
        // Digits have the same code as their Qt::Key, so a cast is enough for them. The carriage
        // return has not and is mapped by hand.
        const auto code = key == '\r' ? Qt::Key_Return : static_cast<Qt::Key>(key);
        QTest::sendKeyEvent(QTest::Click, window.Window(), code, key == '\r' ? QString() : QString(key), {});
    }
    // Enough frames for the delayed Return to come through. The warning must survive it and close
    // on the next, separate press.
    StepFrames(8);
    EXPECT_TRUE(window.Find("Too small"));
    window.Press(Qt::Key_Return);
    EXPECT_FALSE(window.Find("Too small"));
}

TEST_F(Dialogs, TheReturnThatEndsQuickTypingLeavesTheBoxBeneathUnanswered)
{
    // The question is opened first and so lies beneath the input box; a Return that leaked through
    // would note "yes".
    Araclar::onayPenceresi("Keep it?", Note("yes"), Note("no"));
    Araclar::metinGiris("Name", "", {}, {}, NoteText());
    StepFrames(2);
    // Faster than frames: the field takes the keys at once, and the frames report them one by one.
    for (const QChar letter : QString("Ankara"))
        QTest::sendKeyEvent(QTest::Click, window.Window(), static_cast<Qt::Key>(letter.toUpper().unicode()),
                            letter, {});
    QTest::keyClick(window.Window(), Qt::Key_Return);
    // Gives the frames time to report all the queued keys, so a late Return would have shown
    // itself by the check.
    StepFrames(30);
    EXPECT_EQ(notes, QStringList{"Ankara"});
    window.Press(Qt::Key_Return);
    EXPECT_EQ(notes, QStringList({"Ankara", "yes"}));
}

TEST_F(Dialogs, TheScreenThatIsBeingLeftGetsNoKeys)
{
    GetKeyDownQuick shortcut(nullptr, KeyCode::S, Note("shortcut"));
    // The first S comes while the loading screen is up and must be lost. After a second the action
    // has noted "left" and the screen is gone, so just the second S reaches the shortcut.
    Araclar::yukluIslem("Loading", Note("left"));
    StepFrames();
    window.Press(Qt::Key_S);
    StepSeconds(1);
    window.Press(Qt::Key_S);
    EXPECT_EQ(notes, QStringList({"left", "shortcut"}));
}

TEST_F(Dialogs, ButtonsGiveTheirAnswers)
{
    Araclar::onayKaydetPenceresi("Save the changes to Marmara Corridor?", Note("save"), Note("discard"));
    window.Screenshot("save-question");
    window.Click("Don't Save");
    EXPECT_EQ(notes, QStringList{"discard"});

    std::vector<bool> states;
    // The callback gets the state of all the choices, not just the changed ones: a starts ticked,
    // c is clicked, and the result is true, false, true.
    Araclar::onaySecimPenceresi("Which?", {"a", "b", "c"}, {true, false, false},
                                [&](auto chosen) { states = chosen; });
    window.Click("c");
    window.Screenshot("choices");
    window.Click("Apply");
    EXPECT_EQ(states, std::vector({true, false, true}));
}

TEST_F(Dialogs, TextInputRefusesUntilTheTextIsAcceptable)
{
    // The last two numbers are the longest and the shortest text allowed, 8 and 3. The name list
    // is compared without regard to case or outer spaces, so " ANKARA " counts as the taken
    // "Ankara".
    Araclar::metinGiris("Name", "Old", "Taken", {"Ankara"}, NoteText(), Note("cancel"), false, 8, 3);
    for (const auto& [typed, warning] :
         {std::pair{" ANKARA ", "Taken"}, {"ab", "At least 3 characters required"}}) {
        window.Fill("dialogInput", typed);
        window.Press(Qt::Key_Return);
        EXPECT_TRUE(window.Find(warning)) << typed;
        window.Screenshot("input-refused");
        // The first Return submits and brings up the warning; this one closes the warning and
        // leaves the input box open with its text.
        window.Press(Qt::Key_Return);
        EXPECT_FALSE(window.Find(warning));
    }
    // The field still holds "ab" from the last refusal. With nine more letters that makes 11, cut
    // to the limit of 8: "abcdefgh".
    window.Type("cdefghijk");
    window.ClickAt(window.CenterOf("OK") - QPoint(250, 0));
    window.Press(Qt::Key_Return);
    EXPECT_EQ(notes, QStringList{"abcdefgh"});
}

TEST_F(Dialogs, SeveralLinesKeepTheirLimitAndAreTidied)
{
    Araclar::aciklamaGiris("Description", "", NoteText(), false, 4);
    StepFrames(2);
    window.Type("a");
    window.Press(Qt::Key_Return);
    window.Type("bcde");
    window.Click("OK");
    // The limit of 4 counts the line break as well: a, break, b, c. Return adds a line here, so
    // the box is submitted with OK.
    EXPECT_EQ(notes, QStringList{"a\nbc"});

    (new MultilineGirisPenceresi)->Hazirla("Notes", "  one   two\nthree ", Note("entered"));
    window.Click("OK");
    // Runs of spaces shrink to one and the outer ones go, while the line break stays. The text is
    // read from a static member, as the callback is given none.
    EXPECT_EQ(MultilineGirisPenceresi::kayitliMetin, "one two\nthree");

    (new AraEkranPaneli)->Hazirla("Title", Note("sized"));
    window.Click("Size");
    window.Click("OK");
    EXPECT_NEAR(AraEkranPaneli::kayitliBoyut, 60, 1);
}

TEST_F(Dialogs, VerifiedInputWaitsForItsOwner)
{
    // A QPointer turns null when its object is destroyed, which is how the end of the test sees
    // that the view has gone.
    const QPointer view = Araclar::VerifiedInput({"Code", "1234"});
    view->OnSubmit.Attach(view, NoteText());
    window.Click("OK");
    EXPECT_FALSE(window.Find("Cancel"));
    // The view stays open after OK until its owner decides. Denied lets the same code be submitted
    // again, hence "1234" twice; Verified closes it.
    view->Denied();
    window.Click("OK");
    view->Verified();
    StepFrames(2);
    EXPECT_EQ(notes, QStringList({"1234", "1234"}));
    EXPECT_FALSE(view);
}

TEST_F(Dialogs, TheToolsPromptTakesThreeToFortyCharactersAndTheCounterCountsUntilStopped)
{
    PathOf::Initialize(TempFolder());
    Araclar tools;
    static_cast<IMessageController&>(tools).InputMessageBox("Layer", "ab", NoteText());
    window.Press(Qt::Key_Return);
    EXPECT_TRUE(window.Find("At least 3 characters required"));
    window.Press(Qt::Key_Return);
    window.Type(QString(40, 'c'));
    window.Press(Qt::Key_Return);
    // The box still holds "ab", so of the 40 letters typed just 38 fit under the limit of 40.
    EXPECT_EQ(notes, QStringList{"ab" + QString(38, 'c')});

    const QPointer counter = Araclar::Counter("Tiles");
    window.WaitFor("Tiles 0");
    counter->Increase();
    window.WaitFor("Tiles 1");
    // Stopping removes the counter object as well as its text, but only once some frames have
    // passed.
    counter->StopCounter();
    StepFrames(2);
    EXPECT_FALSE(counter);
    EXPECT_FALSE(window.Find("Tiles 1"));
}

TEST_F(Dialogs, OutsideTextIsShownLiterallyBesideOurOwnMarkup)
{
    // Were the name read as rich text, its image tag would make the view fetch the picture, and
    // the server would have a request on record.
    const FakeHttpServer pictures;
    const QString name = "<img src=\"" + pictures.Url("/x.png") + "\"><b>x</b>";
    Araclar::uyariPenceresi(name);
    EXPECT_EQ(window.WaitFor(name)->property("textFormat").toInt(), Qt::PlainText);
    StepSeconds(0.5);
    EXPECT_TRUE(pictures.Requests().empty());

    // The template's colour tag turns into a font tag, while the argument is escaped, so its own
    // tags appear as plain characters. The item is looked up by the text it shows, not by its
    // markup.
    Araclar::uyariPenceresi(Markup("<color=#00FAFF>%1</color>!").arg(name));
    EXPECT_EQ(window.WaitFor(name + '!')->property("text").toString(),
              "<font color=\"#00FAFF\">" + name.toHtmlEscaped() + "</font>!");
}

TEST_F(Dialogs, TheWaitScreenGoesEvenWhenItsActionThrows)
{
    Araclar::yukluIslem("", [this] {
        notes << "ran";
        throw std::runtime_error("broken");
    });
    // At 0.2 seconds the action has not run; by 0.4 it has run and thrown with the screen still
    // up; by 0.6 the screen must be gone all the same.
    StepSeconds(0.2);
    EXPECT_TRUE(notes.isEmpty());
    StepSeconds(0.2);
    EXPECT_EQ(notes.size(), 1);
    EXPECT_TRUE(window.Find("Please Wait"));
    StepSeconds(0.2);
    EXPECT_FALSE(window.Find("Please Wait"));
}

TEST(ClickWall, CatchesOneClickBesideItsPanel)
{
    DialogWindow window(R"(Panel { objectName: "panel"; x: 100; y: 100; width: 200; height: 200 })");
    int clicks = 0;
    Araclar::tiklamaDuvari(window.WaitFor("panel"), [&] { ++clicks; });
    window.Click("panel");
    EXPECT_EQ(clicks, 0);
    // Of two clicks outside the panel only the first counts, as the wall goes with it.
    window.ClickAt({600, 600});
    window.ClickAt({700, 600});
    EXPECT_EQ(clicks, 1);

    const QPointer wall = Araclar::tiklamaDuvari(window.Find("panel"), [&] { ++clicks; });
    // Hiding the panel removes its wall without counting as a click, so the callback does not run.
    window.Find("panel")->setVisible(false);
    StepFrames(3);
    EXPECT_FALSE(wall);
    EXPECT_EQ(clicks, 1);
}

TEST(HoverHelp, ShowsOnDesktopWhileTheMouseRests)
{
    DialogWindow window(R"(AppButton { text: "Go"; help: "Starts it" })");
    // The desktop case comes last on purpose: it leaves the help showing, and the move by one
    // pixel after the loop then has something to hide.
    for (const bool mobile : {true, false}) {
        Static::IsMobile = mobile;
        window.MoveTo(window.CenterOf("Go"));
        StepSeconds(0.3);
        EXPECT_EQ(window.Find("Starts it") == nullptr, mobile);
    }
    window.MoveTo(window.CenterOf("Go") + QPoint(1, 0));
    EXPECT_FALSE(window.Find("Starts it"));
}

} // namespace

} // namespace Dravik::VelantoConnect::Testing
