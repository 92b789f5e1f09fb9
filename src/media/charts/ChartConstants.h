/*
 * Fixed measures and colours that the chart code shares. ChartHelper takes the margins off the
 * drawing area, the piece layout uses the gap and the radii, and ChartLogic starts new pieces with
 * the default value and colour.
 */
#pragma once

#include "platform/math/Color.h"

#include <array>

namespace Dravik::VelantoConnect {

/// In pixels of the drawing area, but for the last.
struct ChartConstants
{
    // An upper limit: the layout narrows the gap when there are very many pieces.
    static constexpr int ChartPieceGap = 10;
    // Both side margins come off the width, so an area 1000 wide leaves 940 for the pieces. Of the
    // height only the top margin is taken.
    static constexpr float StartMargin = 30;
    static constexpr float TopMargin = 50;
    static constexpr float EndMargin = 30;
    static constexpr float PieHeight = 400;
    static constexpr float PieWidth = 400;
    static constexpr float DotLineThickness = 3;
    // The four radii run from the pie's centre through the middle of a slice. The rim lies at 400
    // / 2 = 200, so the value at 150 sits on the slice, and the name, colour button and delete
    // button lie outside it.
    static constexpr float DeleteButtonPositionRadius = 330;
    static constexpr float ColorButtonPositionRadius = 280;
    static constexpr float ValueInpuPositionRadius = 150;
    static constexpr float NameInputPositionRadius = 230;
    static constexpr float MinValueOnCreation = 10;
};

// Alpha is set to 1 whatever the argument holds, so plain six-digit values will do: 0x16a085 gives
// 22 / 255, or about 0.086, for red.
constexpr Color ColorFromRgb(QRgb rgb)
{
    return {qRed(rgb) / 255.0f, qGreen(rgb) / 255.0f, qBlue(rgb) / 255.0f, 1};
}

struct ChartColors
{
    /// Of a new piece. It is not in the palette.
    static constexpr Color DefaultColor{0.411f, 0.734f, 0.828f, 1};

    static constexpr Color GreenSea = ColorFromRgb(0x16a085);
    static constexpr Color Aqua = ColorFromRgb(0x1abc9c);
    static constexpr Color Emerald = ColorFromRgb(0x2ecc71);
    static constexpr Color Nephritis = ColorFromRgb(0x27ae60);
    static constexpr Color River = ColorFromRgb(0x3498db);
    static constexpr Color Belize = ColorFromRgb(0x2980b9);
    static constexpr Color Amethyst = ColorFromRgb(0x9b59b6);
    static constexpr Color Wisteria = ColorFromRgb(0x8e44ad);
    static constexpr Color Asphalt = ColorFromRgb(0x34495e);
    static constexpr Color Midnight = ColorFromRgb(0x2c3e50);
    static constexpr Color SunFlower = ColorFromRgb(0xf1c40f);
    static constexpr Color Orange = ColorFromRgb(0xf39c12);
    static constexpr Color Carrot = ColorFromRgb(0xe67e22);
    static constexpr Color Pumpkin = ColorFromRgb(0xd35400);
    static constexpr Color Alizarin = ColorFromRgb(0xe74c3c);
    static constexpr Color Pome = ColorFromRgb(0xc0392b);
    static constexpr Color Clouds = ColorFromRgb(0xecf0f1);
    static constexpr Color Silver = ColorFromRgb(0xbdc3c7);
    static constexpr Color Concrete = ColorFromRgb(0x95a5a6);
    static constexpr Color Asbestos = ColorFromRgb(0x7f8c8d);

    // The order matters: ChartLogic offers the colours in it, and pickColor takes an index into
    // this array.
    static constexpr std::array Palette = {
        GreenSea,  Aqua,   Emerald, Nephritis, River,    Belize, Amethyst, Wisteria, Asphalt,  Midnight,
        SunFlower, Orange, Carrot,  Pumpkin,   Alizarin, Pome,   Clouds,   Silver,   Concrete, Asbestos};
};

} // namespace Dravik::VelantoConnect
