/*
 * Builds the three option lists of a date field and translates between list indexes and date
 * parts. Index 0 in each list is a placeholder, so a part of 0 means not chosen. A date enters
 * through ApplyData, Chosen turns it into indexes, and choose turns a picked index back into a
 * part, checks the date and reports it.
 */
#include "ui/inspector/dates/InspectDropdownDatePicker.h"

#include "core/text/STR.h"

#include <QDate>
#include <QLocale>

namespace Dravik::VelantoConnect {

namespace {

constexpr int YearCount = 21;
constexpr int MonthCount = 12;
constexpr int DayCount = 31;

QStringList Numbers(int first, int count, int step)
{
    QStringList numbers;
    for (int i = 0; i < count; ++i)
        numbers << QString::number(first + i * step);
    return numbers;
}

} // namespace

QStringList ShortMonthNames()
{
    QStringList names;
    for (int month = 1; month <= MonthCount; ++month)
        names << QLocale(QLocale::Turkish).monthName(month, QLocale::ShortFormat);
    return names;
}

InspectDropdownDatePicker::InspectDropdownDatePicker()
    : InspectControl("InspectDropdownDateView")
    , m_newestYear(QDate::currentDate().year())
{}

void InspectDropdownDatePicker::ApplyData(InspectDropdownDateData data)
{
    m_data = std::move(data);
    m_impossible = false;
    emit changed();
}

void InspectDropdownDatePicker::ExampleLoad()
{
    const QDate today = QDate::currentDate();
    ApplyData({{today.year(), today.month(), today.day()}});
}

QVariantList InspectDropdownDatePicker::Lists() const
{
    // The placeholders follow the language; the month names are Turkish in both.
    return {QStringList{STR::Pick("Gün", "Day")} + Numbers(1, DayCount, 1),
            QStringList{STR::Pick("Ay", "Month")} + ShortMonthNames(),
            QStringList{STR::Pick("Yıl", "Year")} + Numbers(m_newestYear, YearCount, -1)};
}

QVariantList InspectDropdownDatePicker::Chosen() const
{
    const DateInfo& date = m_data.DateInfo;
    // The years run downwards from the newest, so with 2024 as the newest, 2024 has index 1 and
    // 2004 has index 21. A year outside that range shows the placeholder, while the stored date
    // keeps it.
    const bool isYearListed = date.Year <= m_newestYear && date.Year > m_newestYear - YearCount;
    return {std::clamp(date.Day, 0, DayCount), std::clamp(date.Month, 0, MonthCount),
            isYearListed ? m_newestYear - date.Year + 1 : 0};
}

void InspectDropdownDatePicker::choose(int part, int option)
{
    DateInfo& date = m_data.DateInfo;
    if (part == Day)
        date.Day = option;
    else if (part == Month)
        date.Month = option;
    else
        date.Year = option == 0 ? 0 : m_newestYear - option + 1;

    // The day list offers 31 days whatever the month, so 31 April can be chosen and is caught
    // here. A part still at 0 makes the date invalid as well.
    m_impossible = !QDate::isValid(date.Year, date.Month, date.Day);
    emit changed();
    Guarded([&] { Invoke(m_data.OnValueChanged, date); });
}

} // namespace Dravik::VelantoConnect
