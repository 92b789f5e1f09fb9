#pragma once

#include "storage/views/MediaPicture.h"

namespace Dravik::VelantoConnect {

/// The break screen: the presentation's logo, until a key is pressed.
class BreakCanvas : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the presenter screen")
    Q_PROPERTY(bool open MEMBER m_isOpen NOTIFY changed)
    Q_PROPERTY(bool hasLogo MEMBER m_hasLogo NOTIFY changed)
    Q_PROPERTY(Dravik::VelantoConnect::MediaPicture* logo READ Logo CONSTANT)

public:
    void Open();
    /// Call it in every frame. True while this frame's keys belong to the break screen, which includes the
    /// frame in which one of them closes it.
    bool CloseOnAnyKey();

    MediaPicture* Logo() { return &m_logo; }

signals:
    void changed();

private:
    bool m_isOpen = false;
    bool m_activeForInput = false;
    bool m_hasLogo = false;
    MediaPicture m_logo;
    TaskOwner m_tasks;
};

} // namespace Dravik::VelantoConnect
