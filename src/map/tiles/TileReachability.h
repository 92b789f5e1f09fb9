#pragma once

#include "platform/loop/Event.h"

#include <QString>

namespace Dravik::VelantoConnect {

class TileProviderBase;

/// Whether each base map's service gives tiles. A base map whose requests fail a few times in a row, with
/// no tile in between, counts as unreachable until a tile comes from it again. The log says so once for
/// each such change, not once for each tile.
class TileReachability
{
public:
    static void RecordTile(const TileProviderBase& provider);
    /// `reason` says why the request failed; `url` may carry a key and is logged without its query.
    static void RecordFailure(const TileProviderBase& provider, const QString& reason, const QString& url);

    static bool IsUnreachable(int providerId);
    /// Forgets every base map's state, as at the start of a run.
    static void Reset();

    /// After a base map became unreachable or reachable again.
    static inline Event<> OnChanged;
};

} // namespace Dravik::VelantoConnect
