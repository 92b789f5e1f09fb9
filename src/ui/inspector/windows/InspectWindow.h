#pragma once

#include "platform/math/Vector.h"
#include "ui/inspector/InspectContainer.h"

#include <cstdint>
#include <optional>

namespace Dravik::VelantoConnect {

/// A window above the screen, with a title bar by which it is dragged. `RuntimeInspectEditor::DrawWindow`
/// opens one. It is deleted after it closes, so hold it by QPointer.
///
/// Positions are those of the middle of the top edge, counted from the middle of the canvas with y up.
/// Without a height the window takes that of its content.
class InspectWindow : public InspectContainer
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QString title READ WindowName NOTIFY changed)
    Q_PROPERTY(bool canClose READ CanClose NOTIFY changed)
    Q_PROPERTY(bool mini READ IsMiniWindow CONSTANT)
    /// These two are points with y down, or undefined.
    Q_PROPERTY(QVariant position READ ViewPosition NOTIFY moved)
    Q_PROPERTY(QVariant lineTarget READ ViewLineTarget NOTIFY changed)
    Q_PROPERTY(bool dragged MEMBER m_dragged NOTIFY moved)
    Q_PROPERTY(QPointF shake MEMBER m_shake NOTIFY moved)

public:
    explicit InspectWindow(bool isMiniWindow);

    static int TotalWindowCount();

    /// Sets the title and moves the window to where one of that title was last closed, or else to the start
    /// position. A window that has no position is centred.
    void SetContext(const QString& title, std::optional<Vector2> startPosition = {});
    QString WindowName() const { return m_title; }
    void SetWindowName(const QString& title) { Change(m_title, title); }
    bool IsMiniWindow() const { return m_isMini; }

    std::optional<Vector2> Position() const { return m_position; }
    void SetPosition(Vector2 position);
    /// Draws a line from the window to a point.
    void SetLine(Vector2 targetPosition) { Change(m_lineTarget, targetPosition); }

    /// A window that cannot close has no exit button and ignores Escape and clicks beside it.
    bool CanClose() const { return m_canClose; }
    void SetCanClose(bool canClose) { Change(m_canClose, canClose); }
    /// Closes the window if it can close and no other window or box lies above it.
    void TryExit();
    void Exit();

    /// Raised once, when the window closes.
    Event<> OnExit;

    Q_INVOKABLE void clickedExit() { Exit(); }
    /// The title bar was pressed: the press that the next frames see is the start of a drag, however far
    /// the window has moved by then.
    Q_INVOKABLE void grabTitleBar();
    Q_INVOKABLE void dragTo(QPointF viewPosition, QSizeF canvas);
    QVariant ViewPosition() const;
    QVariant ViewLineTarget() const;
    void PollInput() override;

signals:
    void moved();

private:
    void ShakeOncePerInstallation();
    bool TakeTitleBarGrab();

    QString m_title;
    bool m_isMini;
    bool m_canClose = true;
    bool m_closed = false;
    bool m_dragged = false;
    std::optional<std::int64_t> m_titleBarGrabFrame;
    std::optional<Vector2> m_position;
    std::optional<Vector2> m_lineTarget;
    QPointF m_shake;
};

class IInspectWindowDrawer
{
public:
    virtual ~IInspectWindowDrawer() = default;
    virtual void Draw() = 0;
    virtual void Refresh() = 0;
};

/// Builds the content of one window. It is a child of that window and goes with it.
class InspectWindowDrawer : public QObject, public IInspectWindowDrawer
{
public:
    explicit InspectWindowDrawer(InspectWindow* window)
        : QObject(window)
        , m_window(window)
    {}

    InspectWindow* Window() const { return m_window; }
    void Refresh() override
    {
        m_window->Clear();
        Draw();
    }

private:
    InspectWindow* m_window;
};

} // namespace Dravik::VelantoConnect
