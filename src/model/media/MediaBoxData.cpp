/*
 * Sorts gallery boxes by the kind of file they show and copies them together with their file
 * records.
 */
#include "model/media/MediaBoxData.h"

#include <stdexcept>
#include <string>

namespace Dravik::VelantoConnect {

MediaFileType MediaBoxData::GetMediaFileType() const
{
    switch (MediaType) {
    case MediaType::Picture:
    case MediaType::ComparePicture:
        return MediaFileType::Image;
    case MediaType::Video:
        return MediaFileType::Video;
    case MediaType::Chart:
        return MediaFileType::Chart;
    case MediaType::Text:
        return MediaFileType::Text;
    }
    // Reached when a number outside the enumeration was stored in `MediaType`.
    throw std::out_of_range(std::to_string(static_cast<int>(MediaType)) + " is not found in FileTypes");
}

void MediaBoxData::GetDFiles(std::vector<DFilePtr>& files) const
{
    // Appends without clearing, so callers can collect from several boxes. Invalid records are
    // included.
    files.insert(files.end(), MediaDatas.begin(), MediaDatas.end());
}

MediaBoxPtr MediaBoxData::GetLinked() const
{
    auto copy = std::make_shared<MediaBoxData>(*this);
    // Must come before the loop, since `GetLinked` on an invalid file would leave a null entry. A
    // comparison with one invalid file keeps one.
    std::erase_if(copy->MediaDatas, [](const DFilePtr& file) { return !IsValid(file); });
    for (DFilePtr& file : copy->MediaDatas)
        file = file->GetLinked();
    return copy;
}

MediaBoxPtr MediaBoxData::GetNew() const
{
    MediaBoxPtr copy = GetLinked();
    // Only the box loses its identity; its files keep their ids.
    copy->Id = 0;
    return copy;
}

} // namespace Dravik::VelantoConnect
