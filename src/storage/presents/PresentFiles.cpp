#include "storage/presents/PresentFiles.h"

#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/EventManager.h"
#include "core/text/STR.h"
#include "platform/system/Files.h"
#include "platform/system/Guarded.h"
#include "platform/system/Log.h"
#include "platform/system/Preferences.h"
#include "server/session/DeviceAccount.h"
#include "storage/presents/Fingerprint.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

std::vector<UnsavedEditsPrint*> s_prints;

void NoteWrite(const QString& path, QByteArrayView bytes)
{
    QString print;
    for (UnsavedEditsPrint* watch : s_prints) {
        if (watch->Path() == path) {
            if (print.isEmpty())
                print = Fingerprint::Of(bytes);
            watch->SetWritten(print);
        }
    }
}

bool Write(PresentData& present, const QString& path)
{
    present.Version = InitConfig::Get().DataModelVersion;
    const QByteArray text =
        Json::ToText(present, FileManager::json_beautify ? JsonStyle::Indented : JsonStyle::Compact);
    if (QString error; !WriteFileSafely(path, text, &error)) {
        Log::Error("SaveAsJson Failed: PresentData\nPath: " + path + "   Error: " + error);
        return false;
    }
    NoteWrite(path, text);
    return true;
}

/// Who made the edits. Before that was recorded only the owner could have: nobody else may edit.
int WriterOf(const PresentData& unsavedEdits)
{
    return unsavedEdits.EditedBy != 0 ? unsavedEdits.EditedBy : unsavedEdits.UserId;
}

/// What the unsaved-edits file says of who made them, read without the rest of the tree.
struct StoredWriter
{
    int UserId = 0;
    int EditedBy = 0;

    JSON_FIELDS(UserId, EditedBy)
};

/// The maker of the unsaved edits on the device; none without the file, or when it cannot be read.
std::optional<int> StoredWriterOf(const PresentData& present)
{
    std::optional<int> writer;
    if (const QString path = CachePath(present); FileManager::IsFileExist(path))
        Guarded([&] {
            if (const auto stored = Json::TryFromText<StoredWriter>(FileManager::ReadAllBytes(path)))
                writer = WriterOf(PresentData{.UserId = stored->UserId, .EditedBy = stored->EditedBy});
        });
    return writer;
}

/// A writer of 0 is not known at all, so its edits are taken as they always were.
bool IsAnotherAccount(int writer)
{
    return writer != 0 && writer != DeviceAccount::Current();
}

bool IsDeviceAccount(int writer)
{
    return DeviceAccount::Current() != 0 && !IsAnotherAccount(writer);
}

bool HoldsAnotherAccountsEdits(const PresentData& present)
{
    const std::optional<int> writer = StoredWriterOf(present);
    return writer && IsAnotherAccount(*writer);
}

/// The record holds no edits of another account's, and neither does the file that it would go over.
bool MayKeepAsOwnEdits(const PresentData& present)
{
    if (present.EditedBy != 0)
        return !IsAnotherAccount(present.EditedBy);
    return !HoldsAnotherAccountsEdits(present);
}

} // namespace

UnsavedEditsPrint::UnsavedEditsPrint(const PresentData& present)
    : m_path(CachePath(present))
{
    s_prints.push_back(this);
}

UnsavedEditsPrint::~UnsavedEditsPrint()
{
    std::erase(s_prints, this);
}

QString UnsavedEditsPrint::Value() const
{
    if (m_written)
        return *m_written;
    std::optional<QByteArray> bytes;
    Guarded(
        [&] { bytes = FileManager::IsFileExist(m_path) ? FileManager::ReadAllBytes(m_path) : QByteArray(); });
    return bytes ? Fingerprint::Of(*bytes) : QString();
}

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
    present.EditedBy = 0;
    return Write(present, Path(present)) && DiscardUnsavedEdits(present);
}

bool SaveToCache(PresentData& present)
{
    if (!MayKeepAsOwnEdits(present)) {
        Log::Warning("Unsaved edits of another account are kept: " + CachePath(present));
        return false;
    }
    present.EditedBy = DeviceAccount::Current();
    if (!Write(present, CachePath(present)))
        return false;
    EventManager::OnPresentSavedToCache.Raise();
    return true;
}

bool AreOwnEdits(const PresentData& unsavedEdits)
{
    return IsDeviceAccount(WriterOf(unsavedEdits));
}

bool HasUnsavedEdits(const PresentData& present)
{
    const std::optional<int> writer = StoredWriterOf(present);
    return writer && IsDeviceAccount(*writer);
}

bool DiscardUnsavedEdits(const PresentData& present)
{
    // Edits that cannot be read go, as they always did.
    if (HoldsAnotherAccountsEdits(present))
        return true;
    if (!FileManager::DeleteFile(CachePath(present)))
        return false;
    NoteWrite(CachePath(present), {});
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
        if (present && *present) {
            const bool isSavedCopy = path == Path(named);
            if (isSavedCopy)
                (*present)->EditedBy = 0;
            // Another account's edits stay as they are, for that account.
            if (isSavedCopy || AreOwnEdits(**present))
                return *present;
            continue;
        }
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
