#include "storage/presents/PresentFiles.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "platform/system/Guarded.h"
#include "platform/system/Preferences.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

bool Write(PresentData& present, const QString& path)
{
    present.Version = InitConfig::Get().DataModelVersion;
    return FileManager::SaveAsJson(present, path);
}

} // namespace

QString Path(const PresentData& present)
{
    return PathOf::PresentsFolder + QString::number(present.Id) + ".dprs";
}

QString CachePath(const PresentData& present)
{
    return PathOf::PresentsFolder + QString::number(present.Id) + ".dprc";
}

bool SaveToDisk(PresentData& present)
{
    return Write(present, Path(present)) && FileManager::DeleteFile(CachePath(present));
}

bool SaveToCache(PresentData& present)
{
    if (!Write(present, CachePath(present)))
        return false;
    EventManager::OnPresentSavedToCache.Raise();
    return true;
}

PresentPtr ReadLocalCopy(int presentId)
{
    const PresentData named{.Id = presentId};
    for (const QString& path : {CachePath(named), Path(named)}) {
        if (!FileManager::IsFileExist(path))
            continue;
        QString error;
        const auto present = Json::TryFromText<PresentPtr>(FileManager::ReadAllBytes(path), &error);
        if (present && *present)
            return *present;
        // Out of the way, so that neither the next save nor a download goes over what it holds.
        if (!SetAside(path, error))
            throw FileError(path + ": " + error);
    }
    return nullptr;
}

std::optional<std::int64_t> SavedCopyDate(const PresentData& present)
{
    std::optional<std::int64_t> date;
    if (const QString path = Path(present); FileManager::IsFileExist(path))
        Guarded([&] {
            if (const auto saved = Json::TryFromText<PresentPtr>(FileManager::ReadAllBytes(path)))
                date = (*saved)->Date;
        });
    return date;
}

QDateTime LastOpenTime(const PresentData& present)
{
    const QString text = Preferences::GetString(PreferenceKeys::LastOpenTime(present.Id));
    const QDateTime time = QDateTime::fromString(text, Qt::ISODate);
    return time.isValid() ? time : QDate(1, 1, 1).startOfDay(Qt::UTC);
}

void SetLastOpenTime(const PresentData& present, const QDateTime& time)
{
    // Not in the locale's form: that drops the seconds and would not read back after a change of language.
    Preferences::SetString(PreferenceKeys::LastOpenTime(present.Id), time.toString(Qt::ISODate));
    Preferences::Save();
}

QString GetDateString(const PresentData& present)
{
    return STR::Format(STR::LastUpdated(), Araclar::DateToString(present._date()));
}

} // namespace Dravik::VelantoConnect
