/*
 * Decides whether a raw attribute value meets a filter's condition. CanValuePassFilter finds the
 * filter's kind with a dynamic cast and hands the text to the Passes overload for it, which parses
 * the value first where the filter is for numbers or dates. Texts are evened out on both sides
 * before they are searched. TextFilterEqualityComparer stands apart and compares whole texts
 * through a collator.
 */
#include "geodata/filters/FilterTests.h"

#include "core/text/STR.h"
#include "geodata/filters/DateInfoExtension.h"
#include "geodata/tools/WfsTools.h"

#include <QCollator>

namespace Dravik::VelantoConnect {

namespace {

/// Evens out the dotted and the dotless i, which data mixes freely.
QString Normalised(QString text, bool matchCase)
{
    // Case survives here: "Isı" becomes "İsi", so capital and small letters still differ.
    if (matchCase)
        return text.replace("ı", "i").replace("I", "İ");
    return STR::CurrentCulture().toLower(text).replace("ı", "i");
}

bool Passes(const TextFilter& filter, const QString& value)
{
    const QString text = Normalised(value, filter.MatchCase);
    const auto occurs = [&](const QString& wanted) {
        return text.contains(Normalised(wanted, filter.MatchCase));
    };
    // A substring is enough. Without values, IfAll passes everything and IfAny nothing; with
    // neither set, nothing passes.
    if (filter.IfAll)
        return std::ranges::all_of(filter.Values, occurs);
    return filter.IfAny && std::ranges::any_of(filter.Values, occurs);
}

bool Passes(const NumberFilter& filter, const QString& value)
{
    const auto number = DTools::ParseGroupedNumber(value);
    // Text that is no number fails even without bounds. The bounds belong to the range: with 5 to
    // 10, 10 passes and 10.5 does not.
    return number && !(filter.UseMin && *number < filter.MinValue)
           && !(filter.UseMax && *number > filter.MaxValue);
}

bool Passes(const DateFilter& filter, const QString& value)
{
    const auto midnight = [](const DateInfo& day) {
        return DateInfoExtension::ToDateTime(day).startOfDay(Qt::UTC);
    };
    const auto time = DTools::ParseIsoDate(value);
    return time && !(filter.MinValue.HasValue() && *time < midnight(filter.MinValue))
           && !(filter.MaxValue.HasValue() && *time > midnight(filter.MaxValue));
}

} // namespace

bool CanValuePassFilter(const FilterBase& filter, const QString& nonParsedValue)
{
    if (const auto* text = dynamic_cast<const TextFilter*>(&filter))
        return Passes(*text, nonParsedValue);
    if (const auto* number = dynamic_cast<const NumberFilter*>(&filter))
        return Passes(*number, nonParsedValue);
    if (const auto* date = dynamic_cast<const DateFilter*>(&filter))
        return Passes(*date, nonParsedValue);
    // A kind without a test of its own lets every value through.
    return true;
}

bool TextFilterEqualityComparer::Equals(const QString& first, const QString& second) const
{
    QCollator collator;
    collator.setCaseSensitivity(MatchCase ? Qt::CaseSensitive : Qt::CaseInsensitive);
    return collator.compare(first, second) == 0;
}

} // namespace Dravik::VelantoConnect
