#include "ui/files/FileDialogs.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "ui/Araclar.h"
#include "ui/files/FileBrowser.h"

#include <QDir>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformtheme.h>

namespace Dravik::VelantoConnect {

namespace {

bool g_hasSystemDialogs = false;

void Show(FileRequest request)
{
    const bool system = g_hasSystemDialogs && !Static::IsMobile;
    (new FileBrowser(std::move(request), system ? "SystemFileDialog" : "FileBrowserView"))->Open();
}

/// Warns when the mobile edition may not use the device's storage.
bool CheckStoragePermission()
{
    const QFileInfo storage(QDir::homePath());
    if (!Static::IsMobile || !storage.exists() || (storage.isReadable() && storage.isWritable()))
        return true;
    Araclar::uyariPenceresi(STR::RequiresReadWritePermission());
    return false;
}

auto FirstPathOr(FileDialogs::PathAction onChosen, Action onCancel)
{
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
    if (!Static::IsMobile)
        OnSaveFileCancel = [OnSaveFileSelected] { Invoke(OnSaveFileSelected, QString()); };
    Show({.Mode = FileBrowser::SaveFile,
          .Title = windowTitle,
          .ButtonText = saveButtonText,
          .Folder = defaultDirectory,
          .FileName = Static::IsMobile ? QString() : defaultFileName,
          .Extensions = {fileExtension},
          .AsksToReplace = asksToReplace,
          .OnClosed = FirstPathOr(std::move(OnSaveFileSelected), std::move(OnSaveFileCancel))});
}

void FileDialogs::AllowSystemDialogs()
{
    // Where the desktop has none, Qt would fall back on a bare dialog that cannot name a new file.
    g_hasSystemDialogs =
        QGuiApplicationPrivate::platformTheme()->usePlatformNativeDialog(QPlatformTheme::FileDialog);
}

} // namespace Dravik::VelantoConnect
