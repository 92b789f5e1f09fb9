/*
 * Derives new presentations from an existing one and gathers groups, files and service addresses
 * from its tree. A copy starts with all stored fields shared, and then the identity, the
 * properties and the tree are replaced.
 */
#include "model/tree/PresentData.h"

namespace Dravik::VelantoConnect {

PresentProperties PresentProperties::GetNew() const
{
    PresentProperties copy = *this;
    copy.IsDataSource = false;
    return copy;
}

PresentPtr PresentData::GetLinked(int ownerId) const
{
    auto copy = std::make_shared<PresentData>();
    // This must come first, because the lines below overwrite what it brings in. Fields outside
    // JSON_FIELDS, such as SharedUsers and EditCount, keep their defaults.
    copy->JsonFields() = JsonFields();
    copy->Id = 0;
    copy->UserId = ownerId;
    copy->IsShared = false;
    copy->EditedBy = 0;
    copy->Properties = Properties.GetNew();
    copy->Intro = LinkedOrEmpty(Intro);
    copy->Logo = LinkedOrEmpty(Logo);
    copy->RootGroup = RootGroup->GetLinked();
    copy->RootGroup->IsRoot = true;
    return copy;
}

PresentPtr PresentData::GetDuplicate(int ownerId) const
{
    PresentPtr copy = GetLinked(ownerId);
    copy->Date = FileTime::Now();
    return copy;
}

std::vector<GroupPtr> PresentData::GetGroups() const
{
    std::vector<GroupPtr> groups;
    RootGroup->GetGroups(groups);
    return groups;
}

std::vector<DFilePtr> PresentData::GetDFiles() const
{
    std::vector<DFilePtr> files{Logo, Intro};
    RootGroup->GetDFiles(files);
    for (const POIData& poi : POIs)
        files.push_back(poi.Icon);
    return files;
}

std::vector<QString> PresentData::GetAvailableWfsUrls() const
{
    std::vector<QString> urls;
    for (const ScenePtr& scene : GetScenes()) {
        const QString& url = scene->ExtraData.WfsSetting->Url;
        if (!url.isEmpty() && std::ranges::find(urls, url) == urls.end())
            urls.push_back(url);
    }
    return urls;
}

bool PresentData::TryPasteLinked(const SceneData& scene) const
{
    // Nothing is pasted here. Scenes without a number share id 0, so one of them is refused once
    // the presentation holds another.
    return std::ranges::count(GetScenes(), scene.Id, &SceneData::Id) == 0;
}

} // namespace Dravik::VelantoConnect
