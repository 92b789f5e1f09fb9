#pragma once

#include "map/camera/MapCamera.h"
#include "map/elements/MapElementData.h"
#include "map/view/OverlayModel.h"
#include "platform/loop/TaskOwner.h"

namespace Dravik::VelantoConnect {

class MapPainter;

/// The QML components that show elements, one model each.
enum class ElementView { PointCard, StopLabel, FixedCard, Legend, Frame };
inline constexpr int ElementViewCount = 5;

/// Something that the presenter lays over the map. It is a light object: only while it is switched on and in
/// view does it have a row in a model, and with that a QML item.
class MapElement
{
public:
    /// How the factory treats a kind of element.
    struct Traits
    {
        ElementView View;
        /// It has a place of its own, such as the legend, and is made anew for every scene.
        bool CustomContent = false;
        /// Without this it outlives every scene.
        bool DestroyOnTitleChanged = true;
        /// It appears after the camera has stopped, and after its marker's delay.
        bool OnCameraStop = false;
        /// It is on from the start.
        bool StartActive = false;
    };

    virtual ~MapElement() = default;

    const Traits Kind;
    /// Ascends in order of creation.
    const int Id;
    MarkerPtr Marker;
    /// The ground point that it stands on.
    Vector2 Target;

    /// Fills it, also anew.
    virtual void SetContext(const MapElementData& data) = 0;
    /// Its row in this frame; nothing when there is nothing to see.
    virtual std::optional<OverlayRow> OnUpdate(const MapCamera& camera);
    virtual void OnCameraCloseToMarkers() {}
    /// Draws what it has on the map itself, in the layer for still or for moving things.
    virtual void Draw(MapPainter& /*painter*/, bool /*isMovingLayer*/) const {}

    virtual void SwitchOn();
    bool IsOn() const { return m_switchOnTime.has_value(); }
    /// The file whose preview it shows; null for none.
    const DFilePtr& PictureFile() const { return m_pictureFile; }

protected:
    explicit MapElement(Traits kind);

    /// Seconds since it was switched on.
    double Age() const;
    /// Puts the file's preview into `m_look` once it has come. A file that is not valid clears the picture.
    void LoadPicture(const DFilePtr& file);

    OverlayLook m_look;

private:
    std::optional<double> m_switchOnTime;
    DFilePtr m_pictureFile;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
