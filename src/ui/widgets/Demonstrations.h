#pragma once

#include "ui/effects/ComponentBehaviour.h"
#include "ui/toasts/Popup.h"

namespace Dravik::VelantoConnect {

/// For developers: writes the number of open inspector windows into the label that it is declared in.
class WindowTest : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ComponentBehaviour::ComponentBehaviour;

private:
    void Update() override;
};

/// For developers: pops the next of some sample toasts whenever Space is pressed.
class TestPopup : public ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using ComponentBehaviour::ComponentBehaviour;

private:
    void Start() override;
    void Update() override;

    std::vector<Popup> m_samples;
    std::size_t m_next = 0;
};

} // namespace Dravik::VelantoConnect
