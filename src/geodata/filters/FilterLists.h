#pragma once

#include "model/Forward.h"
#include "model/sources/Filters.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The filters of one layer or link, by kind. The lists share their filters with wherever they came from.
struct FilterLists
{
    std::vector<DateFilterPtr> Dates;
    std::vector<NumberFilterPtr> Numbers;
    std::vector<TextFilterPtr> Texts;

    /// Dates first, then numbers, then texts.
    std::vector<FilterPtr> All() const
    {
        std::vector<FilterPtr> all(Dates.begin(), Dates.end());
        all.insert(all.end(), Numbers.begin(), Numbers.end());
        all.insert(all.end(), Texts.begin(), Texts.end());
        return all;
    }
};

} // namespace Dravik::VelantoConnect
