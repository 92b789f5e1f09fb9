#pragma once

#include "localserver/api/ApiCall.h"
#include "localserver/api/SceneApi.h"
#include "model/messages/PresentMessages.h"

#include <map>
#include <optional>

namespace Dravik::VelantoConnect {

/// Where a presentation's stored form holds its tree, and in it each scene, reduced to its id, in the order
/// of the text.
struct PresentFormLayout
{
    struct Place
    {
        int SceneId = 0;
        /// Where the scene's record begins and ends in the form.
        qsizetype From = 0;
        qsizetype To = 0;
    };

    /// Where the value of `RootGroup` begins; what comes before it is the record's own fields.
    qsizetype TreeStart = 0;
    std::vector<Place> Places;

    /// Nothing for a form that this server's writer would not have given in its compact style.
    static std::optional<PresentFormLayout> Of(const QByteArray& form);
    /// Leaves the scenes' records out of `form`, which then holds only what comes around them, each place
    /// being where its record was.
    void LeaveOutScenes(QByteArray& form);
};

/// A presentation as the store holds it: its form, whose tree holds only the ids of its scenes, its record,
/// and each scene that the tree shows once, with how the presentation places it. Only the reading is done in
/// the transaction; the answer is written after it.
struct StoredPresentAnswer
{
    struct PlacedScene
    {
        StoredScene Scene;
        std::optional<ScenePlacement> Placement;
        /// How many places of the tree show it.
        int Places = 0;
    };

    /// A form of another shape is written again as the application's reader takes it, before its layout is
    /// found.
    QByteArray Form;
    std::optional<PresentFormLayout> Layout;
    PresentInfoWeb Info;
    /// Each scene once, in the order of their ids.
    std::vector<PlacedScene> Scenes;
    /// The answer's size as it was measured before its scenes were read.
    qint64 MeasuredBytes = 0;

    PlacedScene& SceneOf(int sceneId);

    /// A `PresentGetResponse`: the form as it lies, its own fields from the record, and the scenes as the
    /// store holds them in the places of their ids.
    AnswerText Finish();
};

/// A presentation to store, made ready from the request before the transaction: its form, each scene
/// reduced to its id, and what each place of its tree stores of its scene.
struct PresentToStore
{
    struct Place
    {
        int SceneId = 0;
        ScenePlacement Placement;
        std::vector<MediaBoxDataWeb> Boxes;
        /// The index of what it stores in `Contents`; places of one scene that hold the same share one.
        std::size_t Content = 0;
    };

    bool IsUpdate = false;
    /// Its own fields; the tree's scenes hold only their ids.
    PresentDataWeb Present;
    /// A new presentation's form has the id 0, which its own replaces.
    QByteArray Form;
    std::vector<int> FileIds;
    bool IsDataSource = false;
    std::vector<Place> Places;
    std::vector<SceneToStore> Contents;

    static PresentToStore Of(PresentDataWeb present, bool isUpdate);
};

template <>
inline constexpr bool OnlyReads<DataServer_GetPresent> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetPresentInfo> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetMyPresents> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetMyPresentsV1> = true;

PresentToStore Prepare(const DataServer_AddPresent& request);
PresentToStore Prepare(const DataServer_UpdatePresent& request);
PresentUpdateResponse Answer(const ApiCall& call, const PresentToStore& save);
StoredPresentAnswer Answer(const ApiCall& call, const DataServer_GetPresent& request);
PresentInfoResponse Answer(const ApiCall& call, const DataServer_GetPresentInfo& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresents& request);
PresentsInfoListResponse Answer(const ApiCall& call, const DataServer_GetMyPresentsV1& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_RemovePresent& request);
PresentRenameResponse Answer(const ApiCall& call, const DataServer_RenamePresent& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_TogglePresentShare& request);
DataServerResponse Answer(const ApiCall& call, const DataServer_SetPresentShare& request);

} // namespace Dravik::VelantoConnect
