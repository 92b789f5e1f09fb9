#pragma once

#include "platform/loop/Event.h"

#include <QPoint>
#include <QProcess>
#include <QSize>

namespace Dravik::VelantoConnect::Testing {

/// One of our programs as a process of its own, on a display of its own, worked from outside as a user
/// would: the pointer and the keys go through xdotool.
class RealProgram
{
public:
    explicit RealProgram(QSize screen = {1600, 900});
    ~RealProgram();
    RealProgram(const RealProgram&) = delete;
    RealProgram& operator=(const RealProgram&) = delete;

    /// What the program is started with; the display is already in it.
    QProcessEnvironment& Environment() { return m_environment; }

    /// With `isHeard`, what it prints is kept for `Output` and `Errors`; otherwise it goes to the test's own.
    void Start(const QString& program, const QStringList& arguments, bool isHeard = false);
    bool IsRunning() const { return m_program.state() != QProcess::NotRunning; }

    /// Whether a window of that title is shown.
    bool ShowsWindow(const QString& title) const;

    void Click(QPoint position) const;
    void MoveTo(QPoint position) const;
    /// Replaces the text of the focused field and presses Return.
    void Enter(const QString& text) const;
    void Type(const QString& text) const;
    void Press(const QString& key) const;

    /// All that it has printed so far.
    QString Output();
    QString Errors();

    /// Sends SIGTERM, and gives the exit code; -1 when it crashed or did not end.
    int Terminate();

private:
    /// Gives what xdotool printed, and whether it succeeded.
    bool Send(const QStringList& command, QByteArray* output = nullptr) const;

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_display;
    QProcess m_program;
    QByteArray m_output;
    QByteArray m_errors;
};

/// The window of another process cannot be looked into, so steps are repeated until their effect shows.
bool RepeatUntil(const Action& steps, const std::function<bool()>& isDone);

} // namespace Dravik::VelantoConnect::Testing
