#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

#include <QTest>

namespace Dravik::VelantoConnect::Testing {
namespace {

class Inputs : public testing::Test
{
protected:
    // The window is a member, so it is already built here. Whatever is not registered as world may
    // count as interface when the pointer is over it.
    Inputs() { Input::AddWorldSurface(m_window.Find("world")); }

    // Steps one frame after the event, so the caller's next check sees the frame in which the key
    // went down. The symbol is the native key code, which Qt keeps beside its own key.
    void SendKey(QEvent::Type type, Qt::Key key, quint32 symbol = 0, bool repeats = false)
    {
        QKeyEvent event(type, key, {}, 0, symbol, 0, {}, repeats);
        QCoreApplication::sendEvent(m_window.Window(), &event);
        StepFrames();
    }

    // The area hides on release and the field drops its focus on Return, so both are gone before
    // the frame that reports the event.
    TestWindow m_window{R"(
        import QtQuick
        Item {
            Item { objectName: "world"; anchors.fill: parent }
            Text { x: 300; y: 300; text: "A label on the map" }
            MouseArea { width: 100; height: 100; onReleased: visible = false }
            TextInput { objectName: "field"; x: 200; width: 100; height: 30; onAccepted: focus = false }
        })"};
};

TEST_F(Inputs, APressAndReleaseBetweenTwoFramesAreSeenOneAfterTheOther)
{
    QTest::mousePress(m_window.Window(), Qt::LeftButton, {}, {305, 305});
    QTest::mouseMove(m_window.Window(), {400, 305});
    QTest::mouseRelease(m_window.Window(), Qt::LeftButton, {}, {400, 305});

    // All three events came before this frame. It shows only the press, at the place of the press;
    // the next one shows the release and the whole move, 400 - 305 = 95. A quick click would
    // otherwise be missed. The label does not count as interface.
    StepFrames();
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Left));
    EXPECT_EQ(Input::MousePosition(), QPointF(305, 305));
    EXPECT_FALSE(Input::IsPointerOverUi());
    StepFrames();
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left));
    EXPECT_EQ(Input::MouseDelta(), QPointF(95, 0));
}

TEST_F(Inputs, APointerThatIsAlreadyOverTheWindowWhenItAppearsIsWhereTheWindowWasEntered)
{
    // The pointer does not move: the window appears beneath it, and only the entry tells where it is.
    QEnterEvent entry(QPointF(250, 40), QPointF(250, 40), QPointF(250, 40));
    QCoreApplication::sendEvent(m_window.Window(), &entry);
    StepFrames();
    EXPECT_EQ(Input::MousePosition(), QPointF(250, 40));
}

TEST_F(Inputs, AWheelTurnedSidewaysByAltStillCountsAsItsNotches)
{
    // A notch is 120 units, so 240 gives 2. Qt turns the wheel's movement sideways while Alt is
    // held, so -120 in x then counts as -1; without Alt, a sideways turn counts as nothing.
    const auto scrollWith = [this](QPoint angleDelta, Qt::KeyboardModifiers held) {
        QWheelEvent wheel({305, 305}, {305, 305}, {}, angleDelta, Qt::NoButton, held, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(m_window.Window(), &wheel);
        StepFrames();
        return Input::MouseScroll();
    };
    EXPECT_EQ(scrollWith({0, 240}, {}), 2);
    EXPECT_EQ(scrollWith({-120, 0}, Qt::AltModifier), -1);
    EXPECT_EQ(scrollWith({120, 0}, {}), 0);
}

TEST_F(Inputs, WhatAnEventClosedStillCountsAsItsTarget)
{
    // The press takes the first frame and the release the second. The area has hidden by then, but
    // the release still counts as over the interface, so it does not fall through to the map. A
    // frame later the pointer is over the world.
    QTest::mouseClick(m_window.Window(), Qt::LeftButton, {}, {50, 50});
    StepFrames(2);
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Left) && Input::IsPointerOverUi());
    StepFrames();
    EXPECT_FALSE(Input::IsPointerOverUi());

    m_window.Fill("field", "İğ");
    EXPECT_TRUE(m_window.Find("İğ"));
    // Return makes the field give up its focus at once. In this frame the field must still count
    // as focused, or the same key press could also set off a shortcut.
    SendKey(QEvent::KeyPress, Qt::Key_Return);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Return) && Input::IsTextFieldFocused());
    StepFrames();
    EXPECT_FALSE(Input::IsTextFieldFocused());
}

TEST_F(Inputs, TellsLeftFromRightIgnoresRepeatsAndForgetsKeysWithTheFocus)
{
    constexpr quint32 RightShiftSymbol = 0xffe2;
    // Qt names both Shift keys alike; only the native symbol tells which one it is.
    SendKey(QEvent::KeyPress, Qt::Key_Shift, RightShiftSymbol);
    EXPECT_EQ(Input::KeysDown(), std::vector{KeyCode::RightShift});
    // A repeat is no new press, but the key stays held.
    SendKey(QEvent::KeyPress, Qt::Key_Shift, RightShiftSymbol, true);
    EXPECT_FALSE(Input::AnyKeyDown());
    EXPECT_TRUE(Input::GetKey(KeyCode::RightShift));

    // The release of a key may go to another window once the focus is lost, so a key still held
    // must be forgotten here or it would seem stuck.
    QFocusEvent focusOut(QEvent::FocusOut);
    QCoreApplication::sendEvent(m_window.Window(), &focusOut);
    StepFrames();
    EXPECT_FALSE(Input::AnyKey());
}

TEST_F(Inputs, AFingerActsAsTheLeftButtonOnce)
{
    const QObject listener;
    std::vector<QPointF> presses;
    // Watches every frame, because the tap steps frames itself and the press would be over by the
    // time it returns. A second press made from the same touch would add another entry.
    FrameLoop::OnUpdate.Attach(&listener, [&] {
        if (Input::GetMouseButtonDown(MouseButton::Left) && Input::Touches().size() == 1)
            presses.push_back(Input::MousePosition());
    });
    m_window.TapAt({500, 400});
    EXPECT_EQ(presses, std::vector{QPointF(500, 400)});
    // Nothing stays held once the finger is lifted.
    EXPECT_FALSE(Input::AnyKey());
}

} // namespace
} // namespace Dravik::VelantoConnect::Testing
