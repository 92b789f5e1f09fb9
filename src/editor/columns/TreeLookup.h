#pragma once

#include "model/Forward.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

/// Whether the record is still part of the open presentation. An answer from the server or from a dialog can
/// come after it was deleted.
bool IsInOpenTree(const GroupPtr& group);
bool IsInOpenTree(const ScenePtr& scene);

bool IsDataSourceOpen();

/// Rebuilds the sequence of scenes after a change of the tree. Stepping goes on from `scene`, or else from
/// the active one.
void RebuildSequence(const ScenePtr& scene = {});

template <typename Record>
QStringList NamesOf(const std::vector<std::shared_ptr<Record>>& records)
{
    QStringList names;
    for (const auto& record : records)
        names << record->Name;
    return names;
}

} // namespace Dravik::VelantoConnect
