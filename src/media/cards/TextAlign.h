#pragma once

#include "ui/theme/TextAlign.h"

#include <Qt>

namespace Dravik::VelantoConnect {

/// A stored alignment code is the sum of a vertical part (256 top, 512 middle, 1024 bottom, 2048 baseline,
/// 4096 midline, 8192 capline) and a horizontal one (1 left, 2 centre, 4 right, 8 justified, 16 flush,
/// 32 centred on the glyphs).
struct TextAlignConverter
{
    /// These two throw `std::out_of_range` for anything that is not one of the three buttons.
    static int ToAlignmentOptions(TextAlign options);
    static TextAlign ToTextAlign(int options);

    /// The nearest that a text item can do. A part that is missing is left, or top.
    static Qt::Alignment ToQtAlignment(int code);
};

} // namespace Dravik::VelantoConnect
