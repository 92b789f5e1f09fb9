/*
 * Turns picked files, a picked folder or dropped files into media for a scene. Both pickers open a
 * dialog and continue in a callback, which holds its own copy of the scene pointer because it can
 * run after the picker has returned. Off mobile, picked files pass a refusal check and a size
 * question before they reach the factory, while a folder's files are filtered by extension and
 * split into pictures and videos. The drop and import helpers keep no state between calls.
 */
#include "editor/gallery/MediaImports.h"

#include "core/config/CONST.h"
#include "core/config/InitConfig.h"
#include "core/files/FileManager.h"
#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/gallery/MediaBoxFactory.h"
#include "geodata/tools/MediaFileChecks.h"
#include "storage/editing/Permissions.h"
#include "storage/uploads/FileWizard.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QDir>

namespace Dravik::VelantoConnect {

namespace {

constexpr int MostFilesAtOnce = 50;
constexpr int MostNamesInWarning = 10;

QStringList WithExtension(QStringList paths, const QStringList& extensions)
{
    paths.removeIf([&](const QString& path) { return !extensions.contains(Static::GetFileExtension(path)); });
    return paths;
}

/// A video is stored without being decoded, so only its first box tells it from any other file.
bool BeginsAsVideo(const QString& path)
{
    // An MP4 box starts with a four-byte size followed by a four-byte type, so bytes 4 to 7
    // decide: 00 00 00 18 and then "ftyp" passes. A file shorter than eight bytes yields a cut or
    // empty type and fails, as does one that cannot be opened.
    static const QByteArrayList boxTypes{"ftyp", "moov", "mdat", "free", "skip", "wide"};
    QFile file(path);
    return file.open(QFile::ReadOnly) && boxTypes.contains(file.read(8).mid(4));
}

QString PickerTitle(MediaType type)
{
    switch (type) {
    case MediaType::Picture:
        return STR::Pick("Fotoğraf Ekle", "Add Photo");
    case MediaType::ComparePicture:
        return STR::Pick("Çift Kare Fotoğraf Ekle", "Add Photo Pair");
    case MediaType::Video:
        return STR::Pick("Video Ekle", "Add Video");
    default:
        throw std::out_of_range("type");
    }
}

/// Empty when the choice can be imported.
QString RefusalOf(const QStringList& paths, MediaType type)
{
    // The pair checks come first, so a wrong count for a pair gets the pair's own message. For
    // single media, 51 files are refused for their number, while 50 go on to the size check.
    const bool isPair = type == MediaType::ComparePicture;
    if (isPair && paths.size() > PicturesInPair)
        return STR::Format(STR::ComparePictureLimit(), PicturesInPair);
    if (isPair && paths.size() < PicturesInPair)
        return STR::Format(STR::YouMustSelectXCountOfMedia(), PicturesInPair);
    if (paths.size() > MostFilesAtOnce)
        return STR::Format(STR::SinglePictureLimit(), MostFilesAtOnce);
    if (!DTools::CanImportFiles(paths)) {
        return STR::Format(STR::Required_MaximumFileSizeX(),
                           STR::GetReadableMb(InitConfig::Get().MaxSizePerFileInitial));
    }
    return {};
}

void CheckAndImport(const ScenePtr& scene, const QStringList& paths, MediaType type)
{
    if (const QString refusal = RefusalOf(paths, type); !refusal.isEmpty()) {
        Araclar::uyariPenceresi(refusal);
        return;
    }

    // Captures by value because the confirmation below can run it after this function has
    // returned. A total equal to the warning size still imports at once.
    const Action import = [=] { MediaBoxFactory::CreateMediasFromPaths(paths, type, scene); };
    const float totalMb = FileManager::GetFilesSize(paths);
    if (totalMb <= CONST::ImportFiles_SizeWarningTotalMb) {
        import();
        return;
    }
    Araclar::onayPenceresi(
        STR::Format(STR::ofUploadSizeMayTakeALongTimeContinueAnyway(), STR::GetReadableMb(totalMb)), import);
}

void ImportFolder(const ScenePtr& scene, const QDir& folder)
{
    QStringList files;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        files << folder.filePath(name);
    files = WithExtension(files, uyumluFormatlar);

    if (files.isEmpty()) {
        Araclar::uyariPenceresi(STR::CannotFindAnyCompatibleMediaFileInTargetedFolder());
        return;
    }
    // Names are sorted within each call, but pictures go before videos: 1.mp4 and 2.jpg are handed
    // over as 2.jpg, then 1.mp4. With videos alone, the first call gets an empty list.
    MediaBoxFactory::CreateMediasFromPaths(WithExtension(files, resimFormatlari), MediaType::Picture, scene);
    MediaBoxFactory::CreateMediasFromPaths(WithExtension(files, videoFormatlari), MediaType::Video, scene);
}

} // namespace

void PickMediaFiles(const ScenePtr& scene, MediaType type)
{
    const auto onPicked = [scene, type](const QStringList& paths) {
        // `value(0)` is an empty string for an empty list, so a choice without files ends here
        // too.
        if (paths.value(0).isEmpty())
            return;
        if (Static::IsMobile)
            MediaBoxFactory::CreateMediasFromPaths(paths, type, scene);
        else
            CheckAndImport(scene, paths, type);
    };
    FileDialogs::LoadFilePanel(type == MediaType::Video ? videoFormatlari : resimFormatlari, onPicked, {},
                               true, PickerTitle(type), STR::Add(), QDir::currentPath(),
                               type == MediaType::Video ? STR::Pick("Videolar", "Videos") : STR::Images());
}

void PickMediaFolder(const ScenePtr& scene)
{
    const auto onPicked = [scene](const QString& folder) {
        if (!folder.isEmpty())
            ImportFolder(scene, QDir(folder));
    };
    FileDialogs::SelectFolderPanel(onPicked, {}, STR::SelectFolder(), STR::Select(), QDir::currentPath());
}

QStringList DroppedPictures(const QStringList& paths, const QStringList& extensionsTakenElsewhere)
{
    const QStringList pictures = WithExtension(paths, resimFormatlari);
    // With a.jpg, b.mp4 and c.txt, and mp4 taken elsewhere, 1 + 1 is less than 3 and the user is
    // told; without c.txt the sum matches and nothing is said. The two extension lists must not
    // overlap, or a file counted twice would hide one that is left out.
    if (pictures.size() + WithExtension(paths, extensionsTakenElsewhere).size() < paths.size()) {
        PopRefusal(STR::Pick("Resim olarak yalnızca .png, .jpg ve .jpeg dosyaları bırakılabilir",
                             "Only .png, .jpg and .jpeg files can be dropped as pictures"));
    }
    return pictures;
}

// The path is taken by value because the coroutine may still need it after a suspension, when the
// caller's string can be gone.
Task<DFilePtr> TryImport(FileFormat format, QString path)
{
    try {
        if (format != FileFormat::mp4 || BeginsAsVideo(path))
            co_return co_await FileWizard::ImportFileCoroutine(format, path);
    } catch (...) {
        LogCurrentException();
    }
    co_return nullptr;
}

void WarnOfFailedImports(const QStringList& paths)
{
    if (paths.isEmpty())
        return;

    QStringList lines{STR::Pick("Bu dosyalar okunamadığı için eklenmedi:",
                                "These files could not be read and were not added:")};
    for (const QString& path : paths.mid(0, MostNamesInWarning))
        lines << QFileInfo(path).fileName();
    // With 13 paths, ten names are listed and the last line reads "(+3)".
    if (paths.size() > MostNamesInWarning)
        lines << QString("(+%1)").arg(paths.size() - MostNamesInWarning);
    Araclar::uyariPenceresi(lines.join('\n'));
}

} // namespace Dravik::VelantoConnect
