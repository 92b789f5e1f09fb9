#pragma once

namespace Dravik::VelantoConnect {

struct UploadStatus
{
    /// Bytes of the file that is being sent.
    int SizeLeft = 0;
    /// The file that is being sent counts too.
    int FilesLeft = 0;
};

} // namespace Dravik::VelantoConnect
