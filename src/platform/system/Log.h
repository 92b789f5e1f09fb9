#pragma once

#include "platform/loop/Event.h"

#include <QDateTime>
#include <QString>

#include <deque>

namespace Dravik::VelantoConnect {

enum class LogLevel { Info, Warning, Error };

struct LogEntry
{
    QDateTime Time;
    LogLevel Level = LogLevel::Info;
    QString Text;
};

/// The run's log. Warnings and errors also go to standard error, and so does everything else when
/// VELANTO_VERBOSE is set. Never give it a token, a key or a password.
class Log
{
public:
    static void Info(const QString& text);
    static void Warning(const QString& text);
    static void Error(const QString& text);

    /// The latest entries, oldest first.
    static const std::deque<LogEntry>& History();

    static inline Event<const LogEntry&> OnEntry;
};

} // namespace Dravik::VelantoConnect
