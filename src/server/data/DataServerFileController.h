#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Task.h"
#include "server/ServerReply.h"

#include <memory>

namespace Dravik::VelantoConnect {

/// The two forms in which media files reach the data server. The file's bytes must have been loaded.
class DataServerFileController
{
public:
    /// On success the file has its new server id.
    static Task<OperationStatus> UploadFileCoroutine(std::shared_ptr<DFile> file);
    /// Sends name and description again, and the content of a text, which is edited in place.
    static Task<OperationStatus> UpdateFileCoroutine(std::shared_ptr<DFile> file);
};

} // namespace Dravik::VelantoConnect
