#pragma once

#include "localserver/api/ApiCall.h"
#include "model/messages/FileMessages.h"

#include <QIODevice>

#include <memory>

namespace Dravik::VelantoConnect {

/// What the upload form and the update form say about a file.
struct PostedFile
{
    int Id = 0;
    FileFormat Format = FileFormat::none;
    QString Name;
    QString Description;
    /// Open at its start; an update without it leaves the content as it is.
    std::shared_ptr<QIODevice> Data;
    QByteArray Preview;
};

UploadFileResponse UploadFile(const ApiCall& call, const PostedFile& file);
DataServerResponse UpdateFile(const ApiCall& call, const PostedFile& file);

DownloadFileResponse Answer(const ApiCall& call, const DataServer_GetFile& request);
FilePreviewResponse Answer(const ApiCall& call, const DataServer_GetPreview& request);
FileDataListResponse Answer(const ApiCall& call, const DataServer_FileDataList& request);
GetUserFileListResponse Answer(const ApiCall& call, const DataServer_GetUserFiles& request);
CloneFileResponse Answer(const ApiCall& call, const DataServer_CloneFile& request);

} // namespace Dravik::VelantoConnect
