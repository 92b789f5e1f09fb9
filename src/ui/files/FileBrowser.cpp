/*
 * Drives a dialog that lets the user walk through folders and hands the chosen paths to one
 * callback. The view changes the folder, name and selection through properties, and each folder
 * change lists the entries anew. Our own view ends in Confirm(), which checks the name against the
 * disk, while the system's dialog delivers its answer to accept(). Both end in Finish(), which
 * closes the dialog and calls back, with an empty list for a cancel.
 */
#include "ui/files/FileBrowser.h"

#include "core/text/STR.h"
#include "ui/Araclar.h"
#include "ui/canvas/GeneralCanvas.h"

#include <QGuiApplication>

namespace Dravik::VelantoConnect {

FileBrowser::FileBrowser(FileRequest request, const QString& view)
    : DialogBox(Blocking::Yes, view)
    , m_mode(request.Mode)
    , m_filterName(request.FilterName)
    , m_onClosed(std::move(request.OnClosed))
    , m_fileName(request.FileName.replace('/', '-'))
{
    m_asksToReplace = request.AsksToReplace;
    for (const QString& extension : request.Extensions) {
        // Keeps what follows the last dot, so "png", ".png" and "*.png" all become "png".
        if (!extension.isEmpty())
            m_extensions << extension.section('.', -1);
    }
    // Has to follow the loop above, because WithExtension() takes the first entry of m_extensions.
    if (!m_fileName.isEmpty())
        m_fileName = WithExtension(m_fileName);
    const QString verb = m_mode == SaveFile ? STR::Save() : STR::Select();
    m_title = request.Title.isEmpty() ? verb : request.Title;
    m_confirmText = request.ButtonText.isEmpty() ? verb : request.ButtonText;
    // Otherwise m_folder stays at the home folder it was initialised with.
    if (QFileInfo(request.Folder).isDir())
        m_folder.setPath(request.Folder);
    List();
}

QStringList FileBrowser::Patterns() const
{
    QStringList patterns;
    for (const QString& extension : m_extensions)
        patterns << "*." + extension;
    return patterns.isEmpty() ? QStringList{"*"} : patterns;
}

QString FileBrowser::FilterText() const
{
    const QString patterns = Patterns().join(' ');
    return m_filterName.isEmpty() ? patterns : m_filterName + " (" + patterns + ")";
}

void FileBrowser::SetFolder(const QString& path)
{
    // A relative name or ".." is resolved against the open folder, while an absolute path replaces
    // it.
    const QString absolute = QDir::cleanPath(m_folder.absoluteFilePath(path));
    if (QFileInfo(absolute).isDir())
        m_folder.setPath(absolute);
    // A name typed for saving survives the change of folder; when opening, it belonged to the old
    // folder and is dropped. SetFileName() also clears the selection and the refusal.
    SetFileName(m_mode == SaveFile ? m_fileName : QString());
    List();
}

void FileBrowser::SetAllFiles(bool allFiles)
{
    m_allFiles = allFiles;
    List();
}

void FileBrowser::SetFileName(const QString& name)
{
    m_fileName = name;
    m_selection.clear();
    m_refusal.clear();
    emit changed();
}

void FileBrowser::List()
{
    // AllDirs exempts folders from the name patterns, so they can still be entered while only
    // "*.png" is listed. Picking a folder adds no files to the list.
    const auto kinds =
        QDir::AllDirs | QDir::NoDotAndDotDot | (m_mode == PickFolder ? QDir::Filters() : QDir::Files);
    const auto order = QDir::DirsFirst | QDir::Name | QDir::IgnoreCase | QDir::LocaleAware;
    m_entries.clear();
    for (const QFileInfo& entry :
         m_folder.entryInfoList(m_allFiles ? QStringList{"*"} : Patterns(), kinds, order))
        m_entries << QVariantMap{{"name", entry.fileName()}, {"isFolder", entry.isDir()}};
    emit folderChanged();
}

void FileBrowser::activate(const QString& name)
{
    if (QFileInfo(m_folder, name).isDir()) {
        SetFolder(name);
        return;
    }
    // With OpenFiles, a click toggles one file and leaves the others selected. Shift adds a range
    // instead, but only while the file clicked before is still selected. The other modes hold a
    // single file.
    if (m_mode != OpenFiles)
        m_selection = {name};
    else if (QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)
             && m_selection.contains(m_anchor))
        SelectRange(m_anchor, name);
    else if (!m_selection.removeOne(name))
        m_selection << name;
    m_anchor = name;
    // This joined text is for display. Confirm() reads m_selection first, so names that contain a
    // comma do no harm.
    m_fileName = m_selection.join(", ");
    m_refusal.clear();
    emit changed();
}

void FileBrowser::SelectRange(const QString& from, const QString& to)
{
    QStringList files;
    for (const QVariant& entry : std::as_const(m_entries)) {
        if (!entry.toMap().value("isFolder").toBool())
            files << entry.toMap().value("name").toString();
    }
    // By value: minmax of two temporaries would hand back references to them.
    const qsizetype fromIndex = files.indexOf(from);
    // Indices count files only, as folders were left out above. From index 4 to index 1, first is
    // 1, last is 4, and mid(1, 4) takes four files.
    const qsizetype toIndex = files.indexOf(to);
    const qsizetype first = std::min(fromIndex, toIndex);
    const qsizetype last = std::max(fromIndex, toIndex);
    // indexOf() gives -1 for a name no longer listed, which makes the smaller index negative.
    if (first < 0)
        return;
    for (const QString& name : files.mid(first, last - first + 1)) {
        if (!m_selection.contains(name))
            m_selection << name;
    }
}

void FileBrowser::accept(const QList<QUrl>& urls)
{
    // An empty list passes through to Finish() and so counts as a cancel. If the user refuses to
    // replace the completed name, the whole dialog is cancelled as well.
    QStringList paths;
    for (const QUrl& url : urls)
        paths << url.toLocalFile();
    // The system has asked about replacing the name as it was typed, not about that name with its extension.
    if (m_mode == SaveFile && !paths.isEmpty() && WithExtension(paths.first()) != paths.first())
        Guarded([&] { ConfirmSave(WithExtension(paths.first()), [this] { Cancel(); }); });
    else
        Guarded([&] { Finish(paths); });
}

void FileBrowser::PollInput()
{
    if (GeneralCanvas::TakeKey({KeyCode::Escape}))
        cancel();
}

void FileBrowser::Confirm()
{
    // There is at least one path, because the typed name stands in for an empty selection. That
    // makes first() valid below. A whole path typed as the name stays as it is, since
    // absoluteFilePath() leaves absolute paths alone.
    QStringList paths;
    for (const QString& name : m_selection.isEmpty() ? QStringList{m_fileName} : m_selection)
        paths << QDir::cleanPath(m_folder.absoluteFilePath(name));
    const QFileInfo first(paths.first());
    // Without a name the path is the open folder's own; should that folder have gone meanwhile, it must
    // not become the name of the file saved.
    const bool unnamed = m_selection.isEmpty() && m_fileName.isEmpty();

    // The order matters: a folder is the answer only when picking folders, and in the other modes
    // naming one opens it. With no name in PickFolder the open folder itself is taken.
    if (m_mode == PickFolder ? first.isDir() : m_mode != SaveFile && first.isFile()) {
        Finish(paths);
    } else if (first.isDir() && !m_fileName.isEmpty()) {
        // Cleared first, because SetFolder() keeps the name when saving and the folder's name
        // would be left as the file's.
        m_fileName.clear();
        SetFolder(paths.first());
    } else if (m_mode == SaveFile && !unnamed && !first.isDir() && first.dir().exists()) {
        ConfirmSave(WithExtension(paths.first()));
    } else {
        Change(m_refusal, RefusalOf(unnamed));
    }
}

QString FileBrowser::RefusalOf(bool unnamed) const
{
    if (unnamed && m_mode != PickFolder)
        return m_mode == SaveFile ? STR::Pick("Dosyaya bir ad verin.", "Give the file a name.")
                                  : STR::Pick("Bir dosya seçin.", "Choose a file.");
    if (m_mode == PickFolder)
        return STR::Pick("Böyle bir klasör yok.", "There is no such folder.");
    if (m_mode == SaveFile)
        return STR::Pick("Bu dosyanın klasörü yok.", "The folder of this file does not exist.");
    return STR::Pick("Böyle bir dosya yok.", "There is no such file.");
}

QString FileBrowser::WithExtension(const QString& path) const
{
    const QString ending = m_extensions.isEmpty() ? QString() : '.' + m_extensions.first();
    // Without extensions the ending is empty, every path ends with it, and the path stays
    // unchanged. With "png", "Plan.PNG" is kept and "plan.v2" becomes "plan.v2.png".
    return path.endsWith(ending, Qt::CaseInsensitive) ? path : path + ending;
}

void FileBrowser::ConfirmSave(const QString& path, Action onRefused)
{
    // A path that is free, or a caller that does its own asking, goes straight to Finish().
    if (!m_asksToReplace || !QFileInfo::exists(path)) {
        Finish({path});
        return;
    }
    const QString question =
        STR::Pick("\"%1\" zaten var. Üzerine yazılsın mı?", "\"%1\" already exists. Replace it?");
    Araclar::onayPenceresi(
        question.arg(QFileInfo(path).fileName()), [this, path] { Finish({path}); }, std::move(onRefused));
}

void FileBrowser::Finish(const QStringList& paths)
{
    // The callback runs after closing and is still read from this object, so Close() must not
    // destroy it at once.
    Close();
    Invoke(m_onClosed, paths);
}

} // namespace Dravik::VelantoConnect
