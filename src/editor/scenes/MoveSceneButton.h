#pragma once

#include "editor/columns/RowMove.h"
#include "model/Forward.h"

namespace Dravik::VelantoConnect {

/// Moves a scene within its group, or into the group that the user opens meanwhile.
class MoveSceneButton : public RowMove
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The scene column has one")

public:
    explicit MoveSceneButton(RowColumn& column)
        : RowMove(column)
    {}

    void Hazirla(ScenePtr scene);
    bool Carries(const ScenePtr& scene) const { return IsMoving() && scene == m_scene; }

    /// Makes the scene the last of the group in that row of the group column. Cancels for -1.
    Q_INVOKABLE void dropOnGroupRow(int row);

private:
    void Confirmed_MoveHere() override;

    ScenePtr m_scene;
};

} // namespace Dravik::VelantoConnect
