/*
 * Describes the data server's presentation calls: each request names its path and its reply type,
 * and lists its body fields where it has any. Whole presentations travel as `PresentDataWeb` on
 * adding, updating and getting, the three calls marked slow; the other replies carry at most
 * `PresentInfoWeb` records. Listing and sharing exist in two forms each, for newer and older
 * servers.
 */
#pragma once

#include "model/messages/DataServerMessage.h"
#include "model/web/WebRecords.h"

namespace Dravik::VelantoConnect {

// Answers both adding and updating with the info record, not with the presentation that was sent.
// The optional keeps a missing record apart from one with default values.
struct PresentUpdateResponse : DataServerResponse
{
    std::optional<PresentInfoWeb> PresentInfo;

    JSON_FIELDS(Error, PresentInfo)
};

struct PresentGetResponse : DataServerResponse
{
    std::optional<PresentDataWeb> Present;

    JSON_FIELDS(Error, Present)
};

struct PresentInfoResponse : DataServerResponse
{
    std::optional<PresentInfoWeb> PresentInfo;

    JSON_FIELDS(Error, PresentInfo)
};

struct PresentsInfoListResponse : DataServerResponse
{
    std::vector<PresentInfoWeb> UserPresentsInfo;
    /// What team-mates have shared with the user.
    std::vector<PresentInfoWeb> SubUserPresentsInfo;

    JSON_FIELDS(Error, UserPresentsInfo, SubUserPresentsInfo)
};

struct PresentRenameResponse : DataServerResponse
{};

struct DataServer_AddPresent
{
    static constexpr auto EndPoint = "/api/present/add";
    static constexpr bool IsSlow = true;
    using Response = PresentUpdateResponse;

    PresentDataWeb Present;

    JSON_FIELDS(Present)
};

struct DataServer_UpdatePresent
{
    static constexpr auto EndPoint = "/api/present/update";
    static constexpr bool IsSlow = true;
    using Response = PresentUpdateResponse;

    PresentDataWeb Present;

    JSON_FIELDS(Present)
};

struct DataServer_GetPresent
{
    static constexpr auto EndPoint = "/api/present/get";
    static constexpr bool IsSlow = true;
    using Response = PresentGetResponse;

    int PresentId = 0;

    JSON_FIELDS(PresentId)
};

struct DataServer_GetPresentInfo
{
    static constexpr auto EndPoint = "/api/present/info";
    using Response = PresentInfoResponse;

    int PresentId = 0;

    JSON_FIELDS(PresentId)
};

struct DataServer_GetMyPresents
{
    // Shares its reply type with the V1 request, so the same code can read either answer. Having
    // no body fields, neither request says whose list is wanted.
    static constexpr auto EndPoint = "/api/present/infolistV2";
    using Response = PresentsInfoListResponse;
};

/// The list as older servers offer it.
struct DataServer_GetMyPresentsV1
{
    static constexpr auto EndPoint = "/api/present/infolist";
    using Response = PresentsInfoListResponse;
};

struct DataServer_RemovePresent
{
    static constexpr auto EndPoint = "/api/present/remove";
    using Response = DataServerResponse;

    int PresentId = 0;

    JSON_FIELDS(PresentId)
};

struct DataServer_RenamePresent
{
    static constexpr auto EndPoint = "/api/present/rename";
    using Response = PresentRenameResponse;

    int PresentId = 0;
    QString Name;

    JSON_FIELDS(PresentId, Name)
};

/// Shares with the whole team, as older servers do.
struct DataServer_TogglePresentShare
{
    static constexpr auto EndPoint = "/api/present/share";
    using Response = DataServerResponse;

    int PresentId = 0;
    // The wanted state itself, so sending the same request twice does not ask for a flip back.
    bool IsShared = false;

    JSON_FIELDS(PresentId, IsShared)
};

// Names users one by one, so part of a team can be chosen, where the older request has a single
// flag.
struct DataServer_SetPresentShare
{
    static constexpr auto EndPoint = "/api/present/shareV2";
    using Response = DataServerResponse;

    int PresentId = 0;
    std::vector<int> SharedUsers;

    JSON_FIELDS(PresentId, SharedUsers)
};

} // namespace Dravik::VelantoConnect
