#pragma once

#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <functional>
#include <memory>

class QLockFile;

namespace Dravik::VelantoConnect::Testing {

/// Drives a real window with mouse and key events, as a user would. Every action steps a few frames.
///
/// Items are named by what the user sees: a `name` matches a visible item's `objectName`, its
/// `Accessible.name` or its `text`, and the topmost match wins.
class WindowDriver
{
public:
    QQuickWindow* Window() const { return m_window; }

    /// Null when nothing visible matches.
    QQuickItem* Find(const QString& name) const;
    /// Steps frames until the item is there. Throws, and so fails the test, when it does not come.
    QQuickItem* WaitFor(const QString& name, double realSecondsAtMost = 20) const;
    /// The centre of an item in window coordinates, once layouts and animations have left it in one place.
    QPoint CenterOf(const QString& name) const;

    void Click(const QString& name, Qt::MouseButton button = Qt::LeftButton) const;
    void ClickAt(QPoint position, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers held = {}) const;
    void DoubleClickAt(QPoint position) const;
    void MoveTo(QPoint position) const;
    void Drag(QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton) const;
    void Scroll(QPoint position, int notches) const;
    void TapAt(QPoint position) const;
    void Press(Qt::Key key, Qt::KeyboardModifiers held = {}) const;
    void Type(const QString& text) const;
    /// Clicks a text field and replaces its text by typing.
    void Fill(const QString& name, const QString& text) const;

    QImage Grab() const;
    /// Runs the action and gives the real time until the window has drawn its next frame: at least five
    /// seconds when it draws none in that time.
    qint64 MillisecondsUntilDrawn(const std::function<void()>& action) const;
    /// What a step that must not wait may take before the window draws again: 100 ms, or three plain
    /// frames of this window, the slowest of a few, where the machine is so busy that a frame alone takes
    /// longer than a third of it.
    qint64 StepBudgetMilliseconds() const;
    /// Saves "<name>.png" in the folder that VELANTO_SCREENSHOTS names, if it is set.
    void Screenshot(const QString& name) const;

protected:
    /// Waits for the window to be shown and gives it the keyboard.
    void Drive(QQuickWindow* window);

private:
    QQuickWindow* m_window = nullptr;
};

/// The display's system clipboard, held for one test. Tests that run side by side on one display share it,
/// so a test that puts a text there and pastes it, or reads what the program put there, takes its turn: the
/// text is still its own when it reads or pastes. Given a text, puts it there.
class SystemClipboardTurn
{
public:
    explicit SystemClipboardTurn(const QString& text = {});
    ~SystemClipboardTurn();
    SystemClipboardTurn(const SystemClipboardTurn&) = delete;
    SystemClipboardTurn& operator=(const SystemClipboardTurn&) = delete;

private:
    std::unique_ptr<QLockFile> m_lock;
};

/// Counts into `frames` the frames that the window draws for its own reasons, for as long as `context`
/// lives. Tests that run side by side share one display: another test's window that opens, moves or closes
/// over this one uncovers it, and the frame that the display then asks for is left out.
void CountOwnFrames(QQuickWindow* window, QObject* context, int& frames);

/// A window that is filled by one QML item, given as source text with its imports.
class TestWindow : public WindowDriver
{
public:
    explicit TestWindow(const QByteArray& qml, const QVariantMap& properties = {}, QSize size = {1280, 720});
    ~TestWindow();

    QQuickItem* Root() const { return m_root.get(); }
    QQmlEngine& Engine() { return m_engine; }

private:
    QQmlEngine m_engine;
    QQuickWindow m_ownWindow;
    std::unique_ptr<QQuickItem> m_root;
};

} // namespace Dravik::VelantoConnect::Testing
