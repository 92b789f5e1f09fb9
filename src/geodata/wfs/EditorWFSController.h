#pragma once

#include "model/Forward.h"
#include "platform/loop/Behaviour.h"
#include "platform/loop/SingletonBase.h"

namespace Dravik::VelantoConnect {

/// Previews the open scene's WFS layer while the data-source presentation is edited. It asks only once the
/// camera has come to rest.
class EditorWFSController : public Behaviour, public SingletonBase<EditorWFSController>
{
public:
    explicit EditorWFSController(QObject* parent = nullptr);

    /// Asks for a preview in half a second, unless it is called again before that.
    void TryGetWfsPreview();
    /// Opens the connection window for the open scene.
    static void OnClicked_ConnectWFS();

private:
    void Start() override;
    void onRefresh() override;

    /// Null while the open scene has no layer.
    WfsSettingPtr m_wfsSetting;
    TaskHandle m_timer;
};

} // namespace Dravik::VelantoConnect
