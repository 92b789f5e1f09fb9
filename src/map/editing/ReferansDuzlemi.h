#pragma once

#include "map/camera/MapMarkerZone.h"
#include "map/editing/DragHandle.h"
#include "map/render/MapDrawing.h"
#include "map/render/MapPainter.h"
#include "platform/loop/Behaviour.h"

namespace Dravik::VelantoConnect {

/// The reference picture: it lies on the ground, and Left Alt with the wheel changes its opacity.
struct ReferansResmi : GroundPicture
{
    ReferansResmi() { Opacity = 0.25f; }

    void ReadWheel();
    /// Scales and turns it about `fixedPoint`, so that what lay at `from` comes to lie at `to`.
    void Stretch(Vector2d fixedPoint, Vector2d from, Vector2d to);
};

/// One of the reference picture's two handles.
struct TransformPivot
{
    Vector2d Position;
    DragHandle Drag;
    /// Whether the picture follows the drag.
    bool IsScaling = false;
};

/// The reference plane: a picture laid over the editor's map to trace from. Dragging a handle with Left
/// Control scales and turns the picture about the other handle; with Left Shift only the handle moves.
class ReferansDuzlemi : public Behaviour
{
public:
    explicit ReferansDuzlemi(QObject* parent = nullptr);

    /// Names the picture, by path or web address. It is loaded and fitted into the view in the next frame.
    void Hazirla(const QString& url) { m_imageUrl = url; }

    ReferansResmi referans_resmi;
    TransformPivot bot_left_pivot;
    TransformPivot top_right_pivot;

private:
    void Start() override;
    void Update() override;
    Task<> Yukleyici();
    void FitIntoView(const MapCamera& camera, const MapMarkerZone& zone);
    void FollowDrag(TransformPivot& pivot, const TransformPivot& other);
    void Draw(MapPainter& painter) const;

    QString m_imageUrl;
    MapDrawing m_pictureDrawing;
    MapDrawing m_pivotDrawing;
};

} // namespace Dravik::VelantoConnect
