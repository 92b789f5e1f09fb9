#pragma once

#include "platform/math/Color.h"

#include <QRandomGenerator>

namespace Dravik::VelantoConnect {

/// A colour of random red, green and blue.
struct RandomColor
{
    explicit RandomColor(float alpha)
        : color{Component(), Component(), Component(), alpha}
    {}

    operator Color() const { return color; }

    Color color;

private:
    static float Component() { return static_cast<float>(QRandomGenerator::global()->generateDouble()); }
};

} // namespace Dravik::VelantoConnect
