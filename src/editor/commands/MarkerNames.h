#pragma once

#include "model/Forward.h"
#include "platform/loop/Event.h"

#include <QString>

namespace Dravik::VelantoConnect {

/// How markers are named in lists and fields, and how they are renamed. A list holds one kind: map markers,
/// stops or fixed points.
struct MarkerNames
{
    /// Its name, or "Unnamed" and its type.
    static QString Of(const MapMarkerData& marker);
    /// What stands for all of them in a name field. The list is not empty.
    static QString GetSelectionsName(const std::vector<MarkerPtr>& markers);

    /// Opens the rename dialog. Returns false, and calls nothing, when there are no markers.
    static bool Ask(const std::vector<MarkerPtr>& markers, std::function<void(const QString&)> onConfirmed,
                    Action onCancelled);
    /// Renames and saves, if the open scene may be edited.
    static void Rename(const std::vector<MarkerPtr>& markers, const QString& name);
};

} // namespace Dravik::VelantoConnect
