#pragma once

#include "model/sources/Filters.h"

namespace Dravik::VelantoConnect {

/// The user's changes to a filter. Each marks the open presentation changed.

/// False, with a toast, when the filter has that value already.
bool Add(TextFilter& filter, const QString& value);
void Remove(TextFilter& filter, const QString& value);
void SetMatchCase(TextFilter& filter, bool matchCase);
/// Whether any of the values must occur, or all of them.
void SetIfAny(TextFilter& filter, bool ifAny);
/// `IfAll` keeps its state.
void Reset(TextFilter& filter);
/// The condition in words.
QString ToString(const TextFilter& filter);

/// A bound that would reach or cross the other is refused.
bool SetMin(NumberFilter& filter, double min);
bool SetMax(NumberFilter& filter, double max);
void ClearMin(NumberFilter& filter);
void ClearMax(NumberFilter& filter);
void Reset(NumberFilter& filter);

bool SetMin(DateFilter& filter, const DateInfo& min);
bool SetMax(DateFilter& filter, const DateInfo& max);
void ClearMin(DateFilter& filter);
void ClearMax(DateFilter& filter);
void Reset(DateFilter& filter);

void MarkPresentationChanged();

} // namespace Dravik::VelantoConnect
