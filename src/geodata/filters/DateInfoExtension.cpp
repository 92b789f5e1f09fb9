/*
 * Converts between DateInfo, where a part of 0 is not set, and QDate or text. The ways to QDate
 * and to the GetWfsString form first pull the day back into its month; the other texts show the
 * parts as they are.
 */
#include "geodata/filters/DateInfoExtension.h"

#include "core/text/STR.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

bool IsCorrect(const DateInfo& date)
{
    // QDate also accepts years before 1, so the year needs its own check.
    return date.Year > 0 && QDate::isValid(date.Year, date.Month, date.Day);
}

void FixOverdates(DateInfo& date)
{
    // 2021-2-31 becomes 2021-2-28. Month 13 is looked up as 12 but left as it is, and month 0
    // gives day 0, so IsCorrect still rejects both.
    date.Day = std::min(date.Day, QDate(date.Year, std::min(date.Month, 12), 1).daysInMonth());
}

QString ToString(const DateInfo& date)
{
    return QString("%1-%2-%3").arg(date.Year).arg(date.Month).arg(date.Day);
}

QString ToUIString(const DateInfo& date)
{
    if (!date.HasValue())
        return STR::None();
    const auto part = [](int value) { return value == 0 ? QString("-") : QString::number(value); };
    const QString month =
        date.Month == 0 ? part(0) : STR::CurrentCulture().monthName(date.Month, QLocale::ShortFormat);
    return part(date.Day) + '/' + month + '/' + part(date.Year);
}

QString GetWfsString(const DateInfo& date)
{
    return DateInfoExtension::ToDateTime(date).toString("yyyy-MM-dd");
}

QDate DateInfoExtension::ToDateTime(DateInfo date)
{
    FixOverdates(date);
    if (!IsCorrect(date))
        throw std::out_of_range("Not a date: " + ToString(date).toStdString());
    return {date.Year, date.Month, date.Day};
}

DateInfo DateInfoExtension::ToDateInfo(QDate date)
{
    return {date.year(), date.month(), date.day()};
}

} // namespace Dravik::VelantoConnect
