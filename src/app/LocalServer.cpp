/*
 * Runs `velanto-localserver` twice: `setup` to its end, then `serve` as a child that lives no
 * longer than this object. What the program needs to know, the made account and the address, is
 * picked out of the children's stdout by the line prefixes in `LocalServerOutput`. Failures come
 * back as text, with an empty optional for success, and a failed setup keeps `serve` from
 * starting.
 */
#include "app/LocalServer.h"

#include "model/messages/LocalServerOutput.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

namespace Dravik::VelantoConnect {

namespace {

constexpr int SetupMilliseconds = 60'000;
// For each wait for output, not for the whole start.
constexpr int ListenMilliseconds = 20'000;
constexpr int StopMilliseconds = 5'000;

/// The server ends with the program, even when the program is killed.
void EndWithParent()
{
    // Runs in the child between fork and exec; the kernel keeps the setting across the exec.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
}

void Print(const QByteArray& output)
{
    std::fwrite(output.constData(), 1, output.size(), stdout);
    std::fflush(stdout);
}

/// The text after `prefix` on the line that starts with it.
QString After(const QString& output, const QString& prefix)
{
    // The first match wins. No match gives an empty string, which the callers take as nothing
    // said.
    for (const QString& line : output.split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

QString Describe(const QProcess& process, const QString& command)
{
    if (process.error() == QProcess::FailedToStart)
        return "velanto-localserver " + command + " did not start: " + process.errorString();
    if (process.state() != QProcess::NotRunning)
        return "velanto-localserver " + command + " gave no answer in time.";
    return QString("velanto-localserver %1 ended with the code %2.").arg(command).arg(process.exitCode());
}

} // namespace

LocalServer::LocalServer()
    : m_program(QCoreApplication::applicationDirPath() + "/velanto-localserver")
{
    m_serve.setChildProcessModifier(EndWithParent);
}

LocalServer::~LocalServer()
{
    if (m_serve.state() == QProcess::NotRunning)
        return;
    m_serve.terminate();
    // The second wait collects the killed child before `m_serve` is destroyed. Stopping thus
    // blocks for about 10 seconds at most.
    if (!m_serve.waitForFinished(StopMilliseconds)) {
        m_serve.kill();
        m_serve.waitForFinished(StopMilliseconds);
    }
}

std::optional<QString> LocalServer::Start(const QString& settingsFile, const QString& databaseFile)
{
    if (!QFileInfo(m_program).isExecutable())
        return m_program + " is missing.";
    const QStringList files{"--config", settingsFile, "--database", databaseFile};
    if (auto problem = Setup(files))
        return problem;
    return Serve(files);
}

std::optional<QString> LocalServer::Setup(const QStringList& files)
{
    QProcess setup;
    setup.setChildProcessModifier(EndWithParent);
    // On a terminal it asks for the first account's e-mail and password there, as it does when run by hand.
    const bool onTerminal = isatty(STDIN_FILENO) != 0;
    setup.setProcessChannelMode(onTerminal ? QProcess::ForwardedChannels : QProcess::ForwardedErrorChannel);
    if (onTerminal)
        setup.setInputChannelMode(QProcess::ForwardedInputChannel);
    else
        setup.setStandardInputFile(QProcess::nullDevice());
    setup.start(m_program, QStringList{"setup"} + files);
    if (!setup.waitForFinished(SetupMilliseconds) || setup.exitStatus() != QProcess::NormalExit
        || setup.exitCode() != 0) {
        // Described before the kill, since a timeout is recognised by the process still running.
        QString problem = Describe(setup, "setup");
        setup.kill();
        setup.waitForFinished(StopMilliseconds);
        return problem;
    }
    // The output went straight to the terminal, so there is none to read.
    if (onTerminal)
        return std::nullopt;

    const QString output = QString::fromUtf8(setup.readAllStandardOutput());
    const QString mail = After(output, LocalServerOutput::MadeAccount).section(' ', 0, 0);
    const QString password = After(output, LocalServerOutput::MadePassword);
    // Started from the desktop, what the program prints may end up in a log: the password is for the
    // sign-in screen only.
    QStringList lines = output.split('\n');
    lines.removeIf([](const QString& line) { return line.startsWith(LocalServerOutput::MadePassword); });
    Print(lines.join('\n').toUtf8());
    // A mail without a password is not kept, so the user is never told half an account.
    if (!mail.isEmpty() && !password.isEmpty())
        m_madeAccount = NewAccount{mail, password};
    return std::nullopt;
}

std::optional<QString> LocalServer::Serve(const QStringList& files)
{
    m_serve.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_serve.setStandardInputFile(QProcess::nullDevice());
    // Port 0 lets the system pick a free one, so the address is known only from the first line
    // printed.
    m_serve.start(m_program, QStringList{"serve", "--port", "0"} + files);
    // Output can arrive in pieces, so it waits for a whole line. The wait also fails early when
    // the child ends.
    while (!m_serve.canReadLine()) {
        if (!m_serve.waitForReadyRead(ListenMilliseconds))
            return Describe(m_serve, "serve");
    }
    const QByteArray line = m_serve.readLine();
    Print(line);
    // What it says later must not fill the pipe and stall it.
    QObject::connect(&m_serve, &QProcess::readyReadStandardOutput, [this] { ForwardOutput(); });
    // Takes what came together with the first line; no signal would announce it until more output
    // arrives.
    ForwardOutput();
    m_address = After(QString::fromUtf8(line), LocalServerOutput::Listening);
    if (m_address.isEmpty())
        return "velanto-localserver serve named no address: " + QString::fromUtf8(line).trimmed();
    return std::nullopt;
}

void LocalServer::ForwardOutput()
{
    Print(m_serve.readAllStandardOutput());
}

} // namespace Dravik::VelantoConnect
