#pragma once

#include "model/sources/Filters.h"

namespace Dravik::VelantoConnect {

/// Tests one raw attribute value on this side, since not every service heeds the filter text.
bool CanValuePassFilter(const FilterBase& filter, const QString& nonParsedValue);

/// Compares texts in the order of the device's language.
struct TextFilterEqualityComparer
{
    bool MatchCase = false;

    bool Equals(const QString& first, const QString& second) const;
    /// The same for all texts: only `Equals` tells them apart.
    int GetHashCode(const QString&) const { return MatchCase ? 0 : 1; }
};

} // namespace Dravik::VelantoConnect
