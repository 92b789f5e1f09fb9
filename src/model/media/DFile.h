#pragma once

#include "model/Forward.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/Event.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace Dravik::VelantoConnect {

enum class FileFormat { none, txt, jpg, png, mp4 };

/// The format's name, which is also the extension of its files.
QString FormatName(FileFormat format);
/// The format of that name in any letter case, or `none`.
FileFormat FormatFromName(const QString& name);

/// A media file: a picture, a video, or the text of a chart or a card. The record only describes it; the
/// storage layer keeps, loads and transfers the content. With both ids 0 it stands for "no media".
struct DFile
{
    /// The id on the data server; 0 until uploaded.
    int Id = 0;
    /// The id on this device; 0 for a file that was only ever fetched.
    int CacheId = 0;
    FileFormat Format = FileFormat::none;
    QString Name;
    QString Description;
    QString OriginalPath;
    /// The data and the preview in Base64, filled only in an export copy.
    QByteArray ExportedString;
    QByteArray ExportedPreviewString;

    JSON_FIELDS(Id, CacheId, Format, Name, Description, OriginalPath, ExportedString, ExportedPreviewString)

    // Content that has been loaded or produced.
    QString DataString;
    QString PreviewString;
    QByteArray DataBytes;
    QByteArray PreviewBytes;
    QImage DataTexture;
    QImage PreviewTexture;

    /// The queued transfer replaces the file on the server.
    bool UpdateRequired = false;
    /// The account that queued the transfer, under which alone it goes; 0 for a transfer queued before that
    /// was recorded, or while nobody was signed in, which the next account to sign in takes.
    int QueuedBy = 0;
    bool IsUploading = false;
    /// The last transfer failed.
    bool UploadError = false;
    /// Raised once, and then cleared, when the record leaves the upload queue.
    Event<> OnUploadCompleted;
    Event<> OnUploadSuspended;
    /// The upload badge that shows this record.
    QPointer<QObject> UploadAnimator;

    bool HasUploaded() const { return Id != 0; }
    bool IsValid() const { return std::int64_t{Id} + CacheId > 0; }
    bool IsPicture() const { return Format == FileFormat::jpg || Format == FileFormat::png; }

    /// Takes the other's identity and loaded content, but neither its export texts nor its upload state.
    void ApplyData(const DFile& other);
    /// A second object for the same files.
    DFilePtr GetNew() const;
    /// Like `GetNew`, but null for a record that is not valid.
    DFilePtr GetLinked() const;
    /// Releases the loaded content.
    void Dispose();
};

inline bool IsValid(const DFilePtr& file)
{
    return file && file->IsValid();
}

/// A linked copy for a field of a record, which holds an empty record where there is no file.
DFilePtr LinkedOrEmpty(const DFilePtr& file);

} // namespace Dravik::VelantoConnect
