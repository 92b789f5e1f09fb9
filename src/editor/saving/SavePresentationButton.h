#pragma once

#include "editor/header/FileToolbar.h"

namespace Dravik::VelantoConnect {

/// The button that writes the unsaved edits to this device, also on Ctrl+S. It and the star in the title
/// show that there have been edits since.
class SavePresentationButton : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(bool unsaved MEMBER m_looksUnsaved NOTIFY changed)

public:
    explicit SavePresentationButton(FileToolbar& toolbar);

    /// The open presentation has edits that the server lacks.
    static bool PresentSaveRequired();

    Q_INVOKABLE void actButtonPress();

signals:
    void changed();

private:
    void Update() override;
    void Show(bool unsaved);

    FileToolbar& m_toolbar;
    bool m_looksUnsaved = false;
    bool m_lastPresentSaveRequired = PresentSaveRequired();
};

} // namespace Dravik::VelantoConnect
