#include "core/clipboard/Clipboard.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/settings/PreferenceKeys.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"

namespace Dravik::VelantoConnect {

namespace {

constexpr qint64 LifetimeSeconds = 60 * 60;

} // namespace

bool Clipboard::CanPaste(std::string_view typeName)
{
    return Preferences::GetString(PreferenceKeys::ClipboardType).toStdString() == typeName;
}

bool Clipboard::HasAnySubScene()
{
    const GroupPtr group = TryPaste<GroupData>();
    return group ? group->HasAnySubscene() : CanPaste<SceneData>();
}

bool Clipboard::CanPasteLinked()
{
    if (const ScenePtr scene = TryPaste<SceneData>())
        return scene->Id != 0;
    const GroupPtr group = TryPaste<GroupData>();
    return group && group->HasAnyLinkableScene();
}

void Clipboard::TimeoutControl()
{
    if (!Preferences::HasKey(PreferenceKeys::ClipboardDate))
        return;
    const QDateTime copied =
        FileTime::ToDateTime(Preferences::GetString(PreferenceKeys::ClipboardDate).toLongLong());
    if (copied.secsTo(QDateTime::currentDateTimeUtc()) < LifetimeSeconds)
        return;

    FileManager::DeleteFile(PathOf::ClipboardFile);
    Preferences::DeleteKey(PreferenceKeys::ClipboardType);
    Preferences::Save();
}

void Clipboard::Store(const QByteArray& text, std::string_view typeName)
{
    FileManager::WriteAllBytes(PathOf::ClipboardFile, text);
    Preferences::SetString(PreferenceKeys::ClipboardType, QString::fromStdString(std::string(typeName)));
    Preferences::SetString(PreferenceKeys::ClipboardDate, QString::number(FileTime::Now()));
    Preferences::Save();
}

QByteArray Clipboard::Load()
{
    return ReadWholeFile(PathOf::ClipboardFile).value_or(QByteArray());
}

} // namespace Dravik::VelantoConnect
