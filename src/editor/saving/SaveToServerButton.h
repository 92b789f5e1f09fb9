#pragma once

#include "editor/header/FileToolbar.h"

namespace Dravik::VelantoConnect {

/// The buttons that save to the server and revert. It also writes the unsaved edits to this device now and
/// then while the user edits.
class SaveToServerButton : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The editor screen has one")
    Q_PROPERTY(bool unsaved MEMBER m_isUnsaved NOTIFY changed)

public:
    static constexpr double SaveIntervalSeconds = 30;
    static constexpr double RetryIntervalSeconds = 60;

    explicit SaveToServerButton(FileToolbar& toolbar);

    Q_INVOKABLE void onSaveToServerClicked();
    Q_INVOKABLE void onRevertClicked();

signals:
    void changed();

private:
    void initView();
    void OnPresentSaveRequired();
    void SaveCache();
    void ReportOutcome(const PresentResult& result);

    FileToolbar& m_toolbar;
    bool m_isUnsaved = false;
    double m_nextSaveTime = 0;
};

} // namespace Dravik::VelantoConnect
