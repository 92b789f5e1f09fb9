#pragma once

#include "core/settings/PreferenceKeys.h"
#include "model/tree/CameraData.h"
#include "model/tree/GroupData.h"
#include "platform/json/Json.h"

namespace Dravik::VelantoConnect {

/// The name under which a record type is noted; only types that have one can be copied.
template <typename Record>
inline constexpr std::nullptr_t ClipboardTypeName = nullptr;
template <>
inline constexpr auto ClipboardTypeName<SceneData> = "SceneData";
template <>
inline constexpr auto ClipboardTypeName<GroupData> = "GroupData";
template <>
inline constexpr auto ClipboardTypeName<MediaBoxData> = "MediaBoxData";
template <>
inline constexpr auto ClipboardTypeName<CameraData> = "CameraData";

/// The editor's own clipboard. It holds one record, also across a restart within the hour. What an account
/// copied is pasted only by that account: it may hold its unsaved edits.
class Clipboard
{
public:
    static constexpr auto KEY_CLIPBOARD_TYPE = PreferenceKeys::ClipboardType;
    static constexpr auto KEY_CLIPBOARD_DATE = PreferenceKeys::ClipboardDate;
    static constexpr auto KEY_CLIPBOARD_ACCOUNT = PreferenceKeys::ClipboardAccount;

    /// Throws `FileError`, and then still holds the earlier copy.
    template <typename Record>
    static void Copy(const Record& record)
    {
        Store(Json::ToText(record), ClipboardTypeName<Record>);
    }

    static bool CanPaste(std::string_view typeName);
    template <typename Record>
    static bool CanPaste()
    {
        return CanPaste(ClipboardTypeName<Record>);
    }

    /// Reads the copy as a `Record`, whatever it was; null when it cannot be read.
    template <typename Record>
    static std::shared_ptr<Record> Paste()
    {
        return Json::TryFromText<std::shared_ptr<Record>>(Load()).value_or(nullptr);
    }

    /// Null unless a readable `Record` is held. A copy noted as a `Record` that cannot be read is set aside.
    template <typename Record>
    static std::shared_ptr<Record> TryPaste()
    {
        if (!CanPaste<Record>())
            return nullptr;
        std::shared_ptr<Record> record = Paste<Record>();
        if (!record)
            SetAsideCopy();
        return record;
    }

    /// A readable `Record` is held. A menu asks this, so that a paste it offers always gives something.
    template <typename Record>
    static bool Holds()
    {
        return TryPaste<Record>() != nullptr;
    }

    /// A scene is held, or a group with one below it.
    static bool HasAnySubScene();
    /// The same for a scene that the server knows, which is what a linked paste needs.
    static bool CanPasteLinked();

    /// Drops a copy that is an hour old. For start-up.
    static void TimeoutControl();

private:
    static void Store(const QByteArray& text, std::string_view typeName);
    static void SetAsideCopy();
    static QByteArray Load();
};

} // namespace Dravik::VelantoConnect
