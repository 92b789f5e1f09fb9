/*
 * Starts a program on a virtual X display and works it through separate xdotool calls. The
 * constructor brings the display up and puts its number into the environment, which Start gives to
 * the program and Send to each xdotool call. Output and errors gather in buffers across reads.
 */
#include "support/app/RealProgram.h"

#include "support/TestEnvironment.h"

#include <QRegularExpression>

namespace Dravik::VelantoConnect::Testing {

RealProgram::RealProgram(QSize screen)
{
    // Without -noreset the server starts afresh whenever its last client leaves, as each xdotool call
    // does, and a program that connects just then is turned away.
    m_display.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                             QString("%1x%2x24").arg(screen.width()).arg(screen.height())});
    if (!m_display.waitForReadyRead())
        throw std::runtime_error("Xvfb did not start.");
    // Xvfb writes the number of its display to the descriptor given with -displayfd, here its
    // standard output. The line "99" becomes the display ":99".
    m_environment.insert("DISPLAY", ':' + m_display.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.remove("WAYLAND_DISPLAY");
}

RealProgram::~RealProgram()
{
    // The program goes before the display it is connected to.
    m_program.kill();
    m_program.waitForFinished();
    m_display.terminate();
    m_display.waitForFinished();
}

void RealProgram::Start(const QString& program, const QStringList& arguments, bool isHeard)
{
    // The environment is handed over here, so later changes to it do not reach a program already
    // running.
    m_program.setProcessEnvironment(m_environment);
    m_program.setProcessChannelMode(isHeard ? QProcess::SeparateChannels : QProcess::ForwardedChannels);
    m_program.start(program, arguments);
}

bool RealProgram::ShowsWindow(const QString& title) const
{
    // xdotool takes the title as a regular expression. Escaping and the two anchors make "Map (1)"
    // match that whole title and not a longer one.
    return Send({"search", "--onlyvisible", "--name", '^' + QRegularExpression::escape(title) + '$'});
}

void RealProgram::Click(QPoint position) const
{
    Send({"mousemove", QString::number(position.x()), QString::number(position.y()), "click", "1"});
}

void RealProgram::MoveTo(QPoint position) const
{
    Send({"mousemove", QString::number(position.x()), QString::number(position.y())});
}

void RealProgram::Enter(const QString& text) const
{
    // Selects the old text, so that the typing replaces it.
    Press("ctrl+a");
    Type(text);
    Press("Return");
}

void RealProgram::Type(const QString& text) const
{
    Send({"type", text});
}

void RealProgram::Press(const QString& key) const
{
    Send({"key", key});
}

QString RealProgram::Output()
{
    // A read empties the buffer of the process, so the bytes are gathered. Decoding them all
    // together keeps a character whole that was split between two reads.
    m_output += m_program.readAllStandardOutput();
    return QString::fromUtf8(m_output);
}

QString RealProgram::Errors()
{
    m_errors += m_program.readAllStandardError();
    return QString::fromUtf8(m_errors);
}

int RealProgram::Terminate()
{
    m_program.terminate();
    // Frames go on in this process while it waits. A program that dies of the signal instead of
    // handling it counts as crashed, and gives -1.
    const bool ended = StepUntil([this] { return m_program.state() == QProcess::NotRunning; });
    return ended && m_program.exitStatus() == QProcess::NormalExit ? m_program.exitCode() : -1;
}

void RealProgram::Kill()
{
    m_program.kill();
    m_program.waitForFinished();
}

bool RealProgram::Send(const QStringList& command, QByteArray* output) const
{
    QProcess tool;
    tool.setProcessEnvironment(m_environment);
    tool.start("xdotool", command);
    // Also reached when xdotool cannot be started. A command that ran and failed only gives false.
    if (!tool.waitForFinished())
        throw std::runtime_error("xdotool did not run.");
    if (output)
        *output = tool.readAllStandardOutput();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

// The steps run at least once, even if the condition already holds, and may run 20 times, so they
// must bear repeating. With 4 seconds for each attempt, it gives up after about 80.
bool RepeatUntil(const Action& steps, const std::function<bool()>& isDone)
{
    constexpr int Attempts = 20;
    // A loaded machine may take seconds to start the program or open a screen.
    constexpr double SecondsPerAttempt = 4;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        steps();
        if (StepUntil(isDone, SecondsPerAttempt))
            return true;
    }
    return false;
}

} // namespace Dravik::VelantoConnect::Testing
