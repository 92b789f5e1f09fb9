#pragma once

#include "ui/inspector/InspectElement.h"
#include "ui/inspector/dates/InspectDropdownDatePicker.h"

#include <QDateTime>

namespace Dravik::VelantoConnect {

struct DatePickerData
{
    /// Now, when it is empty.
    std::optional<QDateTime> Date;
    std::vector<QDateTime> SelectedDates;
};

/// One cell of the calendar.
struct DateData
{
    Q_GADGET
    Q_PROPERTY(bool currentDay MEMBER CurrentDay)
    Q_PROPERTY(int day MEMBER Day)
    Q_PROPERTY(bool active MEMBER IsActive)
    Q_PROPERTY(bool selected MEMBER Selected)

public:
    bool CurrentDay = false;
    int Day = 0;
    /// Whether it belongs to the month that is shown.
    bool IsActive = false;
    bool Selected = false;
};

/// One month as six weeks of cells that the user can mark. It reports nothing.
class InspectDatePicker : public InspectElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(QStringList months READ Months CONSTANT)
    Q_PROPERTY(int monthIndex READ MonthIndex NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ CellList NOTIFY changed)

public:
    InspectDatePicker();

    void ApplyData(const DatePickerData& data);
    void CreateExample() { ApplyData({}); }
    void CreateExample2() { ApplyData({QDateTime::currentDateTime().addMonths(1)}); }

    const std::vector<DateData>& Cells() const { return m_cells; }
    QVariantList CellList() const;
    QStringList Months() const { return ShortMonthNames(); }
    int MonthIndex() const { return m_date.month() - 1; }

    /// Stays within the year.
    Q_INVOKABLE void showMonth(int index);
    Q_INVOKABLE void toggleCell(int index);

private:
    void SetDateViews(QDate date);

    QDate m_date;
    std::vector<DateData> m_cells;
};

} // namespace Dravik::VelantoConnect
