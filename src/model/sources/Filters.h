#pragma once

#include "model/Forward.h"
#include "platform/json/JsonFields.h"

#include <QString>

#include <vector>

namespace Dravik::VelantoConnect {

enum class ValueType { None, Date, Number, Text };

/// A calendar date whose parts may be unset (0).
struct DateInfo
{
    int Year = 0;
    int Month = 0;
    int Day = 0;

    JSON_FIELDS(Year, Month, Day)

    bool HasValue() const { return Year != 0 || Month != 0 || Day != 0; }

    friend bool operator==(const DateInfo&, const DateInfo&) = default;
};

/// A condition on one attribute of a WFS layer's features.
struct FilterBase
{
    /// The attribute's name as the service spells it.
    QString Name;
    ValueType Type = ValueType::None;

    JSON_FIELDS(Name, Type)

    virtual ~FilterBase() = default;
    /// Whether the user has given the filter a condition.
    virtual bool HasValue() const { return false; }
};

struct TextFilter : FilterBase
{
    TextFilter() { Type = ValueType::Text; }

    std::vector<QString> Values;
    bool IfAny = false;
    bool IfAll = false;
    bool MatchCase = false;

    JSON_FIELDS(Name, Type, Values, IfAny, IfAll, MatchCase)

    bool HasValue() const override { return !Values.empty(); }
};

struct NumberFilter : FilterBase
{
    NumberFilter() { Type = ValueType::Number; }

    bool UseMin = false;
    bool UseMax = false;
    double MinValue = 0;
    double MaxValue = 0;

    JSON_FIELDS(Name, Type, UseMin, UseMax, MinValue, MaxValue)

    bool HasValue() const override { return UseMin || UseMax; }
};

struct DateFilter : FilterBase
{
    DateFilter() { Type = ValueType::Date; }

    DateInfo MinValue;
    DateInfo MaxValue;

    JSON_FIELDS(Name, Type, MinValue, MaxValue)

    bool HasValue() const override { return MinValue.HasValue() || MaxValue.HasValue(); }
};

} // namespace Dravik::VelantoConnect
