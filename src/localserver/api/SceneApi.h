#pragma once

#include "localserver/api/AnswerText.h"
#include "localserver/api/ApiCall.h"
#include "model/messages/SceneMessages.h"
#include "platform/json/JsonWriter.h"

#include <map>
#include <optional>
#include <tuple>

namespace Dravik::VelantoConnect {

/// What a presentation says about one of its scenes, as opposed to what the scene holds.
struct ScenePlacement
{
    bool IsLinked = false;
    bool IsDataBound = false;

    static ScenePlacement Of(const SceneDataWeb& scene);
    void ApplyTo(SceneDataWeb& scene) const;
};

/// Whether anything but the id has been stored.
bool HasSceneContent(const ApiCall& call, int sceneId);

/// About how much of an answer the scene takes, found without reading it.
qint64 SceneAnswerBytes(const ApiCall& call, int sceneId);

/// Extra data as a presentation places it: the text that goes out in place of the first `Replaced` bytes of
/// what the store holds, nothing where that is the stored text itself.
struct PlacedExtra
{
    QByteArray Text;
    qsizetype Replaced = 0;
};

/// Extra data as a presentation places it, by the text that the store holds and how it is placed: scenes
/// often hold the same. The texts are those of the scenes being written, which outlive it.
struct PlacedExtras
{
    std::map<std::tuple<QByteArrayView, bool, bool>, PlacedExtra> Texts;
    /// The size of the answer that they are written into, as it was measured: writing a text of another
    /// shape again holds that and what writing it again costs of the answers' budget.
    qint64 AnswerBytes = 0;
    /// What writing the answer's extra data of another shape again has cost so far. The stored text that
    /// each was written from stays beside it, so the costs add up.
    qint64 RewrittenBytes = 0;
    /// The most that writing one of the answer's forms of another shape again costs for a moment: the form
    /// goes once it has been parsed, and what its record adds to the answer counts as growth.
    qint64 PassingBytes = 0;
    /// How much longer than the texts that they were written from the texts written again so far came out:
    /// a record that a text leaves empty is written with all its fields.
    qint64 GrownBytes = 0;

    /// Holds the answer's size and what writing `text` again costs: beside those before it, where the text
    /// stays, or else beside the largest of them.
    void HoldRewriteOf(QByteArrayView text, qint64 copies, bool isKept);
    /// Holds what a text being written again from one of `from` bytes has grown past it: to `size` bytes, in
    /// a buffer of `capacity`.
    void HoldGrowth(qint64 from, std::size_t size, std::size_t capacity);
};

/// A scene as the store holds it, read inside a transaction and taken apart after it.
struct StoredScene
{
    int Id = 0;
    int UserId = 0;
    QString Name;
    qint64 Date = 0;
    QByteArray Form;

    SceneDataWeb TakeApart() const;
    /// Adds the scene as an answer gives it, unplaced or as a presentation places it: the stored text as it
    /// lies, behind the fields that the store keeps beside it, where that comes to the same bytes as the
    /// record written out; where the store holds the scene's extra data otherwise, only that is written
    /// again, once for each text and placement of `placedExtras`. A form of another shape holds what writing
    /// it again costs of the answers' budget, beside what the answer's other texts of another shape cost.
    /// Once: a form of another shape goes as soon as it has been parsed.
    void WriteTo(AnswerText& text, const std::optional<ScenePlacement>& placement,
                 PlacedExtras& placedExtras);

private:
    /// The record that `TakeApart` gives, placed, written from the parsed form without taking it apart; the
    /// form goes once it has been parsed.
    QByteArray WrittenAgain(const std::optional<ScenePlacement>& placement,
                            const JsonWriter::Growth& grown = {});
};

/// The start of an answer: its error record, then the key of what it gives.
QByteArray AnswerStart(std::string_view key);

/// The caller has checked that the user may read it.
StoredScene ReadScene(const ApiCall& call, int sceneId);
SceneDataWeb LoadScene(const ApiCall& call, int sceneId);

/// The answers that are finished outside the transaction.
struct StoredSceneAnswer
{
    StoredScene Scene;
    /// What the answer holds of the answers' budget.
    qint64 HeldBytes = 0;

    /// A `SceneGetResponse`.
    AnswerText Finish();
};

struct StoredSceneListAnswer
{
    /// Each scene once, and in the order of the request the index of each.
    std::vector<StoredScene> Scenes;
    std::vector<std::size_t> Order;
    /// What the answer holds of the answers' budget.
    qint64 HeldBytes = 0;

    /// A `SceneGetListResponse`.
    AnswerText Finish();
};

/// Throws a `Refusal` unless each media box that the scene names is the user's own; 0, a new box, passes.
/// Every route that stores a scene asks this first.
void RequireOwnBoxes(const ApiCall& call, const std::vector<MediaBoxDataWeb>& boxes);

/// What is stored of a scene, made from what a request holds, so that it can be written before the
/// transaction.
struct SceneToStore
{
    int Id = 0;
    QString Name;
    /// Without the placement, the owner and the date, which differ from one save to the next, so that equal
    /// content is equal text.
    QByteArray Form;
    std::vector<int> FileIds;

    static SceneToStore Of(SceneDataWeb scene);
};

/// The caller has checked that the user owns it. A change gives every presentation that shows the scene a
/// newer date, which is what makes devices fetch those again.
void StoreScene(const ApiCall& call, const SceneToStore& scene);
void StoreScene(const ApiCall& call, SceneDataWeb scene);

template <>
inline constexpr bool OnlyReads<DataServer_GetScene> = true;
template <>
inline constexpr bool OnlyReads<DataServer_GetScenes> = true;

NewSceneResponse Answer(const ApiCall& call, const DataServer_GetNewScene& request);
StoredSceneAnswer Answer(const ApiCall& call, const DataServer_GetScene& request);
StoredSceneListAnswer Answer(const ApiCall& call, const DataServer_GetScenes& request);
SceneUpdateResponse Answer(const ApiCall& call, const DataServer_UpdateScene& request);
SceneRenameResponse Answer(const ApiCall& call, const DataServer_RenameScene& request);
MediaBoxDataAddResponse Answer(const ApiCall& call, const DataServer_AddMediaBox& request);

} // namespace Dravik::VelantoConnect
