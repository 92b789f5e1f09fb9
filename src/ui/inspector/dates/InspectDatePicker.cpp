/*
 * Lays out a month as 42 calendar cells that begin on a Sunday. New data and a change of month
 * both go through `SetDateViews`, which rebuilds every cell, so the user's marks last only until
 * then.
 */
#include "ui/inspector/dates/InspectDatePicker.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr int DaysPerWeek = 7;
// Six weeks always suffice: at most 6 days before the first plus 31 make 37.
constexpr int CellCount = 6 * DaysPerWeek;
constexpr int LastMonthIndex = 11;

} // namespace

InspectDatePicker::InspectDatePicker()
    : InspectElement("DatePickerView")
{
    ApplyData({});
}

void InspectDatePicker::ApplyData(const DatePickerData& data)
{
    SetDateViews(data.Date ? data.Date->date() : QDate::currentDate());
}

QVariantList InspectDatePicker::CellList() const
{
    QVariantList cells;
    for (const DateData& cell : m_cells)
        cells << QVariant::fromValue(cell);
    return cells;
}

void InspectDatePicker::showMonth(int index)
{
    // Choosing the month already shown rebuilds nothing and keeps the marks. `addMonths` shortens
    // the day where needed, so 31 March becomes 30 June.
    if (const int months = std::clamp(index, 0, LastMonthIndex) - MonthIndex(); months != 0)
        SetDateViews(m_date.addMonths(months));
}

void InspectDatePicker::toggleCell(int index)
{
    Change(m_cells.at(index).Selected, !m_cells.at(index).Selected);
}

void InspectDatePicker::SetDateViews(QDate date)
{
    const QDate first(date.year(), date.month(), 1);
    // Qt counts Monday as 1 and Sunday as 7, which the remainder turns into 0. A month that starts
    // on a Wednesday goes back 3 days, one that starts on a Sunday none.
    const QDate firstSunday = first.addDays(-(first.dayOfWeek() % DaysPerWeek));
    m_date = date;
    m_cells.clear();
    for (int i = 0; i < CellCount; ++i) {
        const QDate day = firstSunday.addDays(i);
        const bool inMonth = day.month() == date.month();
        m_cells.push_back(
            {.CurrentDay = inMonth && day == QDate::currentDate(), .Day = day.day(), .IsActive = inMonth});
    }
    emit changed();
}

} // namespace Dravik::VelantoConnect
