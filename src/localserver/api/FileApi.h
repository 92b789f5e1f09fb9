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

/// A file's content as it is stored; the answer gives it in Base64, which is written after the transaction.
struct StoredFileAnswer
{
    FileFormat Format = FileFormat::none;
    QByteArray Data;
    QByteArray Preview;

    DownloadFileResponse Finish() const
    {
        return {.FileFormat = Format, .Data = Data.toBase64(), .PreviewData = Preview.toBase64()};
    }
};

struct StoredPreviewAnswer
{
    FileFormat Format = FileFormat::none;
    QByteArray Preview;
    QString Description;

    FilePreviewResponse Finish() const
    {
        return {.FileFormat = Format, .PreviewData = Preview.toBase64(), .Description = Description};
    }
};

template <>
inline constexpr bool OnlyReads<DataServer_GetFile> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetPreview> = true;
template <>
inline constexpr bool OnlyReads<DataServer_FileDataList> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetUserFiles> = true;

UploadFileResponse UploadFile(const ApiCall& call, const PostedFile& file);
DataServerResponse UpdateFile(const ApiCall& call, const PostedFile& file);

StoredFileAnswer Answer(const ApiCall& call, const DataServer_GetFile& request);
StoredPreviewAnswer Answer(const ApiCall& call, const DataServer_GetPreview& request);
FileDataListResponse Answer(const ApiCall& call, const DataServer_FileDataList& request);
GetUserFileListResponse Answer(const ApiCall& call, const DataServer_GetUserFiles& request);
CloneFileResponse Answer(const ApiCall& call, const DataServer_CloneFile& request);

} // namespace Dravik::VelantoConnect
