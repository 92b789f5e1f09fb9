/*
 * Turns filters into the clauses of a WFS filter text. GetWfsString picks the form by the filter's
 * kind: texts become a bracketed group of comparisons, numbers and dates a range with one or two
 * bounds. And joins the clauses of several filters. Text values are quoted on the way: by
 * TextClause when case matters, by Comparison otherwise.
 */
#include "geodata/filters/WfsFilterBuilder.h"

#include "core/text/STR.h"
#include "core/text/StringExtensions.h"
#include "geodata/filters/DateInfoExtension.h"

namespace Dravik::VelantoConnect {

namespace {

/// Services cannot compare without case, and data is often typed without the dotless i.
QStringList Spellings(const QString& value)
{
    const QLocale culture = STR::CurrentCulture();
    const auto dotted = [](QString text) { return text.replace("ı", "i"); };
    const auto capitalised = [&culture](const QString& text) {
        return culture.toUpper(text.left(1)) + text.mid(1);
    };
    const QString lower = culture.toLower(value);
    const QString upper = culture.toUpper(value);
    // Under Turkish rules "Işık" gives "Işık", "ışık", "Işık", "IŞIK", "Işik", "işik", "İşik" and
    // "IŞIK". Repeats stay in; they only make the text longer.
    return {value,         lower,         capitalised(lower),         upper,
            dotted(value), dotted(lower), capitalised(dotted(lower)), dotted(upper)};
}

/// An empty bound is not set.
QString Range(const QString& attribute, const QString& minimum, const QString& maximum)
{
    // At least one bound must be set. A minimum of 5 alone gives ">=5" after the attribute, and 5
    // with 10 gives "BETWEEN 5 AND 10".
    if (minimum.isEmpty())
        return WfsFilterBuilder::Comparison(attribute, WfsOperator::SmallerThanOrEqual, maximum);
    if (maximum.isEmpty())
        return WfsFilterBuilder::Comparison(attribute, WfsOperator::GreaterThanOrEqual, minimum);
    return WfsFilterBuilder::Between(attribute, minimum, maximum);
}

QString TextClause(const TextFilter& filter)
{
    QStringList clauses;
    for (const QString& value : filter.Values) {
        // The comparison without case gets the bare value, because it must be respelled before it
        // is quoted.
        clauses += filter.MatchCase
                       ? WfsFilterBuilder::Comparison(filter.Name, WfsOperator::EqualTo,
                                                      StringExtensions::Quote(value))
                       : WfsFilterBuilder::Comparison(filter.Name, WfsOperator::EqualToIgnoreCase, value);
    }
    // The brackets keep an OR list together once And joins it with other clauses.
    return WfsFilterBuilder::Group(filter.IfAny ? WfsFilterBuilder::Or(clauses)
                                                : WfsFilterBuilder::And(clauses));
}

} // namespace

QString WfsFilterBuilder::Comparison(const QString& attribute, WfsOperator comparison, const QString& value)
{
    // The operator's position in WfsOperator picks its sign, so this list must keep the order of
    // the enumeration. Like brings its own spaces.
    if (comparison != WfsOperator::EqualToIgnoreCase)
        return attribute
               + QStringList{"=", ">", "<", ">=", "<=", " LIKE "}.value(static_cast<int>(comparison)) + value;

    QStringList tests;
    for (const QString& spelling : Spellings(value))
        tests += Comparison(attribute, WfsOperator::EqualTo, StringExtensions::Quote(spelling));
    return Group(Or(tests));
}

QString WfsFilterBuilder::Between(const QString& attribute, const QString& minimum, const QString& maximum)
{
    return STR::Format("{0} BETWEEN {1} AND {2}", attribute, minimum, maximum);
}

QString WfsFilterBuilder::And(const std::vector<FilterPtr>& filters)
{
    QStringList clauses;
    for (const FilterPtr& filter : filters)
        clauses += GetWfsString(*filter);
    return And(clauses);
}

QString GetWfsString(const FilterBase& filter)
{
    if (const auto* text = dynamic_cast<const TextFilter*>(&filter))
        return TextClause(*text);
    if (const auto* number = dynamic_cast<const NumberFilter*>(&filter)) {
        return Range(filter.Name, number->UseMin ? InvariantText(number->MinValue) : QString(),
                     number->UseMax ? InvariantText(number->MaxValue) : QString());
    }
    if (const auto* date = dynamic_cast<const DateFilter*>(&filter)) {
        const auto bound = [](const DateInfo& day) { return day.HasValue() ? GetWfsString(day) : QString(); };
        return Range(filter.Name, bound(date->MinValue), bound(date->MaxValue));
    }
    return {};
}

QString InvariantText(double number)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". From 1E+15 on, the
    // text has an exponent.
    return QString::number(number, 'G', 15);
}

} // namespace Dravik::VelantoConnect
