#pragma once

#include "platform/input/KeyCode.h"

#include <vector>

namespace Dravik::VelantoConnect {

/// The presenter's actions that keys can be bound to.
enum class Keys { Left, Right, MediaFullScreen, VideoPlayPause, Navigation, Break };

/// The two keys of one action. Either triggers it.
struct KeySelection
{
    Keys KeyId = Keys::Left;
    KeyCode FirstKey = KeyCode::None;
    KeyCode SecondaryKey = KeyCode::None;
    QString TRName;
    QString ENName;

    QString GetName() const;

    /// Puts a captured key into a slot and takes it out of the other. Delete, the system keys and the mouse
    /// buttons cannot be bound: they leave the slot as it is.
    void Bind(bool firstSlot, KeyCode key);
};

struct KeySelectionData
{
    /// In display order.
    std::vector<KeySelection> KeySelections;

    auto begin() { return KeySelections.begin(); }
    auto end() { return KeySelections.end(); }

    bool GetKey(Keys keyId) const;
    bool GetKeyDown(Keys keyId) const;

private:
    bool TestKeys(Keys keyId, bool (*test)(KeyCode)) const;
};

} // namespace Dravik::VelantoConnect
