/*
 * Maps file formats to names and back, and copies or empties media records. The copying functions
 * all go through `ApplyData`, so its list of fields decides what a copy carries.
 */
#include "model/media/DFile.h"

#include <array>

namespace Dravik::VelantoConnect {

namespace {

// Indexed by the value of `FileFormat`, so the order must match that enumeration.
constexpr std::array FormatNames{"none", "txt", "jpg", "png", "mp4"};

} // namespace

QString FormatName(FileFormat format)
{
    // A negative value wraps to a huge index, so the single bound check below catches it too.
    const auto index = static_cast<std::size_t>(format);
    return index < FormatNames.size() ? FormatNames[index] : QString::number(static_cast<int>(format));
}

FileFormat FormatFromName(const QString& name)
{
    const auto found = std::ranges::find(FormatNames, name.toLower());
    return found == FormatNames.end() ? FileFormat::none
                                      : static_cast<FileFormat>(found - FormatNames.begin());
}

void DFile::ApplyData(const DFile& other)
{
    Id = other.Id;
    CacheId = other.CacheId;
    Format = other.Format;
    Name = other.Name;
    Description = other.Description;
    OriginalPath = other.OriginalPath;
    DataString = other.DataString;
    PreviewString = other.PreviewString;
    DataBytes = other.DataBytes;
    PreviewBytes = other.PreviewBytes;
    DataTexture = other.DataTexture;
    PreviewTexture = other.PreviewTexture;
}

DFilePtr DFile::GetNew() const
{
    // Starts from a fresh record, leaving export texts and upload state at their defaults.
    auto copy = std::make_shared<DFile>();
    copy->ApplyData(*this);
    return copy;
}

DFilePtr DFile::GetLinked() const
{
    return IsValid() ? GetNew() : nullptr;
}

void DFile::Dispose()
{
    // Qt shares these buffers between copies, so memory is freed once the last copy lets go.
    DataString = {};
    PreviewString = {};
    DataBytes = {};
    PreviewBytes = {};
    DataTexture = {};
    PreviewTexture = {};
}

DFilePtr LinkedOrEmpty(const DFilePtr& file)
{
    return IsValid(file) ? file->GetNew() : std::make_shared<DFile>();
}

} // namespace Dravik::VelantoConnect
