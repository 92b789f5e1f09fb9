#pragma once

#include "model/Forward.h"
#include "model/sources/Filters.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

enum class WfsOperator {
    EqualTo,
    GreaterThan,
    SmallerThan,
    GreaterThanOrEqual,
    SmallerThanOrEqual,
    Like,
    EqualToIgnoreCase
};

/// Composes the filter text that the data server passes on to a WFS service.
class WfsFilterBuilder
{
public:
    /// The value goes in as it is, so a text must be quoted already. `EqualToIgnoreCase` is the exception: it
    /// takes the bare text and tries eight spellings of it.
    static QString Comparison(const QString& attribute, WfsOperator comparison, const QString& value);
    static QString Between(const QString& attribute, const QString& minimum, const QString& maximum);

    static QString And(const QStringList& clauses) { return clauses.join(" AND "); }
    static QString Or(const QStringList& clauses) { return clauses.join(" OR "); }
    /// Every filter must have a condition.
    static QString And(const std::vector<FilterPtr>& filters);

    static QString Group(const QString& text) { return '[' + text + ']'; }
    static QString MainGroup(const QString& text) { return '(' + text + ')'; }
};

/// A filter's condition as one clause.
QString GetWfsString(const FilterBase& filter);

/// With "." as the point, and no more digits than it takes.
QString InvariantText(double number);

} // namespace Dravik::VelantoConnect
