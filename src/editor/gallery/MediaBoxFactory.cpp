/*
 * Imports files in the background, groups them into boxes and appends these to the scene named at
 * the start. RunBatch waits for its turn and imports one file after another; AddToScene then
 * announces each box and saves once.
 */
#include "editor/gallery/MediaBoxFactory.h"

#include "core/state/Static.h"
#include "core/text/STR.h"
#include "editor/columns/TreeLookup.h"
#include "editor/gallery/MediaImports.h"
#include "model/Records.h"
#include "platform/loop/Waits.h"
#include "storage/editing/TreeEditing.h"
#include "storage/uploads/UploadRequests.h"
#include "ui/Araclar.h"

#include <QScopeGuard>

namespace Dravik::VelantoConnect {

namespace {

/// One box for each file, or one for a pair.
std::vector<MediaBoxPtr> BoxesFor(const std::vector<DFilePtr>& files, MediaType type)
{
    std::vector<MediaBoxPtr> boxes;
    for (const DFilePtr& file : files) {
        // Two files of type ComparePicture give one box with two files, while two of type Picture
        // give two boxes.
        if (boxes.empty() || type != MediaType::ComparePicture)
            boxes.push_back(std::make_shared<MediaBoxData>(MediaBoxData{.MediaType = type}));
        boxes.back()->MediaDatas.push_back(file);
    }
    return boxes;
}

void AddToScene(const ScenePtr& scene, const std::vector<DFilePtr>& files, MediaType type)
{
    // The scene may have been deleted during the import. No box will refer to the new files then,
    // so they are deleted too.
    if (!IsInOpenTree(scene)) {
        std::ranges::for_each(files, TryDelete);
        return;
    }
    for (const MediaBoxPtr& box : BoxesFor(files, type)) {
        scene->Medias.push_back(box);
        MediaBoxFactory::OnMediaCreated.Raise(box);
    }
    if (!files.empty())
        Save(Static::ActivePresent, true);
}

} // namespace

void MediaBoxFactory::CreateMediasFromPaths(const QStringList& paths, MediaType type, const ScenePtr& scene)
{
    if (type == MediaType::ComparePicture && paths.size() > PicturesInPair)
        Araclar::uyariPenceresi(STR::Required_2PicturesForComparePicture());
    else if (!paths.isEmpty())
        Araclar::RunLongTasks().Run(RunBatch(paths, type, scene));
}

Task<> MediaBoxFactory::RunBatch(QStringList paths, MediaType type, ScenePtr scene)
{
    // Works like a queue ticket: the first batch draws 0 and starts at once, the second draws 1
    // and waits until one batch has ended.
    const int turn = s_startedBatches++;
    // Counts the batch as ended however the coroutine is left, even by an exception; otherwise the
    // batches behind it would wait forever.
    const auto giveWay = qScopeGuard([] { ++s_endedBatches; });
    co_await WaitUntil([turn] { return s_endedBatches >= turn; });

    const FileFormat format = type == MediaType::Video ? FileFormat::mp4 : FileFormat::jpg;
    std::vector<DFilePtr> files;
    QStringList failed;
    Araclar::Progress_Start(STR::ProcessingMedias(), static_cast<int>(paths.size()));
    for (const QString& path : paths) {
        if (const DFilePtr file = co_await TryImport(format, path))
            files.push_back(file);
        else
            failed << path;
        Araclar::Progress_Update();
    }

    AddToScene(scene, files, type);
    WarnOfFailedImports(failed);
}

} // namespace Dravik::VelantoConnect
