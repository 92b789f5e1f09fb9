/*
 * Offers two ways to delete offline data. Presentations and media are deleted by whoever handles
 * OnDeleteOfflineFilesClicked, while the map cache is cleared here after a confirmation.
 */
#include "settings/pages/DatabaseSettings.h"

#include "core/files/MapCacheData.h"
#include "ui/Araclar.h"

namespace Dravik::VelantoConnect {

namespace {

void ClearMapCache()
{
    // A false result is told to the user as a partial deletion, so some of the maps may still be
    // there.
    const bool isRemoved = MapCacheData::Get().RemoveCaches(true);
    Araclar::uyariPenceresi(isRemoved ? STR::MapCacheRemoved()
                                      : STR::Pick("Harita verilerinin tümü silinemedi.",
                                                  "Not all of the map data could be deleted."));
}

} // namespace

void DatabaseSettings::OnStart()
{
    // Read once, while the rows are built. A handler attached later does not enable a row that
    // already exists, and the description is chosen by the same value.
    const bool canDelete = OnDeleteOfflineFilesClicked.HasHandlers();
    AddButton(STR::DeleteDatabase(), [] { OnDeleteOfflineFilesClicked.Raise(); })
        ->Describe(canDelete ? STR::Pick("Bu cihazda saklanan sunumları ve medyayı siler.",
                                         "Deletes the presentations and media kept on this device.")
                             : STR::Pick("Yalnızca ana ekranda kullanılabilir.",
                                         "Available on the home screen only."))
        ->SetInteractable(canDelete);

    AddButton(STR::ClearMapCache(),
              [] { Araclar::onayPenceresi(STR::Confirm_ClearMapCache(), ClearMapCache); })
        ->Describe(STR::Pick("Çevrimdışı sunum için indirilen haritaları siler.",
                             "Deletes the maps downloaded for presenting offline."));
}

} // namespace Dravik::VelantoConnect
