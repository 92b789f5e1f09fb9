#pragma once

#include "core/config/InitConfig.h"
#include "support/TestEnvironment.h"
#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// An empty English screen under the dialog layer, with the given QML items on it.
class DialogWindow : public TestWindow
{
public:
    explicit DialogWindow(const QByteArray& items = {}, const QVariantMap& properties = {})
        : TestWindow("import QtQuick\nimport QtQuick.Layouts\nimport Velanto.Ui\n"
                     "Rectangle { id: root; color: Theme.background\n"
                         + items + "\nDialogLayer {} }",
                     properties)
    {
        InitConfig::SetIsTurkish(false);
    }
};

} // namespace Dravik::VelantoConnect::Testing
