/*
 * Counts each base map's failed requests in a row and turns them into a reachable or unreachable
 * state, kept by provider id for the whole program. A tile clears the count, and the third failure
 * without one marks the map. The log entry and OnChanged come with a change of state only, after
 * the new state is stored, so a listener that asks IsUnreachable gets the new answer.
 */
#include "map/tiles/TileReachability.h"

#include "map/tiles/TileProviderBase.h"
#include "platform/system/Log.h"

#include <QUrl>

#include <unordered_map>

namespace Dravik::VelantoConnect {

namespace {

/// One failure may be a tile that the service lacks; several in a row, and none given, are the service.
constexpr int FailuresOfAnUnreachableMap = 3;

struct State
{
    int FailuresInARow = 0;
    bool IsUnreachable = false;
};

std::unordered_map<int, State>& States()
{
    static std::unordered_map<int, State> states;
    return states;
}

/// The log is in English.
QString LoggedName(const TileProviderBase& provider)
{
    return provider.BilingualName.section('|', -1);
}

} // namespace

void TileReachability::RecordTile(const TileProviderBase& provider)
{
    State& state = States()[provider.Id];
    // Failure, failure, tile, failure leaves the count at 1.
    state.FailuresInARow = 0;
    if (!state.IsUnreachable)
        return;
    state.IsUnreachable = false;
    Log::Info("The base map " + LoggedName(provider) + " gives tiles again.");
    OnChanged.Raise();
}

void TileReachability::RecordFailure(const TileProviderBase& provider, const QString& reason,
                                     const QString& url)
{
    State& state = States()[provider.Id];
    // The first and second failures return here and the third goes on. Once the map is
    // unreachable, further failures are not counted.
    if (state.IsUnreachable || ++state.FailuresInARow < FailuresOfAnUnreachableMap)
        return;
    state.IsUnreachable = true;
    Log::Warning(
        QString("The base map %1 cannot be reached: %2 (%3)")
            .arg(LoggedName(provider), reason, QUrl(url).toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo)));
    OnChanged.Raise();
}

bool TileReachability::IsUnreachable(int providerId)
{
    // Looking up with find adds no entry, and a map without a record counts as reachable.
    const auto state = States().find(providerId);
    return state != States().end() && state->second.IsUnreachable;
}

void TileReachability::Reset()
{
    // OnChanged is not raised here.
    States().clear();
}

} // namespace Dravik::VelantoConnect
