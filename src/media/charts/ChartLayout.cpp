#include "media/charts/ChartLayout.h"

#include "media/charts/ChartConstants.h"

namespace Dravik::VelantoConnect {

namespace {

/// More lines than this could not be told apart.
constexpr int MostIntervalsDrawn = 100;

QString WholeNumberText(double value)
{
    // Halves go to the even number; adding 0 turns "-0" into "0".
    return QString::number(std::nearbyint(value) + 0.0, 'g', 15);
}

} // namespace

QPointF PiecePlacement::ValuePosition() const
{
    return InTheMiddleAt(ChartConstants::ValueInpuPositionRadius);
}

QPointF PiecePlacement::NamePosition() const
{
    return InTheMiddleAt(ChartConstants::NameInputPositionRadius);
}

QPointF PiecePlacement::ColorButtonPosition() const
{
    return InTheMiddleAt(ChartConstants::ColorButtonPositionRadius);
}

QPointF PiecePlacement::DeleteButtonPosition() const
{
    return InTheMiddleAt(ChartConstants::DeleteButtonPositionRadius);
}

QPointF PiecePlacement::InTheMiddleAt(float radius) const
{
    return ChartHelper::PositionOnCircle(radius, StartAngle + Sweep / 2);
}

std::vector<PiecePlacement> PlacePieces(const std::vector<double>& values, const ChartHelper& scale)
{
    if (values.empty())
        return {};

    const auto count = static_cast<float>(values.size());
    // With very many pieces the gaps shrink, so that something is left of the pieces.
    const float gap = std::min<float>(ChartConstants::ChartPieceGap, scale.GraphDrawWidth / count / 2);

    std::vector<PiecePlacement> placements;
    PiecePlacement next{.Left = ChartConstants::StartMargin,
                        .Width = (scale.GraphDrawWidth - (count - 1) * gap) / count};
    for (const double value : values) {
        next.Height = scale.NormalizedHeight(value);
        // An empty pie spreads its pieces evenly, so that their labels can still be read and edited.
        next.Sweep = ChartHelper::RatioToAngle(scale.TotalValue > 0 ? scale.SliceRatio(value) : 1 / count);
        placements.push_back(next);
        next.Left += next.Width + gap;
        next.StartAngle += next.Sweep;
    }
    return placements;
}

std::vector<ChartDivider> PlaceDividers(int intervalCount, const ChartHelper& scale)
{
    const int count = std::min(intervalCount, MostIntervalsDrawn);
    const int steps = std::max(count, 1);
    const double range = scale.MaxValue - scale.MinValue;

    std::vector<ChartDivider> dividers;
    for (int step = 0; step <= count; ++step) {
        const bool hasValue = range > 0 || step == 0;
        dividers.push_back({scale.GraphDrawHeight * step / steps,
                            hasValue ? WholeNumberText(scale.MinValue + range / steps * step) : QString()});
    }
    return dividers;
}

} // namespace Dravik::VelantoConnect
