#pragma once

#include "model/sources/Filters.h"

#include <QDate>

namespace Dravik::VelantoConnect {

/// Whether every part is set and the day exists.
bool IsCorrect(const DateInfo& date);
/// Pulls a day beyond the end of its month back to the last.
void FixOverdates(DateInfo& date);

/// "2021-3-5".
QString ToString(const DateInfo& date);
/// "5/Mar/2021", with "-" for a part that is not set.
QString ToUIString(const DateInfo& date);
/// "2021-03-05".
QString GetWfsString(const DateInfo& date);

namespace DateInfoExtension {

/// Throws `std::out_of_range` for a date with a part that is not set.
QDate ToDateTime(DateInfo date);
DateInfo ToDateInfo(QDate date);

} // namespace DateInfoExtension

} // namespace Dravik::VelantoConnect
