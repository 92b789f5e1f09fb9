/*
 * Keeps a stored list of presentation IDs and tells listeners when one of them loses its cache. A
 * caller takes its own copy from `Get`, and the add and remove methods write that copy back, so
 * separate copies meet only in the file.
 */
#include "core/files/MapCacheData.h"

#include "core/files/FileManager.h"
#include "core/files/PathOf.h"
#include "core/state/EventManager.h"

namespace Dravik::VelantoConnect {

MapCacheData MapCacheData::Get()
{
    MapCacheData list;
    // A failed read returns a default list, not whatever was read into this one.
    if (!FileManager::IsFileExist(PathOf::MapCacheListFile))
        list.Save();
    else if (!FileManager::FromStoredJson(list, PathOf::MapCacheListFile))
        return {};
    return list;
}

bool MapCacheData::Save() const
{
    // The folder comes first, since `RemoveCaches` can have deleted it.
    return FileManager::CreateDirectory(PathOf::Maps)
           && FileManager::SaveAsJson(*this, PathOf::MapCacheListFile);
}

bool MapCacheData::IsPresentationCached(int presentationID) const
{
    return std::ranges::find(presentationsID, presentationID) != presentationsID.end();
}

void MapCacheData::AddCachedPresentationID(int presentationID)
{
    if (!IsPresentationCached(presentationID))
        presentationsID.push_back(presentationID);
    Save();
}

void MapCacheData::RemoveCachedPresentationID(int presentationID)
{
    // An ID that was not listed causes neither a save nor an event.
    if (std::erase(presentationsID, presentationID) == 0)
        return;
    Save();
    EventManager::OnRescanRequired.Raise(presentationID);
}

bool MapCacheData::RemoveCaches(bool removeTiles) const
{
    // The list file lies inside the Maps folder, so deleting the folder takes the list with it.
    const bool isRemoved = removeTiles ? FileManager::DeleteDirectory(PathOf::Maps)
                                       : FileManager::DeleteFile(PathOf::MapCacheListFile);
    for (const int id : presentationsID)
        EventManager::OnRescanRequired.Raise(id);
    return isRemoved;
}

} // namespace Dravik::VelantoConnect
