#pragma once

#include "model/media/DFile.h"

#include <vector>

namespace Dravik::VelantoConnect {

enum class MediaType { Picture, ComparePicture, Video, Chart, Text };
enum class MediaFileType { Image, Video, Chart, Text };

enum class MediaAnimationType {
    /// Follows the user's setting.
    Default = -1,
    LeftToRight,
    RightToLeft,
    TopToBottom,
    BottomToTop,
    Scale,
    RotateAround,
    Fall,
    None,
};

struct MediaBoxDataProperties
{
    MediaAnimationType AnimationType = MediaAnimationType::Default;

    JSON_FIELDS(AnimationType)
};

/// One item of a scene's gallery.
struct MediaBoxData
{
    /// The id on the data server; 0 until the box has been registered there.
    int Id = 0;
    VelantoConnect::MediaType MediaType = VelantoConnect::MediaType::Picture;
    /// One file, or two for a comparison.
    std::vector<DFilePtr> MediaDatas;
    MediaBoxDataProperties Properties;

    JSON_FIELDS(Id, MediaType, MediaDatas, Properties)

    /// Throws `std::out_of_range` for a `MediaType` that names no kind.
    MediaFileType GetMediaFileType() const;
    void GetDFiles(std::vector<DFilePtr>& files) const;
    /// A copy that stands for the same box on the server.
    MediaBoxPtr GetLinked() const;
    /// A copy that the server does not know yet. It shows the same files.
    MediaBoxPtr GetNew() const;
};

} // namespace Dravik::VelantoConnect
