/*
 * Opens a window over the item that an anchor name stands for, and fits it there again when the
 * content item of the surrounding Qt window changes its width or height.
 */
#include "editor/cardeditor/CardWindows.h"

#include "ui/inspector/Inspect.h"

#include <QQuickWindow>

namespace Dravik::VelantoConnect {

namespace {

void FitIntoRoom(InspectWindow& window, const QString& anchorName)
{
    // Without such an item the window keeps the size and position it has.
    if (const QQuickItem* room = InspectWindowUtils::GetTargetTransform(anchorName)) {
        window.SetWidth(room->width());
        window.SetHeight(room->height());
        window.SetPosition(InspectWindowUtils::FromScene(room->mapToScene({room->width() / 2, 0})));
    }
}

} // namespace

InspectWindow* DrawCardWindow(const QString& title, const QString& anchorName)
{
    InspectWindow* window = RuntimeInspectEditor::DrawWindow(title);
    window->SetCanClose(false);

    // The anchor is looked up by name on each call, so no pointer to the item is kept. The
    // connections below have the window as their context and end with it.
    const auto fit = [window, anchorName] { FitIntoRoom(*window, anchorName); };
    fit();
    if (const QQuickItem* room = InspectWindowUtils::GetTargetTransform(anchorName); room && room->window()) {
        // Queued, so that the room has been laid out anew.
        for (const auto resized : {&QQuickItem::widthChanged, &QQuickItem::heightChanged})
            QObject::connect(room->window()->contentItem(), resized, window, fit, Qt::QueuedConnection);
    }
    return window;
}

} // namespace Dravik::VelantoConnect
