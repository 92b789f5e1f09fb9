/*
 * Opens the file and folder dialogs for the rest of the program. Each panel function packs its
 * arguments into a FileRequest and passes it to Show(), which picks a start folder, chooses
 * between the system's view and our own, and opens a FileBrowser. Show() also wraps the callback
 * so that the folder of a successful choice is stored and offered next time. The panels return at
 * once; the answer arrives later through the callbacks.
 */
#include "ui/files/FileDialogs.h"

#include "core/files/PathOf.h"
#include "core/settings/PreferenceKeys.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/system/Preferences.h"
#include "ui/Araclar.h"
#include "ui/files/FileBrowser.h"

#include <QDir>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace Dravik::VelantoConnect {

namespace {

// Stays false until AllowSystemDialogs() runs, and Show() reads it anew for each dialog.
bool g_hasSystemDialogs = false;

bool IsInside(const QString& path, const QString& folder)
{
    // The added slash makes the comparison stop at whole folder names: "/data/app2" is not inside
    // "/data/app", though the bare text starts with it. A folder counts as inside itself.
    const QString inner = QDir::cleanPath(path) + '/';
    const QString outer = QDir::cleanPath(folder) + '/';
    return inner.startsWith(outer);
}

/// The working folder (the source tree, when run from it) and the program's own data are no places of the
/// user's, whatever the caller asks.
bool IsUsersFolder(const QString& folder)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return false;
    if (QDir::cleanPath(folder) == QDir::cleanPath(QDir::currentPath()))
        return false;
    // An empty data path has to be let through here: IsInside() would turn it into "/", with which
    // every absolute Unix path begins.
    return PathOf::Data.isEmpty() || !IsInside(folder, PathOf::Data);
}

/// A folder of the user's that the caller names, else the folder of the last choice, else the home folder.
QString StartFolder(const QString& requested)
{
    if (IsUsersFolder(requested))
        return requested;
    // The stored folder is checked again, since it may have been deleted since the last choice.
    const QString last = Preferences::GetString(PreferenceKeys::LastFileFolder);
    return IsUsersFolder(last) ? last : QDir::homePath();
}

void Remember(const QStringList& paths, bool areFolders)
{
    // A cancel delivers no paths and leaves the remembered folder as it was.
    if (paths.isEmpty())
        return;
    const QFileInfo chosen(paths.first());
    // A picked folder is remembered itself, a file by the folder that holds it: "/home/maps/a.png"
    // stores "/home/maps". With several files the first one decides.
    const QString folder = areFolders ? chosen.absoluteFilePath() : chosen.absolutePath();
    DCache::LastDirectory = folder;
    Preferences::SetString(PreferenceKeys::LastFileFolder, folder);
}

void Show(FileRequest request)
{
    const bool system = g_hasSystemDialogs && !Static::IsMobile;
    request.Folder = StartFolder(request.Folder);
    // Remembering comes before the caller's callback, so a dialog opened from within that callback
    // already starts in the new folder.
    request.OnClosed = [onClosed = std::move(request.OnClosed),
                        areFolders = request.Mode == FileBrowser::PickFolder](const QStringList& paths) {
        Remember(paths, areFolders);
        Invoke(onClosed, paths);
    };
    (new FileBrowser(std::move(request), system ? "SystemFileDialog" : "FileBrowserView"))->Open();
}

/// Warns when the mobile edition may not use the device's storage.
bool CheckStoragePermission()
{
    // The home folder stands for the device's storage. If it does not exist, nothing is reported
    // and the panel goes ahead.
    const QFileInfo storage(QDir::homePath());
    if (!Static::IsMobile || !storage.exists() || (storage.isReadable() && storage.isWritable()))
        return true;
    Araclar::uyariPenceresi(STR::RequiresReadWritePermission());
    return false;
}

auto FirstPathOr(FileDialogs::PathAction onChosen, Action onCancel)
{
    // Captures by value, because the dialog answers long after this function and its parameters
    // are gone. Only the first path is passed on.
    return [=](const QStringList& paths) {
        paths.isEmpty() ? Invoke(onCancel) : Invoke(onChosen, paths.first());
    };
}

} // namespace

void FileDialogs::LoadFilePanel(const QStringList& allowedExtensions,
                                std::function<void(const QStringList&)> OnLoadFileSelected, Action,
                                bool multiSelect, const QString& windowTitle, const QString& selectButtonText,
                                const QString& defaultDirectory, const QString& filterName)
{
    // A cancel needs no handling of its own here: the callback gets the list from FileBrowser as
    // it is, empty or not.
    Show({.Mode = multiSelect ? FileBrowser::OpenFiles : FileBrowser::OpenFile,
          .Title = windowTitle,
          .ButtonText = selectButtonText,
          .Folder = defaultDirectory,
          .Extensions = allowedExtensions,
          .FilterName = filterName.isEmpty() ? windowTitle : filterName,
          .OnClosed = std::move(OnLoadFileSelected)});
}

void FileDialogs::SelectFolderPanel(PathAction OnSelectFolder, Action OnSelectFolderCancel,
                                    const QString& windowTitle, const QString& selectButtonText,
                                    const QString& defaultDirectory)
{
    // Without permission neither callback is called; the warning is the only response.
    if (!CheckStoragePermission())
        return;
    Show({.Mode = FileBrowser::PickFolder,
          .Title = windowTitle,
          .ButtonText = selectButtonText,
          .Folder = defaultDirectory,
          .OnClosed = FirstPathOr(std::move(OnSelectFolder), std::move(OnSelectFolderCancel))});
}

void FileDialogs::SaveFilePanel(const QString& fileExtension, PathAction OnSaveFileSelected,
                                Action OnSaveFileCancel, const QString& windowTitle,
                                const QString& saveButtonText, const QString& defaultDirectory,
                                const QString& defaultFileName, bool asksToReplace)
{
    if (!CheckStoragePermission())
        return;
    // Replaces whatever cancel handler the caller gave. It holds its own copy of
    // OnSaveFileSelected, since the original is moved into the request below.
    if (!Static::IsMobile)
        OnSaveFileCancel = [OnSaveFileSelected] { Invoke(OnSaveFileSelected, QString()); };
    // On mobile the suggested name is dropped and the user starts with an empty one. An empty
    // extension is skipped by the constructor of FileBrowser, so the name then gets no ending.
    Show({.Mode = FileBrowser::SaveFile,
          .Title = windowTitle,
          .ButtonText = saveButtonText,
          .Folder = defaultDirectory,
          .FileName = Static::IsMobile ? QString() : defaultFileName,
          .Extensions = {fileExtension},
          .AsksToReplace = asksToReplace,
          .OnClosed = FirstPathOr(std::move(OnSaveFileSelected), std::move(OnSaveFileCancel))});
}

// Needs a running QGuiApplication, because the platform theme is created along with it.
void FileDialogs::AllowSystemDialogs()
{
    // Where the desktop has none, Qt would fall back on a bare dialog that cannot name a new file.
    g_hasSystemDialogs =
        QGuiApplicationPrivate::platformTheme()->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

} // namespace Dravik::VelantoConnect
