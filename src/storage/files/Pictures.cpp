/*
 * Reads pictures from a file or from memory with one shared reader setup, and encodes them into
 * memory. A failure comes out as a null picture or empty bytes.
 */
#include "storage/files/Pictures.h"

#include "ui/Araclar.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace Dravik::VelantoConnect {

namespace {

QImage ReadFrom(QIODevice& device)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    return reader.read();
}

} // namespace

QImage Pictures::Read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadFrom(file) : QImage();
}

QImage Pictures::Decode(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // The buffer need not be opened here: QImageReader opens a closed device itself.
    return ReadFrom(buffer);
}

QSize Pictures::ReadSize(const QString& path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    // This is the stored size, before any turning: a sideways photo of 4000 x 3000 gives that
    // here, but 3000 x 4000 from Read.
    return reader.size();
}

QByteArray Pictures::Encode(const QImage& picture, FileFormat format, int jpegQuality)
{
    QBuffer buffer;
    const bool encoded =
        format == FileFormat::png ? picture.save(&buffer, "PNG") : picture.save(&buffer, "JPEG", jpegQuality);
    return encoded ? buffer.data() : QByteArray();
}

QImage Pictures::ShrinkToPreview(const QImage& picture)
{
    return Araclar::ResimKucult(picture, PreviewSizePixels, PreviewSizePixels);
}

} // namespace Dravik::VelantoConnect
