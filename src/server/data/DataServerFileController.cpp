/*
 * Packs a media file into a form together with the user's credentials and posts it to the address
 * in `DataServerAdress`, which must be known by then. The forms travel through
 * `VelantoHttpRequest::Post`, so `StopAllRequests` can abort them. Upload and update share the
 * helpers that fill the form, but differ in when they include the content and in how they report
 * an ended session.
 */
#include "server/data/DataServerFileController.h"

#include "model/messages/FileMessages.h"
#include "platform/system/Log.h"
#include "server/data/DataServerController.h"
#include "server/data/VelantoHttpRequest.h"
#include "server/session/ApplicationContainer.h"

namespace Dravik::VelantoConnect {

namespace {

HttpForm FormWithCredentials()
{
    const DataServerRequest credentials = ApplicationContainer::Credentials();
    HttpForm form;
    form.AddField("UserId", credentials.UserId)
        .AddField("SessionToken", credentials.SessionToken)
        .AddField("ApplicationId", credentials.ApplicationId)
        .AddField("UserToken", credentials.UserToken);
    return form;
}

void AddDetails(HttpForm& form, const DFile& file)
{
    // The format travels as the number of its enumerator, so renumbering `FileFormat` would change
    // what the server is told.
    form.AddField("Format", static_cast<int>(file.Format))
        .AddField("Name", file.Name)
        .AddField("Description", file.Description);
}

void AddContent(HttpForm& form, const DFile& file)
{
    form.AddFile("Data", file.DataBytes).AddFile("PreviewData", file.PreviewBytes);
}

// This is no coroutine: the request is built from `form` before the function returns, so the
// reference need not outlive the call.
template <typename T>
Task<ServerReply<T>> PostForm(const QString& endPoint, const HttpForm& form)
{
    return VelantoHttpRequest::Post<T>(
        HttpRequest::Post(DataServerController::DataServerAdress + endPoint, form));
}

QString Describe(const DFile& file, const QString& reason)
{
    return "DataServerFileController (" + FormatName(file.Format) + ") " + reason;
}

} // namespace

// The shared pointer is taken by value and keeps the file alive while the upload is suspended.
Task<OperationStatus> DataServerFileController::UploadFileCoroutine(std::shared_ptr<DFile> file)
{
    HttpForm form = FormWithCredentials();
    AddDetails(form, *file);
    AddContent(form, *file);
    if (!file->OriginalPath.isEmpty())
        form.AddField("OriginalPath", file->OriginalPath);

    const auto reply = co_await PostForm<UploadFileResponse>(FileUploadEndPoint, form);
    // A reply without a positive id counts as failed too, since the file could not be addressed on
    // the server afterwards. The file's `Id` is left as it was after any failure.
    if (!reply || reply->Id <= 0) {
        Log::Error("Upload Failed: " + Describe(*file, reply.Message));
        co_return OperationStatus::FAILED;
    }
    file->Id = reply->Id;
    co_return OperationStatus::COMPLETED;
}

Task<OperationStatus> DataServerFileController::UpdateFileCoroutine(std::shared_ptr<DFile> file)
{
    HttpForm form = FormWithCredentials();
    form.AddField("Id", file->Id);
    AddDetails(form, *file);
    // For any other format both the data and the preview stay out of the form.
    if (file->Format == FileFormat::txt)
        AddContent(form, *file);

    const auto reply = co_await PostForm<DataServerResponse>(FileUpdateEndPoint, form);
    // An ended session brings up the message box instead of a log entry. The caller gets the
    // reply's status unchanged in either case.
    if (reply.Status == OperationStatus::INVALID_SESSION)
        DataServerController::ReportInvalidSession();
    else if (!reply)
        Log::Error("Update Failed: " + Describe(*file, reply.Message));
    co_return reply.Status;
}

} // namespace Dravik::VelantoConnect
