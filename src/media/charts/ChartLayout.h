#pragma once

#include "media/charts/ChartHelper.h"

#include <qqml.h>

namespace Dravik::VelantoConnect {

/// Where one piece lies, as a bar or a line point and as a slice. Heights count up from the lower edge of
/// the drawing area; a slice's points are offsets from the pie's centre, with y pointing up.
struct PiecePlacement
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(float left MEMBER Left)
    Q_PROPERTY(float width MEMBER Width)
    Q_PROPERTY(float height MEMBER Height)
    Q_PROPERTY(float startAngle MEMBER StartAngle)
    Q_PROPERTY(float sweep MEMBER Sweep)
    Q_PROPERTY(QPointF valuePosition READ ValuePosition)
    Q_PROPERTY(QPointF namePosition READ NamePosition)
    Q_PROPERTY(QPointF colorButtonPosition READ ColorButtonPosition)
    Q_PROPERTY(QPointF deleteButtonPosition READ DeleteButtonPosition)
    Q_PROPERTY(QPointF rimPosition READ RimPosition)
    Q_PROPERTY(QPointF calloutPosition MEMBER CalloutPosition)
    Q_PROPERTY(float calloutScale MEMBER CalloutScale)

public:
    float Left = 0;
    float Width = 0;
    /// Of the value. A bar reaches from the baseline to here.
    float Height = 0;
    /// In degrees from the top; negative is clockwise.
    float StartAngle = 0;
    float Sweep = 0;
    /// In a pie whose labels would overlap they stand in two columns beside it. This is the inner end of the
    /// slice's row, and how far the row must shrink; the scale is 0 in any other pie.
    QPointF CalloutPosition;
    float CalloutScale = 0;

    QPointF ValuePosition() const;
    QPointF NamePosition() const;
    QPointF ColorButtonPosition() const;
    QPointF DeleteButtonPosition() const;
    QPointF RimPosition() const;

private:
    QPointF InTheMiddleAt(float radius) const;
};

/// A line across the drawing area with its value.
struct ChartDivider
{
    Q_GADGET
    QML_ANONYMOUS
    Q_PROPERTY(float height MEMBER Height)
    Q_PROPERTY(QString label MEMBER Label)

public:
    float Height = 0;
    QString Label;
};

/// One placement for each value, in their order.
std::vector<PiecePlacement> PlacePieces(const std::vector<double>& values, const ChartHelper& scale);

/// From the bottom up. None for a negative count, and only the lowest for no intervals.
std::vector<ChartDivider> PlaceDividers(int intervalCount, const ChartHelper& scale);

} // namespace Dravik::VelantoConnect
