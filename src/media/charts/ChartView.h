/*
 * Shows the first file of a media box as a chart that cannot be edited. The title is a constant
 * property, so `SetContext` has to run before QML reads it, while the chart reports its own
 * changes through signals.
 */
#pragma once

#include "media/charts/ChartLogic.h"
#include "media/viewer/MediaElement.h"

namespace Dravik::VelantoConnect {

/// Shows a chart box. ChartBox.qml draws it.
class ChartView : public MediaElement
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The media viewer makes it.")
    Q_PROPERTY(Dravik::VelantoConnect::ChartLogic* chart MEMBER m_chart CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)

public:
    QString ViewName() const override { return "ChartBox"; }

    void SetContext(const MediaBoxData& box) override
    {
        const DFilePtr file = FileOf(box);
        m_title = TitleOf(*file);
        m_chart->ApplyDFile(file, false);
    }

private:
    ChartLogic* m_chart = new ChartLogic(this);
    QString m_title;
};

} // namespace Dravik::VelantoConnect
