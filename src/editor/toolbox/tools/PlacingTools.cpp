/*
 * Turns mouse input over the map into new pins, texts and shapes, or into a switch to the
 * selection tool. PinTool handles the clicks and calls the virtual CreatePin, so the text and
 * shape tools reuse its input and build their own records. Each fills a record, places it, sets
 * what depends on the placed marker and returns the marker to be saved. LineTool creates nothing
 * itself.
 */
#include "editor/toolbox/tools/PlacingTools.h"

#include "core/text/STR.h"
#include "editor/toolbox/tools/ColorBucketTool.h"
#include "editor/toolbox/tools/SelectionTools.h"
#include "map/markers/MapMarker.h"
#include "model/Records.h"
#include "platform/input/Input.h"
#include "storage/editing/MarkerEditing.h"

namespace Dravik::VelantoConnect {

namespace {

// In default sizes of a point.
constexpr float NewTextSize = 8;
constexpr float NewShapeSize = 4;

constexpr float NewShapeAlpha = 0.5f;
constexpr int NewShapeId = 5;

float ToTwoDecimals(float value)
{
    return std::round(value * 100) / 100;
}

} // namespace

PinTool::PinTool(IToolbox& toolbox, IPinDrawHandler& pinDrawHandler, ISelectionHandler& selectionHandler)
    : BaseSelectableTool(toolbox)
    , m_pinDrawHandler(pinDrawHandler)
    , m_selectionHandler(selectionHandler)
{}

QString PinTool::GetName() const
{
    return STR::Pick("Pin Aracı", "Pin Tool");
}

QString PinTool::GetUsage() const
{
    return STR::Pick("Yerleştirmek için haritaya sağ tıklayın.", "Right-click the map to place one.");
}

void PinTool::OnUpdate()
{
    // Runs before the branches, so the detector also sees the frame of the press.
    m_clicks.WatchPress(MapInput::IsRaycastResultEmpty());
    if (Input::GetMouseButtonDown(MouseButton::Right)) {
        // OnPinCreated saves the marker, so it has to follow CreatePin, which sets colour and
        // size.
        if (m_pinDrawHandler.CanDrawPinAtCursorPosition())
            m_pinDrawHandler.OnPinCreated(CreatePin());
    } else if (Input::GetMouseButtonDown(MouseButton::Left)) {
        // If this finds a marker, the selection tool takes over at the end of the frame and gets
        // the release. Otherwise this tool stays active and the release reaches the branch below.
        Toolbox().FindTool<CursorSelectionTool>()->ValidateSelection();
    } else if (m_clicks.IsClick()) {
        m_selectionHandler.TryLeavingSelection();
    }
}

MapMarker& PinTool::CreatePin()
{
    const auto record = std::make_shared<MapMarkerData>();
    record->Color = SwatchColor();
    return Place(record);
}

MapMarker& PinTool::Place(MarkerPtr record)
{
    MapMarker& marker = m_pinDrawHandler.DrawPinAtCursorPosition(record);
    Bilesenleri_Olustur(record);
    return marker;
}

Color PinTool::SwatchColor() const
{
    // Needs a ColorBucketTool in the toolbox, as the result is used directly.
    return Toolbox().FindTool<ColorBucketTool>()->GetColor();
}

QString TextTool::GetName() const
{
    return STR::Pick("Metin Aracı", "Text Tool");
}

MapMarker& TextTool::CreatePin()
{
    const auto record = std::make_shared<MapMarkerData>();
    record->IsTextElement = true;
    record->Name = STR::Pick("Örnek metin", "Sample text");
    // Text is opaque whatever the alpha of the swatch, which is 0.5 by default.
    record->Color = SwatchColor().WithAlpha(1);

    MapMarker& marker = Place(record);
    // The size is derived from the marker, so it can only follow Place. A default point size of
    // 0.123 gives 0.123 * 8 = 0.984, stored as 0.98.
    record->TextFontSize = ToTwoDecimals(marker.noktalarin_varsayilan_boyutu() * NewTextSize);
    // The marker was drawn before its size was known, so the text is refreshed here.
    marker.noktalarin_yazisini_guncelle();
    marker.Points().front()->CreateMoveHandler();
    return marker;
}

QString ShapeTool::GetName() const
{
    return STR::Pick("Şekil Aracı", "Shape Tool");
}

MapMarker& ShapeTool::CreatePin()
{
    const auto record = std::make_shared<MapMarkerData>();
    record->IsShapeElement = true;
    record->ShapeId = NewShapeId;
    record->Color = SwatchColor().WithAlpha(NewShapeAlpha);

    MapMarker& marker = Place(record);
    // Not rounded, unlike the text size: a default of 0.123 gives 0.492.
    record->ShapeSize = marker.noktalarin_varsayilan_boyutu() * NewShapeSize;
    marker.noktalarin_seklini_guncelle();
    marker.Points().front()->CreateMoveHandler();
    return marker;
}

LineTool::LineTool(IToolbox& toolbox, ILineDrawHandler& lineDrawHandler)
    : BaseSelectableTool(toolbox)
    , m_lineDrawHandler(lineDrawHandler)
{}

QString LineTool::GetName() const
{
    return STR::Pick("Çizgi Aracı", "Line Tool");
}

QString LineTool::GetUsage() const
{
    return STR::Pick(
        "Sağ tıkla başlayın, tıklayarak nokta ekleyin, bitirmek için son noktaya yeniden tıklayın. "
        "Seçili bir çizgiye sağ tıklamak durak ekler.",
        "Right-click to start, click to add points, and click the last point again to end. "
        "A right click on a selected line adds a stop.");
}

void LineTool::OnUpdate()
{
    // While a line is being drawn, a left click adds a point and must not select a marker.
    if (Input::GetMouseButtonDown(MouseButton::Left) && !m_lineDrawHandler.IsDrawingLine())
        Toolbox().FindTool<CursorSelectionTool>()->ValidateSelection();
}

} // namespace Dravik::VelantoConnect
