#pragma once

#include "core/settings/KeySelection.h"

#include <optional>

namespace Dravik::VelantoConnect {

/// The presenter's keyboard shortcuts: the defaults, with the user's own keys on top.
class KeyboardSettings
{
public:
    static bool GetKeyDown(Keys keyId);
    static bool GetKey(Keys keyId);

    static KeySelectionData Defaults();
    /// The live bindings, loaded on first use. A change works at once and is kept by `Save`.
    static KeySelectionData& KeySession();

    static void Load();
    /// Also flushes the preference store.
    static void Save();
    static void ResetToDefaults();

    /// A key's name for the user.
    static QString DisplayName(KeyCode key);

private:
    static inline std::optional<KeySelectionData> s_session;
};

} // namespace Dravik::VelantoConnect
