#include "editor/cardeditor/CardWindows.h"

#include "ui/inspector/Inspect.h"

namespace Dravik::VelantoConnect {

InspectWindow* DrawCardWindow(const QString& title, const QString& anchorName)
{
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(title);
    window->SetCanClose(false);
    if (const QQuickItem* room = InspectWindowUtils::GetTargetTransform(anchorName)) {
        window->SetWidth(room->width());
        window->SetHeight(room->height());
        window->SetPosition(InspectWindowUtils::FromScene(room->mapToScene({room->width() / 2, 0})));
    }
    return window;
}

} // namespace Dravik::VelantoConnect
