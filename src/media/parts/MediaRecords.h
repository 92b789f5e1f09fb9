#pragma once

#include "model/media/MediaBoxData.h"
#include "platform/math/Color.h"

namespace Dravik::VelantoConnect {

/// What a small preview of a media box is drawn from.
struct MediaPreviewData
{
    VelantoConnect::Color Color;
    QImage Texture;
    MediaBoxPtr MediaBoxData;
};

/// The label and the button that stand for one kind of media file.
struct TextMediaFileTypePair
{
    QString Text;
    QPointer<QObject> Button;
    MediaFileType Type = MediaFileType::Image;
};

} // namespace Dravik::VelantoConnect
