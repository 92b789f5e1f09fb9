#include "media/charts/ChartLayout.h"

#include "media/charts/ChartConstants.h"

namespace Dravik::VelantoConnect {

namespace {

/// More lines than this could not be told apart.
constexpr int MostIntervalsDrawn = 100;
/// In pixels: dividers that lie closer than this do not all get a label.
constexpr float LeastLabelDistance = 20;

/// The labels of two slices overlap when their middles are closer than this.
constexpr float LeastLabelDegrees = 32;
/// In pixels: how far the two columns of callouts stand from the pie's centre, and reach above and below it.
constexpr double CalloutReach = 240;
constexpr double CalloutRowHeight = 40;

QString WholeNumberText(double value)
{
    // Halves go to the even number; adding 0 turns "-0" into "0".
    return QString::number(std::nearbyint(value) + 0.0, 'g', 15);
}

bool LabelsWouldOverlap(const std::vector<PiecePlacement>& slices)
{
    for (std::size_t i = 0; i < slices.size(); ++i) {
        if (std::abs(slices[i].Sweep + slices[(i + 1) % slices.size()].Sweep) / 2 < LeastLabelDegrees)
            return true;
    }
    return false;
}

/// Gives each slice, from the top down, a row as nearly level with it as its neighbours allow.
void PlaceCalloutColumn(const std::vector<PiecePlacement*>& slices, double x)
{
    const double pitch = std::min(CalloutRowHeight, 2 * CalloutReach / std::max<double>(slices.size(), 1));
    double highest = CalloutReach;
    double lowest = pitch * (double(slices.size()) - 1) - CalloutReach;
    for (PiecePlacement* slice : slices) {
        const double level = slice->RimPosition().y() * CalloutReach / (ChartConstants::PieHeight / 2);
        const double y = std::min(std::max(level, lowest), highest);
        slice->CalloutPosition = {x, y};
        slice->CalloutScale = float(pitch / CalloutRowHeight);
        highest = y - pitch;
        lowest -= pitch;
    }
}

void PlaceCallouts(std::vector<PiecePlacement>& slices)
{
    std::vector<PiecePlacement*> right;
    std::vector<PiecePlacement*> left;
    for (PiecePlacement& slice : slices)
        (slice.StartAngle + slice.Sweep / 2 >= -180 ? right : left).push_back(&slice);
    std::ranges::reverse(left);
    PlaceCalloutColumn(right, CalloutReach);
    PlaceCalloutColumn(left, -CalloutReach);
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

QPointF PiecePlacement::RimPosition() const
{
    return InTheMiddleAt(ChartConstants::PieWidth / 2);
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
    if (LabelsWouldOverlap(placements))
        PlaceCallouts(placements);
    return placements;
}

std::vector<ChartDivider> PlaceDividers(int intervalCount, const ChartHelper& scale)
{
    const int count = std::min(intervalCount, MostIntervalsDrawn);
    const int steps = std::max(count, 1);
    const double range = scale.MaxValue - scale.MinValue;
    const int stepsPerLabel = qCeil(LeastLabelDistance * steps / std::max(scale.GraphDrawHeight, 1.0f));

    std::vector<ChartDivider> dividers;
    for (int step = 0; step <= count; ++step) {
        const bool hasValue = (range > 0 && step % stepsPerLabel == 0) || step == 0;
        dividers.push_back({scale.GraphDrawHeight * step / steps,
                            hasValue ? WholeNumberText(scale.MinValue + range / steps * step) : QString()});
    }
    return dividers;
}

} // namespace Dravik::VelantoConnect
