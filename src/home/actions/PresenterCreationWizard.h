#pragma once

#include "platform/loop/Behaviour.h"

#include <QQuickItem>

namespace Dravik::VelantoConnect {

class InspectInputText;
class InspectToggle;

/// Draws a form for a new presentation into `mainContent`. The home screen does not show it: it asks only
/// for a name.
class PresenterCreationWizard : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* mainContent MEMBER m_mainContent NOTIFY mainContentChanged REQUIRED)

public:
    using Behaviour::Behaviour;

    /// Null until the form has been drawn.
    InspectInputText* NameInput = nullptr;
    InspectToggle* ShareToggle = nullptr;

signals:
    void mainContentChanged();

protected:
    void Start() override;

private:
    QQuickItem* m_mainContent = nullptr;
};

} // namespace Dravik::VelantoConnect
