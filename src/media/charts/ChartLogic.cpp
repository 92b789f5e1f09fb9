/*
 * Holds the chart that is shown or edited and keeps its layout up to date. Text from a file
 * becomes a model, LoadChart splits that into the chart's own settings and one PieceLogic for each
 * piece, and Render places the pieces, line points and dividers. Edits change the model or the
 * list and end in FinishEdit, which renders, notifies and asks for a save. GetJson puts settings
 * and pieces together again.
 */
#include "media/charts/ChartLogic.h"

#include "core/state/EventManager.h"
#include "media/viewer/MediaContent.h"
#include "platform/system/Log.h"
#include "storage/files/MediaPaths.h"

namespace Dravik::VelantoConnect {

ChartLogic::ChartLogic(QObject* parent)
    : QObject(parent)
{
    connect(this, &ChartLogic::drawingSizeChanged, this, &ChartLogic::Render);
}

void ChartLogic::New()
{
    LoadChart({.ChartType = ChartTypes::Bar, .YAxisPieceCount = 10, .XAxisName = "X", .YAxisName = "Y"},
              true);
}

void ChartLogic::ApplyDFile(DFilePtr file, bool interactable)
{
    // The text arrives later; until then the previous chart stays.
    m_tasks.Run(LoadText(file), [this, file, interactable](const QString& json) {
        if (std::optional<ChartModel> model = ChartHelper::CreateChartModelFromJson(json)) {
            LoadChart(std::move(*model), interactable);
            return;
        }
        Log::Warning("A chart has no readable data.");
        if (!json.isEmpty())
            SetAsideData(*file, "The chart cannot be read");
    });
}

void ChartLogic::LoadChart(ChartModel model, bool interactable)
{
    if (model.ChartType < ChartTypes::Line || model.ChartType > ChartTypes::Pie) {
        Log::Warning("A chart of an unknown kind is drawn with bars.");
        model.ChartType = ChartTypes::Bar;
    }

    std::vector<PieceLogic*> pieces;
    // Takes the pieces out of the model. From here on m_model.ChartPieces stays empty and the
    // PieceLogic objects hold the data; GetJson relies on this when it appends them.
    for (PieceModel& piece : std::exchange(model.ChartPieces, {}))
        pieces.push_back(CreateChartPieceInstance(std::move(piece)));
    // Comes before the Reset, so that the active piece does not point into the old list.
    chooseColorFor(nullptr);
    m_pieces->Reset(pieces);
    m_model = std::move(model);
    m_interactable = interactable;
    m_isLoaded = true;
    // Needs the new pieces and the new model in place, since it reads the values from one and the
    // interval count from the other.
    Render();
    emit chartChanged();
}

void ChartLogic::Unload()
{
    // Stopped first, since a load that finished later would put its chart back.
    m_tasks.StopAll();
    LoadChart({}, false);
    // Must follow LoadChart, which sets it to true. The second signal tells listeners of the
    // change.
    m_isLoaded = false;
    emit chartChanged();
}

QString ChartLogic::GetJson() const
{
    // An empty text means that no chart is loaded; a loaded chart without pieces still gives JSON.
    if (!m_isLoaded)
        return {};
    ChartModel model = m_model;
    // Ids are given anew from 1 in list order, so after a deletion they have no gaps.
    for (int id = 1; const PieceLogic* piece : m_pieces->Items())
        model.ChartPieces.emplace_back(piece->Model()).Id = id++;
    return ChartHelper::CreateJsonFromChartModel(model);
}

QVariantList ChartLogic::Palette()
{
    QVariantList colors;
    for (const Color color : ChartHelper::GetChartColors())
        colors.push_back(color.ToQColor());
    return colors;
}

void ChartLogic::setKind(Kind kind)
{
    if (kind == CurrentKind())
        return;
    // The numbers of Kind must match those of ChartTypes, as the value is cast unchanged.
    m_model.ChartType = static_cast<ChartTypes>(kind);
    FinishEdit();
}

void ChartLogic::editXAxisName(const QString& name)
{
    m_model.XAxisName = name;
    FinishEdit();
}

void ChartLogic::editYAxisName(const QString& name)
{
    m_model.YAxisName = name;
    FinishEdit();
}

void ChartLogic::editIntervalCount(const QString& text)
{
    bool isNumber = false;
    const int count = text.toInt(&isNumber);
    // Text that is no whole number changes nothing and asks for no save. Any number is stored as
    // typed; PlaceDividers limits only what is drawn.
    if (!isNumber)
        return;
    m_model.YAxisPieceCount = count;
    FinishEdit();
}

void ChartLogic::addPiece()
{
    const PieceModel fresh{.Value = ChartConstants::MinValueOnCreation, .Color = ChartColors::DefaultColor};
    // The new piece becomes the active one at once, so that the next pickColor colours it.
    chooseColorFor(m_pieces->Append(CreateChartPieceInstance(fresh)));
    FinishEdit();
}

void ChartLogic::deletePiece(PieceLogic* piece)
{
    if (!m_interactable)
        return;
    if (piece == m_activePiece)
        chooseColorFor(nullptr);
    m_pieces->Remove(piece);
    FinishEdit();
}

void ChartLogic::chooseColorFor(PieceLogic* piece)
{
    m_activePiece = piece;
    emit activePieceChanged();
}

void ChartLogic::pickColor(int paletteIndex)
{
    if (!m_activePiece || paletteIndex < 0 || paletteIndex >= std::ssize(ChartColors::Palette))
        return;
    m_activePiece->SetColor(ChartColors::Palette[paletteIndex]);
    chooseColorFor(nullptr);
    // A colour moves nothing, so only the save is asked for, without a new layout.
    EventManager::OnSaveRequiredOperation.Raise();
}

PieceLogic* ChartLogic::CreateChartPieceInstance(PieceModel model)
{
    auto* piece = new PieceLogic(std::move(model));
    // One value can shift the whole scale, so a change to it lays out all the pieces again.
    piece->ValueChanged.Attach(this, &ChartLogic::Render);
    return piece;
}

void ChartLogic::Render()
{
    std::vector<double> values;
    for (const PieceLogic* piece : m_pieces->Items())
        values.push_back(piece->Model().Value);
    const ChartHelper scale(values, m_drawingSize);

    m_linePoints.clear();
    for (int index = 0; const PiecePlacement& place : PlacePieces(values, scale)) {
        // PlacePieces returns one placement for each value in the same order, so the index finds
        // the matching piece.
        m_pieces->At(index++)->Place(place);
        // The point lies over the middle of the bar. Heights count upwards and the points
        // downwards: in an area 500 high, a height of 120 becomes y = 380.
        m_linePoints.push_back({place.Left + place.Width / 2, m_drawingSize.height() - place.Height});
    }

    m_dividers.clear();
    for (const ChartDivider& divider : PlaceDividers(m_model.YAxisPieceCount, scale))
        m_dividers.push_back(QVariant::fromValue(divider));
    // Where the value 0 lies, which is above the lower edge as soon as there is a negative value.
    m_baseline = scale.NormalizedHeight(0);
    m_hasSlices = scale.TotalValue > 0;
    emit rendered();
}

void ChartLogic::FinishEdit()
{
    Render();
    emit chartChanged();
    EventManager::OnSaveRequiredOperation.Raise();
}

} // namespace Dravik::VelantoConnect
