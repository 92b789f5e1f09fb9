#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QProcess>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace Dravik::VelantoConnect::Testing {

namespace {

/// The other end of a terminal, where a person would sit.
class PseudoTerminal
{
public:
    PseudoTerminal()
        : m_descriptor(posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK))
    {
        EXPECT_TRUE(grantpt(m_descriptor) == 0 && unlockpt(m_descriptor) == 0);
    }
    ~PseudoTerminal() { close(m_descriptor); }

    QString Device() const { return ptsname(m_descriptor); }
    const QByteArray& Shown() const { return m_shown; }

    bool Echoes() const
    {
        termios modes{};
        return tcgetattr(m_descriptor, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
    }

    [[nodiscard]] bool Answer(const QByteArray& prompt, const QByteArray& answer)
    {
        const qsizetype seen = m_shown.size();
        const bool isAsked = StepUntil([&] {
            for (char byte = 0; read(m_descriptor, &byte, 1) == 1;)
                m_shown += byte;
            return m_shown.size() > seen && m_shown.endsWith(prompt);
        });
        const QByteArray line = answer + '\n';
        return isAsked && write(m_descriptor, line.constData(), line.size()) == line.size();
    }

private:
    int m_descriptor;
    QByteArray m_shown;
};

} // namespace

TEST(LocalServerSetup, OnATerminalItAsksUntilTheAnswersWillDoAndShowsNoPassword)
{
    PseudoTerminal terminal;
    QProcess setup;
    setup.setStandardInputFile(terminal.Device());
    setup.setStandardErrorFile(terminal.Device());
    setup.start(
        QCoreApplication::applicationDirPath() + "/velanto-localserver",
        {"setup", "--config", TempFolder() + "/settings.json", "--database", TempFolder() + "/data.sqlite"});

    const std::pair<const char*, const char*> dialogue[] = {
        {"E-mail: ", " "},
        {"E-mail: ", "ada@example.org"},
        {"Password: ", ""},
        {"Password: ", "secret"},
        {"Password again: ", "secret, mistyped"},
        {"Password: ", "secret"},
        {"Password again: ", "secret"},
    };
    for (const auto& [prompt, answer] : dialogue)
        ASSERT_TRUE(terminal.Answer(prompt, answer)) << terminal.Shown().toStdString();
    ASSERT_TRUE(setup.state() == QProcess::NotRunning || setup.waitForFinished());

    EXPECT_TRUE(setup.readAllStandardOutput().contains("Made the account ada@example.org"));
    EXPECT_TRUE(terminal.Shown().contains("ada@example.org"));
    EXPECT_FALSE(terminal.Shown().contains("secret"));
    EXPECT_TRUE(terminal.Echoes());
}

} // namespace Dravik::VelantoConnect::Testing
