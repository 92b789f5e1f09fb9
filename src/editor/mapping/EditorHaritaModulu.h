#pragma once

#include "editor/commands/ReferenceImages.h"
#include "editor/commands/SceneCameraCommands.h"
#include "editor/mapping/MarkerDrawing.h"
#include "editor/toolbox/WrapperInterfaces.h"
#include "map/offline/TileScanner.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// The editor's map module: it shows the active scene's markers, and routes the map's mouse and keys to
/// drawing, to selection and to the marker commands.
class EditorHaritaModulu : public Behaviour,
                           public SingletonBase<EditorHaritaModulu>,
                           public IPinDrawHandler,
                           public ISelectionHandler,
                           public ILineDrawHandler
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")

public:
    EditorHaritaModulu();
    ~EditorHaritaModulu() override;

    /// Draws the presentation's fixed points, which stay through scene changes. Once, when the screen opens.
    void Sabit_Pinleri_Cizdir();
    /// The objects of the fixed points that are on the map now.
    static std::vector<MapMarker*> ActivePOIs();
    /// Caches the presentation's map if the home screen opened the editor for that.
    void StartScanIfAsked();

    SceneCameraCommands& Cameras() { return m_cameras; }
    ReferenceImages& References() { return m_references; }

    /// Asks for a new name for what is selected.
    void adlandir();
    void onaylandi_adlandir(const QString& name);
    /// Duplicates the selected pin or fixed point once this frame's click or key has been dealt with.
    void duplicate();
    /// These make all markers smaller and larger.
    Q_INVOKABLE void tiklandi_eksi_gosterge_boyutu();
    Q_INVOKABLE void tiklandi_arti_gosterge_boyutu();

    bool CanDrawPinAtCursorPosition() override;
    MapMarker& DrawPinAtCursorPosition(MarkerPtr record) override;
    void OnPinCreated(MapMarker& marker) override;
    /// With a text or a shape that a tool has just placed.
    Event<const MarkerPtr&> OnElementPlaced;

    void ClearSelections() override;
    bool CanSelect() const override;
    ISelectable* FindSelectableAtCursorPosition() const override;
    ISelectable* FindSelectableAtNearCursorPosition() const override;
    bool TryLeavingSelection() override;

    bool IsDrawingLine() const override { return m_drawing.Status() == MapStatus::WorkingOnMarker; }

private:
    void onRefresh() override;
    void Update() override;
    void HandleKeyboardControllers();
    Task<> DuplicateAtEndOfFrame();

    MarkerDrawing m_drawing;
    SceneCameraCommands m_cameras;
    ReferenceImages m_references;
    TileScanner m_tileScanner;
    /// While it is busy the map takes no input.
    bool m_isBusy = false;
    bool m_isSceneShown = false;
};

} // namespace Dravik::VelantoConnect
