/*
 * Declares the limits on uploads and the three calls about users and sizes, each marked through
 * `OnlyReads` as one that changes nothing.
 */
#pragma once

#include "localserver/api/ApiCall.h"
#include "model/messages/UserMessages.h"

namespace Dravik::VelantoConnect {

// 209,715,200 bytes. The shift is done in `int` before it widens, so 2048 MiB or more needs a
// 64-bit operand.
inline constexpr qint64 MaxUploadBytes = 200 << 20;
/// Leaves room for a preview and the other fields beside the largest file.
inline constexpr qint64 MaxRequestBytes = MaxUploadBytes + (16 << 20);

template <>
inline constexpr bool OnlyReads<DataServer_UserCheckRequest> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetTeamUsers> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetUploadFileSize> = true;

UserCheckResponse Answer(const ApiCall& call, const DataServer_UserCheckRequest& request);
TeamUsersResponse Answer(const ApiCall& call, const DataServer_GetTeamUsers& request);
GetUploadFileSizeResponse Answer(const ApiCall& call, const DataServer_GetUploadFileSize& request);

} // namespace Dravik::VelantoConnect
