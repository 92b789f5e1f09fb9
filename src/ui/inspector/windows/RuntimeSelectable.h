#pragma once

#include "platform/loop/Behaviour.h"

#include <QQmlEngine>

namespace Dravik::VelantoConnect {

class INspectSelectable
{
public:
    virtual ~INspectSelectable() = default;
    virtual void Select() = 0;
    virtual void Unselect() = 0;
};

/// Something that the user selects by pressing on it, one at a time. In the editor a new one selects
/// itself; the right mouse button ends any selection.
class RuntimeSelectable : public Behaviour, public INspectSelectable
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by C++")
    Q_PROPERTY(bool selected READ IsSelected NOTIFY selectedChanged)

public:
    using Behaviour::Behaviour;

    bool IsSelected() const { return m_selected; }
    void Select() override;
    void Unselect() override;
    Q_INVOKABLE void pointerDown();

signals:
    void selectedChanged();

protected:
    void Start() override { pointerDown(); }
    void OnEnable() override { pointerDown(); }
    void Update() override;

private:
    bool m_selected = false;
};

} // namespace Dravik::VelantoConnect
