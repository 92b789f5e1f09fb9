#include "storage/drops/BundleImporter.h"

#include "core/files/PathOf.h"
#include "core/text/STR.h"
#include "model/DCache.h"
#include "platform/input/Input.h"
#include "platform/system/Files.h"
#include "ui/Araclar.h"
#include "ui/files/FileDialogs.h"

#include <QFileInfo>

namespace Dravik::VelantoConnect {

Task<> BundleImporter::CopyPackages(QStringList filePaths)
{
    for (const QString& path : filePaths) {
        QString error;
        const std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
        if (!bytes || !WriteFileSafely(PathOf::Bundles + QFileInfo(path).fileName(), *bytes, &error))
            Araclar::uyariPenceresi(error);
        co_await EndOfFrame();
    }
}

void BundleImporter::Update()
{
    if (!Input::GetKeyDown(KeyCode::F12))
        return;

    const auto copy = [self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->Tasks().Run(CopyPackages(paths));
    };
    FileDialogs::LoadFilePanel({"velantodata"}, copy, {}, false,
                               STR::Pick("Model Paketi Seçiniz", "Choose a Model Package"), STR::Import(),
                               DCache::LastDirectory);
}

} // namespace Dravik::VelantoConnect
