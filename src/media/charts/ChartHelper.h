#pragma once

#include "media/charts/ChartModel.h"

#include <QPointF>
#include <QSizeF>

#include <optional>

namespace Dravik::VelantoConnect {

/// The scale of one chart in its drawing area. Heights count upwards from the area's lower edge.
struct ChartHelper
{
    ChartHelper(const std::vector<double>& values, QSizeF drawingArea);

    /// The sum of the values above 0, which alone have a slice.
    double TotalValue = 0;
    /// The value axis runs between these. It always holds 0.
    double MinValue = 0;
    double MaxValue = 0;
    float GraphDrawWidth = 0;
    float GraphDrawHeight = 0;

    float NormalizedHeight(double value) const;
    float SliceRatio(double value) const;

    /// In degrees; negative is clockwise.
    static float RatioToAngle(float ratio) { return ratio * -360; }
    /// Clockwise from the top, whatever the angle's sign, with y pointing up.
    static QPointF PositionOnCircle(float radius, float angle);

    static std::vector<Color> GetChartColors();
    static QString CreateJsonFromChartModel(const ChartModel& model);
    /// Nothing for a text that is empty or cannot be read.
    static std::optional<ChartModel> CreateChartModelFromJson(const QString& json);
};

} // namespace Dravik::VelantoConnect
