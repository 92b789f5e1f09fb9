/*
 * Works out a chart's scale once, in the constructor, and then turns single values into heights or
 * shares of the pie against it. The same bounds on a value apply in both steps, so that they
 * agree. It also reads and writes the chart's JSON.
 */
#include "media/charts/ChartHelper.h"

#include "core/files/FileManager.h"
#include "media/charts/ChartConstants.h"

#include <QtMath>

namespace Dravik::VelantoConnect {

namespace {

/// Keeps sums and differences finite whatever a file holds.
double Bounded(double value)
{
    // Far below the largest double, so that even a long sum cannot overflow to infinity.
    constexpr double largest = 1e100;
    return std::clamp(value, -largest, largest);
}

} // namespace

ChartHelper::ChartHelper(const std::vector<double>& values, QSizeF drawingArea)
    : GraphDrawWidth(
          std::max<float>(0, drawingArea.width() - ChartConstants::StartMargin - ChartConstants::EndMargin))
    , GraphDrawHeight(std::max<float>(0, drawingArea.height() - ChartConstants::TopMargin))
{
    for (const double value : values) {
        TotalValue += std::max(0.0, Bounded(value));
        MinValue = std::min(MinValue, Bounded(value));
        MaxValue = std::max(MaxValue, Bounded(value));
    }
}

float ChartHelper::NormalizedHeight(double value) const
{
    const double range = MaxValue - MinValue;
    // With values -10 and 30 and a height of 400, 0 lies at 10 / 40 * 400 = 100 and 30 at 400.
    // Without a range there is nothing to divide by, and everything lies at 0.
    return range > 0 ? static_cast<float>((Bounded(value) - MinValue) / range * GraphDrawHeight) : 0;
}

float ChartHelper::SliceRatio(double value) const
{
    // Expects one of the values the scale was built from: if it is above 0, TotalValue is too.
    return value > 0 ? static_cast<float>(Bounded(value) / TotalValue) : 0;
}

QPointF ChartHelper::PositionOnCircle(float radius, float angle)
{
    // Sine gives x and cosine y, so 0 is the top; -90 and 90 both give (radius, 0).
    const double radians = qDegreesToRadians(std::abs(angle));
    return {std::sin(radians) * radius, std::cos(radians) * radius};
}

std::vector<Color> ChartHelper::GetChartColors()
{
    return {ChartColors::Palette.begin(), ChartColors::Palette.end()};
}

QString ChartHelper::CreateJsonFromChartModel(const ChartModel& model)
{
    return Json::ToText(model, FileManager::json_beautify ? JsonStyle::Indented : JsonStyle::Compact);
}

std::optional<ChartModel> ChartHelper::CreateChartModelFromJson(const QString& json)
{
    return Json::TryFromText<ChartModel>(json.toUtf8());
}

} // namespace Dravik::VelantoConnect
