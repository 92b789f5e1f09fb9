/*
 * Holds the live key bindings in one static session and carries them to and from the preference
 * store. The first access fills the session with the defaults and lays the stored keys over them;
 * queries and edits then work on that session, and only saving or resetting writes it back.
 */
#include "core/settings/KeyboardSettings.h"

#include "core/settings/PreferenceKeys.h"
#include "core/settings/RangedPreference.h"
#include "core/text/STR.h"
#include "platform/input/Input.h"

namespace Dravik::VelantoConnect {

namespace {

QString StoredName(Keys action)
{
    // Must follow the order of `Keys`, since the action's number is the index. The names become
    // part of the stored preference keys, so they have to keep their spelling.
    static constexpr std::array names = {"Left",           "Right",      "MediaFullScreen",
                                         "VideoPlayPause", "Navigation", "Break"};
    return names.at(static_cast<std::size_t>(action));
}

KeyCode StoredKey(const QString& preference, KeyCode fallback)
{
    // The pointer from `qUtf8Printable` lives only until the end of the full expression, so the
    // value has to be read within this statement.
    return RangedPreference<KeyCode>{qUtf8Printable(preference), fallback, KeyCode::None, KeyCode::Mouse6}
        .Get();
}

} // namespace

bool KeyboardSettings::GetKeyDown(Keys keyId)
{
    // The cheap test comes first, so without a newly pressed key no binding is searched.
    return Input::AnyKeyDown() && KeySession().GetKeyDown(keyId);
}

bool KeyboardSettings::GetKey(Keys keyId)
{
    return Input::AnyKey() && KeySession().GetKey(keyId);
}

KeySelectionData KeyboardSettings::Defaults()
{
    return {{
        {Keys::Left, KeyCode::LeftArrow, KeyCode::PageUp, "Geri", "Previous"},
        {Keys::Right, KeyCode::RightArrow, KeyCode::PageDown, "İleri", "Next"},
        {Keys::MediaFullScreen, KeyCode::F, KeyCode::None, "Medya Tam Ekran", "Media Full Screen"},
        {Keys::VideoPlayPause, KeyCode::Space, KeyCode::None, "Video Oynat / Duraklat", "Play / Pause Video"},
        {Keys::Navigation, KeyCode::N, KeyCode::None, "Gezinme", "Navigation"},
        {Keys::Break, KeyCode::B, KeyCode::None, "Ara", "Break"},
    }};
}

KeySelectionData& KeyboardSettings::KeySession()
{
    if (!s_session)
        Load();
    return *s_session;
}

void KeyboardSettings::Load()
{
    // Replaces the list of bindings, so references to its earlier entries become invalid.
    s_session = Defaults();
    for (KeySelection& binding : *s_session) {
        const QString action = StoredName(binding.KeyId);
        // The default already in the slot serves as the fallback. For `Left` the preference is
        // "Left_id_1", and without a usable stored value LeftArrow stays.
        binding.FirstKey = StoredKey(PreferenceKeys::FirstKey(action), binding.FirstKey);
        binding.SecondaryKey = StoredKey(PreferenceKeys::SecondaryKey(action), binding.SecondaryKey);
    }
}

void KeyboardSettings::Save()
{
    for (const KeySelection& binding : KeySession()) {
        const QString action = StoredName(binding.KeyId);
        Preferences::SetInt(PreferenceKeys::FirstKey(action), static_cast<int>(binding.FirstKey));
        Preferences::SetInt(PreferenceKeys::SecondaryKey(action), static_cast<int>(binding.SecondaryKey));
    }
    Preferences::Save();
}

void KeyboardSettings::ResetToDefaults()
{
    // The session is filled before `Save`, which would otherwise load the stored keys and write
    // those back.
    s_session = Defaults();
    Save();
}

QString KeyboardSettings::DisplayName(KeyCode key)
{
    switch (key) {
    case KeyCode::None:
        return STR::None();
    case KeyCode::Return:
        return STR::Return();
    case KeyCode::Escape:
        return STR::ESC();
    case KeyCode::UpArrow:
        return STR::UpArrowKey();
    case KeyCode::DownArrow:
        return STR::DownArrowKey();
    case KeyCode::RightArrow:
        return STR::RightArrowKey();
    case KeyCode::LeftArrow:
        return STR::LeftArrowKey();
    default:
        return KeyName(key);
    }
}

} // namespace Dravik::VelantoConnect
