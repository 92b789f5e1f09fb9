#pragma once

#include <QPainterPath>
#include <QString>

namespace Dravik::VelantoConnect {

/// Figures are the pictures that the icon font lacks, above all shapes that reach the edges of their box.
bool IsFigureName(const QString& name);

/// Within the unit square; empty for an unknown name.
QPainterPath FigureOutline(const QString& name);

} // namespace Dravik::VelantoConnect
