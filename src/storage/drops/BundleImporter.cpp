/*
 * Waits for F12, lets the user pick `velantodata` files and copies them into the bundles folder
 * under their own names. The dialog's callback starts the copying as a task of this behaviour,
 * which handles one file per frame.
 */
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

// The list is taken by value, because the coroutine resumes in later frames, when the caller's
// list may be gone.
Task<> BundleImporter::CopyPackages(QStringList filePaths)
{
    for (const QString& path : filePaths) {
        // The system's own error text alone names neither the file nor which side failed.
        const QString name = QFileInfo(path).fileName();
        QString error;
        const std::optional<QByteArray> bytes = ReadWholeFile(path, &error);
        if (!bytes) {
            Araclar::uyariPenceresi(
                STR::Pick("Model paketi okunamadı: %1\n(%2)", "The model package could not be read: %1\n(%2)")
                    .arg(name, error));
        } else if (!WriteFileSafely(PathOf::Bundles + name, *bytes, &error)) {
            Araclar::uyariPenceresi(STR::Pick("Model paketi kaydedilemedi: %1\n(%2)",
                                              "The model package could not be saved: %1\n(%2)")
                                        .arg(name, error));
        }
        // Reached after a failure as well, so one bad file only costs its own frame.
        co_await EndOfFrame();
    }
}

void BundleImporter::Update()
{
    if (!Input::GetKeyDown(KeyCode::F12))
        return;

    // The choice may come after this behaviour has been destroyed; the guarded pointer is then
    // null and nothing is copied.
    const auto copy = [self = QPointer(this)](const QStringList& paths) {
        if (self)
            self->Tasks().Run(CopyPackages(paths));
    };
    FileDialogs::LoadFilePanel({"velantodata"}, copy, {}, false,
                               STR::Pick("Model Paketi Seçiniz", "Choose a Model Package"), STR::Import(),
                               DCache::LastDirectory);
}

} // namespace Dravik::VelantoConnect
