/*
 * Gives overlay elements their id, age, picture and default row. The age counts from the first
 * switch-on, and the row follows the projected target. A picture comes later through a task, so
 * until then rows carry the look as it stood.
 */
#include "map/elements/MapElement.h"

#include "model/media/DFile.h"
#include "platform/loop/FrameLoop.h"
#include "storage/files/MediaLoading.h"

namespace Dravik::VelantoConnect {

namespace {

/// How far out of view an anchor may lie while its card still reaches in, as a share of the view.
constexpr double ViewMargin = 0.25;

int s_lastId = 0;

} // namespace

MapElement::MapElement(Traits kind)
    : Kind(kind)
    , Id(++s_lastId)
{}

std::optional<OverlayRow> MapElement::OnUpdate(const MapCamera& camera)
{
    // With a view of 1600 by 800 the margin is 400 by 200, so an anchor at x = -400 still counts
    // and one at -401 does not.
    const QSizeF margin = camera.Viewport.size() * ViewMargin;
    const QRectF reach(-margin.width(), -margin.height(), camera.Viewport.width() + 2 * margin.width(),
                       camera.Viewport.height() + 2 * margin.height());
    const auto point = camera.Project(Target);
    if (!point || !reach.contains(*point))
        return std::nullopt;
    return OverlayRow{
        .Id = Id, .Place = QRectF(*point, QSizeF(0, 0)), .Look = m_look, .Age = std::min(Age(), 1.0)};
}

void MapElement::SwitchOn()
{
    // The first time stays, so switching on again does not restart the age.
    m_switchOnTime = m_switchOnTime.value_or(FrameLoop::Time());
}

double MapElement::Age() const
{
    return FrameLoop::Time() - m_switchOnTime.value_or(FrameLoop::Time());
}

void MapElement::LoadPicture(const DFilePtr& file)
{
    // A load for an earlier file must not finish later and overwrite the new picture.
    m_tasks.StopAll();
    m_pictureFile = IsValid(file) ? file : nullptr;
    if (!m_pictureFile) {
        m_look.Picture = {};
        return;
    }
    m_tasks.Run(LoadPreviewDataCoroutine(file),
                [this, file](bool loaded) { m_look.Picture = loaded ? file->PreviewTexture : QImage(); });
}

} // namespace Dravik::VelantoConnect
