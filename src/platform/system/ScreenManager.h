#pragma once

#include "platform/loop/Event.h"

#include <QString>

namespace Dravik::VelantoConnect {

/// Knows which screen is open and replaces it by name. The application shows the screens.
class ScreenManager
{
public:
    /// Takes effect on the next turn of the event loop, so the caller's screen outlives the call and a
    /// hand-over added right afterwards is still in time. Of several calls the last one counts. Loading the
    /// open screen builds it anew.
    static void Load(const QString& name);
    static bool IsLoadPending();
    /// Empty before the first screen.
    static QString ActiveScreen();

    /// The open screen must go now; `ActiveScreen` still names it.
    static inline Event<> OnUnload;
    /// The named screen must be built now.
    static inline Event<const QString&> OnLoad;
    /// The named screen has been built.
    static inline Event<const QString&> OnLoaded;
};

} // namespace Dravik::VelantoConnect
