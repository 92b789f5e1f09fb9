#pragma once

#include "model/Forward.h"
#include "platform/loop/Task.h"

#include <QStringList>

namespace Dravik::VelantoConnect::DImporter {

/// Asks for a KML file and the options, and distributes the file's points over the active group's scenes.
void DistributeKMLPointsToGroup();

struct DistributionOptions
{
    /// The markers are named "*", which draws the plain pin.
    bool UseMinimalPins = true;
    /// The count in a description leaves out the scene's polygon.
    bool LeavePolygonUncounted = true;
    /// "<sahne_ad>" stands for a scene's name and "<gosterge_adet>" for its marker count. Empty for none.
    QString DescriptionTemplate;
    QStringList Words;
    bool MatchAllWords = false;
};

/// Every scene below `group` whose first marker is a polygon gets the points inside it; the scenes that get
/// none are hidden. This tool's files give the latitude first.
Task<> DistributeKMLPoints(QString path, GroupPtr group, DistributionOptions options);

} // namespace Dravik::VelantoConnect::DImporter
