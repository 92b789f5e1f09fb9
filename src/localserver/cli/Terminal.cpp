/*
 * Reads answers from standard input, whether a person or a script supplies them. `IsInteractive`
 * decides which: only a person sees prompts and types a password twice. Prompts go to standard
 * error, which leaves standard output to `PrintLine`.
 */
#include "localserver/cli/Terminal.h"

#include <QScopeGuard>

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace Dravik::VelantoConnect {

namespace {

QString AskUnseen(const QString& prompt)
{
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    termios silent = before;
    // `ECHONL` still shows the line break, so the next prompt starts on its own line.
    silent.c_lflag = (silent.c_lflag & ~static_cast<tcflag_t>(ECHO)) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    // Restores the echo even when `AskLine` throws because the input ended.
    const auto restore = qScopeGuard([&before] { tcsetattr(STDIN_FILENO, TCSANOW, &before); });
    return AskLine(prompt);
}

} // namespace

bool IsInteractive()
{
    return isatty(STDIN_FILENO) != 0;
}

void PrintLine(const QString& text)
{
    std::cout << text.toStdString() << std::endl;
}

QString AskLine(const QString& prompt)
{
    if (IsInteractive())
        std::cerr << prompt.toStdString() << std::flush;
    std::string line;
    if (!std::getline(std::cin, line))
        throw std::runtime_error("Standard input ended before the answer came.");
    return QString::fromStdString(line);
}

QString AskNewPassword()
{
    if (!IsInteractive())
        return AskLine({});
    while (true) {
        const QString password = AskUnseen("Password: ");
        // An empty first entry is refused without asking for the second.
        if (!password.isEmpty() && password == AskUnseen("Password again: "))
            return password;
        PrintLine("The password must not be empty, and both entries must be the same.");
    }
}

} // namespace Dravik::VelantoConnect
