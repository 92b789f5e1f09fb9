#pragma once

#include "model/media/DFile.h"
#include "platform/loop/Task.h"

#include <functional>

/// Gets a media file's content onto the device and into memory. Each task tells whether it got what was asked
/// for; after a failure the record is as it was.
namespace Dravik::VelantoConnect {

/// Fetches description, format and preview of a record that this device has not seen yet.
Task<> InitializeCoroutine(DFilePtr file);
/// Fetches the preview with description and format, or else the data, unless it is on the device already.
Task<bool> LoadFromServer(DFilePtr file, bool preview);
/// Makes sure that the data is at `ReadDataPath`, and loads nothing: all that playing a video needs.
Task<bool> DownloadDataCoroutine(DFilePtr file);
/// Fills `DataTexture`, `DataString` or, for a video and with `bytesOnly`, `DataBytes`.
Task<bool> LoadDataCoroutine(DFilePtr file, bool bytesOnly = false);
/// Fills `PreviewTexture`, or with `bytesOnly` `PreviewBytes`. A picture without a preview gets one; a text
/// has none.
Task<bool> LoadPreviewDataCoroutine(DFilePtr file, bool bytesOnly = false);

// For callers that are no task. These run on the progress overlay, whose cancel button drops the answer.

/// T is QString, QByteArray or QImage. The value is empty when the load produced nothing.
template <typename T>
void GetData(DFilePtr file, std::function<void(bool, const T&)> result, bool disposeAfter = false);
/// Answers false at once for a format without a preview.
void GetPreview(DFilePtr file, std::function<void(bool, const QImage&)> result);
void DownloadData(DFilePtr file, std::function<void(bool)> isSucceed);

} // namespace Dravik::VelantoConnect
