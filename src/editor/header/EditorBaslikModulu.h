#pragma once

#include "platform/loop/SingletonBase.h"

#include <QObject>

namespace Dravik::VelantoConnect {

/// The header's coordinator: it opens the editor with nothing selected, and has the modules follow the scene.
class EditorBaslikModulu : public QObject, public SingletonBase<EditorBaslikModulu>
{
public:
    EditorBaslikModulu();

    /// Shows or hides the fixed points on the map.
    static void SetPOIVisibility(bool visible);

private:
    void onRefresh() override;
};

} // namespace Dravik::VelantoConnect
