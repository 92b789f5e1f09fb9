#pragma once

#include "platform/math/Color.h"

#include <QString>

#include <vector>

namespace Dravik::VelantoConnect {

enum class ChartTypes { Line, Bar, Pie };

/// A bar, a point of a line or a slice of a pie.
struct PieceModel
{
    /// The position from 1 when it was written. Readers go by the list's order.
    int Id = 0;
    QString Name;
    double Value = 0;
    VelantoConnect::Color Color = VelantoConnect::Color::Clear();

    JSON_FIELDS(Id, Name, Value, Color)
};

/// The content of a chart box's media file. The caption is the file's description, not this one.
struct ChartModel
{
    ChartTypes ChartType = ChartTypes::Line;
    QString Description;
    /// The intervals of the value axis.
    int YAxisPieceCount = 0;
    QString XAxisName;
    QString YAxisName;
    std::vector<PieceModel> ChartPieces;

    JSON_FIELDS(ChartType, Description, YAxisPieceCount, XAxisName, YAxisName, ChartPieces)
};

} // namespace Dravik::VelantoConnect
