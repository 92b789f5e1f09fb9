/*
 * Describes the data server's file calls as pairs of plain structs. A `DataServer_` request holds
 * its path in `EndPoint`, its body in `JSON_FIELDS` and the type of its reply in `Response`.
 * Upload and update appear as bare paths, having no JSON body to describe. A reply's field list
 * names the inherited `Error` again, because the list of a derived struct hides that of its base.
 */
#pragma once

#include "model/media/DFile.h"
#include "model/messages/DataServerMessage.h"

namespace Dravik::VelantoConnect {

/// Files are sent as forms, not as JSON.
inline constexpr auto FileUploadEndPoint = "/api/file/upload";
inline constexpr auto FileUpdateEndPoint = "/api/file/update";

struct FileData
{
    int Id = 0;
    QString Description;

    JSON_FIELDS(Id, Description)
};

struct WebFileInfo
{
    int Id = 0;
    QString Name;
    // The type is written with its namespace because the member takes the same name. Before `::` a
    // data member is not considered, so `FileFormat::none` still finds the type.
    VelantoConnect::FileFormat FileFormat = FileFormat::none;

    JSON_FIELDS(Id, Name, FileFormat)
};

struct UploadFileResponse : DataServerResponse
{
    int Id = 0;

    JSON_FIELDS(Error, Id)
};

struct DownloadFileResponse : DataServerResponse
{
    VelantoConnect::FileFormat FileFormat = FileFormat::none;
    /// Base64, like the preview.
    QByteArray Data;
    QByteArray PreviewData;

    JSON_FIELDS(Error, FileFormat, Data, PreviewData)
};

// Leaves out the full content, which the download reply brings, but adds a description that the
// latter lacks.
struct FilePreviewResponse : DataServerResponse
{
    VelantoConnect::FileFormat FileFormat = FileFormat::none;
    /// Base64.
    QByteArray PreviewData;
    QString Description;

    JSON_FIELDS(Error, FileFormat, PreviewData, Description)
};

struct CloneFileResponse : DataServerResponse
{
    int CloneId = 0;

    JSON_FIELDS(Error, CloneId)
};

struct FileDataListResponse : DataServerResponse
{
    std::vector<FileData> FileDataList;

    JSON_FIELDS(Error, FileDataList)
};

struct GetUserFileListResponse : DataServerResponse
{
    std::vector<WebFileInfo> FileInfos;

    JSON_FIELDS(Error, FileInfos)
};

struct DataServer_GetFile
{
    static constexpr auto EndPoint = "/api/file/download";
    static constexpr bool IsSlow = true;
    using Response = DownloadFileResponse;

    int Id = 0;

    JSON_FIELDS(Id)
};

struct DataServer_GetPreview
{
    static constexpr auto EndPoint = "/api/file/preview";
    using Response = FilePreviewResponse;

    int Id = 0;

    JSON_FIELDS(Id)
};

// Covers many files in one call; the entries of the reply carry their `Id`, by which they can be
// matched.
struct DataServer_FileDataList
{
    static constexpr auto EndPoint = "/api/file/datalist";
    using Response = FileDataListResponse;

    std::vector<int> FileIds;

    JSON_FIELDS(FileIds)
};

struct DataServer_GetUserFiles
{
    static constexpr auto EndPoint = "/api/file/infolist";
    using Response = GetUserFileListResponse;

    VelantoConnect::FileFormat FileFormat = FileFormat::none;

    JSON_FIELDS(FileFormat)
};

struct DataServer_CloneFile
{
    static constexpr auto EndPoint = "/api/file/clone";
    using Response = CloneFileResponse;

    int FileId = 0;

    JSON_FIELDS(FileId)
};

} // namespace Dravik::VelantoConnect
