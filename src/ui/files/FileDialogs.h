#pragma once

#include "platform/loop/Event.h"

#include <QStringList>

namespace Dravik::VelantoConnect {

/// The dialogs that pick files and folders: the system's on a desktop that offers them, else our own
/// browser. Extensions are given without the dot.
class FileDialogs
{
public:
    using PathAction = std::function<void(const QString&)>;

    /// A cancel also calls `OnLoadFileSelected`, with no paths; `OnLoadFileCancel` is never called. The
    /// extensions form one filter, named `filterName`, or like the window when that is empty.
    static void LoadFilePanel(const QStringList& allowedExtensions,
                              std::function<void(const QStringList&)> OnLoadFileSelected,
                              Action OnLoadFileCancel = {}, bool multiSelect = false,
                              const QString& windowTitle = {}, const QString& selectButtonText = {},
                              const QString& defaultDirectory = {}, const QString& filterName = {});

    static void SelectFolderPanel(PathAction OnSelectFolder, Action OnSelectFolderCancel = {},
                                  const QString& windowTitle = {}, const QString& selectButtonText = {},
                                  const QString& defaultDirectory = {});

    /// A cancel calls `OnSaveFileCancel` on mobile, and `OnSaveFileSelected` with an empty path on desktop.
    /// Without `asksToReplace`, asking about an existing file is the caller's part.
    static void SaveFilePanel(const QString& fileExtension, PathAction OnSaveFileSelected,
                              Action OnSaveFileCancel = {}, const QString& windowTitle = {},
                              const QString& saveButtonText = {}, const QString& defaultDirectory = {},
                              const QString& defaultFileName = {}, bool asksToReplace = true);

    /// Lets the desktop edition use the system's dialogs. Without this call, as in tests, it never does.
    static void AllowSystemDialogs();
};

} // namespace Dravik::VelantoConnect
