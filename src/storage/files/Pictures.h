#pragma once

#include "model/media/DFile.h"

#include <QSize>

namespace Dravik::VelantoConnect {

/// Picture coding. Safe on any thread. A picture is decoded by its content, whatever its file is called.
class Pictures
{
public:
    /// JPEG qualities.
    static constexpr int DataQuality = 70;
    static constexpr int PreviewQuality = 50;
    static constexpr int PreviewSizePixels = 128;

    /// Upright, as its camera meant it; null when it cannot be read.
    static QImage Read(const QString& path);
    static QImage Decode(const QByteArray& bytes);
    /// Reads only the file's header.
    static QSize ReadSize(const QString& path);
    /// As PNG for `png`, else as JPEG. Empty for a null picture.
    static QByteArray Encode(const QImage& picture, FileFormat format, int jpegQuality);
    static QImage ShrinkToPreview(const QImage& picture);
};

} // namespace Dravik::VelantoConnect
