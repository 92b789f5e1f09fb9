#pragma once

#include <QDateTime>

#include <cstdint>

namespace Dravik::VelantoConnect {

/// Stored dates count 100-nanosecond ticks since 1 January 1601, UTC.
class FileTime
{
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksAtUnixEpoch = 116'444'736'000'000'000;

    static std::int64_t Now() { return FromDateTime(QDateTime::currentDateTimeUtc()); }

    static std::int64_t FromDateTime(const QDateTime& time)
    {
        return time.toMSecsSinceEpoch() * TicksPerMillisecond + TicksAtUnixEpoch;
    }

    static QDateTime ToDateTime(std::int64_t ticks)
    {
        return QDateTime::fromMSecsSinceEpoch(
            ticks / TicksPerMillisecond - TicksAtUnixEpoch / TicksPerMillisecond, Qt::UTC);
    }
};

/// Gives a record with a `Date` field that date as a date and time.
template <typename Record>
struct Dated
{
    QDateTime _date() const { return FileTime::ToDateTime(static_cast<const Record*>(this)->Date); }
    void SetDate(const QDateTime& time) { static_cast<Record*>(this)->Date = FileTime::FromDateTime(time); }
};

} // namespace Dravik::VelantoConnect
