#pragma once

#include "support/TestWindow.h"

namespace Dravik::VelantoConnect::Testing {

/// The presenter screen, on the presentation that is open.
class PresenterWindow : public TestWindow
{
public:
    PresenterWindow()
        : TestWindow("import QtQuick\nimport Velanto.Presenter\nimport Velanto.Ui\n"
                     "Item { PresenterScreen { anchors.fill: parent } DialogLayer {} }")
    {}
};

} // namespace Dravik::VelantoConnect::Testing
