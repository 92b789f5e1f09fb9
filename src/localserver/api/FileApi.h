#pragma once

#include "localserver/api/AnswerText.h"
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

/// A file's answer, or its preview's, with the file and its preview as they are stored, each at the end of
/// its place in the answer's text; finishing turns them into Base64 where they lie, after the transaction. So
/// the answer costs its size and no more: neither the stored bytes nor their Base64 are ever held apart from
/// the text.
struct StoredFileAnswer
{
    /// Where a stored content lies in `Text`, and where its Base64 goes.
    struct Place
    {
        qsizetype At = 0;
        qsizetype Bytes = 0;
    };

    QByteArray Text;
    Place Data;
    Place Preview;

    AnswerText Finish() &&;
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
StoredFileAnswer Answer(const ApiCall& call, const DataServer_GetPreview& request);
FileDataListResponse Answer(const ApiCall& call, const DataServer_FileDataList& request);
GetUserFileListResponse Answer(const ApiCall& call, const DataServer_GetUserFiles& request);
CloneFileResponse Answer(const ApiCall& call, const DataServer_CloneFile& request);

} // namespace Dravik::VelantoConnect
