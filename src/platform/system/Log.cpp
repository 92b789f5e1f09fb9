/*
 * Sends all three levels through `Write`, which prints, then stores, then raises `OnEntry`, so a
 * listener already finds the entry at the back of `History`.
 */
#include "platform/system/Log.h"

#include <cstdio>

namespace Dravik::VelantoConnect {

namespace {

constexpr std::size_t HistoryLength = 2000;

std::deque<LogEntry>& Entries()
{
    static std::deque<LogEntry> entries;
    return entries;
}

void Write(LogLevel level, const char* label, const QString& text)
{
    // Read once, at the first entry; setting the variable later has no effect.
    static const bool verbose = qEnvironmentVariableIsSet("VELANTO_VERBOSE");
    const LogEntry entry{QDateTime::currentDateTime(), level, text};
    if (verbose || level != LogLevel::Info)
        std::fprintf(stderr, "%s %s: %s\n", qUtf8Printable(entry.Time.time().toString()), label,
                     qUtf8Printable(text));

    // Dropping the oldest first bounds the history: entry 2001 pushes out entry 1.
    if (Entries().size() == HistoryLength)
        Entries().pop_front();
    Entries().push_back(entry);

    // A listener that logs must not hear itself.
    static bool notifying = false;
    // A nested entry is still printed and stored; only its event is left out.
    if (!std::exchange(notifying, true)) {
        Log::OnEntry.Raise(entry);
        notifying = false;
    }
}

} // namespace

void Log::Info(const QString& text)
{
    Write(LogLevel::Info, "info", text);
}

void Log::Warning(const QString& text)
{
    Write(LogLevel::Warning, "warning", text);
}

void Log::Error(const QString& text)
{
    Write(LogLevel::Error, "error", text);
}

const std::deque<LogEntry>& Log::History()
{
    return Entries();
}

} // namespace Dravik::VelantoConnect
