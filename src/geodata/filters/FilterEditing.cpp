/*
 * Changes the text, number and date filters and saves the active presentation after an accepted
 * change. Most writes go through Store, which assigns and then saves; where several fields change,
 * the others are set first, so the save has them all. A minimum must stay below its maximum: a
 * setter that would break this returns false and changes nothing.
 */
#include "geodata/filters/FilterEditing.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "geodata/filters/DateInfoExtension.h"
#include "storage/editing/TreeEditing.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

using DateInfoExtension::ToDateTime;

namespace {

// type_identity_t lets the field alone decide T, so callers can pass {} or an int 0 for a double.
template <typename T>
void Store(T& field, std::type_identity_t<T> value)
{
    field = std::move(value);
    MarkPresentationChanged();
}

} // namespace

void MarkPresentationChanged()
{
    // Without an active presentation nothing is saved, and the change stays in the filter.
    if (Static::ActivePresent)
        Save(Static::ActivePresent, true);
}

bool Add(TextFilter& filter, const QString& value)
{
    // Compared exactly whatever MatchCase says, so Road and road can both be added.
    if (std::ranges::count(filter.Values, value) > 0) {
        Popup::Pop(STR::ValueAlreadyExist(), Popup::WarningColor);
        return false;
    }
    filter.Values.push_back(value);
    MarkPresentationChanged();
    return true;
}

void Remove(TextFilter& filter, const QString& value)
{
    std::erase(filter.Values, value);
    MarkPresentationChanged();
}

void SetMatchCase(TextFilter& filter, bool matchCase)
{
    Store(filter.MatchCase, matchCase);
}

void SetIfAny(TextFilter& filter, bool ifAny)
{
    filter.IfAll = !ifAny;
    Store(filter.IfAny, ifAny);
}

void Reset(TextFilter& filter)
{
    filter.IfAny = filter.MatchCase = false;
    Store(filter.Values, {});
}

QString ToString(const TextFilter& filter)
{
    if (!filter.HasValue())
        return STR::None();
    return (filter.IfAny ? STR::IfContainsAny() : STR::IfContainsAll()) + ": "
           + QStringList(filter.Values.begin(), filter.Values.end()).join(',');
}

bool SetMin(NumberFilter& filter, double min)
{
    // Equal bounds are refused too: with a maximum of 10, 10 fails and 9.5 passes.
    if (filter.UseMax && min >= filter.MaxValue)
        return false;
    // The flag tells a bound of 0 from no bound.
    filter.UseMin = true;
    Store(filter.MinValue, min);
    return true;
}

bool SetMax(NumberFilter& filter, double max)
{
    if (filter.UseMin && max <= filter.MinValue)
        return false;
    filter.UseMax = true;
    Store(filter.MaxValue, max);
    return true;
}

void ClearMin(NumberFilter& filter)
{
    filter.UseMin = false;
    Store(filter.MinValue, 0);
}

void ClearMax(NumberFilter& filter)
{
    filter.UseMax = false;
    Store(filter.MaxValue, 0);
}

void Reset(NumberFilter& filter)
{
    ClearMin(filter);
    ClearMax(filter);
}

bool SetMin(DateFilter& filter, const DateInfo& min)
{
    // ToDateTime pulls days back, so a maximum of 2021-2-31 counts as 28 February and refuses a
    // minimum of that day. It throws if a part is missing, before anything is stored.
    if (filter.MaxValue.HasValue() && ToDateTime(filter.MaxValue) <= ToDateTime(min))
        return false;
    Store(filter.MinValue, min);
    return true;
}

bool SetMax(DateFilter& filter, const DateInfo& max)
{
    if (filter.MinValue.HasValue() && ToDateTime(filter.MinValue) >= ToDateTime(max))
        return false;
    Store(filter.MaxValue, max);
    return true;
}

void ClearMin(DateFilter& filter)
{
    Store(filter.MinValue, {});
}

void ClearMax(DateFilter& filter)
{
    Store(filter.MaxValue, {});
}

void Reset(DateFilter& filter)
{
    ClearMin(filter);
    ClearMax(filter);
}

} // namespace Dravik::VelantoConnect
