/*
 * Translates between the three alignment buttons, the stored numeric codes and Qt's flags. The two
 * button lookups share one table and accept exact matches only, while the way to Qt tests single
 * bits and so takes any code.
 */
#include "media/cards/TextAlign.h"

#include <stdexcept>

namespace Dravik::VelantoConnect {

namespace {

enum CodePart {
    Left = 1,
    Center = 2,
    Right = 4,
    Justified = 8,
    Flush = 16,
    Geometry = 32,
    Middle = 512,
    Bottom = 1024,
    Baseline = 2048,
    Midline = 4096,
    Capline = 8192
};

// Stored as 513, 514 and 516. A code such as 258, top and centre, matches no button and throws.
constexpr std::pair<TextAlign, int> Buttons[] = {{TextAlign::Left, Middle + Left},
                                                 {TextAlign::Center, Middle + Center},
                                                 {TextAlign::Right, Middle + Right}};

} // namespace

int TextAlignConverter::ToAlignmentOptions(TextAlign options)
{
    for (const auto& [button, code] : Buttons) {
        if (button == options)
            return code;
    }
    throw std::out_of_range("options");
}

TextAlign TextAlignConverter::ToTextAlign(int options)
{
    for (const auto& [button, code] : Buttons) {
        if (code == options)
            return button;
    }
    throw std::out_of_range("options");
}

Qt::Alignment TextAlignConverter::ToQtAlignment(int code)
{
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (code & (Center | Geometry))
        horizontal = Qt::AlignHCenter;
    else if (code & Right)
        horizontal = Qt::AlignRight;
    else if (code & (Justified | Flush))
        horizontal = Qt::AlignJustify;

    // 1028 is 1024 + 4: no middle bit is set, so it becomes right and bottom.
    if (code & (Middle | Baseline | Midline | Capline))
        return horizontal | Qt::AlignVCenter;
    return horizontal | (code & Bottom ? Qt::AlignBottom : Qt::AlignTop);
}

} // namespace Dravik::VelantoConnect
