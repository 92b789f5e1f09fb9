#include "core/clipboard/Clipboard.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "platform/system/Files.h"
#include "platform/system/Preferences.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace Dravik::VelantoConnect {

namespace {

constexpr qint64 LifetimeSeconds = 60 * 60;

} // namespace

bool Clipboard::CanPaste(std::string_view typeName)
{
    // A copy made before the account was noted is anyone's, as it always was.
    const bool isOwn =
        !Preferences::HasKey(KEY_CLIPBOARD_ACCOUNT)
        || Preferences::GetInt(KEY_CLIPBOARD_ACCOUNT) == Preferences::GetInt(PreferenceKeys::LastAccount);
    return isOwn && Preferences::GetString(KEY_CLIPBOARD_TYPE).toStdString() == typeName;
}

bool Clipboard::HasAnySubScene()
{
    const GroupPtr group = TryPaste<GroupData>();
    return group ? group->HasAnySubscene() : Holds<SceneData>();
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
    if (!Preferences::HasKey(KEY_CLIPBOARD_DATE))
        return;
    const QDateTime copied = FileTime::ToDateTime(Preferences::GetString(KEY_CLIPBOARD_DATE).toLongLong());
    if (copied.secsTo(QDateTime::currentDateTimeUtc()) < LifetimeSeconds)
        return;

    FileManager::DeleteFile(PathOf::ClipboardFile);
    Preferences::DeleteKey(KEY_CLIPBOARD_TYPE);
    Preferences::Save();
}

void Clipboard::Store(const QByteArray& text, std::string_view typeName)
{
    // A copy that was never pasted may be damaged: it is kept rather than written over.
    if (Preferences::HasKey(KEY_CLIPBOARD_TYPE) && FileManager::IsFileExist(PathOf::ClipboardFile)) {
        QJsonParseError error{};
        (void)QJsonDocument::fromJson(Load(), &error);
        if (error.error != QJsonParseError::NoError)
            SetAside(PathOf::ClipboardFile, "The copy cannot be read: " + error.errorString());
    }
    FileManager::WriteAllBytes(PathOf::ClipboardFile, text);
    Preferences::SetString(KEY_CLIPBOARD_TYPE, QString::fromStdString(std::string(typeName)));
    Preferences::SetString(KEY_CLIPBOARD_DATE, QString::number(FileTime::Now()));
    // Only the editor copies, and it is open only while an account is signed in: the last one.
    Preferences::SetInt(KEY_CLIPBOARD_ACCOUNT, Preferences::GetInt(PreferenceKeys::LastAccount));
    Preferences::Save();
}

void Clipboard::SetAsideCopy()
{
    if (!SetAside(PathOf::ClipboardFile, "The copy cannot be read"))
        return;
    Preferences::DeleteKey(KEY_CLIPBOARD_TYPE);
    Preferences::Save();
}

QByteArray Clipboard::Load()
{
    return ReadWholeFile(PathOf::ClipboardFile).value_or(QByteArray());
}

} // namespace Dravik::VelantoConnect
