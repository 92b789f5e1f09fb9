#pragma once

#include "ui/dialogs/DialogBox.h"

#include <QDir>

namespace Dravik::VelantoConnect {

struct FileRequest;

/// A dialog that picks files or a folder. Its view is either our own browser or the system's dialog.
class FileBrowser : public DialogBox
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(Mode mode MEMBER m_mode CONSTANT)
    Q_PROPERTY(QStringList patterns READ Patterns CONSTANT)
    Q_PROPERTY(QString filterText READ FilterText CONSTANT)
    Q_PROPERTY(QUrl folderUrl READ FolderUrl NOTIFY folderChanged)
    Q_PROPERTY(QString folder READ Folder WRITE SetFolder NOTIFY folderChanged)
    /// Folders first; each is a map of `name` and `isFolder`.
    Q_PROPERTY(QVariantList entries MEMBER m_entries NOTIFY folderChanged)
    Q_PROPERTY(bool allFiles MEMBER m_allFiles WRITE SetAllFiles NOTIFY folderChanged)
    /// A name in the folder, or a whole path.
    Q_PROPERTY(QString fileName MEMBER m_fileName WRITE SetFileName NOTIFY changed)
    Q_PROPERTY(QStringList selection MEMBER m_selection NOTIFY changed)
    /// Why the name given was not taken, or empty.
    Q_PROPERTY(QString refusal MEMBER m_refusal NOTIFY changed)

public:
    enum Mode { OpenFile, OpenFiles, SaveFile, PickFolder };
    Q_ENUM(Mode)

    FileBrowser(FileRequest request, const QString& view);

    QStringList Patterns() const;
    QString FilterText() const;
    QString Folder() const { return m_folder.absolutePath(); }
    QUrl FolderUrl() const { return QUrl::fromLocalFile(Folder()); }
    /// A path that is no folder is ignored.
    void SetFolder(const QString& path);
    void SetAllFiles(bool allFiles);
    void SetFileName(const QString& name);

    Q_INVOKABLE void goHome() { SetFolder(QDir::homePath()); }
    /// Enters a folder, or selects a file.
    Q_INVOKABLE void activate(const QString& name);
    /// The answer of the system's dialog.
    Q_INVOKABLE void accept(const QList<QUrl>& urls);

    void PollInput() override;

signals:
    void folderChanged();

private:
    void Confirm() override;
    void Cancel() override { Finish({}); }
    QString WithExtension(const QString& path) const;
    void ConfirmSave(const QString& path, Action onRefused = {});
    void Finish(const QStringList& paths);
    /// Says why a name cannot be taken: there is none, or what it names is missing.
    QString RefusalOf(bool unnamed) const;
    void List();
    /// Adds the files from one name to the other, both included, in the order shown.
    void SelectRange(const QString& from, const QString& to);

    Mode m_mode;
    QStringList m_extensions;
    QString m_filterName;
    std::function<void(const QStringList&)> m_onClosed;
    QDir m_folder = QDir::home();
    QVariantList m_entries;
    bool m_allFiles = false;
    QString m_fileName;
    QStringList m_selection;
    /// The file last clicked, where a range chosen with Shift begins.
    QString m_anchor;
    QString m_refusal;
    bool m_asksToReplace = true;
};

struct FileRequest
{
    FileBrowser::Mode Mode = FileBrowser::OpenFile;
    QString Title;
    QString ButtonText;
    QString Folder;
    QString FileName;
    QStringList Extensions;
    /// What the list of file types calls the extensions.
    QString FilterName;
    bool AsksToReplace = true;
    /// Gets no paths when the user cancels.
    std::function<void(const QStringList&)> OnClosed;
};

} // namespace Dravik::VelantoConnect
