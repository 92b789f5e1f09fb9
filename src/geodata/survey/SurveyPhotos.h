#pragma once

#include "platform/loop/Task.h"

#include <QByteArray>
#include <QStringList>

namespace Dravik::VelantoConnect::DImporter {

/// Asks for a survey export and downloads its photos into a folder tree beside it.
void DownloadListYigmTespitFormuPhotos();
/// Photos that are there already are not fetched again, so a second run completes an interrupted one.
Task<> DownloadSurveyPhotos(QString surveyPath);

/// The download address of each photo that a form's gallery link names.
QStringList FotoLinkleriniGetir(QString photoLink);

/// The photo as JPEG; empty, with the reason in the log, when it cannot be had.
Task<QByteArray> DownloadSurveyPhoto(QString address);

} // namespace Dravik::VelantoConnect::DImporter
