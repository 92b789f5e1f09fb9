/*
 * Reads a presentation from JSON in two passes: the first takes just the version, which decides
 * whether the text is upgraded, read directly or refused. A refusal shows its message and returns
 * null.
 */
#include "storage/presents/Loader.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/text/STR.h"
#include "model/legacy/Version1.h"
#include "storage/editing/Permissions.h"

namespace Dravik::VelantoConnect {

namespace Version {

namespace {

/// All that the formats have in common.
struct Stamp
{
    int Version = 0;

    JSON_FIELDS(Version)
};

int CurrentVersion()
{
    return InitConfig::Get().DataModelVersion;
}

} // namespace

PresentPtr Loader::LoadFromPath(const QString& path)
{
    PresentPtr present;
    // A refused version returns null without an exception, so the general reading error is not
    // shown on top of its own message.
    if (!Guarded([&] { present = LoadFromJson(FileManager::ReadAllBytes(path)); }))
        PopRefusal(STR::ErrorOnReadingPresent());
    return present;
}

PresentPtr Loader::LoadFromJson(const QByteArray& text)
{
    const int version = Json::FromText<Stamp>(text).Version;
    if (version < CurrentVersion())
        return Upgrade(version, text);
    if (version == CurrentVersion())
        return Direct(text);
    PopRefusal(STR::ToOpenThisPresentationPleaseUpdateYourApplication());
    return nullptr;
}

PresentPtr Loader::Upgrade(int version, const QByteArray& text)
{
    // Version 1 is the one old format with an upgrade. If the current version were 4, a text of
    // version 2 would be refused with both numbers in the message.
    if (version == 1)
        return Json::FromText<Version1::PresentationData>(text).Upgrade(CurrentVersion());
    PopRefusal(STR::Format(STR::UpgradingFromVersionToVersion(), version, CurrentVersion()));
    return nullptr;
}

PresentPtr Loader::Direct(const QByteArray& text)
{
    return Json::FromText<PresentPtr>(text);
}

} // namespace Version

} // namespace Dravik::VelantoConnect
