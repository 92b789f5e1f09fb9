/*
 * Finds QML items by name, sends a window simulated input and measures when it draws. Most actions
 * first move the pointer, then send Qt events, then step frames, so that the program has reacted
 * by the time they return. Actions given a name resolve it to a settled position first. A test
 * window loads its QML before it is shown and driven. Apart from that, the code shares the
 * display's clipboard between processes through a lock file, and tells a window's own frames from
 * those the display asked for.
 */
#include "support/TestWindow.h"

#include "platform/input/Input.h"
#include "platform/system/QmlSetup.h"
#include "support/TestEnvironment.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLockFile>
#include <QQmlComponent>
#include <QRegularExpression>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <qpa/qwindowsysteminterface.h>
#include <utility>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// Enough for a press and a release to be seen, and for what they start to begin.
constexpr int FramesPerAction = 3;

// QML keeps the Accessible properties in an attached object, found here among the item's children
// by class name. An item without one gives an empty name.
QString AccessibleName(QQuickItem* item)
{
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickAccessibleAttached"))
            return child->property("name").toString();
    }
    return {};
}

// Searches depth first and tests an item before its children, so a button with the text "Save" is
// found rather than the label inside it. An invisible or fully transparent item hides everything
// below it from the search.
QQuickItem* FindBelow(QQuickItem* item, const QString& name)
{
    if (!item->isVisible() || item->opacity() == 0)
        return nullptr;
    if (item->objectName() == name || AccessibleName(item) == name || item->property("text") == name)
        return item;

    QList<QQuickItem*> children = item->childItems();
    // Siblings with equal z are painted in their order, which a stable sort keeps. Walking
    // backwards then meets the topmost first: A, B and C with z 0, 1 and 0 sort to A, C, B and are
    // searched as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

/// Holds modifier keys down while it lives.
class HeldModifiers
{
public:
    HeldModifiers(QWindow* window, Qt::KeyboardModifiers held)
        : m_window(window)
        , m_held(held)
    {
        Send(true);
        // Lets the program see the keys held before the click arrives. Without modifiers, no event
        // is sent and no frame stepped.
        if (held)
            StepFrames(2);
    }
    ~HeldModifiers() { Send(false); }

private:
    void Send(bool press) const
    {
        for (const auto& [modifier, key] : {std::pair{Qt::ShiftModifier, Qt::Key_Shift},
                                            {Qt::ControlModifier, Qt::Key_Control},
                                            {Qt::AltModifier, Qt::Key_Alt}}) {
            if (m_held.testFlag(modifier))
                QTest::simulateEvent(m_window, press, key, press ? m_held : Qt::NoModifier, {}, false);
        }
    }

    QWindow* m_window;
    Qt::KeyboardModifiers m_held;
};

} // namespace

// Must run before any other action, as they all use the window stored here. The window has to be
// exposed before it is activated and stepped.
void WindowDriver::Drive(QQuickWindow* window)
{
    m_window = window;
    window->show();
    if (!QTest::qWaitForWindowExposed(window, 30'000))
        throw std::runtime_error("The window was not shown. Tests with a window need an X server.");
    // Only this process is told: many tests share one display, which has one real keyboard focus.
    QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(window);
    StepFrames(FramesPerAction);
}

QQuickItem* WindowDriver::Find(const QString& name) const
{
    return FindBelow(m_window->contentItem(), name);
}

QQuickItem* WindowDriver::WaitFor(const QString& name, double realSecondsAtMost) const
{
    if (!StepUntil([&] { return Find(name); }, realSecondsAtMost)) {
        // The picture is taken before throwing, while the window still shows the state in which
        // the item was missing.
        Screenshot("missing-item");
        throw std::runtime_error("Nothing visible is named \"" + name.toStdString() + "\".");
    }
    return Find(name);
}

// Compares each centre with the one before and stops at the first repeat: 40, 52, 60, 60 ends at
// the fourth look. The first look has nothing to compare with, so at least two are made. An item
// that never rests gives its last centre after 100 looks.
QPoint WindowDriver::CenterOf(const QString& name) const
{
    constexpr int MostLooks = 100;
    std::optional<QPoint> previous;
    for (int look = 0; look < MostLooks; ++look) {
        WaitFor(name);
        // Drawing is what makes layouts settle; QML's own animations run in real time.
        m_window->grabWindow();
        // Looked up again, because drawing and stepping may have replaced the item found above.
        const QQuickItem* item = WaitFor(name);
        const QPoint center = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        if (std::exchange(previous, center) == center)
            break;
        QTest::qWait(17);
        StepFrames(FramesPerAction);
    }
    return *previous;
}

void WindowDriver::Click(const QString& name, Qt::MouseButton button) const
{
    ClickAt(CenterOf(name), button);
}

void WindowDriver::ClickAt(QPoint position, Qt::MouseButton button, Qt::KeyboardModifiers held) const
{
    MoveTo(position);
    {
        // The inner scope releases the modifier keys after the click has been handled, and the
        // frame stepped after it lets the program see the release.
        const HeldModifiers modifiers(m_window, held);
        QTest::mouseClick(m_window, button, held, position);
        StepFrames(FramesPerAction);
    }
    StepFrames();
}

void WindowDriver::DoubleClickAt(QPoint position) const
{
    MoveTo(position);
    QTest::mouseDClick(m_window, Qt::LeftButton, {}, position);
    StepFrames(2 * FramesPerAction);
}

void WindowDriver::MoveTo(QPoint position) const
{
    QTest::mouseMove(m_window, position);
    StepFrames();
}

void WindowDriver::Drag(QPoint from, QPoint to, Qt::MouseButton button) const
{
    constexpr int Steps = 10;
    MoveTo(from);
    QTest::mousePress(m_window, button, {}, from);
    StepFrames();
    // Ten equal moves let drag thresholds and handlers see a path instead of a jump. Multiplying
    // before dividing makes the last move land on `to`: a distance of 50 gives 5, 10 and so on up
    // to 50.
    for (int step = 1; step <= Steps; ++step)
        MoveTo(from + (to - from) * step / Steps);
    QTest::mouseRelease(m_window, button, {}, to);
    StepFrames(FramesPerAction);
}

void WindowDriver::Scroll(QPoint position, int notches) const
{
    MoveTo(position);
    // The wheel event goes through the platform's queue, so it is flushed before frames are
    // stepped. Two notches become an angle of 240, at 120 for each.
    QWindowSystemInterface::handleWheelEvent(m_window, position, m_window->mapToGlobal(position), {},
                                             {0, notches * QWheelEvent::DefaultDeltasPerStep});
    QWindowSystemInterface::flushWindowSystemEvents();
    StepFrames(FramesPerAction);
}

void WindowDriver::TapAt(QPoint position) const
{
    // One touch device is registered for the whole process and reused by later taps.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    // The temporary sequence sends its event when it is destroyed at the end of the statement, so
    // the press arrives before the next frame.
    QTest::touchEvent(m_window, screen).press(0, position);
    StepFrames();
    QTest::touchEvent(m_window, screen).release(0, position);
    StepFrames(FramesPerAction);
}

void WindowDriver::Press(Qt::Key key, Qt::KeyboardModifiers held) const
{
    QTest::keyClick(m_window, key, held);
    StepFrames(FramesPerAction);
}

void WindowDriver::Type(const QString& text) const
{
    for (const QChar letter : text) {
        // Qt's codes for Latin letters are those of the capitals, while the event's text keeps the
        // letter as given: "a" is sent as Key_A with the text "a". No Shift is sent for capitals.
        QTest::sendKeyEvent(QTest::Click, m_window, static_cast<Qt::Key>(letter.toUpper().unicode()), letter,
                            {});
        StepFrames(2);
    }
}

void WindowDriver::Fill(const QString& name, const QString& text) const
{
    Click(name);
    Press(Qt::Key_A, Qt::ControlModifier);
    // Typing replaces the selected text, but an empty text types nothing, so the selection has to
    // be deleted.
    if (text.isEmpty())
        Press(Qt::Key_Backspace);
    Type(text);
}

qint64 WindowDriver::MillisecondsUntilDrawn(const std::function<void()>& action) const
{
    bool isDrawn = false;
    // Connected before the action, so that a frame drawn while it runs counts too. The lambda
    // refers to a local variable, so the connection must be cut before this method returns.
    const QMetaObject::Connection drawn =
        QObject::connect(m_window, &QQuickWindow::frameSwapped, [&isDrawn] { isDrawn = true; });
    QElapsedTimer clock;
    clock.start();
    action();
    // Asks for a frame even when the action changed nothing that would cause one.
    m_window->update();
    (void)StepUntil([&isDrawn] { return isDrawn; }, 5);
    QObject::disconnect(drawn);
    return clock.elapsed();
}

qint64 WindowDriver::StepBudgetMilliseconds() const
{
    constexpr qint64 Budget = 100;
    constexpr qint64 FramesAtMost = 3;
    // The slowest of a few, as one plain frame on a busy machine may happen to come quickly.
    constexpr int Samples = 3;
    qint64 frame = 0;
    for (int sample = 0; sample < Samples; ++sample)
        frame = std::max(frame, MillisecondsUntilDrawn([] {}));
    // If the slowest sample took 20 ms, three frames make 60 and the budget stays 100. At 50 ms it
    // becomes 150.
    return std::max(Budget, FramesAtMost * frame);
}

QImage WindowDriver::Grab() const
{
    return m_window->grabWindow();
}

void WindowDriver::Screenshot(const QString& name) const
{
    const QString folder = qEnvironmentVariable("VELANTO_SCREENSHOTS");
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    // Lets QML's own fades end.
    QTest::qWait(250);
    Grab().save(folder + '/' + name + ".png");
}

// Throws when the QML doesn't compile or its root is not an item, each time with the engine's
// error text. The window is shown only once the item is in place and sized.
TestWindow::TestWindow(const QByteArray& qml, const QVariantMap& properties, QSize size)
{
    PrepareQmlEngine(m_engine);
    m_ownWindow.resize(size);
    Input::Watch(&m_ownWindow);

    QQmlComponent component(&m_engine);
    component.setData(qml, QUrl("qrc:/TestWindow.qml"));
    if (!component.isReady())
        throw std::runtime_error("The test's QML does not load: " + component.errorString().toStdString());
    QVariantMap initial = properties;
    // Set as an initial property, so that bindings to `parent` already find the window's content
    // item while the QML is created.
    initial.insert("parent", QVariant::fromValue(m_ownWindow.contentItem()));
    m_root.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial)));
    if (!m_root)
        throw std::runtime_error("The test's QML gave no item: " + component.errorString().toStdString());
    m_root->setSize(size);
    Drive(&m_ownWindow);
}

// Members go in reverse order of declaration: the root item first, then the window, then the
// engine that both the item and its bindings rely on.
TestWindow::~TestWindow() = default;

namespace {

/// The platform says only in a warning that the display refused the clipboard's new owner.
bool g_clipboardRefused = false;
QtMessageHandler g_nextHandler = nullptr;

// Takes the refusal out of the message stream, so it is not printed for each attempt, and hands
// everything else to the handler that was installed before.
void NoteRefusedClipboard(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains("Cannot set X11 selection owner"))
        g_clipboardRefused = true;
    else if (g_nextHandler)
        g_nextHandler(type, context, message);
}

// The handler is swapped only around setText. The flag is cleared first, so an earlier refusal
// can't count against this attempt.
bool TakesClipboard(const QString& text)
{
    g_clipboardRefused = false;
    g_nextHandler = qInstallMessageHandler(NoteRefusedClipboard);
    QGuiApplication::clipboard()->setText(text);
    qInstallMessageHandler(g_nextHandler);
    return !g_clipboardRefused;
}

} // namespace

// The lock's name carries the digits of DISPLAY, so ":99" gives "velanto-tests-clipboard99" and
// only tests on the same display wait for each other. The lock is held until this object is
// destroyed.
SystemClipboardTurn::SystemClipboardTurn(const QString& text)
    : m_lock(std::make_unique<QLockFile>(QDir::temp().filePath(
          "velanto-tests-clipboard" + qEnvironmentVariable("DISPLAY").remove(QRegularExpression("[^0-9]")))))
{
    // A test that died holding the turn leaves a lock whose process is gone, which QLockFile takes over.
    m_lock->setStaleLockTime(0);
    // Waits up to two minutes for the turn.
    if (!m_lock->tryLock(120000))
        throw std::runtime_error("The system clipboard stayed in another test's hands.");
    // Without a text, the turn is taken and the clipboard left as it is.
    if (text.isEmpty())
        return;
    for (int attempt = 0; attempt < 50; ++attempt) {
        // The display refuses an owner whose latest event is older than the last owner's, as it is for a
        // test that waited for its turn; a change of one of its windows' titles brings it a fresh time.
        for (QWindow* window : QGuiApplication::topLevelWindows()) {
            const QString title = window->title();
            // Adds a trailing space or takes it away again, so each attempt is a real change and
            // the title never grows by more than one.
            window->setTitle(title.endsWith(' ') ? title.chopped(1) : title + ' ');
        }
        QTest::qWait(20);
        if (TakesClipboard(text))
            return;
    }
    throw std::runtime_error("The system clipboard does not take the test's text.");
}

SystemClipboardTurn::~SystemClipboardTurn() = default;

namespace {

/// Notes when the display asks the window to draw itself again because part of it was uncovered.
class UncoveringWatch : public QObject
{
public:
    // As a child of the context it is deleted along with it, which also ends the event filter and
    // the frame connection.
    explicit UncoveringWatch(QObject* context)
        : QObject(context)
    {}

    bool IsUncovered = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::Paint)
            IsUncovered = true;
        // The event is only noted and still reaches the window.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// An expose or paint event marks the next swapped frame as the display's, and that frame clears
// the mark: expose, swap, swap counts one. `frames` must stay valid for as long as the context
// lives, since the connection holds a reference to it.
void CountOwnFrames(QQuickWindow* window, QObject* context, int& frames)
{
    auto* watch = new UncoveringWatch(context);
    window->installEventFilter(watch);
    QObject::connect(window, &QQuickWindow::frameSwapped, watch, [watch, &frames] {
        if (!std::exchange(watch->IsUncovered, false))
            ++frames;
    });
}

} // namespace Dravik::VelantoConnect::Testing
