/*
 * Describes the data server's scene and media-box calls, each request naming its path and reply
 * type. Getting a number and sending content are separate calls: `DataServer_GetNewScene` takes
 * just a name and yields an id, while `DataServer_UpdateScene` sends a scene in full.
 */
#pragma once

#include "model/messages/DataServerMessage.h"
#include "model/web/WebRecords.h"

namespace Dravik::VelantoConnect {

struct NewSceneResponse : DataServerResponse
{
    // 0 stands for no number yet; `GroupData::DisableNonCountableScenes` treats a scene with that
    // id apart.
    int Id = 0;

    JSON_FIELDS(Error, Id)
};

struct SceneGetResponse : DataServerResponse
{
    std::optional<SceneDataWeb> Scene;

    JSON_FIELDS(Error, Scene)
};

struct SceneGetListResponse : DataServerResponse
{
    std::vector<SceneDataWeb> Scenes;

    JSON_FIELDS(Error, Scenes)
};

// What an update hands back: media boxes and extra data, without the scene's id, so the caller
// must remember which scene it sent.
struct SceneUpdateResponseData
{
    std::vector<MediaBoxDataWeb> Medias;
    // Plain text here, whereas the tree's `SceneData` has a structured `ExtraData`.
    QString ExtraData;

    JSON_FIELDS(Medias, ExtraData)
};

struct SceneUpdateResponse : DataServerResponse
{
    SceneUpdateResponseData Scene;

    JSON_FIELDS(Error, Scene)
};

struct SceneRenameResponse : DataServerResponse
{};

struct MediaBoxDataAddResponse : DataServerResponse
{
    std::optional<MediaBoxDataWeb> MediaBoxData;

    JSON_FIELDS(Error, MediaBoxData)
};

/// Reserves an id for a scene or a data-source group.
struct DataServer_GetNewScene
{
    static constexpr auto EndPoint = "/api/scene/new";
    using Response = NewSceneResponse;

    QString Name;

    JSON_FIELDS(Name)
};

struct DataServer_GetScene
{
    static constexpr auto EndPoint = "/api/scene/get";
    static constexpr bool IsSlow = true;
    using Response = SceneGetResponse;

    int SceneId = 0;

    JSON_FIELDS(SceneId)
};

struct DataServer_GetScenes
{
    static constexpr auto EndPoint = "/api/scene/getlist";
    static constexpr bool IsSlow = true;
    using Response = SceneGetListResponse;

    std::vector<int> SceneIds;

    JSON_FIELDS(SceneIds)
};

struct DataServer_UpdateScene
{
    static constexpr auto EndPoint = "/api/scene/update";
    static constexpr bool IsSlow = true;
    using Response = SceneUpdateResponse;

    SceneDataWeb Scene;

    JSON_FIELDS(Scene)
};

struct DataServer_RenameScene
{
    static constexpr auto EndPoint = "/api/scene/rename";
    using Response = SceneRenameResponse;

    int SceneId = 0;
    QString Name;

    JSON_FIELDS(SceneId, Name)
};

// The same record type goes out and comes back; the body holds no scene id beside it.
struct DataServer_AddMediaBox
{
    static constexpr auto EndPoint = "/api/mediabox/add";
    using Response = MediaBoxDataAddResponse;

    MediaBoxDataWeb MediaBoxData;

    JSON_FIELDS(MediaBoxData)
};

} // namespace Dravik::VelantoConnect
